#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A kind of leave, and how it counts.
struct PY_LeaveType : Table {
    explicit PY_LeaveType(const char* prefix = "LET") : Table{"PY_LeaveType", prefix} {}

    Int16Field LeaveTypeID{this, "LeaveTypeID", Key};
    Int16Field Losttime_{this, "Losttime_"}; ///< 1: counts as lost time
    TextField Description{this, "Description", 25};
    Int16Field LeaveTime_{this, "LeaveTime_"}; ///< 1: is charged to the balance
    DecimalField MaxLostTime_{this, "MaxLostTime_", 5, 2};
    DecimalField MaxLeaveTime_{this, "MaxLeaveTime_", 5, 2};
    /// a part day beyond the maximum counts as 2 a full day, 3 FixedLeave_
    Int16Field AfterMaxLeaveTime_{this, "AfterMaxLeaveTime_"};
    DecimalField FixedLeave_{this, "FixedLeave_", 5, 2};
    /// 1 taken, 2 accrued, 3 begin, 4 adjustment accrued, 5 adjustment taken
    Int16Field Transcode{this, "Transcode"};
    TextField UnitLeaveTime{this, "UnitLeaveTime", 10}; ///< Hours or Days
    TextField UnitLostTime{this, "UnitLostTime", 10};
    Int16Field DailySal_{this, "DailySal_"}; ///< 1: paid to those on a daily rate
};

inline thread_local PY_LeaveType LET;

} // namespace qarmo

#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A leave document: leave taken over a span, or days credited or debited.
struct PY_Leave : Table {
    explicit PY_Leave(const char* prefix = "LEA") : Table{"PY_Leave", prefix} {}

    TextField DocNo{this, "DocNo", 15, Key};
    TextField EmpID{this, "EmpID", 10, Refers};
    Int32Field PeriodID{this, "PeriodID", Refers};
    Int16Field Transcode{this, "Transcode"}; ///< a copy of the type's
    Int16Field LeaveTypeID{this, "LeaveTypeID", Refers};
    DateField LeaveDate{this, "LeaveDate"};
    DecimalField LostTimeHours{this, "LostTimeHours", 7, 2};
    TextField Remarks{this, "Remarks", 100};
    DecimalField LeaveDays{this, "LeaveDays", 5, 2};
    TextField CreatedBy{this, "CreatedBy", 12};
    TextField ChangedBy{this, "ChangedBy", 12, Stamp};
    Int32Field ShiftID{this, "ShiftID", Refers};
    DateField ToLeaveDate{this, "ToLeaveDate"};
    TimeField ToLeaveTime{this, "ToLeaveTime"};
    TimeField LeaveTime{this, "LeaveTime"};
    Int16Field Approved{this, "Approved"};                   ///< kept by the database from the approver rows
    DecimalField LeaveProposed{this, "LeaveProposed", 5, 2}; ///< the days that the balance is charged
};

inline thread_local PY_Leave LEA;

} // namespace qarmo

#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// Scratch: a scheduled day without attendance, which can be turned into leave.
struct PY_SummAtt : Table {
    explicit PY_SummAtt(const char* prefix = "PYSA") : Table{"PY_SummAtt", prefix} {}

    Int16Field SessionID{this, "SessionID", Key};
    Int16Field LineNo{this, "LineNo", Key};
    TextField EmpID{this, "EmpID", 10};
    DateField DateID{this, "DateID"};
    TimeField LeaveTime{this, "LeaveTime"};
    TimeField ToLeaveTime{this, "ToLeaveTime"};
    Int16Field LeaveTypeID{this, "LeaveTypeID"};
    Int16Field FromLeaveTrans_{this, "FromLeaveTrans_"}; ///< 1: a leave document covers the day already
    Int16Field Process_{this, "Process_"};               ///< 1: marked to become leave
};

inline thread_local PY_SummAtt PYSA;

} // namespace qarmo

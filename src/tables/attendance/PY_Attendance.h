#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An employee's clock times on one day, and the hours that follow from them.
struct PY_Attendance : Table {
    explicit PY_Attendance(const char* prefix = "ATT") : Table{"PY_Attendance", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    DateField DateID{this, "DateID", Key};
    Int32Field ShiftID{this, "ShiftID", Refers};
    TimeField Starts{this, "Starts"};
    TimeField Break1{this, "Break1"};
    TimeField Break2{this, "Break2"};
    TimeField Ends{this, "Ends"};
    DecimalField LostTime{this, "LostTime", 7, 2};
    DecimalField Overtime_Actual{this, "Overtime_Actual", 7, 2};
    DecimalField Overtime1{this, "Overtime1", 7, 2};
    DecimalField Overtime2{this, "Overtime2", 7, 2};
    DecimalField Overtime3{this, "Overtime3", 7, 2};
    DecimalField Overtime4{this, "Overtime4", 7, 2};
    DecimalField Overtime_AftRound{this, "Overtime_AftRound", 7, 2};
};

inline thread_local PY_Attendance ATT;

} // namespace qarmo

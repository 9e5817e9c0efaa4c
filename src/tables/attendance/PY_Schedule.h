#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The working hours and overtime rules of a shift on one type of day.
struct PY_Schedule : Table {
    explicit PY_Schedule(const char* prefix = "SCH") : Table{"PY_Schedule", prefix} {}

    Int32Field ShiftID{this, "ShiftID", Key};
    Int16Field DayTypeID{this, "DayTypeID", Key};
    TimeField Starts{this, "Starts"};
    TimeField Break1{this, "Break1"};
    TimeField Break2{this, "Break2"};
    TimeField Ends{this, "Ends"};
    DecimalField NormalTime{this, "NormalTime", 5, 2}; ///< hours
    DecimalField Min_Ovt{this, "Min_Ovt", 7, 2};       ///< minutes
    DecimalField Limit1{this, "Limit1", 5, 2};         ///< the hours of overtime at which band 1 ends
    DecimalField Limit2{this, "Limit2", 5, 2};
    DecimalField Limit3{this, "Limit3", 5, 2};
    DecimalField Index1{this, "Index1", 5, 2}; ///< what an hour of band 1 counts for
    DecimalField Index2{this, "Index2", 5, 2};
    DecimalField Index3{this, "Index3", 5, 2};
    DecimalField Index4{this, "Index4", 5, 2};
    Int16Field FixOvtRate_{this, "FixOvtRate_"}; ///< 1: overtime is paid by the day, at the employee's fixed rate
    Int16Field FixLosRate_{this, "FixLosRate_"}; ///< the same for lost time
    DecimalField Max_OverTime{this, "Max_OverTime", 5, 2};
    DecimalField Max_LostTime{this, "Max_LostTime", 5, 2};
    /// compensation: 0 none, 1 payroll, 2 a day of leave, 3 the fixed days
    Int16Field CompOverTime{this, "CompOverTime"};
    Int16Field CompLostTime{this, "CompLostTime"};
    DecimalField FixedDayOver{this, "FixedDayOver", 19, 2};
    DecimalField FixedDayLost{this, "FixedDayLost", 19, 2};
};

inline thread_local PY_Schedule SCH;

} // namespace qarmo

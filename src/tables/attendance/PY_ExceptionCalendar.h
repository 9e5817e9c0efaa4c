#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A date that is not the day type of its weekday.
struct PY_ExceptionCalendar : Table {
    explicit PY_ExceptionCalendar(const char* prefix = "EXC") : Table{"PY_ExceptionCalendar", prefix} {}

    DateField DateID{this, "DateID", Key};
    TextField Description{this, "Description", 25};
    Int16Field DayTypeID{this, "DayTypeID", Refers};
    Int16Field Holiday{this, "Holiday"};
};

inline thread_local PY_ExceptionCalendar EXC;

} // namespace qarmo

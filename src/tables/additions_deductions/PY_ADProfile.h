#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A set of components, and the working time of those who have it.
struct PY_ADProfile : Table {
    explicit PY_ADProfile(const char* prefix = "ADP") : Table{"PY_ADProfile", prefix} {}

    TextField ProfileID{this, "ProfileID", 10, Key};
    TextField Description{this, "Description", 40};
    Int16Field Hours_in_a_month{this, "Hours_in_a_month"};
    DecimalField Hours_in_a_day{this, "Hours_in_a_day", 7, 2};
    DecimalField Hours_in_a_week{this, "Hours_in_a_week", 7, 2};
    Int16Field Days_in_a_month{this, "Days_in_a_month"};
};

inline thread_local PY_ADProfile ADP;

} // namespace qarmo

#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A kind of day. 1 to 7 are Monday to Sunday.
struct PY_DayType : Table {
    explicit PY_DayType(const char* prefix = "DTY") : Table{"PY_DayType", prefix} {}

    Int16Field DayTypeID{this, "DayTypeID", Key};
    TextField Description{this, "Description", 25};
};

inline thread_local PY_DayType DTY;

} // namespace qarmo

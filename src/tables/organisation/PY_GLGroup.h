#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A group of employees whose pay is booked to the same accounts.
struct PY_GLGroup : Table {
    explicit PY_GLGroup(const char* prefix = "GLG") : Table{"PY_GLGroup", prefix} {}

    TextField ID{this, "ID", 10, Key};
    TextField Description{this, "Description", 40};
};

inline thread_local PY_GLGroup GLG;

} // namespace qarmo

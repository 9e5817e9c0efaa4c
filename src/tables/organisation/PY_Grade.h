#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A grade: a code that the clerk types, and its name.
struct PY_Grade : Table {
    explicit PY_Grade(const char* prefix = "GRD") : Table{"PY_Grade", prefix} {}

    TextField GradeID{this, "GradeID", 10, Key};
    TextField Description{this, "Description", 40};
};

inline thread_local PY_Grade GRD;

} // namespace qarmo

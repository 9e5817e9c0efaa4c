#pragma once

#include "tables/organisation/EmpGroupTable.h"

namespace qarmo {

/// A code of grouping dimension 5.
struct PY_EmpGroup5 : EmpGroupTable {
    explicit PY_EmpGroup5(const char* prefix = "EG5") : EmpGroupTable{"PY_EmpGroup5", prefix, "Group5_ID"} {}

    TextField& Group5_ID = Code;
};

inline thread_local PY_EmpGroup5 EG5;

} // namespace qarmo

#pragma once

#include "tables/organisation/EmpGroupTable.h"

namespace qarmo {

/// A code of grouping dimension 4.
struct PY_EmpGroup4 : EmpGroupTable {
    explicit PY_EmpGroup4(const char* prefix = "EG4") : EmpGroupTable{"PY_EmpGroup4", prefix, "Group4_ID"} {}

    TextField& Group4_ID = Code;
};

inline thread_local PY_EmpGroup4 EG4;

} // namespace qarmo

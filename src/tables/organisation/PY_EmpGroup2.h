#pragma once

#include "tables/organisation/EmpGroupTable.h"

namespace qarmo {

/// A code of grouping dimension 2.
struct PY_EmpGroup2 : EmpGroupTable {
    explicit PY_EmpGroup2(const char* prefix = "EG2") : EmpGroupTable{"PY_EmpGroup2", prefix, "Group2_ID"} {}

    TextField& Group2_ID = Code;
};

inline thread_local PY_EmpGroup2 EG2;

} // namespace qarmo

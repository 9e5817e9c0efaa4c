#pragma once

#include "tables/organisation/EmpGroupTable.h"

namespace qarmo {

/// A code of grouping dimension 1.
struct PY_EmpGroup1 : EmpGroupTable {
    explicit PY_EmpGroup1(const char* prefix = "EG1") : EmpGroupTable{"PY_EmpGroup1", prefix, "Group1_ID"} {}

    TextField& Group1_ID = Code;
};

inline thread_local PY_EmpGroup1 EG1;

} // namespace qarmo

#pragma once

#include "tables/organisation/EmpGroupTable.h"

namespace qarmo {

/// A code of grouping dimension 3.
struct PY_EmpGroup3 : EmpGroupTable {
    explicit PY_EmpGroup3(const char* prefix = "EG3") : EmpGroupTable{"PY_EmpGroup3", prefix, "Group3_ID"} {}

    TextField& Group3_ID = Code;
};

inline thread_local PY_EmpGroup3 EG3;

} // namespace qarmo

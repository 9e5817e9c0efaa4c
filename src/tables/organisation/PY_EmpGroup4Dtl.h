#pragma once

#include "tables/organisation/CostSplitTable.h"

namespace qarmo {

/// A share of a code of dimension 4 in a cost centre.
struct PY_EmpGroup4Dtl : CostSplitTable {
    explicit PY_EmpGroup4Dtl(const char* prefix = "EG4D") : CostSplitTable{"PY_EmpGroup4Dtl", prefix, "Group4_ID"} {}

    TextField& Group4_ID = Code;
};

inline thread_local PY_EmpGroup4Dtl EG4D;

} // namespace qarmo

#pragma once

#include "tables/organisation/CostSplitTable.h"

namespace qarmo {

/// A share of a code of dimension 2 in a cost centre.
struct PY_EmpGroup2Dtl : CostSplitTable {
    explicit PY_EmpGroup2Dtl(const char* prefix = "EG2D") : CostSplitTable{"PY_EmpGroup2Dtl", prefix, "Group2_ID"} {}

    TextField& Group2_ID = Code;
};

inline thread_local PY_EmpGroup2Dtl EG2D;

} // namespace qarmo

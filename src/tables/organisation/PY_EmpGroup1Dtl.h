#pragma once

#include "tables/organisation/CostSplitTable.h"

namespace qarmo {

/// A share of a code of dimension 1 in a cost centre.
struct PY_EmpGroup1Dtl : CostSplitTable {
    explicit PY_EmpGroup1Dtl(const char* prefix = "EG1D") : CostSplitTable{"PY_EmpGroup1Dtl", prefix, "Group1_ID"} {}

    TextField& Group1_ID = Code;
};

inline thread_local PY_EmpGroup1Dtl EG1D;

} // namespace qarmo

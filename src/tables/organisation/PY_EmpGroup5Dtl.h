#pragma once

#include "tables/organisation/CostSplitTable.h"

namespace qarmo {

/// A share of a code of dimension 5 in a cost centre.
struct PY_EmpGroup5Dtl : CostSplitTable {
    explicit PY_EmpGroup5Dtl(const char* prefix = "EG5D") : CostSplitTable{"PY_EmpGroup5Dtl", prefix, "Group5_ID"} {}

    TextField& Group5_ID = Code;
};

inline thread_local PY_EmpGroup5Dtl EG5D;

} // namespace qarmo

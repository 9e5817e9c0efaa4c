#pragma once

#include "tables/organisation/CostSplitTable.h"

namespace qarmo {

/// A share of a code of dimension 3 in a cost centre.
struct PY_EmpGroup3Dtl : CostSplitTable {
    explicit PY_EmpGroup3Dtl(const char* prefix = "EG3D") : CostSplitTable{"PY_EmpGroup3Dtl", prefix, "Group3_ID"} {}

    TextField& Group3_ID = Code;
};

inline thread_local PY_EmpGroup3Dtl EG3D;

} // namespace qarmo

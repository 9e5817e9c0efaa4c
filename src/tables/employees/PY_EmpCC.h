#pragma once

#include "tables/organisation/CostSplitTable.h"

namespace qarmo {

/// An employee's share in a cost centre.
struct PY_EmpCC : CostSplitTable {
    explicit PY_EmpCC(const char* prefix = "ECC") : CostSplitTable{"PY_EmpCC", prefix, "EmpID"} {}

    TextField& EmpID = Code;
};

inline thread_local PY_EmpCC ECC;

} // namespace qarmo

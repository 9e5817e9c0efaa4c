#pragma once

#include "tables/payroll/PayrollLineTable.h"

namespace qarmo {

/// An addition or deduction of a payroll.
struct PY_PayrollDtl : PayrollLineTable {
    explicit PY_PayrollDtl(const char* prefix = "PYD") : PayrollLineTable{"PY_PayrollDtl", prefix} {}

    Int16Field Edited{this, "Edited"}; ///< 1: the clerk's value, which a recalculation keeps
};

inline thread_local PY_PayrollDtl PYD;

} // namespace qarmo

#pragma once

#include "tables/payroll/PeriodApproverTable.h"

namespace qarmo {

/// An approver of a payroll.
struct PY_PayrollApproval : PeriodApproverTable {
    explicit PY_PayrollApproval(const char* prefix = "PYRA") : PeriodApproverTable{"PY_PayrollApproval", prefix} {}
};

inline thread_local PY_PayrollApproval PYRA;

} // namespace qarmo

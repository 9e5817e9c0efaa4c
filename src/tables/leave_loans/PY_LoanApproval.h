#pragma once

#include "tables/payroll/PeriodApproverTable.h"

namespace qarmo {

/// An approver of a loan.
struct PY_LoanApproval : PeriodApproverTable {
    explicit PY_LoanApproval(const char* prefix = "PYLA") : PeriodApproverTable{"PY_LoanApproval", prefix} {}
};

inline thread_local PY_LoanApproval PYLA;

} // namespace qarmo

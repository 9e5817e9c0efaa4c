#pragma once

#include "tables/payroll/PeriodApproverTable.h"

namespace qarmo {

/// An approver of an A/D payroll.
struct PY_ADPayrollApproval : PeriodApproverTable {
    explicit PY_ADPayrollApproval(const char* prefix = "PAPYA") : PeriodApproverTable{"PY_ADPayrollApproval", prefix} {}
};

inline thread_local PY_ADPayrollApproval PAPYA;

} // namespace qarmo

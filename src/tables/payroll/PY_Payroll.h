#pragma once

#include "tables/payroll/PayrollTable.h"

namespace qarmo {

/// An employee's payroll in one payment period: the terms at the time, the attendance, the results.
struct PY_Payroll : PayrollTable {
    explicit PY_Payroll(const char* prefix = "PYR") : PayrollTable{"PY_Payroll", prefix} {}
};

inline thread_local PY_Payroll PYR;

} // namespace qarmo

#pragma once

#include "tables/payroll/PayrollTable.h"

namespace qarmo {

/// Scratch: the calculator's trial payroll.
struct PY_Temp_Payroll : PayrollTable {
    explicit PY_Temp_Payroll(const char* prefix = "PYT3") : PayrollTable{"PY_Temp_Payroll", prefix} {}

    Int32Field SessionID{this, "SessionID", Key};
};

inline thread_local PY_Temp_Payroll PYT3;

} // namespace qarmo

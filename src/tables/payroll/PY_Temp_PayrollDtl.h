#pragma once

#include "tables/payroll/PayrollLineTable.h"

namespace qarmo {

/// Scratch: a line of a trial payroll.
struct PY_Temp_PayrollDtl : PayrollLineTable {
    explicit PY_Temp_PayrollDtl(const char* prefix = "PYT4") : PayrollLineTable{"PY_Temp_PayrollDtl", prefix} {}

    Int32Field SessionID{this, "SessionID", Key};
};

inline thread_local PY_Temp_PayrollDtl PYT4;

} // namespace qarmo

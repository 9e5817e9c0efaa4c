#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An employee's entered additions and deductions in one payment period.
struct PY_ADPayroll : Table {
    explicit PY_ADPayroll(const char* prefix = "PAPY") : Table{"PY_ADPayroll", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    TextField Ccy{this, "Ccy", 3, Refers};
    AmountField ControlAmt{this, "ControlAmt"}; ///< additions less deductions
    Int16Field Approved{this, "Approved"};      ///< kept by the database from the approver rows
};

inline thread_local PY_ADPayroll PAPY;

} // namespace qarmo

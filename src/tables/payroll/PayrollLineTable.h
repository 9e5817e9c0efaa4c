#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An addition or deduction of a real or a trial payroll.
struct PayrollLineTable : Table {
    PayrollLineTable(const char* table, const char* prefix) : Table{table, prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    TextField AD_{this, "AD_", 1, Key};
    Int16Field ADNo{this, "ADNo", Key};
    TextField ProfileID{this, "ProfileID", 10};
    AmountField ADValue{this, "ADValue"};
};

} // namespace qarmo

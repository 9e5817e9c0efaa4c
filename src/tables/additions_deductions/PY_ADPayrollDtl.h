#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An entered amount of one component.
struct PY_ADPayrollDtl : Table {
    explicit PY_ADPayrollDtl(const char* prefix = "PAPY2") : Table{"PY_ADPayrollDtl", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    TextField ProfileID{this, "ProfileID", 10};
    Int32Field PmtID{this, "PmtID", Key};
    TextField AD_{this, "AD_", 1, Key};
    Int16Field ADNo{this, "ADNo", Key};
    AmountField Amount_{this, "Amount_"};
};

inline thread_local PY_ADPayrollDtl PAPY2;

} // namespace qarmo

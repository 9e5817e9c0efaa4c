#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An employee's own value of a component in one payment period.
struct PY_EmpDtl : Table {
    explicit PY_EmpDtl(const char* prefix = "EMD") : Table{"PY_EmpDtl", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    TextField AD_{this, "AD_", 1, Key};
    Int16Field ADNo{this, "ADNo", Key};
    Int32Field PmtID{this, "PmtID", Key};
    AmountField ADValue{this, "ADValue"};
    /// the limit of a user entry; for a loan instalment 1 marks ADValue as fixed
    AmountField LimitValue{this, "LimitValue"};
};

inline thread_local PY_EmpDtl EMD;

} // namespace qarmo

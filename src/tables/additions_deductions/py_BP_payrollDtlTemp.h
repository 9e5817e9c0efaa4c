#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// Scratch: the arrears of a back-pay run that is under way.
struct py_BP_payrollDtlTemp : Table {
    explicit py_BP_payrollDtlTemp(const char* prefix = "BPT") : Table{"py_BP_payrollDtlTemp", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    AmountField Amount{this, "Amount"};
};

inline thread_local py_BP_payrollDtlTemp BPT;

} // namespace qarmo

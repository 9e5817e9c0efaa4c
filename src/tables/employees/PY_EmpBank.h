#pragma once

#include "tables/organisation/BankAccountTable.h"

namespace qarmo {

/// A payment line: a bank account, or the cash, that takes a share of an employee's pay.
struct PY_EmpBank : BankAccountTable {
    explicit PY_EmpBank(const char* prefix = "EBK") : BankAccountTable{"PY_EmpBank", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int16Field CashBank_{this, "CashBank_"}; ///< 1 cash, 2 bank
    Int16Field BankNo{this, "BankNo", Key};
    Int16Field Fixed_{this, "Fixed_"}; ///< 1: the line takes Amount; the others share the rest
    AmountField Amount{this, "Amount"};
};

inline thread_local PY_EmpBank EBK;

} // namespace qarmo

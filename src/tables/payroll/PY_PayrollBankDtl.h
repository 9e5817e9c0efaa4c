#pragma once

#include "tables/organisation/BankAccountTable.h"

namespace qarmo {

/// A bank transfer of a payroll.
struct PY_PayrollBankDtl : BankAccountTable {
    explicit PY_PayrollBankDtl(const char* prefix = "PBD") : BankAccountTable{"PY_PayrollBankDtl", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    Int16Field BankNo{this, "BankNo", Key};
    AmountField Amount{this, "Amount"};
    Int16Field Edited{this, "Edited"};               ///< 1: the clerk's amount, which a recalculation keeps
    Int16Field AccountEdited{this, "AccountEdited"}; ///< the same for the account
};

inline thread_local PY_PayrollBankDtl PBD;

} // namespace qarmo

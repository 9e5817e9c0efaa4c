/*
 * Describes the table that holds the account numbers of a GL group, keyed by group and entity
 * together, so one group can have different accounts in each entity.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The accounts of a GL group in one entity.
struct PY_GLGroupDtl : Table {
    explicit PY_GLGroupDtl(const char* prefix = "GLD") : Table{"PY_GLGroupDtl", prefix} {}

    TextField ID{this, "ID", 10, Key};
    TextField EntityID{this, "EntityID", 10, Key};
    Int32Field SalaryExpAcc{this, "SalaryExpAcc", Refers};
    Int32Field SalaryPayableAcc{this, "SalaryPayableAcc", Refers};
    Int32Field EmpLoanAcc{this, "EmpLoanAcc", Refers};
    Int32Field SalaryRoundAcc{this, "SalaryRoundAcc", Refers};
    Int32Field IncomeTaxAlwExp{this, "IncomeTaxAlwExp", Refers};
    Int32Field IncomeTaxPayable{this, "IncomeTaxPayable", Refers};
    Int32Field InterestLoanAcc{this, "InterestLoanAcc", Refers};
};

// Each thread has its own GLD, so values set here are not seen in another thread.
inline thread_local PY_GLGroupDtl GLD;

} // namespace qarmo

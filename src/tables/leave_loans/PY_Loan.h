#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A loan, paid out with the payroll of its payment period.
struct PY_Loan : Table {
    explicit PY_Loan(const char* prefix = "PYL") : Table{"PY_Loan", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    DateField TrDate{this, "TrDate"};
    Int32Field PeriodID{this, "PeriodID", Refers};
    Int32Field XRPERIOD{this, "XRPERIOD", Refers};
    TextField LoanNo{this, "LoanNo", 15}; ///< the TrNo of its invoice; empty while it has none
    AmountField LoanAmt{this, "LoanAmt"};
    Int16Field INTERESTTYPE_{this, "INTERESTTYPE_"}; ///< 0 none, 1 a lump sum, 2 on each instalment
    AmountField INTERESTPCT{this, "INTERESTPCT"};
    AmountField InterestAmt{this, "InterestAmt"}; ///< over the whole loan
    Int16Field Inst_Type{this, "Inst_Type"};      ///< the frequency of the instalments
    Int16Field INST_TIMES{this, "INST_TIMES"};
    DateField FIRST_INST_DATE{this, "FIRST_INST_DATE"};
    AmountField GrandTotal{this, "GrandTotal"};
    AmountField OutstandingAmt{this, "OutstandingAmt"};
    TextField REMARKS{this, "REMARKS", 100};
    Int16Field Approved{this, "Approved"}; ///< kept by the database from the approver rows
};

inline thread_local PY_Loan PYL;

} // namespace qarmo

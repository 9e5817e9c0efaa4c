#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An employee's leave days and loan principal in one accounting period.
struct PY_EmpBalance : Table {
    explicit PY_EmpBalance(const char* prefix = "EBL") : Table{"PY_EmpBalance", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PeriodID{this, "PeriodID", Key};
    DecimalField Leave_Carried{this, "Leave_Carried", 5, 2}; ///< transferred from the period before
    DecimalField Leave_Begin{this, "Leave_Begin", 5, 2};     ///< that, and the approved opening-balance documents
    DecimalField Leave_Accrued{this, "Leave_Accrued", 5, 2};
    DecimalField Leave_Taken{this, "Leave_Taken", 5, 2};
    /// overtime and lost time that are compensated in leave
    DecimalField Leave_Correction{this, "Leave_Correction", 5, 2};
    AmountField Loan_Begin{this, "Loan_Begin"};
    AmountField Loan_Add{this, "Loan_Add"};
    AmountField Loan_Pmt{this, "Loan_Pmt"};
};

inline thread_local PY_EmpBalance EBL;

} // namespace qarmo

#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A component of a profile in one payment period, and how it is valued.
struct PY_ADProfileDtl : Table {
    explicit PY_ADProfileDtl(const char* prefix = "ADL") : Table{"PY_ADProfileDtl", prefix} {}

    TextField ProfileID{this, "ProfileID", 10, Key};
    TextField AD_{this, "AD_", 1, Key};
    Int16Field ADNo{this, "ADNo", Key};
    Int32Field PmtID{this, "PmtID", Key};
    TextField ADName{this, "ADName", 25};
    AmountField Default_Value{this, "Default_Value"};
    Int16Field ValueFormula{this, "ValueFormula"};
    Int16Field WhenFormula{this, "WhenFormula"}; ///< the weight basis
    DecimalField F{this, "F", 19, 8};            ///< the factor of base pay
    Int16Field Taxable{this, "Taxable"};
    Int16Field Fixed_Income{this, "Fixed_Income"};
    Int16Field Print_{this, "Print_"};
    Int16Field Calculate_{this, "Calculate_"};
    Int16Field GL_{this, "GL_"};     ///< 1: booked to GL_Account
    Int16Field Loan_{this, "Loan_"}; ///< 1: a loan instalment may be deducted from it
    Int32Field GL_Account{this, "GL_Account", Refers};
    Int16Field UseLimit{this, "UseLimit"};
    Int16Field LimitType{this, "LimitType"};
    AmountField LimitDefault{this, "LimitDefault"};
    Int16Field TaxBenefit{this, "TaxBenefit"};
    Int16Field TaxItemID{this, "TaxItemID"};
    Int16Field UseCOD_{this, "UseCOD_"}; ///< 1: weighted by the attendance from FromDate to ToDate
    DateField FromDate{this, "FromDate"};
    DateField ToDate{this, "ToDate"}; ///< for length of service, the day up to which it is counted
};

inline thread_local PY_ADProfileDtl ADL;

} // namespace qarmo

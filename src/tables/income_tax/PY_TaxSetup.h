#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The reliefs, allowances and brackets of one tax year. Amounts are yearly, rates are percent.
struct PY_TaxSetup : Table {
    explicit PY_TaxSetup(const char* prefix = "TXS") : Table{"PY_TaxSetup", prefix} {}

    Int16Field YearID{this, "YearID", Key};
    AmountField TaxFreeS{this, "TaxFreeS"}; ///< personal relief
    AmountField TaxFreeM{this, "TaxFreeM"}; ///< spousal relief
    AmountField TaxFreeD{this, "TaxFreeD"}; ///< relief for each dependant
    Int16Field MAXDEPENDANTS{this, "MAXDEPENDANTS"};
    DecimalField TaxAdmAlw_Pct{this, "TaxAdmAlw_Pct", 5, 2}; ///< the occupation allowance
    AmountField TaxAdmAlw_LimitA{this, "TaxAdmAlw_LimitA"};  ///< its limit for employees
    AmountField TaxAdmAlw_LimitB{this, "TaxAdmAlw_LimitB"};  ///< for retirees
    /// the number of limits in use; one more rate applies above the last
    Int16Field USETAXLIMITNO{this, "USETAXLIMITNO"};
    AmountField TAX_LIMIT1{this, "TAX_LIMIT1"};
    AmountField TAX_LIMIT2{this, "TAX_LIMIT2"};
    AmountField TAX_LIMIT3{this, "TAX_LIMIT3"};
    AmountField TAX_LIMIT4{this, "TAX_LIMIT4"};
    AmountField TAX_LIMIT5{this, "TAX_LIMIT5"};
    AmountField TAX_LIMIT6{this, "TAX_LIMIT6"};
    AmountField TAX_LIMIT7{this, "TAX_LIMIT7"};
    AmountField TAX_LIMIT8{this, "TAX_LIMIT8"};
    AmountField TAX_LIMIT9{this, "TAX_LIMIT9"};
    AmountField TAX_LIMIT10{this, "TAX_LIMIT10"};
    DecimalField TAX_RATE1{this, "TAX_RATE1", 5, 2};
    DecimalField TAX_RATE2{this, "TAX_RATE2", 5, 2};
    DecimalField TAX_RATE3{this, "TAX_RATE3", 5, 2};
    DecimalField TAX_RATE4{this, "TAX_RATE4", 5, 2};
    DecimalField TAX_RATE5{this, "TAX_RATE5", 5, 2};
    DecimalField TAX_RATE6{this, "TAX_RATE6", 5, 2};
    DecimalField TAX_RATE7{this, "TAX_RATE7", 5, 2};
    DecimalField TAX_RATE8{this, "TAX_RATE8", 5, 2};
    DecimalField TAX_RATE9{this, "TAX_RATE9", 5, 2};
    DecimalField TAX_RATE10{this, "TAX_RATE10", 5, 2};
    DecimalField TAX_RATE11{this, "TAX_RATE11", 5, 2};
    /// the share of a specialist's gross that is taxed
    DecimalField TAX_RATESPECIALISTEMP{this, "TAX_RATESPECIALISTEMP", 5, 2};
    AmountField LIMITDAYTAX{this, "LIMITDAYTAX"};     ///< a day worker's tax-free daily wage
    AmountField LIMITMONTHTAX{this, "LIMITMONTHTAX"}; ///< the month's wages up to which that holds
    /// the monthly gross on which the government bears the tax
    AmountField LIMITFROMGOVRESP{this, "LIMITFROMGOVRESP"};
    /// for those who earn no more than this in the month
    AmountField LIMITNETPAYGOVRESP{this, "LIMITNETPAYGOVRESP"};
};

inline thread_local PY_TaxSetup TXS;

} // namespace qarmo

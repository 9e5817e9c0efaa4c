#pragma once

#include "tables/additions_deductions/PY_BackPay.h"
#include "tables/additions_deductions/PY_BackPayArrears.h"
#include "tables/additions_deductions/PY_BackPayDtl.h"
#include "tables/additions_deductions/py_BP_payrollDtlTemp.h"
#include "tables/employees/PY_EmpBank.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PayrollBankDtl.h"
#include "tables/payroll/PY_Temp_Payroll.h"

#include <set>

namespace qarmo {

/// The amounts of pay: an employee's base pay, the rates and amounts per day or hour that tell it, the fixed amount of
/// a bank line, what a real or trial payroll makes of them, its annual bonus, and a back pay's base pay before and
/// after with the arrears that it pays. A window keeps them from a user who lacks its right of pay (Gate::pay),
/// whichever of its controls or columns shows them. Of the calling thread's buffers.
inline const std::set<const Field*>& payAmounts() {
    thread_local const std::set<const Field*> amounts = [] {
        std::set<const Field*> all{&EMP.BasePay,         &EMP.PREVBASE,      &EMP.DAILYRATE,       &EMP.HOURLYRATE,
                                   &EMP.LOSTTIMERATE,    &EMP.OVERTIMERATE,  &EMP.FIXLOSTTIMERATE, &EMP.FIXOVERTIMERATE,
                                   &EMP.LEAVE_SUBST_AMT, &EMP.LEAVE_RED_AMT, &EBK.Amount,          &PBD.Amount,
                                   &BPH.BasePayBefore,   &BPH.BasePayAfter,  &BPH.DailyRateBefore, &BPD.ADValueBefore,
                                   &BPD.ADVAlueAfter,    &BPA.Amount,        &BPT.Amount};
        for (const PayrollTable* payroll : std::initializer_list<const PayrollTable*>{&PYR, &PYT3})
            all.insert({&payroll->BasePay, &payroll->DAILYRATE, &payroll->MONTHLY_LEAVE_AMT, &payroll->LEAVE_RED_AMT,
                        &payroll->LosttimeAmt, &payroll->OvertimeAmt, &payroll->ActualBasePay, &payroll->AnnualBonus,
                        &payroll->BonusPaidAlone, &payroll->Arrears, &payroll->BackpayBPAdd, &payroll->RegularIncome,
                        &payroll->IrregularIncome, &payroll->TAXABLEINCOME, &payroll->NetPay, &payroll->Paid,
                        &payroll->CASH_PMT, &payroll->CalculatedPaid, &payroll->CalculatedCash});
        return all;
    }();
    return amounts;
}

} // namespace qarmo

// What follows when a field of the employee form is accepted.
#include "employees/employee_form.h"
#include "employees/payment_lines.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/employees/PY_EmpBank.h"
#include "tables/income_tax/PY_TaxGroup.h"
#include "tables/income_tax/codes.h"

namespace qarmo {
namespace {

void refuseNumberInUse() {
    if (EMP.EmpNo.empty() || countRows(EMP, equals(EMP.EmpNo, EMP.EmpNo) && differs(EMP.EmpID, EMP.EmpID)) == 0)
        return;
    refuse(control(EMP.EmpNo), "Employee No must be unique");
    EMP.EmpNo.clear();
}

/// The database's rule, which the calculation also follows.
Decimal dailyRate(std::int16_t daysInAMonth = 0) {
    return callFunction<Decimal>("PY_DailyRateOf", EMP.RATETYPE, EMP.BasePay, daysInAMonth);
}

void deriveFromMonthlyPay() {
    if (EMP.ProfileID.empty())
        return control(EMP.ProfileID).focus();
    if (!ADP.fetch(EMP.ProfileID))
        return;
    EMP.DAILYRATE = dailyRate(ADP.Days_in_a_month.get());
    EMP.LEAVE_SUBST_AMT = EMP.DAILYRATE;
    EMP.HOURLYRATE.clear();
}

void retireOnlyTheResigned() {
    if (!hasResigned())
        EMP.RETIRED_.clear();
}

void applyTaxMethod() {
    EMP.TaxGroupID = EMP.TAXMTD == TaxMethod::Special ? specialistTaxGroup : 0;
    if (EMP.TAXMTD != TaxMethod::NetAndGrossUp)
        EMP.TAXBENEFIT_ = EMP.TAXMTD == TaxMethod::GrossUp ? 1 : 0;
}

/// Also in OK's pass, where the picker may just have supplied the group.
void applyTaxGroup() {
    if (Window::current().acceptingAll() && EMP.TaxGroupID.empty())
        return;
    if (EMP.TaxGroupID == specialistTaxGroup && EMP.TAXMTD != TaxMethod::Special) {
        refuse(
            control(EMP.TAXMTD),
            "This Tax Group for Specialist Employee | For choose this Group, please choose Tax Method Special Tax first!",
            "Warning!");
        EMP.TaxGroupID.clear();
    }
    EMP.EXPATRIATE_ = TXG.fetch(EMP.TaxGroupID) && TXG.PPH == TaxKind::Article26 ? 1 : 0;
}

} // namespace

void EmployeeForm::attachRules() {
    control(EMP.EmpNo).onAccept(refuseNumberInUse);
    for (const Dimension& dimension : dimensions()) {
        TextField& code = groupCodeOf(EMP, dimension.number);
        control(code).onAccept([this, &code] { storeGroupCode(code); });
    }
    control(EMP.RATETYPE).onAccept([this] { deriveRates(); });
    control(EMP.BasePay).onAccept([this] { deriveRates(); });
    control(EMP.TerminationStatus).onAccept(retireOnlyTheResigned);
    control(EMP.Pmt_Mtd).onAccept([this] { dropNeedlessPaymentLines(); });
    control(EMP.PMT_MTDOS).onAccept([this] { dropNeedlessPaymentLines(); });
    control(EMP.TAXMTD).onAccept(applyTaxMethod);
    control(EMP.TaxGroupID).onEveryAccept(applyTaxGroup);
}

/// At once, so that "Cost Center" shows the new code's split, which the database copies. Cancel does not undo it.
void EmployeeForm::storeGroupCode(TextField& code) {
    if (!changing() || code.empty() || code.value() == EMP.loadedValue(code))
        return;
    try {
        EMP.updateOnly({&code, &EMP.CHANGEDBY});
    } catch (const ChangedMeanwhile& changed) {
        // The code stays as typed, for OK to store.
        currentErrors().throwMessage(changed.what());
    }
}

void EmployeeForm::deriveRates() {
    if (EMP.RATETYPE == RateType::ByThePiece)
        EMP.BasePay.clear();
    if (EMP.RATETYPE == RateType::Monthly) {
        deriveFromMonthlyPay();
    } else if (!EMP.RATETYPE.empty()) {
        EMP.DAILYRATE = dailyRate();
        EMP.HOURLYRATE = EMP.RATETYPE == RateType::Hourly ? EMP.BasePay.get() : Decimal{};
    }
    if (EMP.BasePay != basePayAtOpening_)
        EMP.PREVBASE = basePayAtOpening_;
}

/// The lines of an existing employee stay, since Cancel could not bring them back.
void EmployeeForm::dropNeedlessPaymentLines() {
    if (!insertedEarly())
        return;
    if (!hasBankPay())
        deleteRows(EBK, ownPaymentLines());
    else if (EMP.Pmt_Mtd == PayMethod::BankTransfer && EMP.PMT_MTDOS == PayMethod::BankTransfer)
        deleteRows(EBK, ownPaymentLines() && equals(EBK.CashBank_, PaymentLineKind::Cash));
    paymentLines_.reload();
}

} // namespace qarmo

/*
 * Tries out a payroll: the dialog collects the input, a database routine calculates under a
 * reserved session number, and a second window shows the result from the temporary tables. The
 * session is reserved when the dialog opens, before OK can use it. The same condition on session,
 * employee and period finds the trial for showing and for deleting.
 */
#include "common/employee_lookup.h"
#include "common/temporary_session.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "payroll/payroll.h"
#include "payroll/payroll_tabs.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Temp_Payroll.h"
#include "tables/payroll/PY_Temp_PayrollDtl.h"

namespace qarmo {
namespace {

// The session keeps apart the trials that two users run for the same employee and period.
Sql trialPayroll(int session, const std::string& employee, int period) {
    return equals(PYT3.SessionID, session) && equals(PYT3.EmpID, employee) && equals(PYT3.PmtID, period);
}

/// A value that names no row, or one that the user may not see, is emptied, and an empty one gets the focus.
bool isKnown(Field& field, const Field& key, const Sql& mayBeSeen = {}) {
    if (countRows(tableOf(key), equals(key, field) && mayBeSeen) == 0)
        field.clear();
    return allFilled({&field});
}

/// Works out what an employee would be paid with another base pay or profile. No real payroll is touched.
class Calculator : public Dialog {
public:
    Calculator() : Dialog{"Calculator Payroll", "&OK", "&Cancel"} {
        setContent({
            lookupEntry("Employee ID:", employee_, visibleEmployee(Unknown::Pick)).onAccept([this] {
                proposePeriodAndProfile();
            }),
            entry("Base Pay:", basePay_).picture("@n-25.4"),
            lookupEntry("Payment Period ID:", period_, {PMP.PmtID, SelectPYPaymentPeriod, &PMP.Description}),
            lookupEntry("A/D Profile:", profile_, {ADP.ProfileID, SelectPYADProfile, &ADP.Description}),
        });
    }

private:
    bool opening() override {
        session_ = reserveSession(PYT3.SessionID, PYT3.EmpID);
        return true;
    }

    // Runs whenever an employee is accepted, so it replaces a period or profile entered before.
    // The profile comes from the employee row in the buffer of EMP.
    void proposePeriodAndProfile() {
        if (employee_.empty())
            return;
        period_.set(Glo.CurrentPmt);
        profile_ = EMP.ProfileID.get();
    }

    bool hasBasePay() const {
        if (basePay_.get() <= 0)
            control(basePay_).focus();
        return basePay_.get() > 0;
    }

    bool takeOk() override {
        // Stops at the first value that fails, so just one entry gets the focus.
        if (!isKnown(employee_, EMP.EmpID, levelListsLogin()) || !isKnown(period_, PMP.PmtID) || !hasBasePay() ||
            !isKnown(profile_, ADP.ProfileID))
            return false;
        // The order matters: the routine fills the rows, the result window reads them, and only
        // then are they deleted.
        return attempt([this] {
            callRoutine("PY_CalculatorPayroll", session_, employee_, period_, basePay_, profile_);
            FPYCalculator(session_, employee_, period_, basePay_);
            deleteRows(PYT3, trialPayroll(session_, employee_, period_));
        });
    }

    int session_ = 0;
    TextField employee_{10};
    AmountField basePay_;
    Int32Field period_;
    TextField profile_{10};
};

class TrialResult : public Procedure {
public:
    TrialResult(const Sql& trial, Decimal basePay) : Procedure{"Payroll Result"} {
        PYT3.fetchWhere(trial);
        // Has to follow the fetch, which fills the whole buffer and would overwrite the base pay
        // that was entered.
        PYT3.BasePay = basePay;
        setViewOnly(true);
        setLayout(column({tabs_.sheet(), row({spring(), exitButton().icon(Icon::Exit)})}));
        tabs_.follow();

        reword({{&PYT3.TaxBenefit, "TaxBenefit:"},
                {&tabs_.summary.deductions.taxable, "Taxable Dedcution"},
                {&PYT3.TaxAdmAlw, "Tax Occupation Allowance:"},
                {&PYT3.NetPay, "NetPay:"},
                {&PYT3.Pmt_Mtd, "Payment Method for Basepay:"},
                {&PYT3.BasePay, "Basepay:"},
                {&PYT3.OVERTIME_ST, "Overtime Subtotal:"}});
        control(PYT3.TAXBEN_).setCaption("Tax Benefit for Base Pay");
        control(PYT3.CASH_PMT).hide();
        // Besides the amounts of pay, the tax of a trial goes with its right.
        concealWithout("Basepay", {&PYT3.TaxBenefit, &PYT3.TaxAmt, &PYT3.TAXPAID});
    }

private:
    // The payroll tabs work on the buffers they are given, here those of the temporary tables.
    PayrollTabs tabs_{PYT3, PYT4, PayrollTabs::Codes::WithDescriptions};
};

} // namespace

void FCalculatorPayroll() {
    runWindow<Calculator>({"FCalculatorPayroll", "Error on FCalculatorPayroll - "});
}

void FPYCalculator(std::int32_t session, const std::string& employee, std::int32_t period, Decimal basePay) {
    runWindow<TrialResult>("FPYCalculator", trialPayroll(session, employee, period), basePay);
}

} // namespace qarmo

/*
 * Shows the back pay recorded for one employee and payment period, with a second form for a single
 * component line. The first form loads the header into BPH, and both its list and the line form
 * take their key from that buffer. The header form shows its general tab read-only, with the
 * component tab hidden and OK disabled.
 */
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "common/pay_codes.h"
#include "frame/form.h"
#include "frame/lookup.h"
#include "platform/framework/sql_list.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/additions_deductions/PY_BackPay.h"
#include "tables/additions_deductions/PY_BackPayDtl.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

constexpr const char* factorPicture = "@n10.2";

// Puts the pay date of the chosen period beside its number.
Control datedPeriod(std::string prompt, Field& period) {
    return entry(std::move(prompt), period).beside(descriptionOf(period, PMP.PmtID, PMP.PmtDate));
}

void storeAndPay() {
    Transaction transaction;
    // Stores the five named columns and leaves the rest of the row alone. The routines below run
    // in the same transaction, so a failure in either also takes back this change.
    BPH.updateOnly({&BPH.FromPmtID, &BPH.ToPmtID, &BPH.BasePay_, &BPH.BasePayAfter, &BPH.Component_});
    // One ticked box is enough: base pay 1 and component 0 runs both routines, while 0 and 0 just
    // stores the header. The payroll is renewed last so that it can take up the back pay
    // calculated before it.
    if (BPH.BasePay_ == 1 || BPH.Component_ == 1) {
        callRoutine("PY_BackPayEmp", BPH.EmpID, 0, BPH.PmtID, 0, 0);
        callRoutine("PY_ReNewPayroll", BPH.EmpID, BPH.PmtID);
    }
    transaction.commit();
}

/// Shows what a run has recorded. OK, which would store a change and pay by it, is not offered: the clerk runs back
/// pay again, which checks the earlier payrolls first.
class BackPayForm : public Form {
public:
    BackPayForm(const std::string& employee, int period)
        : Form{{.table = BPH,
                .caption = "Back Pay",
                .title = FormTitle::Caption,
                .insertAllowed = false,
                .deleteAllowed = false,
                .confirmCancel = false}} {
        // The controls and descriptions below read BPH, so the row is loaded before they are
        // built.
        BPH.fetch(employee, period);
        const Control general =
            tab("General", {descriptionOf(BPH.EmpID, EMP.EmpID, EMP.EmpName).setPrompt("Employee:"),
                            descriptionOf(BPH.PmtID, PMP.PmtID, PMP.Description).setPrompt("Payment Period:"),
                            datedPeriod("From Pmt ID:", BPH.FromPmtID), datedPeriod("To Pmt ID:", BPH.ToPmtID),
                            qarmo::check("Base Pay", BPH.BasePay_), entry("New Base Pay :", BPH.BasePayAfter)});
        // No run pays a component back.
        const Control components = tab("A/D Component", {qarmo::check("A/D Component", BPH.Component_), lines_.panel(),
                                                         entry("", BPH.BasePayBefore)});
        setContent({sheet({general.readOnly(), components.hide()})});
        okButton().disable();
    }

private:
    bool takeOk() override { return viewing() || attempt(storeAndPay); }

    // This member is initialized before the constructor body fetches BPH. The filter therefore has
    // to be live; one built here as a fixed condition would use whatever key the buffer held
    // earlier.
    SqlList lines_{
        onlyEdited({.table = BPD,
                    .columns = {{"BP Pmt ID", BPD.BPPmtID},
                                {"A/D", BPD.AD_},
                                {"No", BPD.ADNo},
                                {"Profile ID", BPD.ProfileID},
                                {"Val. Before", BPD.ADValueBefore},
                                {"Val. After", BPD.ADVAlueAfter},
                                {"Factor Before", BPD.ADFBefore, factorPicture},
                                {"Factor After", BPD.ADFAfter, factorPicture}},
                    .liveFilter = [] { return equals(BPD.EmpID, BPH.EmpID) && equals(BPD.PmtID, BPH.PmtID); },
                    .form = FPYBackPayDtl})};
};

/// A factor of base pay is changed by its factor, any other component by its value.
class BackPayLineForm : public Form {
public:
    BackPayLineForm() : Form{{.table = BPD, .caption = "Back Pay Detail", .title = FormTitle::Caption}} {
        // A new line has no component yet, so nothing is looked up and known stays false. The
        // lookup includes the period being paid back, because a profile's components are kept by
        // period.
        const bool known = !inserting() && ADL.fetch(BPD.ProfileID, BPD.AD_, BPD.ADNo, BPD.BPPmtID);
        const bool byFactor = known && ADL.ValueFormula == ValueFormula::FactorOfBasePay;
        const bool byValue = known && !byFactor;
        // Three cases follow. With a factor of base pay, both values and the earlier factor are
        // shown but locked, and the new factor is open. With any other known component the factors
        // are hidden and the values open. With an unknown one, all four are shown and open.
        setContent({entry("Back Pay Pmt ID:", BPD.BPPmtID), drop("A/D:", BPD.AD_, componentKinds),
                    entry("No:", BPD.ADNo), entry("Profile ID:", BPD.ProfileID),
                    entry("A/D Value Before:", BPD.ADValueBefore).enable(!byFactor),
                    entry("A/D Value After:", BPD.ADVAlueAfter).enable(!byFactor),
                    entry("Factor Before:", BPD.ADFBefore).picture(factorPicture).show(!byValue).enable(!byFactor),
                    entry("Factor After:", BPD.ADFAfter).picture(factorPicture).show(!byValue)});
    }

private:
    void primeFields() override {
        // A new line takes over the header's key; without it the line would fall outside the
        // filter of the header form's list.
        BPD.EmpID = BPH.EmpID;
        BPD.PmtID = BPH.PmtID;
    }
};

} // namespace

void FPYBackPay(const std::string& employee, std::int32_t paymentPeriod) {
    runWindow<BackPayForm>("FPYBackPay", employee, paymentPeriod);
}

void FPYBackPayDtl() {
    runWindow<BackPayLineForm>("FPYBackPayDtl");
}

} // namespace qarmo

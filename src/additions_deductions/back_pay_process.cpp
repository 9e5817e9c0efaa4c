/*
 * Pays back a rise over a range of payment periods, and undoes back pay for one period. Both
 * dialogs share a base that runs process() on OK and closes the window if it returns true. The run
 * first checks its entries, then asks about payrolls of the last period, then tests the earlier
 * ones, and only then calls its database routine. Counts of payrolls that the user may see supply
 * both the questions and the figures reported at the end.
 */
#include "additions_deductions/additions_deductions.h"
#include "common/employee_lookup.h"
#include "common/pay_codes.h"
#include "common/ranges.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "pickers/period_filters.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADName.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/py_BP_payrollDtlTemp.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/suite/KVCURRENCY.h"
#include "tables/suite/KVXRPERIOD.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

/// A payment period that, when it is typed, must lie in the current year and serve the dialog's frequency.
class CheckedPeriod {
public:
    // Keeps references to the dialog's frequency and error prefix, so both must outlive this
    // object; a later choice of frequency is seen by the next check.
    CheckedPeriod(const IntegerField& frequency, const char* errorPrefix)
        : frequency_{frequency}, errorPrefix_{errorPrefix} {}

    Control entry(std::string prompt) {
        return entryWithButton(std::move(prompt), id, [this] { pick(); })
            .beside(descriptionOf(id, PMP.PmtID, PMP.Description))
            .onAccept([this] {
                // The check comes before the test for empty. If 12 was accepted earlier, a wrong
                // 99 turns back into 12 and no picker opens. If nothing was accepted yet, the
                // entry falls back to 0 and the picker is offered; leaving it without a choice
                // returns the focus here.
                check();
                if (id.empty() && !pick())
                    control(id).focus();
            });
    }

    // Goes through the same check as a typed period, so a current period that does not fit is not
    // preset.
    void presetCurrent() {
        id = Glo.CurrentPmt.get();
        check();
    }

    Int32Field id;

private:
    bool pick() { return pickInto(id, PMP.PmtID, SelectPYPaymentPeriod); }

    /// One that does not fit gives way to the last that did.
    void check() {
        attempt(errorPrefix_, [this] {
            const Sql fits = paidInCurrentYear() && periodServes(frequency_.as<PayFrequency>());
            if (countRows(PMP, equals(PMP.PmtID, id) && fits) > 0)
                accepted_ = id;
        });
        // Runs after a database error too: accepted_ is unchanged then, and the entry returns to
        // its last good value.
        id = accepted_;
    }

    const IntegerField& frequency_;
    const char* errorPrefix_;
    int accepted_ = 0;
};

/// What the run and its undoing share: a pay frequency, and a range of employees.
class BackPayDialog : public Dialog {
protected:
    BackPayDialog(std::string caption, const char* errorPrefix) : Dialog{std::move(caption)}, errorPrefix{errorPrefix} {
        // Set before either dialog presets its periods, because their check asks whether a period
        // serves this frequency.
        frequency = PayFrequency::Monthly;
    }

    /// True closes the window. After a database error it stays open.
    virtual bool process() = 0;

    bool takeOk() override {
        bool done = false;
        // done is assigned only if process() returns, so an error caught by attempt leaves it
        // false.
        attempt(errorPrefix, [&] { done = process(); });
        return done;
    }

    Control frequencyDrop() { return drop("Payment Type:", frequency, payFrequencies); }
    Handler employeePicker() {
        // The frequency is read when the picker opens, so it follows the current choice in the
        // drop list.
        return [this] { PYSelectEmpPerType(frequency.value().as<std::int16_t>()); };
    }
    /// Of the range's employees whom the user may see: the run leaves the others alone.
    [[nodiscard]] int payrolls(const Sql& condition) const {
        return countRows(PYR, employees.covers(PYR.EmpID) && ofEmployeeSeenByLogin(PYR.EmpID) && condition);
    }

    const char* errorPrefix;
    Int16Field frequency;
    EmployeeRange employees;
};

Control amountEntry(std::string prompt, Field& currency, Field& amount, std::string tip) {
    return fileDrop(std::move(prompt), currency, KVC.CurrencyID, KVC.CurrencyID)
        .beside(entry("", amount).tip(std::move(tip)));
}

/// The back pay of a component. The routine refuses it, so its tab stays hidden and its values as they start.
struct ComponentBackPay {
    Int16Field wanted;
    TextField profile{ADP.ProfileID.size()};
    TextField kind{PAN.AD_.size()};
    Int16Field number;
    TextField currency{KVC.CurrencyID.size()};
    AmountField amount;
    Int16Field byFactor;
    DecimalField factor{7, 4};

    Control hiddenTab() {
        // A component number is looked up together with its kind. The condition is a function so
        // that the description follows a later change of kind.
        const auto ofKind = [this] { return equals(PAN.AD_, kind); };
        return tab("A/D Component",
                   {check(" A/D Component", wanted),
                    entry("Profile ID:", profile).beside(descriptionOf(profile, ADP.ProfileID, ADP.Description)),
                    drop("A/D:", kind, componentKinds),
                    entry("A/D No:", number).beside(descriptionOf(number, PAN.ADNo, PAN.ADName, ofKind)),
                    amountEntry("Amount:", currency, amount, "New amount"),
                    check("Factor of BasePay", byFactor).beside(entry("", factor).picture("@n-9.4"))})
            .hide();
    }

    // A factor typed while its box is not ticked is left out: 1.5 without the tick is passed on as
    // 0.
    [[nodiscard]] Decimal factorInUse() const { return byFactor == 1 ? factor.get() : Decimal{}; }
};

class BackPayRun : public BackPayDialog {
public:
    BackPayRun() : BackPayDialog{"Back Pay Process", "Error on PY_BackPay - "} {
        const Lookup employee = visibleEmployee(Unknown::Pick, employeePicker());
        const auto dated = [](CheckedPeriod& period, const char* prompt) {
            return period.entry(prompt).beside(descriptionOf(period.id, PMP.PmtID, PMP.PmtDate));
        };
        // The amount can be entered only while base pay is ticked, which is also when
        // entriesAreComplete() demands it.
        const Control amount = amountEntry("Amount :", currency_, newBasePay_, "New base pay").enabledWhen([this] {
            return forBasePay_ == 1;
        });
        setContent(
            {entry("Date:", date_).onAccept([this] { PickerGlo.BPDate = date_; }), frequencyDrop(),
             lookupEntry("From Employee:", employees.from, employee), lookupEntry("To", employees.to, employee),
             dated(from_, "From Payment Period:"), dated(to_, "To"),
             lookupEntry("Rate ID:", ratePeriod_, {KVX3.XRPeriod, SelectPYXRPeriodBP}),
             sheet({tab("Back Pay Base Pay", {check(" BasePay", forBasePay_), amount}), component_.hiddenTab()})});
    }

private:
    bool opening() override {
        from_.presetCurrent();
        to_.presetCurrent();
        // The date is set before the rate lookup below, which searches for the rate period
        // containing it. The pickers receive the same date through PickerGlo.
        date_ = PickerGlo.BPDate = Date::today();
        PickerGlo.ADAD = "A";
        component_.kind = "A";
        forBasePay_ = 1;
        // Presets the currency that occurs most often among the employees: USD, USD and EUR give
        // USD.
        currency_ = selectValue<std::string>({"select mode() within group (order by Ccy) from PY_Employee"});
        component_.currency = currency_;
        // A database error during the lookup disables OK, but the window still opens.
        okButton().enable(attempt(errorPrefix, [this] {
            ratePeriod_.set(lookUp(KVX3.XRPeriod, {"? between KVX3.Date1 and KVX3.Date2", date_}));
        }));
        return true;
    }

    bool process() override {
        // The three groups of checks run in this order so that questions are asked only about
        // complete entries. Each false keeps the window open; when the user declines or is stopped
        // in mayGoOn(), the focus also moves to Cancel.
        if (!entriesAreComplete())
            return false;
        if (!mayGoOn()) {
            cancelButton().focus();
            return false;
        }
        if (!earlierPayrollsAllowIt())
            return false;
        callRoutine("PY_PBackPay", forBasePay_, component_.wanted, 0, employees.from, employees.to, from_.id, to_.id,
                    ratePeriod_, currency_, component_.currency, component_.profile, component_.kind, component_.number,
                    newBasePay_, component_.amount, component_.factorInUse(), Glo.CurrentLogin);
        // Read back from the database after the routine: the unapproved payrolls of the last
        // period that now carry back pay.
        const int processed = lastPayrolls(equals(PYR.Approved, 0) && equals(PYR.BackPay_, 1));
        message(fmt::format("Process {} Payroll(s)", processed), "Information!", Icon::Information);
        return true;
    }

    [[nodiscard]] bool entriesAreComplete() const {
        // The new base pay is demanded only if base pay is ticked.
        if (!allFilled({&date_, &employees.from, &employees.to, &from_.id, &to_.id, &ratePeriod_}) ||
            (forBasePay_ == 1 && !allFilled({&newBasePay_})))
            return false;
        // At least two periods are needed, in ascending order: 5 to 5 and 5 to 4 are refused with
        // different messages, 4 to 5 passes.
        if (to_.id.get() == from_.id.get())
            return refuse(control(from_.id), "Define range of Back Pay!", "Error!");
        return to_.id.get() > from_.id.get() || refuse(control(from_.id), "Error range of Back Pay!", "Error!");
    }

    [[nodiscard]] bool mayGoOn() const {
        // Approved payrolls in the last period raise a question and do not end the run by
        // themselves.
        if (const int approved = lastPayrolls(equals(PYR.Approved, 1));
            approved > 0 && !confirm(fmt::format("There are {} approved Payroll(s).This Payroll cann\"t processed|"
                                                 "Do you want to continue?!",
                                                 approved)))
            return false;
        // Counted without a condition, so a single row left by any run stops this one, even if the
        // two cover different employees.
        if (countRows(BPT) > 0)
            return stop("Another User using Back Pay Process|Please wait several time...");
        // Payrolls that already have back pay can be done again, but only after the user agrees.
        // With none, no question appears.
        return lastPayrolls(equals(PYR.BackPay_, 1)) == 0 ||
               confirm("Several payroll have been BackPay. This process will be overwrite|Do you want to continue?!");
    }

    [[nodiscard]] bool earlierPayrollsAllowIt() const {
        const Sql inRange = between(PYR.PmtID, from_.id, to_.id);
        // The last period is exempt, since it is the one that receives the back pay. For 4 to 6,
        // the payrolls of 4 and 5 must be approved, while 6 may be open.
        if (payrolls(inRange && differs(PYR.PmtID, to_.id) && equals(PYR.Approved, 0)) > 0)
            return stop("Unapproved payroll(s) already exists|Approve All first!");
        // Here the last period counts as well. Base pay is taken together with back pay already
        // added: 500 plus 50 makes 550, so a new base pay of 540 stops the run and 600 does not.
        if (payrolls(inRange && Sql{"PYR.ActualBasePay + PYR.BackpayBPAdd > ?", newBasePay_}) > 0)
            return stop("New BasePay Amount must be larger than Actual Basepay");
        return true;
    }

    // The false lets a check show its message and fail in one return statement.
    static bool stop(std::string_view text) {
        message(text, "Warning!", Icon::Stop);
        return false;
    }

    [[nodiscard]] int lastPayrolls(const Sql& condition) const {
        return payrolls(equals(PYR.PmtID, to_.id) && condition);
    }

    DateField date_;
    // Both periods bind to members of the base class, which are already constructed at this point.
    CheckedPeriod from_{frequency, errorPrefix};
    CheckedPeriod to_{frequency, errorPrefix};
    Int32Field ratePeriod_;
    Int16Field forBasePay_;
    TextField currency_{KVC.CurrencyID.size()};
    AmountField newBasePay_;
    ComponentBackPay component_;
};

// Takes back pay away again for a range of employees in a single period, without asking for
// confirmation.
class BackPayUndo : public BackPayDialog {
public:
    BackPayUndo() : BackPayDialog{"Back Pay", "Error on PY_UnBackPay - "} {
        setContent({label("Delete Back Pay ").bold(), frequencyDrop(), employees.entries(employeePicker()),
                    period_.entry("Payment Period:")});
    }

private:
    bool opening() override {
        // Starts with the whole range of employees, which the user can then narrow.
        employees.coverAll(levelListsLogin());
        period_.presetCurrent();
        return true;
    }

    bool process() override {
        if (!allFilled({&employees.to, &employees.from}))
            return false;
        const Sql withoutBackPay = equals(PYR.PmtID, period_.id) && equals(PYR.BackPay_, 0);
        // Counted before the routine, because the number undone is the growth of this group: 3
        // payrolls without back pay before and 10 after means that 7 were processed.
        const int before = payrolls(withoutBackPay);
        callRoutine("PY_PUnBackPay", frequency, employees.from, employees.to, period_.id, Glo.CurrentLogin);
        message(fmt::format("Have been proccess {} payroll(s)", payrolls(withoutBackPay) - before), "Information!",
                Icon::Information);
        return true;
    }

    CheckedPeriod period_{frequency, errorPrefix};
};

} // namespace

void PPYBackPay() {
    runWindow<BackPayRun>("PPYBackPay");
}

void PPYUnBackPay() {
    runWindow<BackPayUndo>("PPYUnBackPay");
}

} // namespace qarmo

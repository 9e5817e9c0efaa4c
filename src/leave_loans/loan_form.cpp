/*
 * Edits one loan in the shared PYL buffer, from its terms to its approval. Accept handlers check
 * each entry against the employee, the payment period and the rate, and changes to the amounts go
 * through LoanFigures, which puts the new totals into PYL. Saving stores the row and then sets up
 * its approval. Once an approval has been given, the terms are locked through unlocked(). The same
 * completeness check, termsComplete(), stands before both OK and an approval.
 */
#include "approval/approval_tab.h"
#include "common/current_period.h"
#include "common/employee_lookup.h"
#include "common/receivable_defaults.h"
#include "frame/form.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "leave_loans/approval_rules.h"
#include "leave_loans/leave_loans.h"
#include "leave_loans/loan_figures.h"
#include "pickers/period_filters.h"
#include "pickers/pickers.h"
#include "tables/employees/codes.h"
#include "tables/leave_loans/PY_Loan.h"
#include "tables/leave_loans/codes.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/suite/KVXRPERIOD.h"

#include <algorithm>

namespace qarmo {
namespace {

const Choices interestTypes{{"No Interest", InterestType::None},
                            {"Interest Lump Sum", InterestType::LumpSum},
                            {"Interest each Installment", InterestType::EachInstalment}};

/// Instalments fall due no more often than the employee is paid.
Choices instalmentMethods() {
    Choices methods{{"Monthly", PayFrequency::Monthly},
                    {"BiWeekly", PayFrequency::Biweekly},
                    {"Weekly", PayFrequency::Weekly},
                    {"Daily", PayFrequency::Daily}};
    // A record of its own, so that filling the list does not move the shared EMP, which other
    // handlers here read.
    PY_Employee employee;
    employee.fetch(PYL.EmpID);
    // An employee can have two pay types, and the one with the higher code sets the limit. The
    // comparison works because the codes rise with the frequency; a new method must keep to that
    // order.
    const int mostFrequent = std::max(employee.Pmt_PeriodType.get(), employee.PMT_PERIODTYPEOS.get());
    std::erase_if(methods, [&](const Choice& method) { return method.value.as<int>() > mostFrequent; });
    return methods;
}

bool isApproved() {
    return PYL.Approved == 1;
}

/// An employee has one loan in a payment period. Only a new loan's key can be typed.
bool refuseDuplicate() {
    // In each pair the first argument names the column and the second supplies the value in the
    // buffer, so this counts stored loans with the key just typed.
    if (countRows(PYL, equals(PYL.EmpID, PYL.EmpID) && equals(PYL.PmtID, PYL.PmtID)) == 0)
        return false;
    message("This record already exists", "Error", Icon::Stop);
    return true;
}

// A refused employee is cleared, but the code below still runs, because the instalment methods
// depend on the employee. If Weekly was chosen and the new employee's list lacks it, captionOf()
// finds no caption and the method is cleared.
void acceptEmployee() {
    if (!PYL.EmpID.empty() && (!maySeeEmployee(PYL.EmpID) || refuseDuplicate())) {
        PYL.EmpID.clear();
        control(PYL.EmpID).focus();
    }
    control(PYL.Inst_Type).reloadChoices();
    if (captionOf(instalmentMethods(), PYL.Inst_Type).empty())
        PYL.Inst_Type.clear();
}

// EMP is fetched first because the picker is opened with the employee's two pay types. The choice
// is then posted as accepted, so that it passes the same checks in acceptPaymentPeriod() as a
// typed one.
void pickPaymentPeriod() {
    EMP.fetch(PYL.EmpID);
    pickInto(PYL.PmtID, PMP.PmtID, [] {
        SelectPYPaymentPeriodLoan(EMP.Pmt_PeriodType.value().as<std::int16_t>(),
                                  EMP.PMT_PERIODTYPEOS.value().as<std::int16_t>(), PYL.TrDate);
    });
    if (!PYL.PmtID.empty())
        control(PYL.PmtID).postAccepted();
}

void pickRate() {
    PMP.fetch(PYL.PmtID);
    pickInto(PYL.XRPERIOD, KVX3.XRPeriod, SelectPYXRPeriodLoan);
}

// Accepts the payment period's own rate without looking at dates, and another rate if its dates
// enclose the payment date, both ends included. For a rate from 1 to 31 March, a payment on 31
// March passes and one on 1 April clears the rate. Without a known period there is no date to
// compare, so both entries are cleared.
void refuseRateOfOtherDates() {
    if (!PMP.fetch(PYL.PmtID)) {
        PYL.PmtID.clear();
        PYL.XRPERIOD.clear();
        refuse(control(PYL.PmtID), "Choose Payment Period ID first!", "Error");
    } else if (PYL.XRPERIOD.get() != PMP.XRPERIOD.get() &&
               !(KVX3.fetch(PYL.XRPERIOD) && KVX3.Date1 <= PMP.PmtDate && PMP.PmtDate <= KVX3.Date2)) {
        PYL.XRPERIOD.clear();
        control(PYL.XRPERIOD).focus();
    }
}

// A first instalment on the payment date itself is accepted: with a payment on 25 March, the 25th
// stays and the 24th is cleared. An unknown period clears the date too, since nothing can be
// compared.
void refuseInstalmentBeforePayout() {
    if (!PMP.fetch(PYL.PmtID)) {
        PYL.FIRST_INST_DATE.clear();
        control(PYL.PmtID).focus();
    } else if (PYL.FIRST_INST_DATE < PMP.PmtDate) {
        PYL.FIRST_INST_DATE.clear();
        refuse(control(PYL.FIRST_INST_DATE),
               "First Installment Date must after Loan Payment Period Date ( " + PMP.PmtDate.get().text() + " )",
               "Error");
    }
}

bool termsComplete() {
    const std::pair<const Field*, const char*> terms[]{
        {&PYL.EmpID, "Choose Employee ID"},
        {&PYL.PmtID, "Choose Payment Period"},
        {&PYL.TrDate, "Date cannot be null"},
        {&PYL.XRPERIOD, "Rate cannot be null"},
        {&PYL.LoanAmt, "Loan Amount cannot be null"},
        {&PYL.INST_TIMES, "Installment times cannot be null"},
        {&PYL.FIRST_INST_DATE, "First Installment date cannot be null"},
    };
    // Stops at the first empty term, so the order of the table decides which message the user sees
    // and where the focus goes.
    for (const auto& [term, refusal] : terms)
        if (term->empty())
            return refuse(control(*term), refusal, "Error");
    return true;
}

/// Nothing is lent, or charged, below zero.
Picture unsignedAmount(int places) {
    // Two places give "@n25.2"; having no minus sign, the picture takes no negative number.
    return "@n25." + std::to_string(places);
}

class LoanForm : public Form {
public:
    LoanForm() : Form{{.table = PYL, .caption = "Update Loan", .title = FormTitle::Caption}} {
        // The content comes first, since the lines below look up its controls. A new loan has no
        // stored row to approve yet, so its approval tab is disabled.
        setContent({sheet({generalTerms(), instalmentTerms(), approval_.tab().enable(!inserting())})});
        control(PYL.INTERESTPCT).picture(unsignedAmount(amountPlaces()));
        control(figures_.interest).picture(unsignedAmount(amountPlaces()));
        // A percentage still in the buffer selects the percentage mode again. This handler and the
        // next set what figures_.compute() reads, so they are registered ahead of it.
        control(PYL.INTERESTTYPE_).onAccept([this] {
            if (PYL.INTERESTTYPE_ != InterestType::None)
                figures_.byPercentage = !PYL.INTERESTPCT.empty();
        });
        control(figures_.byPercentage).onAccept([this] { dropUnusedPercentage(); });
        for (const Field* term :
             std::initializer_list<const Field*>{&PYL.LoanAmt, &PYL.INST_TIMES, &PYL.INTERESTTYPE_,
                                                 &figures_.byPercentage, &PYL.INTERESTPCT, &figures_.interest})
            control(*term).onAccept([this] { figures_.compute(); }).enabledWhen(unlocked());
    }

private:
    // Loan amount, number of instalments and interest type get their lock and their handlers in
    // the constructor. The remarks have a looser lock: they stay editable after a first approval,
    // until the loan as a whole is approved.
    Control generalTerms() {
        Lookup employee = visibleEmployee(Unknown::Pick);
        employee.inAcceptAll = true;
        return tab("General", {
                                  entry("Date:", PYL.TrDate)
                                      .onSelected([this] { acceptPresetDate(); })
                                      .onAccept([this] { acceptDate(); })
                                      .enabledWhen(unlocked()),
                                  lookupEntry("Employee ID:", PYL.EmpID, employee).onAccept(acceptEmployee),
                                  entryWithButton("Payment Period ID:", PYL.PmtID, pickPaymentPeriod)
                                      .width(10)
                                      .beside(descriptionOf(PYL.PmtID, PMP.PmtID, PMP.Description))
                                      .onAccept([this] { acceptPaymentPeriod(); }),
                                  entryWithButton("Rate ID:", PYL.XRPERIOD, pickRate)
                                      .width(10)
                                      .onAccept(refuseRateOfOtherDates)
                                      .enabledWhen(unlocked()),
                                  entry("Loan Amount:", PYL.LoanAmt).picture(unsignedAmount(amountPlaces())).width(20),
                                  entry("Number of Installment:", PYL.INST_TIMES).picture("@n7").beside(label("Times")),
                                  drop("Interest Type:", PYL.INTERESTTYPE_, interestTypes),
                                  figures_.interestEntries("Pecentage:"),
                                  entry("Remarks:", PYL.REMARKS).width(50).editableWhen([] { return !isApproved(); }),
                              });
    }

    Control instalmentTerms() {
        return tab(
            "Installment",
            {
                entry("First Installment Date:", PYL.FIRST_INST_DATE)
                    .onEveryAccept(refuseInstalmentBeforePayout)
                    .enabledWhen(unlocked()),
                drop("Installment Method:", PYL.Inst_Type).choicesFrom(instalmentMethods).enabledWhen(unlocked()),
                figures_.payment(),
                row({button("Loan Schedule", TPYScheduleLoan), button("Payment", TPYPaymentLoan), spring()})
                    .shownWhen(isApproved),
            });
    }

    // The first approval already locks the terms, before Approved turns 1, so that nobody approves
    // figures which change afterwards.
    Condition unlocked() {
        return [this] { return !approval_.anyApproved() && !isApproved(); };
    }

    void primeFields() override {
        // acceptedDate_ is still empty on a new loan, so this preset differs from it and
        // acceptPresetDate() sends it through the check.
        PYL.TrDate = Date::today();
        PYL.PeriodID = Glo.CurrentPeriod.get();
    }

    bool opening() override {
        if (!receivableDefaultsComplete()) {
            message("Check Set Default Employee and complete it!", "Warning!", Icon::Stop);
            return false;
        }
        setTitle(inserting() ? "Record will be Added" : viewing() ? "View Record" : "Record will be Changed");
        if (inserting())
            return true;
        // The stored date counts as accepted, so selecting the entry does not check it again when
        // the current period has moved on.
        acceptedDate_ = PYL.TrDate;
        // read() and not compute(), which would reset the outstanding amount to the grand total.
        figures_.read();
        // Receivables may have taken payments that no payroll knows of.
        PYL.OutstandingAmt = selectValue<Decimal>(
            {"select PY_OutstandingOf(lent) from PY_Loan lent where EmpID = ? and PmtID = ?", PYL.EmpID, PYL.PmtID});
        return true;
    }

    /// Today need not lie in the current period.
    void acceptPresetDate() {
        if (!PYL.TrDate.empty() && PYL.TrDate != acceptedDate_)
            control(PYL.TrDate).postAccepted();
    }

    void acceptDate() {
        // After a refusal the last accepted date and the loan's period stay as they were.
        if (!keepWithinCurrentPeriod(PYL.TrDate, acceptedDate_))
            return;
        acceptedDate_ = PYL.TrDate;
        PYL.PeriodID = Glo.CurrentPeriod.get();
    }

    // The period must exist, be paid in the current year and serve one of the employee's two pay
    // types; the duplicate check runs last, on a period known to be valid. A refusal puts back the
    // last accepted period, which is 0 until one has passed.
    void acceptPaymentPeriod() {
        EMP.fetch(PYL.EmpID);
        const Sql paysEmployee = periodServes(EMP.Pmt_PeriodType.as<PayFrequency>()) ||
                                 periodServes(EMP.PMT_PERIODTYPEOS.as<PayFrequency>());
        if (!PMP.fetchWhere(equals(PMP.PmtID, PYL.PmtID) && paidInCurrentYear() && paysEmployee) || refuseDuplicate()) {
            PYL.PmtID = acceptedPeriod_;
            return control(PYL.PmtID).focus();
        }
        acceptedPeriod_ = PYL.PmtID;
        // Replaces a rate chosen earlier, which may not cover the new payment date.
        PYL.XRPERIOD = PMP.XRPERIOD;
    }

    // LoanFigures::read() takes a stored percentage as the sign of the percentage mode, so a
    // leftover one would reopen the loan in the wrong mode.
    void dropUnusedPercentage() const {
        if (figures_.byPercentage == 0)
            PYL.INTERESTPCT.clear();
    }

    bool takeOk() override { return (viewing() || termsComplete()) && Form::takeOk(); }

    void save() override {
        // The percentage is dropped before the row is written. The approval routine comes after,
        // because it gets nothing but the key and needs the stored row.
        dropUnusedPercentage();
        Form::save();
        if (!isApproved())
            callRoutine("PY_CreateLoanApproval", PYL.EmpID, PYL.PmtID);
    }

    bool mayDelete() override { return !refuseToDeleteApproved(PYL.Approved); }

    ApprovalOptions approvalOptions() {
        ApprovalOptions options = loanApproval();
        // Withdrawing an approval is let through even when terms are missing.
        options.guard = [](Decision decision) { return decision == Decision::Unapprove || termsComplete(); };
        if (!viewing())
            options.storeEdits = [] { PYL.update(); };
        options.setFails = showFileError;
        options.recalculateFails = showBehind("Error - FPYLoan ");
        return options;
    }

    LoanFigures figures_;
    // Calls a member function while the form is still being built. approvalOptions() must
    // therefore not use the two members below, which have no value yet.
    ApprovalTab approval_{approvalOptions()};
    Date acceptedDate_;
    int acceptedPeriod_ = 0;
};

} // namespace

void FPYLoan() {
    runWindow<LoanForm>({"FPYLoan", "Error on FPYLoan - "});
}

} // namespace qarmo

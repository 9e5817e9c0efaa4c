/*
 * Works out the interest of the loan in the shared PYL buffer and what each payroll deducts for
 * it, and builds the controls that show these figures. read() derives them from the stored amounts
 * without writing to PYL, while compute() follows an entry and writes InterestAmt, GrandTotal and
 * OutstandingAmt back. Both rely on computeDeduction(), which fills the fields that payment()
 * displays. PYL must hold the wanted loan before either runs.
 */
#include "leave_loans/loan_figures.h"

#include "frame/lookup.h"
#include "tables/employees/PY_Employee.h"
#include "tables/leave_loans/PY_Loan.h"
#include "tables/leave_loans/codes.h"

namespace qarmo {
namespace {

constexpr int amountWidth = 20;

bool bearsInterest() {
    return PYL.INTERESTTYPE_ != InterestType::None;
}

bool interestOnEachInstalment() {
    return PYL.INTERESTTYPE_ == InterestType::EachInstalment;
}

Decimal perInstalment(Decimal total) {
    return PYL.INST_TIMES.empty() ? 0 : total / PYL.INST_TIMES.get();
}

/// What each payroll deducts of the total, as the schedule of the loan's invoice has it, in the invoice's currency.
Decimal deductedPerPayroll(const Decimal& total) {
    return callFunction<Decimal>("PY_InstalmentOf", total, PYL.INST_TIMES, PYL.EmpID, PYL.LoanNo);
}

Control figure(std::string prompt, Field& amount) {
    return entry(std::move(prompt), amount).width(amountWidth).readOnly();
}

} // namespace

void LoanFigures::read() {
    byPercentage = bearsInterest() && !PYL.INTERESTPCT.empty();
    // InterestAmt holds the interest of the whole loan, so a total of 120 over 12 instalments is
    // shown as 10 for each, and a lump sum of 120 as 120.
    interest = !bearsInterest() ? 0 : interestOnEachInstalment() ? perInstalment(PYL.InterestAmt) : PYL.InterestAmt;
    computeDeduction();
}

void LoanFigures::compute() {
    if (PYL.LoanAmt.empty())
        return;
    computeInterest();
    // Without a count the totals and the deduction keep their earlier values, though the interest
    // above is already new.
    if (PYL.INST_TIMES.empty())
        return;
    PYL.GrandTotal = PYL.LoanAmt + PYL.InterestAmt;
    // Counts no repayments, so it suits a loan whose terms can still change; read() leaves this
    // amount alone.
    PYL.OutstandingAmt = PYL.GrandTotal;
    computeDeduction();
}

void LoanFigures::computeInterest() {
    if (!bearsInterest()) {
        PYL.InterestAmt = 0;
    } else if (interestOnEachInstalment()) {
        // The rate applies to the principal of one instalment: 1200 over 12 instalments at 2%
        // gives 100 * 0.02 = 2 each and 24 in total.
        if (byPercentage)
            interest = perInstalment(PYL.LoanAmt) * (PYL.INTERESTPCT / 100);
        PYL.InterestAmt = interest * PYL.INST_TIMES.get();
    } else {
        if (byPercentage)
            interest = PYL.LoanAmt * PYL.INTERESTPCT / 100;
        PYL.InterestAmt = interest;
    }
}

void LoanFigures::computeDeduction() {
    principalPerPayroll_ = deductedPerPayroll(PYL.LoanAmt);
    interestPerPayroll_ = bearsInterest() ? deductedPerPayroll(PYL.InterestAmt) : 0;
    deduction_ = principalPerPayroll_ + interestPerPayroll_;
}

Control LoanFigures::interestEntries(std::string percentagePrompt) {
    return column(
               {
                   check("Use Percentage", byPercentage),
                   entry(std::move(percentagePrompt), PYL.INTERESTPCT).width(10).beside(label("%")).shownWhen([this] {
                       // Typing goes either here or into the amount below, which is locked
                       // meanwhile because computeInterest() would overwrite it.
                       return byPercentage == 1;
                   }),
                   entry("Interest Amount:", interest)
                       .width(amountWidth)
                       .beside(label("/ Installment").shownWhen(interestOnEachInstalment))
                       .editableWhen([this] { return byPercentage == 0; }),
                   figure("Total Interest:", PYL.InterestAmt).shownWhen(interestOnEachInstalment),
               })
        .shownWhen(bearsInterest);
}

Control LoanFigures::payment() {
    return column({
        group("Loan Payment",
              {
                  figure("Installment:", principalPerPayroll_).beside(label("/ Payroll")),
                  figure("Interest:", interestPerPayroll_).beside(label("/ Payroll")),
                  figure("Payroll Deduction Loan:", deduction_)
                      .beside(descriptionOf(PYL.EmpID, EMP.EmpID, EMP.Ccy), label("/ Payroll")),
              }),
        figure("Outstanding Amount:", PYL.OutstandingAmt),
    });
}

} // namespace qarmo

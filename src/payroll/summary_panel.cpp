/*
 * Shows how a payroll gets from base salary to taxable income and net pay. controls() lays out the
 * entries, bound to the payroll row and to the panel's own totals, and compute() refills those
 * totals and the prompts that depend on the row. Whoever loads another payroll into the buffer has
 * to call compute() again, or the sums and prompts of the previous one stay.
 */
#include "payroll/summary_panel.h"

#include "platform/window/window.h"
#include "tables/employees/codes.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

/// A prompt that is empty when the window opens would get no place in it.
constexpr const char* blankPrompt = " ";

std::string taxAmountPrompt(const PayrollTable& payroll) {
    if (!payroll.isLoaded())
        return blankPrompt;
    switch (payroll.TAXMTD.as<TaxMethod>()) {
    case TaxMethod::Exempt:
        return "Tax Amount (Tax Free):";
    case TaxMethod::Net:
        return "Tax Amount (Net Tax):";
    case TaxMethod::GrossUp:
        return "Tax Amount (Gross Up Tax):";
    case TaxMethod::NetAndGrossUp:
        return "Tax Amount (Net and Gross Up Tax):";
    case TaxMethod::Special:
        return "Tax Amount (Special Tax):";
    }
    // A tax method outside the five cases ends here with a blank prompt.
    return blankPrompt;
}

// Married with 2 dependants gives "Tax Free (Married with 2 Dependant(s)):", and single with 0
// gives "Tax Free (Single):". Any other marital status gets the blank prompt.
std::string taxFreePrompt(const PayrollTable& payroll) {
    const bool married = payroll.MARITAL_STATUS == MaritalStatus::Married;
    if (!married && payroll.MARITAL_STATUS != MaritalStatus::Single)
        return blankPrompt;
    const int dependants = payroll.Dependant;
    return fmt::format("Tax Free ({}{}):", married ? "Married" : "Single",
                       dependants == 0 ? "" : fmt::format(" with {} Dependant(s)", dependants));
}

Control figure(std::string prompt, Field& amount) {
    return amountEntry(std::move(prompt), amount).readOnly();
}

Control plus(std::string prompt, Field& amount) {
    return figure(std::move(prompt), amount).beside(label("( + )"));
}

// The sign is only a label beside the entry; the amount itself is not negated.
Control minus(std::string prompt, Field& amount) {
    return figure(std::move(prompt), amount).beside(label("( - )"));
}

} // namespace

Control amountEntry(std::string prompt, Field& amount) {
    constexpr int characters = 18;
    return entry(std::move(prompt), amount).width(characters);
}

// carriedOver is left out, so the grand total equals the sum of the two figures above it.
Control SummaryPanel::Totals::controls() {
    return column({figure("Total Taxable:", taxable), figure("Total Non Taxable:", nonTaxable),
                   figure("Grand Total:", all).bold()});
}

Control SummaryPanel::controls() {
    const Control tax = column({
        plus("Actual Base Salary:", payroll_.ActualBasePay),
        // The month's earlier income and this payroll's arrears and bonus paid by itself.
        plus("Taxable Addition (Last Payment Period):", additions.carriedOver).reveals(payroll_.Arrears),
        plus("Taxable Addition:", additions.taxable),
        plus("Tax Benefit:", payroll_.TaxBenefit),
        figure("Gross Salary:", grossSalary).bold().reveals(payroll_.ActualBasePay),
        minus("Taxable Deduction (Last Pmt Period):", deductions.carriedOver),
        minus("Taxable Deduction:", deductions.taxable),
        minus(blankPrompt, payroll_.TaxFree),
        minus("Tax Occupation Allowance:", payroll_.TaxAdmAlw),
        figure("Taxable Income:", payroll_.TAXABLEINCOME).bold(),
        minus(blankPrompt, payroll_.TaxAmt),
        amountEntry("Tax Paid to Government:", payroll_.TAXPAID),
    });
    const Control pay = column({
        plus("Non Taxable Addition:", additions.nonTaxable),
        minus("Non Taxable Deduction:", deductions.nonTaxable),
        plus("Loan:", payroll_.Loan),
        plus("Round Off:", payroll_.ROUNDOFF),
        group("", {figure("Net Salary:", payroll_.NetPay).bold(), amountEntry("Paid:", payroll_.Paid),
                   amountEntry("Cash Payment:", payroll_.CASH_PMT)}),
        figure("Outstanding Loan:", outstandingLoan),
    });
    return row({tax, pay});
}

void SummaryPanel::compute() {
    addUp(additions, "A");
    addUp(deductions, "D");
    outstandingLoan = callFunction<Decimal>("PY_Loan_Discrepancy", payroll_.EmpID, payroll_.PmtID);
    // Needs the sums that addUp() puts into additions, so it comes after that call. With base
    // 1000, taxable additions 200, tax benefit 50 and 30 carried over it gives 1280; non-taxable
    // additions don't count.
    grossSalary = payroll_.ActualBasePay + additions.taxable + payroll_.TaxBenefit + additions.carriedOver;

    control(payroll_.TaxFree).setPrompt(taxFreePrompt(payroll_));
    control(payroll_.TaxAmt).setPrompt(taxAmountPrompt(payroll_));
    // Both texts are set each time, so the retired wording doesn't linger when the next payroll
    // belongs to someone else.
    control(payroll_.TaxAdmAlw)
        .setPrompt(payroll_.RETIRED_ == 1 ? "Tax Occupation Allowance(Retired):" : "Tax Occupation Allowance:");
}

/// A line is judged by the profile that it was made with, whichever the employee has now.
void SummaryPanel::addUp(Totals& totals, const char* kind) const {
    // The join includes PmtID, so a line takes its Taxable and Calculate_ flags from the component
    // of its own payment period. A Taxable of null counts as 0, that is as non-taxable.
    const DUMMYTOTALS sums{{"select sum(ADValue), sum(ADValue) filter (where coalesce(Taxable, 0) = 0) "
                            "from ? join PY_ADProfileDtl using (ProfileID, PmtID, AD_, ADNo) "
                            "where ? and AD_ = ? and Calculate_ = 1",
                            lines_.source(), belongsTo(lines_, payroll_), kind}};
    totals.all = sums.get<Decimal>(0);
    totals.nonTaxable = sums.get<Decimal>(1);
    // Lines of 100 taxable, 40 non-taxable and 10 with a null flag give all 150, nonTaxable 50 and
    // taxable 100.
    totals.taxable = totals.all - totals.nonTaxable;
    totals.carriedOver = callFunction<Decimal>("PY_LastADTax", payroll_.EmpID, payroll_.PmtID, kind);
}

} // namespace qarmo

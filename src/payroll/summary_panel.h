#pragma once

#include "platform/window/control.h"
#include "tables/payroll/PayrollLineTable.h"
#include "tables/payroll/PayrollTable.h"

namespace qarmo {

/// How a real or a trial payroll's taxable income and net pay come about. Most figures are the row's own; the panel
/// adds up the lines. "Paid:", "Cash Payment:" and "Tax Paid to Government:" are left editable.
class SummaryPanel {
public:
    /// Of the calculated additions, or deductions.
    struct Totals {
        AmountField carriedOver; ///< taxable, from the month's earlier payrolls
        AmountField taxable;
        AmountField nonTaxable;
        AmountField all;

        /// The three that stand below a list of lines.
        [[nodiscard]] Control controls();
    };

    SummaryPanel(PayrollTable& payroll, PayrollLineTable& lines) : payroll_{payroll}, lines_{lines} {}

    [[nodiscard]] Control controls();
    /// For the payroll that is now in the buffer.
    void compute();

    Totals additions;
    Totals deductions;
    AmountField grossSalary;
    AmountField outstandingLoan;

private:
    void addUp(Totals& totals, const char* kind) const;

    PayrollTable& payroll_;
    PayrollLineTable& lines_;
};

/// An entry wide enough for any real amount.
Control amountEntry(std::string prompt, Field& amount);

} // namespace qarmo

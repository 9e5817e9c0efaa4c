#pragma once

#include "platform/window/control.h"

namespace qarmo {

/// What the loan in its buffer costs in interest and in each payroll, as the form and the pending window show it.
class LoanFigures {
public:
    /// Follows a stored loan, and changes nothing in it.
    void read();
    /// After an entry: works the loan's interest and totals out again.
    void compute();

    /// "Use Percentage" to "Total Interest:", each shown only where the interest type calls for it.
    [[nodiscard]] Control interestEntries(std::string percentagePrompt);
    /// The group "Loan Payment" and the outstanding amount.
    [[nodiscard]] Control payment();

    Int16Field byPercentage;
    /// The lump sum, or the interest of one instalment.
    AmountField interest;

private:
    void computeInterest();
    void computeDeduction();

    AmountField principalPerPayroll_;
    AmountField interestPerPayroll_;
    AmountField deduction_;
};

} // namespace qarmo

#pragma once

#include "platform/values/field.h"
#include "tables/additions_deductions/codes.h"

#include <vector>

namespace qarmo {

/// The families of value formulas, as the routines define them for the calculation. A form reads them when it opens,
/// so that its conditions need not ask the database.
class FormulaFamilies {
public:
    FormulaFamilies();

    /// Weighted by the component's "When Formula".
    [[nodiscard]] bool isWeighted(const IntegerField& formula) const { return has(weighted_, formula); }
    /// Worked out from attendance, which a cut-off window counts between its dates.
    [[nodiscard]] bool countsAttendance(const IntegerField& formula) const { return has(fromAttendance_, formula); }
    /// An addition of the formula may be marked "Loan Deductible".
    [[nodiscard]] bool mayRepayLoans(const IntegerField& formula) const { return has(loanDeductible_, formula); }

private:
    static bool has(const std::vector<ValueFormula>& family, const IntegerField& formula);

    std::vector<ValueFormula> weighted_;
    std::vector<ValueFormula> fromAttendance_;
    std::vector<ValueFormula> loanDeductible_;
};

} // namespace qarmo

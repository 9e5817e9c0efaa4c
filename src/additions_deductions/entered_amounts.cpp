/*
 * Builds the conditions, columns and rules shared by the windows that enter A/D payroll amounts.
 * linesOfADPayroll() and componentIs() give SQL fragments to be joined with &&, the first choosing
 * the payroll, the second the sort of component. holdToLimit() works on the line in PAPY2's buffer
 * and approvalHasBegun() on the payroll in PAPY's, so a window has to load these buffers before it
 * calls them.
 */
#include "additions_deductions/entered_amounts.h"

#include "common/pay_codes.h"
#include "platform/window/messages.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADPayrollApproval.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"

namespace qarmo {

Sql linesOfADPayroll(const Value& employee, const Value& paymentPeriod) {
    return equals(PAPY2.EmpID, employee) && equals(PAPY2.PmtID, paymentPeriod);
}

Sql componentIs(const Sql& condition) {
    // All four columns are compared, since a kind and number can recur in other profiles and
    // periods.
    return {"(PAPY2.ProfileID, PAPY2.AD_, PAPY2.ADNo, PAPY2.PmtID) in"
            " (select ADL.ProfileID, ADL.AD_, ADL.ADNo, ADL.PmtID from ? where ?)",
            ADL.source(), condition};
}

Sql componentIs(ValueFormula formula) {
    return componentIs(equals(ADL.ValueFormula, formula));
}

Sql isEnteredComponent() {
    return {"? = any (PY_EnteredFormulas())", storedColumn(ADL.ValueFormula)};
}

std::vector<Column> lineColumns(Field& name, Column amount) {
    return {{"A/D", PAPY2.AD_}, {"No", PAPY2.ADNo}, {"Name", name}, std::move(amount)};
}

ListDeclaration onlyEdited(ListDeclaration lines) {
    lines.insert = lines.remove = notOffered;
    lines.buttons = {"", "Edit", ""};
    return lines;
}

bool holdToLimit(const Sql& limited) {
    const Sql line =
        linesOfADPayroll(PAPY2.EmpID, PAPY2.PmtID) && equals(PAPY2.AD_, PAPY2.AD_) && equals(PAPY2.ADNo, PAPY2.ADNo);
    if (countRows(PAPY2, line && componentIs(limited)) == 0)
        return true;
    // The database works out the limit for this employee. With a limit of 500, an entry of 500
    // stays and 650 becomes 500, in the buffer only.
    const auto limit = callFunction<Decimal>("PY_LimitAD", PAPY2.EmpID, PAPY2.AD_, PAPY2.ADNo, PAPY2.PmtID);
    if (PAPY2.Amount_.get() > limit) {
        message("Amount has been exceed limited value|Maximum amount is " + limit.text(), "Information",
                Icon::Information);
        PAPY2.Amount_ = limit;
    }
    return true;
}

bool holdToLimit(ValueFormula formula) {
    return holdToLimit(equals(ADL.UseLimit, 1) && equals(ADL.ValueFormula, formula));
}

bool approvalHasBegun() {
    return PAPY.Approved == 1 || countRows(PAPYA, belongsTo(PAPYA, PAPY) && equals(PAPYA.Approved, 1)) > 0;
}

Control kindOfLine() {
    return display("A/D:", [] { return captionOf(componentKinds, PAPY2.AD_); });
}

std::string lengthOfService(const Value& employee, const Value& paymentPeriod) {
    return callFunction<std::string>("py_Lengthofservice", employee, paymentPeriod);
}

} // namespace qarmo

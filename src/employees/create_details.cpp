/*
 * Checks that a period is chosen and that no payroll in the range is approved, then has a database
 * routine create the detail lines and reports how many there are. The database work goes through
 * attempt(), whose text carries the step number, so a message tells which step failed. A failed
 * step ends process() with false; a refusal or a success shows its message and ends with true.
 */
#include "common/range_dialog.h"
#include "employees/employees.h"
#include "tables/additions_deductions/PY_ADPayrollApproval.h"
#include "tables/employees/PY_EmpDtl.h"
#include "tables/payroll/PY_PayrollApproval.h"

#include <fmt/core.h>

namespace qarmo {
namespace {

std::string errorInStep(int step) {
    return fmt::format("Error on TPYProcessCreateEmpDtl {} - ", step);
}

/// Gives each employee of a range the lines of the profile's components, for the clerk to fill in.
class CreateDetails : public RangeDialog {
public:
    CreateDetails()
        : RangeDialog{"Process Create Employee Profile Detail", "Process Create Employee Profile Detail ",
                      errorInStep(1)} {}

private:
    /// Its routine gives the lines to every employee of the range, so the range starts with all of them.
    bool opening() override {
        employees.coverAll();
        return true;
    }

    bool process() override {
        // Period 0 means that none is chosen. This comes first because the routine below takes the
        // period as an argument.
        if (Glo.CurrentPeriod.get() == 0)
            return closeWith("Current Period not available! Choose it first!", "Warning");
        int count = 0;
        if (!attempt(errorInStep(2), [&] { count = approvalsGiven(PYRA); }))
            return false;
        if (count > 0)
            return closeWith("Some payroll of this payment period had been approved|Unapproved it first!", "Warning!");
        if (!attempt(errorInStep(3), [&] { count = approvalsGiven(PAPYA); }))
            return false;
        if (count > 0)
            return closeWith(
                "Some addition/deduction payroll of this payment period had been approved|Unapproved it first!",
                "Warning!");

        const auto create = [&] {
            callRoutine("PY_CopyProfileDtl", employees.from, employees.to, dates.from, dates.to, Glo.CurrentPeriod);
        };
        // The chain stops at the first failure, so lines are counted after the routine has
        // succeeded. The number comes from the table, not from the routine.
        return attempt(errorInStep(4), create) &&
               attempt(errorInStep(5), [&] { count = countRows(EMD, inRange(EMD)); }) &&
               closeWith(fmt::format("{} records of employee profile detail have been created successfully", count),
                         "Information", Icon::Information);
    }

    // Takes the common base of both approval tables, so payroll and addition/deduction approvals
    // are counted by the same condition.
    [[nodiscard]] int approvalsGiven(const PeriodApproverTable& approvers) const {
        return countRows(approvers, inRange(approvers) && equals(approvers.Approved, 1));
    }

    // Answers true even for a warning, which lets process() return it directly; false is left to
    // failed steps.
    static bool closeWith(std::string_view text, std::string caption, Icon icon = Icon::Stop) {
        message(text, std::move(caption), icon);
        return true;
    }
};

} // namespace

void TPYProcessCreateEmpDtl() {
    runWindow<CreateDetails>("TPYProcessCreateEmpDtl");
}

} // namespace qarmo

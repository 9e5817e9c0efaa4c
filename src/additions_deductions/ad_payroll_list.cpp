/*
 * Lists the A/D payrolls of the current payment period for the employees the user may see, and
 * offers their approval. Two further buttons open the entry forms for the row's user entries or
 * annual bonus. Each is enabled row by row, by counting the lines that carry its formula, and
 * reads the list again when its form returns.
 */
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "approval/list_approval.h"
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "payroll/payroll_approval.h"
#include "tables/additions_deductions/PY_ADPayroll.h"

namespace qarmo {
namespace {

constexpr const char* approvalFailed = "Error on TPYADPayroll - ";

ListDeclaration currentADPayrolls() {
    // The filter is a function, so a change of the current period takes effect at the next
    // reading. Rows open in the approver's form and are neither added nor removed here.
    return {.table = PAPY,
            .columns = {Column{"A", PAPY.Approved}.tick(),
                        {"Payment ID", PAPY.PmtID},
                        {"Employee ID", PAPY.EmpID},
                        {"Employee Name", EMP.EmpName},
                        {"Currency ID", PAPY.Ccy},
                        {"Control Amount", PAPY.ControlAmt}},
            .joins = {{EMP, PAPY.EmpID}},
            .liveFilter = [] { return equals(PAPY.PmtID, Glo.CurrentPmt) && visibleEmployees(); },
            .keepsSnapshot = true,
            .order = {&PAPY.EmpID},
            .form = approvingForm(FPYChangeADPayroll1),
            .insert = notOffered,
            .remove = notOffered};
}

class ADPayrollList : public ListWindow {
public:
    ADPayrollList()
        : ListWindow{"User Entry A/D & Annual Bonus By Employee", sortedByEveryColumn(currentADPayrolls())} {
        setContent({.buttons = {approval_.button(), entryButton("User Entry", ValueFormula::UserEntry, FPYUserEntry),
                                entryButton("Annual Bonus", ValueFormula::AnnualBonus, FPYAnnBonus)}});
    }

private:
    /// Offered while the current A/D payroll has a line of the formula.
    Control entryButton(std::string caption, ValueFormula formula, void (*form)(const std::string&, std::int32_t)) {
        const Control button = list.rowButton(std::move(caption), [this, form] {
            // The key is taken from PAPY at the click, so it belongs to the row that is current
            // then.
            form(PAPY.EmpID, PAPY.PmtID);
            list.reload();
        });
        // Runs one count for each button whenever the row changes. The handler outlives this
        // function, hence the copies of button and formula.
        list.onRow([button, formula] {
            button.enable(countRows(PAPY2, linesOfADPayroll(PAPY.EmpID, PAPY.PmtID) && componentIs(formula)) > 0);
        });
        return button;
    }

    static ApprovalOptions approvalOptions() {
        // No form with lines is open here, so the lines are asked about after the payroll, unlike
        // in the panel, which asks about them first.
        ApprovalOptions options = adPayrollApproval(LinesAsked::AfterPayroll);
        options.refusalFails = options.writeFails = showBehind(approvalFailed);
        return options;
    }

    ListApproval approval_{list, approvalOptions()};
};

} // namespace

void TPYADPayroll() {
    runWindow<ADPayrollList>("TPYADPayroll");
}

} // namespace qarmo

// The two forms on an existing A/D payroll: the clerk's, whose amounts are edited in place, and the approver's.
#include "additions_deductions/ad_payroll_panel.h"
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "tables/additions_deductions/PY_ADName.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

enum class Amounts { Edited, Shown };

// Lines of the A/D payroll whose key is in PAPY. The filter is built once, while the form is being
// constructed, so PAPY has to hold that payroll before the window opens.
ListDeclaration allLines(Amounts amounts) {
    ListDeclaration lines{.table = PAPY2,
                          .columns = lineColumns(PAN.ADName),
                          .joins = {{PAN, PAPY2.AD_, PAPY2.ADNo}},
                          .filter = linesOfADPayroll(PAPY.EmpID, PAPY.PmtID),
                          .stepLocator = true};
    // The approver's list leaves here with its columns as declared and without onlyEdited.
    if (amounts == Amounts::Shown)
        return lines;
    // Typing is opened on the last column that lineColumns returns, so a column appended there
    // would become the editable one in its place.
    lines.columns.back().editable();
    return onlyEdited(std::move(lines));
}

class ChangeEntryForm : public Dialog {
public:
    ChangeEntryForm(Amounts amounts, ApprovalTab::Wording wording)
        : Dialog{"Update Entry A/D Payroll"}, panel_{allLines(amounts), "Error on " + name() + " - ",
                                                     std::move(wording)} {
        setViewOnly(request() == Request::View);
        const Control reload = button("Button 9", [this] { refresh(); }).tip("Read the lines again");
        setContent(panel_.content({describedCode("Employee ID:", PAPY.EmpID, EMP.EmpID, EMP.EmpName),
                                   describedCode("Payment Period ID:", PAPY.PmtID, PMP.PmtID, PMP.Description)},
                                  "Control Amount:"),
                   {reload.show(amounts == Amounts::Edited)});
    }

private:
    /// Each amount was stored as it was entered, so there is nothing to complete.
    bool takeOk() override {
        // Approver rows are prepared on OK, not by the edits. finish then ends the window with
        // Cancelled, and the false keeps OK from completing the form a second time.
        prepareADPayrollApproval();
        finish(Response::Cancelled);
        return false;
    }

    ADPayrollPanel panel_;
};

} // namespace

void FPYChangeADPayroll() {
    // Both groupings of the approval tab are named alike here, while the approver's form below
    // keeps the default wording.
    runWindow<ChangeEntryForm>({"FPYChangeADPayroll", "Error - FPYChangeADpayroll "}, Amounts::Edited,
                               ApprovalTab::Wording{.byGroup = "Sequential", .byUser = "Sequential"});
}

void FPYChangeADPayroll1() {
    runWindow<ChangeEntryForm>("FPYChangeADPayroll1", Amounts::Shown, ApprovalTab::Wording{});
}

} // namespace qarmo

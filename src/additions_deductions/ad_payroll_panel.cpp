/*
 * Joins the list of lines, the approval tab and the control amount into the content that the A/D
 * payroll forms share. The approval works from the snapshot the list has read, and a finished
 * approval in turn locks the list. The callbacks hold a pointer to the panel, so it must stay
 * where it was built.
 */
#include "additions_deductions/ad_payroll_panel.h"

#include "payroll/payroll_approval.h"
#include "tables/additions_deductions/PY_ADPayroll.h"

namespace qarmo {

ADPayrollPanel::ADPayrollPanel(ListDeclaration declaration, std::string errorPrefix, ApprovalTab::Wording wording)
    : lines{linesKeepingSnapshot(std::move(declaration))}, approval{approvalOptions(std::move(errorPrefix)),
                                                                    std::move(wording)} {
    lines.control().enabledWhen([this] { return PAPY.Approved != 1 && !justApproved_; });
    // Rereading the header lets the displayed control amount follow what the database holds after
    // a line has changed.
    lines.onRow([] { PAPY.reread(); });
}

/// An approval goes by the lines as the form read them.
ListDeclaration ADPayrollPanel::linesKeepingSnapshot(ListDeclaration declaration) {
    declaration.keepsSnapshot = true;
    return declaration;
}

ApprovalOptions ADPayrollPanel::approvalOptions(std::string errorPrefix) {
    ApprovalOptions options = adPayrollApproval(LinesAsked::First);
    options.shownIn = [this] { return std::vector{lines.snapshotOfRead()}; };
    // Refuses nothing. It remembers the decision because the done callback is not told it: an
    // approval locks the lines, any other decision releases that lock.
    options.guard = [this](Decision decision) {
        approving_ = decision == Decision::Approve;
        return true;
    };
    options.refusalFails = showBehind(std::move(errorPrefix));
    options.done = [this] { justApproved_ = approving_; };
    return options;
}

Controls ADPayrollPanel::content(Controls general, std::string controlPrompt) {
    general.push_back(display("Currency ID:", PAPY.Ccy));
    return {sheet({tab("General", general), approval.tab()}), lines.panel(),
            row({spring(), display(std::move(controlPrompt), PAPY.ControlAmt).beside(display("", PAPY.Ccy))})};
}

void prepareADPayrollApproval() {
    // The reread comes first so that the test sees the stored approval state, not the one from
    // when the form opened.
    if (PAPY.reread() && PAPY.Approved != 1)
        callRoutine("PY_CreateADPayrollApproval", PAPY.EmpID, PAPY.PmtID);
}

} // namespace qarmo

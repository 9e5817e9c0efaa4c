#pragma once

#include "approval/approval_tab.h"

namespace qarmo {

/// What the three forms of an A/D payroll have in common. They show the one in its buffer, and never write its header.
class ADPayrollPanel {
public:
    /// A failed check before an approval is shown behind `errorPrefix`.
    ADPayrollPanel(ListDeclaration lines, std::string errorPrefix, ApprovalTab::Wording wording);

    /// The tabs "General", which starts with the form's own controls, and "Approval"; the lines; the control amount.
    [[nodiscard]] Controls content(Controls general, std::string controlPrompt);

    SqlList lines;
    ApprovalTab approval;

private:
    static ListDeclaration linesKeepingSnapshot(ListDeclaration declaration);
    ApprovalOptions approvalOptions(std::string errorPrefix);

    bool approving_ = false;
    /// The user's own approval locks the lines at once, though other approvers may be missing.
    bool justApproved_ = false;
};

/// Gives the A/D payroll in its buffer its approver rows, unless it is approved or gone.
void prepareADPayrollApproval();

} // namespace qarmo

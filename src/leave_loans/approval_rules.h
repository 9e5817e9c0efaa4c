#pragma once

#include "approval/engine.h"

// What approving a leave document and a loan is: every window that approves one starts from these, and Approve All
// calls the same routine of the database. Besides, what the leave and loan windows ask of the document in their buffer.
namespace qarmo {

/// Of the leave document in its buffer.
ApprovalOptions leaveApproval();
/// Of the loan in its buffer.
ApprovalOptions loanApproval();

bool refuseToDeleteApproved(const IntegerField& approved);

bool isLeaveTaken();
/// The days on which the employee was at work inside the leave's span.
int attendanceDuringLeave();

} // namespace qarmo

#pragma once

#include "approval/engine.h"

// What the form, the list and the pending window ask before they approve a leave document or a loan, and do
// afterwards. Each works on the document in its buffer; a guard shows its refusal, or a database error, and answers
// false; a refusal of the press answers its text.
namespace qarmo {

bool refuseToDeleteApproved(const IntegerField& approved);

bool isLeaveTaken();
/// The days on which the employee was at work inside the leave's span.
int attendanceDuringLeave();

bool leaveAvoidsAttendance(std::string_view errorPrefix);
/// For ApprovalOptions::refusal: neither an approval nor an unapproval of leave that an approved payroll pays. Asked in
/// the press's turn, so that a payroll approved meanwhile is seen.
std::string refusalOfPaidLeave(Decision decision);
void recalculateAfterLeave();

/// Guards a loan against the payrolls that pay it out or deduct it, and keeps its invoice and those payrolls in step.
ApprovalOptions loanApproval();

} // namespace qarmo

#pragma once

#include "approval/engine.h"

// What approving a payroll, and an A/D payroll, is: every window that approves one starts from these, and Approve All
// calls the same routine of the database. That of A/D payroll stands here, beside the payroll's, as the pending
// approvals of payroll show both.
namespace qarmo {

/// Of the payroll in its buffer.
ApprovalOptions payrollApproval();

/// Where a window tells of a missing line: before or after that the payroll is approved.
enum class LinesAsked { First, AfterPayroll };
/// Of the A/D payroll in its buffer.
ApprovalOptions adPayrollApproval(LinesAsked linesAsked);

} // namespace qarmo

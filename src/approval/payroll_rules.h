#pragma once

#include "approval/engine.h"

// Guards, checks and follow-ups that several approving windows share.
namespace qarmo {

bool isPayrollApproved(const std::string& employee, int period);
void recalculatePayroll(const std::string& employee, int period);

/// Of the payroll in its buffer: allocates its payment if it is approved.
void allocatePaymentIfApproved();

// Of the A/D payroll in its buffer.
/// Where a window asks whether there is a line to approve: before or after whether the payroll is approved.
enum class LinesAsked { First, AfterPayroll };
/// For ApprovalOptions::refusal: neither an approval nor an unapproval while the payroll is approved, and no approval
/// without a line. Asked in the press's turn, so that a payroll approved meanwhile is seen.
std::function<std::string(Decision)> adPayrollRefusal(LinesAsked linesAsked);
void recalculateAfterADPayroll();

} // namespace qarmo

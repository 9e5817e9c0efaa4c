#pragma once

#include "platform/values/value.h"

// Guards and follow-ups that several approving windows share. Each guard shows its refusal and answers false.
namespace qarmo {

bool isPayrollApproved(const std::string& employee, int period);
void recalculatePayroll(const std::string& employee, int period);

/// Of the payroll in its buffer: allocates its payment if it is approved.
void allocatePaymentIfApproved();

// Of the A/D payroll in its buffer.
bool adPayrollHasLines();
/// A database error is shown behind the prefix and refuses too.
bool adPayrollIsNotPaidYet(std::string_view errorPrefix);
void recalculateAfterADPayroll();

} // namespace qarmo

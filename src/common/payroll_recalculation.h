#pragma once

#include <string>

namespace qarmo {

/// Calculates an employee's payroll of a payment period again, if there is one, keeping what the clerk has entered.
void recalculatePayroll(const std::string& employee, int period);

} // namespace qarmo

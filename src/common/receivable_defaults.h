#pragma once

namespace qarmo {

/// An employee is a customer of the receivables module, and a loan its invoice. Both need the settings of the
/// "Set Loan Default" window, unless the payroll stands alone.
bool receivableDefaultsComplete();

} // namespace qarmo

#pragma once

#include "platform/values/field.h"

namespace qarmo {

/// A customer group is out of use when the receivables give it no caption. Name it by its column of ART.
bool customerGroupInUse(const TextField& captionColumn);

/// An employee is a customer of the receivables module, and a loan its invoice. Both need the settings of the
/// "Set Loan Default" window, unless the payroll stands alone.
bool receivableDefaultsComplete();

} // namespace qarmo

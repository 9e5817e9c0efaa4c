#pragma once

#include "platform/window/control.h"
#include "tables/payroll/PayrollTable.h"

namespace qarmo {

/// A read-only code, with the description of the row that it names.
Control describedCode(std::string prompt, Field& code, const Field& key, const Field& description);

/// A payroll's GL group, unless the payroll stands alone, and its code in each dimension that has a caption.
Control groupingOf(PayrollTable& payroll);

} // namespace qarmo

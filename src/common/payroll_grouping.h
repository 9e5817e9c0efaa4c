#pragma once

#include "frame/lookup.h"
#include "tables/payroll/PayrollTable.h"

namespace qarmo {

/// A payroll's GL group, unless the payroll stands alone, and its code in each dimension that has a caption.
Control groupingOf(PayrollTable& payroll);

} // namespace qarmo

#include "payroll/payroll.h"

namespace qarmo {

Exports payrollExports() {
    return {};
}

} // namespace qarmo

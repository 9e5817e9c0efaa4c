#include "payroll/payroll.h"

namespace qarmo {

Exports payrollExports() {
    return {
        QARMO_EXPORT(TPYPaymentPeriod),
        QARMO_EXPORT(FPYPaymentPeriod),
        QARMO_EXPORT(ChangePmtPeriod),
        QARMO_EXPORT(PY_ChangePeriod),
    };
}

} // namespace qarmo

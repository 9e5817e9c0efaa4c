#include "common/payroll_recalculation.h"

#include "platform/database/database.h"
#include "platform/tenvi/session.h"

namespace qarmo {

void recalculatePayroll(const std::string& employee, int period) {
    constexpr int onlyIfItExists = 1;
    callRoutine("PY_CreatePayrollEmp", period, employee, Glo.CurrentPeriod, onlyIfItExists);
}

} // namespace qarmo

#include "common/payroll_recalculation.h"

#include "platform/database/database.h"
#include "platform/tenvi/session.h"
#include "tables/routine_codes.h"

namespace qarmo {

void recalculatePayroll(const std::string& employee, int period) {
    callRoutine("PY_CreatePayrollEmp", period, employee, Glo.CurrentPeriod, Mode::Recalculate);
}

} // namespace qarmo

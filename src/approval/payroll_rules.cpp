#include "approval/payroll_rules.h"

#include "frame/procedure.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADPayrollDtl.h"
#include "tables/payroll/PY_Payroll.h"

namespace qarmo {

bool isPayrollApproved(const std::string& employee, int period) {
    return countRows(PYR, equals(PYR.EmpID, employee) && equals(PYR.PmtID, period) && equals(PYR.Approved, 1)) > 0;
}

void recalculatePayroll(const std::string& employee, int period) {
    constexpr int onlyIfItExists = 1;
    callRoutine("PY_CreatePayrollEmp", period, employee, Glo.CurrentPeriod, onlyIfItExists);
}

void allocatePaymentIfApproved() {
    if (PYR.Approved == 1)
        callRoutine("PY_CreateAlloPayment", PYR.EmpID, PYR.PmtID, Glo.CurrentLogin);
}

bool adPayrollHasLines() {
    if (countRows(PAPY2, belongsTo(PAPY2, PAPY)) > 0)
        return true;
    message("Access denied !|Transaction detail is empty.", "Warning", Icon::Stop);
    return false;
}

bool adPayrollIsNotPaidYet(std::string_view errorPrefix) {
    bool paid = false;
    if (!attempt(errorPrefix, [&] { paid = isPayrollApproved(PAPY.EmpID, PAPY.PmtID); }))
        return false;
    if (paid)
        message("Payroll of this transaction have been approved.|Check Payroll!", "Warning", Icon::Stop);
    return !paid;
}

void recalculateAfterADPayroll() {
    recalculatePayroll(PAPY.EmpID, PAPY.PmtID);
}

} // namespace qarmo

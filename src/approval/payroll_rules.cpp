/*
 * Answers whether a payroll is approved, sets off its recalculation or payment allocation, and
 * builds the refusal that an approving window gives for an A/D payroll. The follow-ups work on the
 * row that stands in the PYR or PAPY buffer, so that row must be the current one when they are
 * called.
 */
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

std::function<std::string(Decision)> adPayrollRefusal(LinesAsked linesAsked) {
    return [linesAsked](Decision decision) -> std::string {
        // With no lines and an approved payroll both reasons hold, and linesAsked settles which is
        // told: First gives the empty detail, AfterPayroll the approved payroll. An unapproval is
        // never refused for want of lines. An empty string means no refusal.
        const bool empty = decision == Decision::Approve && countRows(PAPY2, belongsTo(PAPY2, PAPY)) == 0;
        const std::string noLines = accessDenied("Transaction detail is empty.");
        if (empty && linesAsked == LinesAsked::First)
            return noLines;
        if (isPayrollApproved(PAPY.EmpID, PAPY.PmtID))
            return "Payroll of this transaction have been approved.|Check Payroll!";
        return empty ? noLines : "";
    };
}

void recalculateAfterADPayroll() {
    recalculatePayroll(PAPY.EmpID, PAPY.PmtID);
}

} // namespace qarmo

/*
 * Describes to the approval engine how a payroll and an A/D payroll are approved: each kind pairs
 * its table with its approval table, names the two database routines, and takes the payment period
 * as what it is posted with.
 */
#include "payroll/payroll_approval.h"

#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADPayrollApproval.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PayrollApproval.h"
#include "tables/routine_codes.h"

namespace qarmo {

ApprovalOptions payrollApproval() {
    ApprovalKind kind = periodKind(ApprovalCode::Payroll, PYR, PYRA, "PY_DecidePayroll", "PY_PY_ApproveAll");
    kind.postedWith = &PYR.PmtID;
    return {.kind = std::move(kind)};
}

ApprovalOptions adPayrollApproval(LinesAsked linesAsked) {
    ApprovalKind kind = periodKind(ApprovalCode::ADPayroll, PAPY, PAPYA, "PY_DecideADPayroll", "PY_ADPY_ApproveAll");
    kind.postedWith = &PAPY.PmtID;
    // The deciding routine receives true for First and false for AfterPayroll.
    kind.decisionArguments = {Value{linesAsked == LinesAsked::First}};
    return {.kind = std::move(kind)};
}

} // namespace qarmo

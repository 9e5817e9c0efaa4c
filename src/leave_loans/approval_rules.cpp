#include "leave_loans/approval_rules.h"

#include "approval/payroll_rules.h"
#include "frame/procedure.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_Loan.h"
#include "tables/leave_loans/codes.h"

namespace qarmo {
namespace {

enum class LoanCall { CountApprovedPayrolls = 0, Recalculate = 1 };

int loanPayrolls(LoanCall mode) {
    return callFunction<int>("PY_LoanAllowedapproved", PYL.EmpID, PYL.PmtID, Glo.CurrentPeriod, mode);
}

/// Empty when nothing stands in the way. Read in the press's turn: a payroll that is approved meanwhile may settle an
/// instalment, and a loan with a paid invoice must stay approved, or its other instalments would no longer be deducted.
std::string reasonToKeepLoan(Decision decision) {
    if (isPayrollApproved(PYL.EmpID, PYL.PmtID))
        return accessDenied("Payroll(s) have been approved");
    if (loanPayrolls(LoanCall::CountApprovedPayrolls) > 0)
        return accessDenied("Several payroll(s) in duedate schedule payment have been approved");
    if (decision == Decision::Approve)
        return "";
    // As stored: another approver may have had it invoiced since the window opened.
    const std::string invoice = lookUp(PYL.LoanNo, equals(PYL.EmpID, PYL.EmpID) && equals(PYL.PmtID, PYL.PmtID)).text();
    if (callFunction<bool>("PY_IsInvoicePosted", invoice))
        return accessDenied("Loan Sales Invoice already posted. Unpost " + invoice + " first!");
    if (callFunction<bool>("PY_IsInvoicePaid", invoice))
        return accessDenied("Loan has been approved and paid. Check Payment Loan..");
    return "";
}

/// Gives an approved loan its invoice; one that has it keeps it.
void settleLoanInvoice() {
    if (PYL.Approved == 1)
        callRoutine("PY_Create_ARSalesInv", PYL.EmpID, PYL.PmtID, PYL.TrDate, Glo.CurrentLogin);
    callRoutine("PY_Loan_ApproveUnapprove", PYL.EmpID, PYL.PmtID);
    PYL.reread();
}

/// Only a loan that has lost its approval gives its invoice back.
void takeBackLoanInvoice() {
    callRoutine("PY_RemoveLoanInvoice", PYL.EmpID, PYL.PmtID);
    PYL.reread();
}

/// The span as stored, or as the form is about to store it.
bool leaveIsInApprovedPayroll() {
    return callFunction<int>("PY_AllowedRecalpayrollLeave", LEA.DocNo) > 0 ||
           selectValue<bool>({"select bool_or(Approved = 1) from PY_PayrollsCovering(?, PY_DaysFromTo(?, ?))",
                              LEA.EmpID, LEA.LeaveDate, LEA.ToLeaveDate});
}

} // namespace

bool refuseToDeleteApproved(const IntegerField& approved) {
    if (approved == 1)
        message("Cannot delete Approved record.", "Warning", Icon::Exclamation);
    return approved == 1;
}

bool isLeaveTaken() {
    return LEA.Transcode == LeaveTranscode::Taken;
}

int attendanceDuringLeave() {
    return callFunction<int>("PY_AllowedLeave", LEA.DocNo, LEA.EmpID, LEA.LeaveDate, LEA.LeaveTime, LEA.ToLeaveDate,
                             LEA.ToLeaveTime);
}

/// Only leave that is taken has a span that can be in the way of anything.
bool leaveAvoidsAttendance(std::string_view errorPrefix) {
    bool found = false;
    if (!attempt(errorPrefix, [&] { found = isLeaveTaken() && attendanceDuringLeave() > 0; }))
        return false;
    if (found)
        message("Overlap with attendance.|Check Attendance List!", "Warning", Icon::Stop);
    return !found;
}

std::string refusalOfPaidLeave(Decision) {
    return isLeaveTaken() && leaveIsInApprovedPayroll() ? "Payroll of this leave have been approved.|Check Payroll!"
                                                        : "";
}

void recalculateAfterLeave() {
    if (isLeaveTaken())
        callRoutine("PY_RecalpayrollLeave", LEA.DocNo);
}

ApprovalOptions loanApproval() {
    return {.kind = ApprovalKind::loan(),
            .refusal = reasonToKeepLoan,
            .writeFails = showFileError,
            .followUp = settleLoanInvoice,
            .takeBack = takeBackLoanInvoice,
            .recalculate = [] { loanPayrolls(LoanCall::Recalculate); }};
}

} // namespace qarmo

/*
 * Describes to the approval engine what a leave document and a loan are: their tables, their
 * approvers and the database routines that decide on them. The remaining functions answer
 * questions about the document in the shared buffer, so the caller must have loaded it first.
 */
#include "leave_loans/approval_rules.h"

#include "frame/procedure.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_LeaveApproval.h"
#include "tables/leave_loans/PY_Loan.h"
#include "tables/leave_loans/PY_LoanApproval.h"
#include "tables/leave_loans/codes.h"
#include "tables/routine_codes.h"

namespace qarmo {

ApprovalOptions leaveApproval() {
    return {.kind = {.code = ApprovalCode::Leave,
                     .documents = LEA,
                     .employee = LEA.EmpID,
                     .approved = LEA.Approved,
                     .approvers = LEAA,
                     .approverKey = {&LEAA.DocNo},
                     .decision = "PY_DecideLeave",
                     .approveAll = "PY_Leave_ApproveAll",
                     .setFunction = "PY_GetPKLeave_Approval"}};
}

ApprovalOptions loanApproval() {
    return {.kind = periodKind(ApprovalCode::Loan, PYL, PYLA, "PY_DecideLoan", "PY_Loan_ApproveAll"),
            .writeFails = showFileError};
}

// True means refused, after the message has been shown, so a caller goes on with the deletion only
// on false.
bool refuseToDeleteApproved(const IntegerField& approved) {
    if (approved == 1)
        message("Cannot delete Approved record.", "Warning", Icon::Exclamation);
    return approved == 1;
}

bool isLeaveTaken() {
    return LEA.Transcode == LeaveTranscode::Taken;
}

// The database counts from the dates and times in the buffer, so changes not yet saved are taken
// into account.
int attendanceDuringLeave() {
    return callFunction<int>("PY_AllowedLeave", LEA.DocNo, LEA.EmpID, LEA.LeaveDate, LEA.LeaveTime, LEA.ToLeaveDate,
                             LEA.ToLeaveTime);
}

} // namespace qarmo

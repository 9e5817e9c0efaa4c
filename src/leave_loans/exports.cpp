#include "leave_loans/leave_loans.h"

namespace qarmo {

Exports leaveLoansExports() {
    return {
        QARMO_EXPORT(TPYLeave),
        QARMO_EXPORT(FPYLeave),
        QARMO_EXPORT(FChangeDocNo),
        QARMO_EXPORT(TPYLeaveType),
        QARMO_EXPORT(FPYLeaveType),
        QARMO_EXPORT(TPYLeaveRule),
        QARMO_EXPORT(FPYLeaveRule),
        QARMO_EXPORT(PPYGroupLeave),
        QARMO_EXPORT(PPYMonthlyLeaveAccrual),
        QARMO_EXPORT(PPYAdjLeaveAccrual),
        QARMO_EXPORT(PPYAdjLeaveTaken),
        QARMO_EXPORT(TPYLoan),
        QARMO_EXPORT(FPYLoan),
        QARMO_EXPORT(TPYScheduleLoan),
        QARMO_EXPORT(TPYPaymentLoan),
        QARMO_EXPORT(TPYApprovalLoanLeave),
        QARMO_EXPORT(TPYLeaveBalance),
        QARMO_EXPORT(PPYTransferLeaveBalance),
        QARMO_EXPORT(PPYTransferLoanBalance),
    };
}

} // namespace qarmo

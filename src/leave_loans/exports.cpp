/*
 * Registers the leave and loan windows and processes that can be called by name, and says how each
 * is guarded. The maintenance lists are gated with the maintenance rights; the bulk processes, the
 * transfers and the approval window are gated without them. The forms, the schedule, payment and
 * balance lists and FChangeDocNo carry no gate of their own here.
 */
#include "leave_loans/leave_loans.h"

namespace qarmo {

Exports leaveLoansExports() {
    return {
        QARMO_EXPORT(TPYLeave).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYLeave),
        QARMO_EXPORT(FChangeDocNo),
        QARMO_EXPORT(TPYLeaveType).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYLeaveType),
        QARMO_EXPORT(TPYLeaveRule).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYLeaveRule),
        QARMO_EXPORT(PPYGroupLeave).gated(),
        QARMO_EXPORT(PPYMonthlyLeaveAccrual).gated(),
        QARMO_EXPORT(PPYAdjLeaveAccrual).gated(),
        QARMO_EXPORT(PPYAdjLeaveTaken).gated(),
        QARMO_EXPORT(TPYLoan).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYLoan),
        QARMO_EXPORT(TPYScheduleLoan),
        QARMO_EXPORT(TPYPaymentLoan),
        QARMO_EXPORT(TPYApprovalLoanLeave).gated(),
        QARMO_EXPORT(TPYLeaveBalance),
        QARMO_EXPORT(PPYTransferLeaveBalance).gated(),
        QARMO_EXPORT(PPYTransferLoanBalance).gated(),
    };
}

} // namespace qarmo

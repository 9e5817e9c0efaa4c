#pragma once

#include "frame/export.h"

namespace qarmo {

void TPYLeave();
void FPYLeave();
void FChangeDocNo();
void TPYLeaveType();
void FPYLeaveType();
void PPYGroupLeave();
void PPYMonthlyLeaveAccrual();
void TPYLeaveBalance();
void PPYTransferLeaveBalance();
void PPYTransferLoanBalance();
void TPYLoan();
void FPYLoan();
void TPYScheduleLoan();
void TPYPaymentLoan();
void TPYApprovalLoanLeave();
void TPYLeaveRule();
void FPYLeaveRule();
void PPYAdjLeaveAccrual();
void PPYAdjLeaveTaken();

Exports leaveLoansExports();

} // namespace qarmo

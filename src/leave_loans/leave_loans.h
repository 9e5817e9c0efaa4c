#pragma once

#include "frame/export.h"

namespace qarmo {

// Leave documents
void TPYLeave();
void FPYLeave();
void FChangeDocNo();

// Leave types and accrual rules
void TPYLeaveType();
void FPYLeaveType();
void TPYLeaveRule();
void FPYLeaveRule();

// Leave in bulk
void PPYGroupLeave();
void PPYMonthlyLeaveAccrual();
void PPYAdjLeaveAccrual();
void PPYAdjLeaveTaken();

// Loans. The last two show the invoice of the loan in PYL.
void TPYLoan();
void FPYLoan();
void TPYScheduleLoan();
void TPYPaymentLoan();

// What waits for the user's approval
void TPYApprovalLoanLeave();

// Balances. The list shows those of the employee in EMP.
void TPYLeaveBalance();
void PPYTransferLeaveBalance();
void PPYTransferLoanBalance();

Exports leaveLoansExports();

} // namespace qarmo

#pragma once

#include "frame/export.h"

namespace qarmo {

void TPYPaymentPeriod();
void FPYPaymentPeriod();
void ChangePmtPeriod();

// The payroll of the current payment period.
void TPYPayroll();
void DPrintPayroll();
/// From an employee's history, the amounts paid cannot be changed.
inline constexpr std::int16_t payrollFromList = 1;
inline constexpr std::int16_t payrollFromHistory = 2;
void FPYPayroll(std::int16_t mode);
void FPYPayrollBank();
void FPYPayrollDtl();
void TPYApproval();

// Creating, recalculating and deleting. FCreatePayroll works on the payment period in its buffer.
void FCreatePayroll();
void TPYProcessCreatePayroll();
void TPYProcessRecalPayroll();
void TPYProcessDelPayroll();
void TPYProcessDelADPayroll();

// A trial payroll.
void FCalculatorPayroll();
void FPYCalculator(std::int32_t session, const std::string& employee, std::int32_t period, Decimal basePay);

// Posting to the general ledger.
void PY_Post(std::int32_t period);
void TPY_BatchPost();
void TPY_BatchUnPost();

void PY_ChangePeriod(const std::string& module);

Exports payrollExports();

} // namespace qarmo

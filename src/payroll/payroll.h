#pragma once

#include "frame/export.h"

namespace qarmo {

void TPYPaymentPeriod();
void FPYPaymentPeriod();
void ChangePmtPeriod();
void FCreatePayroll();
void TPYPayroll();
void DPrintPayroll();
void FPYPayrollBank();
void FPYPayrollDtl();
void FPYPayroll(std::int16_t);
void TPYApproval();
void FCalculatorPayroll();
void FPYCalculator(std::int32_t, const std::string&, std::int32_t, Decimal);
void TPYProcessCreatePayroll();
void TPYProcessRecalPayroll();
void TPYProcessDelPayroll();
void TPYProcessDelADPayroll();
void PY_Post(std::int32_t);
void TPY_BatchPost();
void TPY_BatchUnPost();
void PY_ChangePeriod(const std::string& module);

Exports payrollExports();

} // namespace qarmo

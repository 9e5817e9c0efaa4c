#pragma once

#include "frame/export.h"

namespace qarmo {

// Names, and the profiles that combine them
void TPYADName();
void FPYADName();
void TPYADProfile();
void FPYADProfile();
void FPYADProfileDtl(std::int32_t paymentPeriod);
void FPYCopyProfile();
void FPYCopyProfileDtl(std::int32_t sourcePeriod, const std::string& profile);
void TPYTrailADProfile();

// The A/D payroll: amounts that are entered for one employee and payment period
void TPYADPayroll();
void FPYADPayroll();
void FPYChangeADPayroll();
void FPYChangeADPayroll1();
void TPYProcessADPayroll();
void TPYProcessUEntAnnBonus();

// Entering them by employee, by component, or for the one line in its buffer
void FPYUserEntry(const std::string& employee, std::int32_t paymentPeriod);
void FPYAnnBonus(const std::string& employee, std::int32_t paymentPeriod);
void TPYADPayroll2();
void FPYADPayroll2(std::int32_t paymentPeriod, const std::string& kind, std::int16_t number,
                   const std::string& profile);
void FPYADPayrollDtl();
void FPYChangeUserEntry();

// The bonus that is typed into the payroll itself
void TPYAnnualBonus();
void FPYAnnualBonus();

// Back pay
void PPYBackPay();
void PPYUnBackPay();
void FPYBackPay(const std::string& employee, std::int32_t paymentPeriod);
void FPYBackPayDtl();

Exports additionsDeductionsExports();

} // namespace qarmo

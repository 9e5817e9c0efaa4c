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

void FPYADPayroll();
void FPYADPayrollDtl();
void FPYChangeADPayroll();
void FPYChangeADPayroll1();
void TPYADPayroll();
void FPYUserEntry(const std::string&, std::int32_t);
void FPYChangeUserEntry();
void FPYAnnBonus(const std::string&, std::int32_t);
void TPYADPayroll2();
void FPYADPayroll2(std::int32_t, const std::string&, std::int16_t, const std::string&);
void TPYAnnualBonus();
void FPYAnnualBonus();
void TPYProcessADPayroll();
void TPYProcessUEntAnnBonus();
void PPYBackPay();
void PPYUnBackPay();
void FPYBackPay(const std::string&, std::int32_t);
void FPYBackPayDtl();

Exports additionsDeductionsExports();

} // namespace qarmo

#pragma once

#include "frame/export.h"

namespace qarmo {

void SelectPYWorkType();
void SelectPYShift();
void SelectPYShiftLeave();
void SelectPYLeaveType();
void SelectPYPmtPoint();
void SelectPYPaymentPoint();
void SelectPYTaxGroup();
void SelectPYTaxSetup();
void SelectPYGLCOA();
void SelectPYGLCOA2();
void SelectPYGLCOA3();
void SelectPYGLCOA4();
void SelectPYGLAccount();
void PYSelectCostCenter();
void SelectPYGLGroup();
void SelectPYGLJournalType();
void PYSelectEmployee();
void PYSelectEmpPerType(std::int16_t);
void SelectPYCurrency();
void SelectPYCABank();
void PYSelectTRTypeCrdAP();
void PYSelectAPSupp();
void PY_SelectRPLocation();
void PY_SelectServiceItem_ap();
void SelectARType();
void SelectPYEmpGroup1();
void SelectPYEmpGroup2();
void SelectPYEmpGroup3();
void SelectPYEmpGroup4();
void SelectPYEmpGroup5();
void SelectPYPaymentPeriod();
void SelectPYPmtPer2();
void SelectPYPaymentPeriodLoan(std::int16_t, const std::string&, Decimal);
void SelectPYXRPeriod();
void SelectPYXRPeriodBP();
void SelectPYXRPeriodLoan();
void SelectPYADNamePro();
void SelectPYADNameBP();
void SelectPYADNameJam();
void SelectPYADProfile();

Exports pickersExports();

} // namespace qarmo

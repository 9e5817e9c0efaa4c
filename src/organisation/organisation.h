#pragma once

#include "frame/export.h"

namespace qarmo {

void TPYGrade();
void FPYGrade();
void TPYWorkType();
void FPYWorkType();
void TPYGLGroup();
void FPYGLGroup();
void TPYPaymentPoint();
void FPYPaymentPoint();
void TPYKVEntity();
void FPYKVEntity();
void FPYSetup();
void TPYSetDefault();
void PY_SetEmpIDAndLeaveDocNo();
void FPY_LvNumbering();
void PY_SetEmpDetail();
void TPYSecurityLvl();
void FPYSecurityLvl();
void FPYSecurityLvlDtl();
void DPYCopySecurityLvlDtl(std::int32_t);
void TPYGLGroupDtl();
void FPYGLGroupDtl();
void FPYGLGroupDtl2();
void TPYEmployeeGroup1();
void TPYEmployeeGroup2();
void TPYEmployeeGroup3();
void TPYEmployeeGroup4();
void TPYEmployeeGroup5();
void FPYEmpGroup1(const std::string&, std::int16_t);
void FPYEmpGroup2(const std::string&, std::int16_t);
void FPYEmpGroup3(const std::string&, std::int16_t);
void FPYEmpGroup4(const std::string&, std::int16_t);
void FPYEmpGroup5(const std::string&, std::int16_t);
void FEmpGroup1Dtl();
void FEmpGroup2Dtl();
void FEmpGroup3Dtl();
void FEmpGroup4Dtl();
void FEmpGroup5Dtl();
void TPYKVReport(const std::string&, const std::string&);

Exports organisationExports();

} // namespace qarmo

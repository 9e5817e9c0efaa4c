#pragma once

#include "frame/export.h"

namespace qarmo {

// Codes by which employees are classified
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

// Settings
void FPYSetup();
void TPYSetDefault();
void PY_SetEmpIDAndLeaveDocNo();
void FPY_LvNumbering();
void PY_SetEmpDetail();

// Security levels and their logins
void TPYSecurityLvl();
void FPYSecurityLvl();
void FPYSecurityLvlDtl();
void DPYCopySecurityLvlDtl(std::int32_t fromLevel);

// The accounts of the GL group in the buffer
void TPYGLGroupDtl();
void FPYGLGroupDtl();
void FPYGLGroupDtl2();

// The grouping dimensions: the list, the form of a code, the form of its share in a cost centre
void TPYEmployeeGroup1();
void TPYEmployeeGroup2();
void TPYEmployeeGroup3();
void TPYEmployeeGroup4();
void TPYEmployeeGroup5();
/// TPYEmployeeGroup1 for dimension 1, and so on.
auto employeeGroupList(int dimension) -> void (*)();
void FPYEmpGroup1(const std::string& caption, std::int32_t costCentreSet);
void FPYEmpGroup2(const std::string& caption, std::int32_t costCentreSet);
void FPYEmpGroup3(const std::string& caption, std::int32_t costCentreSet);
void FPYEmpGroup4(const std::string& caption, std::int32_t costCentreSet);
void FPYEmpGroup5(const std::string& caption, std::int32_t costCentreSet);
void FEmpGroup1Dtl();
void FEmpGroup2Dtl();
void FEmpGroup3Dtl();
void FEmpGroup4Dtl();
void FEmpGroup5Dtl();

void TPYKVReport(const std::string&, const std::string&);

Exports organisationExports();

} // namespace qarmo

#pragma once

#include "frame/export.h"

namespace qarmo {

void FTPYEmployee();
void TPYEmployee();
void FPYEmpDtl();
void TPYEmpBank();
void FPYEmpBank();
void TPYEmpCC(const std::string&, std::int16_t);
void FPYEmpCC(const std::string&, std::int32_t);
void TPYProcessCreateEmpDtl();
void TPYProcessRollingMassCC();
void TPYProcessRollingSheetCC();
void TPYRollingSheetEmp(std::int16_t, std::int16_t);
void TPYRollingSheetProcess(std::int16_t, std::int16_t);
void TPYNewGroup(std::int16_t);
void TPYEmployeeHistory();

Exports employeesExports();

} // namespace qarmo

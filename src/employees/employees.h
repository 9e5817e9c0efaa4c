#pragma once

#include "frame/export.h"

namespace qarmo {

// The employee. Those without parameters take theirs from the EMP buffer.
void TPYEmployee();
void FTPYEmployee();
void FPYEmpDtl();
void TPYEmpBank();
void FPYEmpBank();
void TPYEmpCC(const std::string& employee, std::int16_t dimensionNumber);
void FPYEmpCC(const std::string& employee, std::int32_t costCentreSet);
void TPYEmployeeHistory();
void TPYProcessCreateEmpDtl();

// Rolling: moving employees from one grouping code to another.
void TPYProcessRollingMassCC();
void TPYProcessRollingSheetCC();
void TPYRollingSheetEmp(std::int16_t dimensionNumber, std::int16_t session);
void TPYRollingSheetProcess(std::int16_t dimensionNumber, std::int16_t session);
void TPYNewGroup(std::int16_t session);

Exports employeesExports();

} // namespace qarmo

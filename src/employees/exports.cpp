#include "employees/employees.h"

namespace qarmo {

Exports employeesExports() {
    return {
        QARMO_EXPORT(TPYEmployee),
        QARMO_EXPORT(FTPYEmployee),
        QARMO_EXPORT(FPYEmpDtl),
        QARMO_EXPORT(TPYEmpBank),
        QARMO_EXPORT(FPYEmpBank),
        QARMO_EXPORT(TPYEmpCC),
        QARMO_EXPORT(FPYEmpCC),
        QARMO_EXPORT(TPYEmployeeHistory),
        QARMO_EXPORT(TPYProcessCreateEmpDtl),
        QARMO_EXPORT(TPYProcessRollingMassCC),
        QARMO_EXPORT(TPYProcessRollingSheetCC),
        QARMO_EXPORT(TPYRollingSheetEmp),
        QARMO_EXPORT(TPYRollingSheetProcess),
        QARMO_EXPORT(TPYNewGroup),
    };
}

} // namespace qarmo

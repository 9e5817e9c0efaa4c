/*
 * Lists the procedures of the employee windows for export, and for the gated ones their rights,
 * title and the right that governs pay.
 */
#include "employees/employees.h"

namespace qarmo {

// Other files name these rights as text, such as "Change Detail" in the employee list and the
// TPYEmpBank rights on the form's payment lines, so a right renamed here must be renamed there
// too.
Exports employeesExports() {
    return {
        QARMO_EXPORT(TPYEmployee)
            .gated({.rights = {"Insert", "Change", "Delete", "Change Detail", "Base Pay"}, .pay = "Base Pay"}),
        QARMO_EXPORT(FTPYEmployee).gated({.rights = {"Base Pay "}, .title = "Update Employee", .pay = "Base Pay"}),
        QARMO_EXPORT(FPYEmpDtl),
        // A line's fixed amount is the employee's pay, which the employee form shows with the same lines.
        QARMO_EXPORT(TPYEmpBank)
            .gated({.rights = maintenanceRights, .title = "Employee Bank", .pay = rightOf("FTPYEmployee", "Base Pay")}),
        QARMO_EXPORT(FPYEmpBank),
        QARMO_EXPORT(TPYEmpCC),
        QARMO_EXPORT(FPYEmpCC),
        QARMO_EXPORT(TPYEmployeeHistory)
            .gated({.rights = {"Base Pay"}, .title = "Employee History", .pay = "Base Pay"}),
        QARMO_EXPORT(TPYProcessCreateEmpDtl).gated(),
        QARMO_EXPORT(TPYProcessRollingMassCC).gated(),
        QARMO_EXPORT(TPYProcessRollingSheetCC).gated(),
        QARMO_EXPORT(TPYRollingSheetEmp),
        QARMO_EXPORT(TPYRollingSheetProcess),
        QARMO_EXPORT(TPYNewGroup),
    };
}

} // namespace qarmo

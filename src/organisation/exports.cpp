/*
 * Builds the export table of the organisation windows, through which the host finds a procedure.
 * The library joins it with the tables of the other subsystems, and collects the gates from the
 * entries that declare one. A procedure left out here cannot be found by name, however complete
 * its code is.
 */
#include "organisation/organisation.h"

namespace qarmo {

// An entry without gated() adds no gate of its own, as with most forms that a gated list opens.
// The rights name what the gate distinguishes, usually maintenanceRights, and several entries may
// carry one sharedKey, as the five employee group lists do. as() gives a name that hosts may ask
// for: QARMO::find("FPYEMPGROUP1@Fsbs") returns the entry of FPYEmpGroup1, so changing that text
// breaks such hosts.
Exports organisationExports() {
    return {
        QARMO_EXPORT(TPYGrade).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYGrade),
        QARMO_EXPORT(TPYWorkType).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYWorkType),
        QARMO_EXPORT(FPYSetup).gated(),
        QARMO_EXPORT(TPYSetDefault).gated(),
        QARMO_EXPORT(PY_SetEmpIDAndLeaveDocNo).gated(),
        QARMO_EXPORT(FPY_LvNumbering),
        QARMO_EXPORT(PY_SetEmpDetail).gated(),
        QARMO_EXPORT(TPYSecurityLvl)
            .gated({.rights = {"Insert", "Change", "Delete", "CopyUsers"}, .sharedKey = "Security Level"}),
        QARMO_EXPORT(FPYSecurityLvl),
        QARMO_EXPORT(FPYSecurityLvlDtl),
        QARMO_EXPORT(DPYCopySecurityLvlDtl),
        QARMO_EXPORT(TPYGLGroup)
            .gated({.rights = {"Insert", "Change", "Delete", "Account Detail"}, .sharedKey = "GLGrouping"}),
        QARMO_EXPORT(FPYGLGroup),
        QARMO_EXPORT(TPYGLGroupDtl).gated({.rights = maintenanceRights, .title = "G/L Group Account Details"}),
        QARMO_EXPORT(FPYGLGroupDtl),
        QARMO_EXPORT(FPYGLGroupDtl2),
        QARMO_EXPORT(TPYPaymentPoint).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYPaymentPoint),
        QARMO_EXPORT(TPYKVEntity).gated({.rights = maintenanceRights, .sharedKey = "KVEntity"}),
        QARMO_EXPORT(FPYKVEntity),
        QARMO_EXPORT(TPYEmployeeGroup1).gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1"}),
        QARMO_EXPORT(TPYEmployeeGroup2).gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1"}),
        QARMO_EXPORT(TPYEmployeeGroup3).gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1"}),
        QARMO_EXPORT(TPYEmployeeGroup4).gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1"}),
        QARMO_EXPORT(TPYEmployeeGroup5).gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1"}),
        QARMO_EXPORT(FPYEmpGroup1).as("FPYEMPGROUP1@Fsbs"),
        QARMO_EXPORT(FPYEmpGroup2).as("FPYEMPGROUP2@Fsbs"),
        QARMO_EXPORT(FPYEmpGroup3).as("FPYEMPGROUP3@Fsbs"),
        QARMO_EXPORT(FPYEmpGroup4).as("FPYEMPGROUP4@Fsbs"),
        QARMO_EXPORT(FPYEmpGroup5).as("FPYEMPGROUP5@Fsbs"),
        QARMO_EXPORT(FEmpGroup1Dtl),
        QARMO_EXPORT(FEmpGroup2Dtl),
        QARMO_EXPORT(FEmpGroup3Dtl),
        QARMO_EXPORT(FEmpGroup4Dtl),
        QARMO_EXPORT(FEmpGroup5Dtl),
        QARMO_EXPORT(TPYKVReport).gated({.rights = maintenanceRights, .sharedKey = "TKVReport"}),
    };
}

} // namespace qarmo

#include "organisation/organisation.h"

namespace qarmo {

Exports organisationExports() {
    return {
        QARMO_EXPORT(TPYGrade),
        QARMO_EXPORT(FPYGrade),
        QARMO_EXPORT(TPYWorkType),
        QARMO_EXPORT(FPYWorkType),
        QARMO_EXPORT(FPYSetup),
        QARMO_EXPORT(TPYSetDefault),
        QARMO_EXPORT(PY_SetEmpIDAndLeaveDocNo),
        QARMO_EXPORT(FPY_LvNumbering),
        QARMO_EXPORT(PY_SetEmpDetail),
        QARMO_EXPORT(TPYSecurityLvl),
        QARMO_EXPORT(FPYSecurityLvl),
        QARMO_EXPORT(FPYSecurityLvlDtl),
        QARMO_EXPORT(DPYCopySecurityLvlDtl),
        QARMO_EXPORT(TPYGLGroup),
        QARMO_EXPORT(FPYGLGroup),
        QARMO_EXPORT(TPYGLGroupDtl),
        QARMO_EXPORT(FPYGLGroupDtl),
        QARMO_EXPORT(FPYGLGroupDtl2),
        QARMO_EXPORT(TPYPaymentPoint),
        QARMO_EXPORT(FPYPaymentPoint),
        QARMO_EXPORT(TPYKVEntity),
        QARMO_EXPORT(FPYKVEntity),
        QARMO_EXPORT(TPYEmployeeGroup1),
        QARMO_EXPORT(TPYEmployeeGroup2),
        QARMO_EXPORT(TPYEmployeeGroup3),
        QARMO_EXPORT(TPYEmployeeGroup4),
        QARMO_EXPORT(TPYEmployeeGroup5),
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
        QARMO_EXPORT(TPYKVReport),
    };
}

} // namespace qarmo

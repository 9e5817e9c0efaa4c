/*
 * Names the pickers that this module exports, together with the access settings that some of them
 * carry.
 */
#include "pickers/pickers.h"

namespace qarmo {

// A picker has to be listed here to be exported, under the name of its function. SelectPYTaxSetup
// and the five employee group pickers carry maintenance rights; the groups all use the shared key
// "TINItemGroup1" and differ only in function and title, so a change to that key has to be made in
// five places. SelectPYADProfile passes a title but no rights. Functions that return an Sql
// filter, such as payrollJournalTypes() and creditAdjustmentTypes(), are no pickers and don't
// belong in the list.
Exports pickersExports() {
    return {
        QARMO_EXPORT(SelectPYWorkType),
        QARMO_EXPORT(SelectPYShift),
        QARMO_EXPORT(SelectPYShiftLeave),
        QARMO_EXPORT(SelectPYLeaveType),
        QARMO_EXPORT(SelectPYPmtPoint),
        QARMO_EXPORT(SelectPYPaymentPoint),
        QARMO_EXPORT(SelectPYTaxGroup),
        QARMO_EXPORT(SelectPYTaxSetup).gated({.rights = maintenanceRights, .title = "Tax Setup"}),
        QARMO_EXPORT(SelectPYGLCOA),
        QARMO_EXPORT(SelectPYGLCOA2),
        QARMO_EXPORT(SelectPYGLCOA3),
        QARMO_EXPORT(SelectPYGLCOA4),
        QARMO_EXPORT(SelectPYGLAccount),
        QARMO_EXPORT(PYSelectCostCenter),
        QARMO_EXPORT(SelectPYGLGroup),
        QARMO_EXPORT(SelectPYGLJournalType),
        QARMO_EXPORT(PYSelectEmployee),
        QARMO_EXPORT(PYSelectEmpPerType),
        QARMO_EXPORT(SelectPYCurrency),
        QARMO_EXPORT(SelectPYCABank),
        QARMO_EXPORT(PYSelectTRTypeCrdAP),
        QARMO_EXPORT(PYSelectAPSupp),
        QARMO_EXPORT(PY_SelectRPLocation),
        QARMO_EXPORT(PY_SelectServiceItem_ap),
        QARMO_EXPORT(SelectARType),
        QARMO_EXPORT(SelectPYEmpGroup1)
            .gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1", .title = "Employee Group 1"}),
        QARMO_EXPORT(SelectPYEmpGroup2)
            .gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1", .title = "Employee Group 2"}),
        QARMO_EXPORT(SelectPYEmpGroup3)
            .gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1", .title = "Employee Group 3"}),
        QARMO_EXPORT(SelectPYEmpGroup4)
            .gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1", .title = "Employee Group 4"}),
        QARMO_EXPORT(SelectPYEmpGroup5)
            .gated({.rights = maintenanceRights, .sharedKey = "TINItemGroup1", .title = "Employee Group 5"}),
        QARMO_EXPORT(SelectPYPaymentPeriod),
        QARMO_EXPORT(SelectPYPmtPer2),
        QARMO_EXPORT(SelectPYPaymentPeriodLoan),
        QARMO_EXPORT(SelectPYXRPeriod),
        QARMO_EXPORT(SelectPYXRPeriodBP),
        QARMO_EXPORT(SelectPYXRPeriodLoan),
        QARMO_EXPORT(SelectPYADNamePro),
        QARMO_EXPORT(SelectPYADNameBP),
        QARMO_EXPORT(SelectPYADNameJam),
        QARMO_EXPORT(SelectPYADProfile).gated({.title = "Addition / Deduction Profile"}),
    };
}

} // namespace qarmo

/*
 * Lists the windows and procedures of additions and deductions that are exported by name. A
 * QARMO_EXPORT entry can be followed by gated(), which attaches what governs access: named rights,
 * a title, a key shared with another window, or the right that covers pay. Entries without it are
 * exported plain, with none of these attached.
 */
#include "additions_deductions/additions_deductions.h"

namespace qarmo {

// The "Change" listed for TPYADPayroll2 is the right that its A/D Payroll button asks for by name,
// so the two spellings have to stay alike.
Exports additionsDeductionsExports() {
    return {
        QARMO_EXPORT(TPYADName).gated({.rights = maintenanceRights, .sharedKey = "ADName"}),
        QARMO_EXPORT(FPYADName),
        QARMO_EXPORT(TPYADProfile)
            .gated({.rights = {"Insert", "Change", "Delete", "Insert Detail", "Change Detail", "Delete Detail"}}),
        QARMO_EXPORT(FPYADProfile),
        QARMO_EXPORT(FPYADProfileDtl),
        QARMO_EXPORT(FPYCopyProfile),
        QARMO_EXPORT(FPYCopyProfileDtl),
        QARMO_EXPORT(TPYTrailADProfile),
        QARMO_EXPORT(TPYADPayroll).gated({.rights = {"Change"}}),
        QARMO_EXPORT(FPYADPayroll).gated(),
        QARMO_EXPORT(FPYChangeADPayroll).gated(),
        QARMO_EXPORT(FPYChangeADPayroll1),
        QARMO_EXPORT(TPYProcessADPayroll).gated(),
        QARMO_EXPORT(TPYProcessUEntAnnBonus).gated(),
        QARMO_EXPORT(FPYUserEntry),
        QARMO_EXPORT(FPYAnnBonus),
        QARMO_EXPORT(TPYADPayroll2).gated({.rights = {"Change"}}),
        QARMO_EXPORT(FPYADPayroll2).gated({.title = "A/D Payroll for Each Component"}),
        QARMO_EXPORT(FPYADPayrollDtl),
        QARMO_EXPORT(FPYChangeUserEntry),
        // The annual bonus and a back pay's base pay are the payroll's pay, which the payroll form shows by its right.
        QARMO_EXPORT(TPYAnnualBonus).gated({.rights = {"Change"}, .pay = rightOf("FPYPayroll", "Base Pay")}),
        QARMO_EXPORT(FPYAnnualBonus)
            .gated({.sharedKey = "FPYPayroll", .title = "Annual Bonus", .pay = rightOf("FPYPayroll", "Base Pay")}),
        QARMO_EXPORT(PPYBackPay).gated(),
        QARMO_EXPORT(PPYUnBackPay).gated(),
        QARMO_EXPORT(FPYBackPay).gated({.pay = rightOf("FPYPayroll", "Base Pay")}),
        QARMO_EXPORT(FPYBackPayDtl),
    };
}

} // namespace qarmo

#include "additions_deductions/additions_deductions.h"

namespace qarmo {

Exports additionsDeductionsExports() {
    return {
        QARMO_EXPORT(TPYADName),           QARMO_EXPORT(FPYADName),
        QARMO_EXPORT(TPYADProfile),        QARMO_EXPORT(FPYADProfile),
        QARMO_EXPORT(FPYADProfileDtl),     QARMO_EXPORT(FPYCopyProfile),
        QARMO_EXPORT(FPYCopyProfileDtl),   QARMO_EXPORT(TPYTrailADProfile),
        QARMO_EXPORT(TPYADPayroll),        QARMO_EXPORT(FPYADPayroll),
        QARMO_EXPORT(FPYChangeADPayroll),  QARMO_EXPORT(FPYChangeADPayroll1),
        QARMO_EXPORT(TPYProcessADPayroll), QARMO_EXPORT(TPYProcessUEntAnnBonus),
        QARMO_EXPORT(FPYUserEntry),        QARMO_EXPORT(FPYAnnBonus),
        QARMO_EXPORT(TPYADPayroll2),       QARMO_EXPORT(FPYADPayroll2),
        QARMO_EXPORT(FPYADPayrollDtl),     QARMO_EXPORT(FPYChangeUserEntry),
        QARMO_EXPORT(TPYAnnualBonus),      QARMO_EXPORT(FPYAnnualBonus),
        QARMO_EXPORT(PPYBackPay),          QARMO_EXPORT(PPYUnBackPay),
        QARMO_EXPORT(FPYBackPay),          QARMO_EXPORT(FPYBackPayDtl),
    };
}

} // namespace qarmo

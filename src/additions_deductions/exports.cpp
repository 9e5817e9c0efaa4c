#include "additions_deductions/additions_deductions.h"

namespace qarmo {

Exports additionsDeductionsExports() {
    return {
        QARMO_EXPORT(TPYADName),         QARMO_EXPORT(FPYADName),         QARMO_EXPORT(TPYADProfile),
        QARMO_EXPORT(FPYADProfile),      QARMO_EXPORT(FPYADProfileDtl),   QARMO_EXPORT(FPYCopyProfile),
        QARMO_EXPORT(FPYCopyProfileDtl), QARMO_EXPORT(TPYTrailADProfile),
    };
}

} // namespace qarmo

#include "income_tax/income_tax.h"

namespace qarmo {

Exports incomeTaxExports() {
    return {
        QARMO_EXPORT(TPYTaxSetup),
        QARMO_EXPORT(FPYTaxSetup),
        QARMO_EXPORT(TPYTaxGroup),
        QARMO_EXPORT(FPYTaxGroupDtl),
    };
}

} // namespace qarmo

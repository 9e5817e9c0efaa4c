#include "income_tax/income_tax.h"

namespace qarmo {

Exports incomeTaxExports() {
    return {
        QARMO_EXPORT(TPYTaxSetup),
        QARMO_EXPORT(FPYTaxSetup),
        QARMO_EXPORT(TPYTaxGroup),
        QARMO_EXPORT(FPYTaxGroupDtl),
        QARMO_EXPORT(TPYF1721),
        QARMO_EXPORT(FPYF1721),
        QARMO_EXPORT(TPYProcessF1721A1),
        QARMO_EXPORT(TPYProcessRecalF1721A1),
        QARMO_EXPORT(TPYProcessRecalF1721),
        QARMO_EXPORT(TPYProcessDelForm),
        QARMO_EXPORT(TPYF1721_A1),
        QARMO_EXPORT(FPYF1721_A1),
        QARMO_EXPORT(TPYF1721_B),
        QARMO_EXPORT(FPYF1721_B),
    };
}

} // namespace qarmo

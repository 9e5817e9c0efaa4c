/*
 * Lists the income tax entry points with the gate that each has.
 */
#include "income_tax/income_tax.h"

namespace qarmo {

Exports incomeTaxExports() {
    // The windows and processes named with T are gated; the forms named with F have no gate here.
    // The "Change" right listed for TPYF1721 is also the one its print buttons ask for.
    return {
        QARMO_EXPORT(TPYTaxSetup).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYTaxSetup),
        QARMO_EXPORT(TPYTaxGroup).gated(),
        QARMO_EXPORT(FPYTaxGroupDtl),
        QARMO_EXPORT(TPYF1721).gated({.rights = {"Change"}, .sharedKey = "F1721"}),
        QARMO_EXPORT(FPYF1721),
        QARMO_EXPORT(TPYProcessF1721A1).gated(),
        QARMO_EXPORT(TPYProcessRecalF1721A1).gated(),
        QARMO_EXPORT(TPYProcessRecalF1721).gated(),
        QARMO_EXPORT(TPYProcessDelForm).gated(),
        QARMO_EXPORT(TPYF1721_A1).gated({.rights = {"Change", "Print"}, .sharedKey = "Form 1721-A1"}),
        QARMO_EXPORT(FPYF1721_A1),
        QARMO_EXPORT(TPYF1721_B).gated({.rights = {"Change", "Print"}}),
        QARMO_EXPORT(FPYF1721_B),
    };
}

} // namespace qarmo

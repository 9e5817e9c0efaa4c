/*
 * Offers tax groups and tax setup rows for picking. The tax group window is a class of its own
 * since it adds a read-only box to the list, while the tax setup uses the shared columns as they
 * are.
 */
#include "frame/list_window.h"
#include "pickers/lists.h"
#include "pickers/pickers.h"
#include "tables/income_tax/PY_TaxGroup.h"
#include "tables/income_tax/PY_TaxSetup.h"

namespace qarmo {
namespace {

class TaxGroupPicker : public ListWindow {
public:
    // Rows with HD set to 1 are left out. The box below is bound to the same Description field as
    // the column.
    TaxGroupPicker()
        : ListWindow{"Select Tax Group",
                     {.table = TXG,
                      .columns = {{"Tax Group ID", TXG.TaxGroupID},
                                  Column{"", TXG.Description}.under("Description"),
                                  Column{"", TXG.DescriptionDtl}.under("Description")},
                      .filter = differs(TXG.HD, 1),
                      .sorts = {{"TaxGroupID", TXG.TaxGroupID}}}} {
        setContent({.below = {group("Description Detail:", {textBox("", TXG.Description).readOnly()})}});
    }
};

} // namespace

void SelectPYTaxGroup() {
    runWindow<TaxGroupPicker>("SelectPYTaxGroup");
}

void SelectPYTaxSetup() {
    runList("SelectPYTaxSetup", "Tax Setup ", taxSetupList());
}

} // namespace qarmo

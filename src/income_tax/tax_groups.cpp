/*
 * Lists the tax groups and edits one of them, with the kind of income tax it stands for. The list
 * opens the form through the handler in its declaration, and both work on the shared TXG record,
 * so the form needs no argument.
 */
#include "frame/form.h"
#include "frame/list_window.h"
#include "income_tax/income_tax.h"
#include "tables/income_tax/PY_TaxGroup.h"
#include "tables/income_tax/codes.h"

namespace qarmo {

void TPYTaxGroup() {
    runList("TPYTaxGroup", "Tax Group",
            {.table = TXG,
             .columns = {{"ID", TXG.TaxGroupID}, {"Description", TXG.Description, "@s255"}},
             .form = FPYTaxGroupDtl});
}

// A new group starts with the number that nextNumber proposes. The key stays editable, so the user
// can replace it.
void FPYTaxGroupDtl() {
    const Choices kinds{{"PPh Pasal 21 Pegawai Tetap", TaxKind::Permanent},
                        {"PPh Pasal 21 Tidak Bersifat Final", TaxKind::NotFinal},
                        {"PPh Pasal 21 Bersifat Final", TaxKind::Final},
                        {"PPh Pasal 26", TaxKind::Article26},
                        {"PPh Pasal 21 Ditanggung Pemerintah", TaxKind::BorneByGovernment}};
    runForm({"FPYTaxGroupDtl", "Error on FPYTaxGroupDtl - "},
            {.table = TXG,
             .caption = "Tax Group",
             .title = FormTitle::Caption,
             .content = {group("", {entry("Tax Group ID:", TXG.TaxGroupID),
                                    textBox("Description:", TXG.Description).width(50),
                                    drop("Tax Type:", TXG.PPH, kinds), entry("No. Print:", TXG.PRINTNO)})},
             .keyEditable = true,
             .primeFields = [] { TXG.TaxGroupID = nextNumber(TXG.TaxGroupID); }});
}

} // namespace qarmo

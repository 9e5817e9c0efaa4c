// The catalogue of additions and deductions.
#include "additions_deductions/additions_deductions.h"
#include "common/pay_codes.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "tables/additions_deductions/PY_ADName.h"

#include <algorithm>
#include <array>

namespace qarmo {
namespace {

// Numbers run separately for additions and deductions, so the proposal has to be renewed when the
// kind changes.
void proposeNumber() {
    PAN.ADNo = nextNumber(PAN.ADNo, equals(PAN.AD_, PAN.AD_));
}

// Components and payroll lines refer to a name by its kind and number. Once one of these tables
// holds such a row, a new number would cut it off from its name, so the form disables the number.
bool isInUse() {
    return std::ranges::any_of(std::array{"PY_ADProfileDtl", "PY_ADPayrollDtl", "PY_PayrollDtl"},
                               [](const char* table) {
                                   return selectValue<bool>({"select exists (select from ? where AD_ = ? and ADNo = ?)",
                                                             Sql::name(table), PAN.AD_, PAN.ADNo});
                               });
}

class NameForm : public Form {
public:
    NameForm()
        : Form{{.table = PAN, .caption = "Addition/Deduction Name", .title = FormTitle::Caption, .keyEditable = true}} {
        // OK proposes the number once more, so a new name gets the one that is free by then.
        setContent({generalTab({
            drop("A/D:", PAN.AD_, componentKinds).enable(inserting()).onEveryAccept(proposeNumber),
            entry("No:", PAN.ADNo).enable(inserting() || !isInUse()),
            entry("Name:", PAN.ADName),
        })});
    }

private:
    void primeFields() override {
        // The kind comes first, since the proposed number depends on it.
        PAN.AD_ = "A";
        proposeNumber();
    }

    bool takeOk() override {
        // An unchanged number passes. When 4 is changed to 6, a fresh PY_ADName looks for 6,
        // because fetching through PAN would overwrite the entries on screen.
        if (PAN.ADNo.value() != PAN.loadedValue(PAN.ADNo) && PY_ADName{}.fetch(PAN.AD_, PAN.ADNo))
            return refuse(control(PAN.ADNo), "A/D Name already exists", "Error Insert");
        return Form::takeOk();
    }
};

} // namespace

void TPYADName() {
    runList("TPYADName", "Addition / Deduction Name",
            {.table = PAN,
             .columns = {{"A/D", PAN.AD_}, {"No", PAN.ADNo}, {"Name", PAN.ADName}},
             .form = FPYADName,
             .buttons = {"&Insert", "&Change", "&Delete"}});
}

void FPYADName() {
    runWindow<NameForm>("FPYADName");
}

} // namespace qarmo

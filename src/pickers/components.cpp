#include "common/lists.h"
#include "frame/list_window.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADName.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

void pickName(const char* name, const std::string& kind, const std::string& sortPrefix) {
    runList(name, "A/D Name",
            {.table = PAN,
             .columns = {Column{"No", PAN.ADNo}.sortedAs(sortPrefix + "No"),
                         Column{"Name", PAN.ADName}.sortedAs(sortPrefix + "Name")},
             .filter = equals(PAN.AD_, kind)});
}

/// The profiles, and below them what the highlighted one holds in a payment period.
class ProfilePicker : public ListWindow {
public:
    ProfilePicker() : ListWindow{"Addition / Deduction Profile", profileList()} {
        period_ = Glo.CurrentPmt.get();
        setContent({.below = {fileDrop("Payment Period ID :", period_, PMP.PmtID, PMP.PmtID).onAccept([this] {
                                  components_.reload();
                              }),
                              components_.panel()}});
    }

private:
    Int32Field period_;
    /// Its own buffer: the caller may be working on a component.
    PY_ADProfileDtl component_;
    ZunSql1 components_{
        {.table = component_, .columns = componentColumns(component_), .parent = &list, .liveFilter = [this] {
             return equals(component_.ProfileID, ADP.ProfileID) && equals(component_.PmtID, period_);
         }}};
};

} // namespace

void SelectPYADNamePro() {
    pickName("SelectPYADNamePro", PickerGlo.ADPro, "");
}

void SelectPYADNameBP() {
    pickName("SelectPYADNameBP", PickerGlo.ADAD, "A/D ");
}

void SelectPYADNameJam() {
    pickName("SelectPYADNameJam", "D", "A/D ");
}

void SelectPYADProfile() {
    runWindow<ProfilePicker>("SelectPYADProfile");
}

} // namespace qarmo

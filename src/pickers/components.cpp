/*
 * Lets the user pick an addition or deduction name, or a whole profile. The three name pickers
 * share pickName() and differ in the kind they filter on and in the labels of their sort orders.
 * The profile picker pairs the list of profiles with a second list that follows the highlighted
 * profile and the chosen payment period.
 */
#include "frame/list_window.h"
#include "pickers/lists.h"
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

ListDeclaration profilesToPick() {
    ListDeclaration profiles = profileList();
    profiles.sorts = {{"Profile ID", ADP.ProfileID},
                      {"Description", ADP.Description},
                      {"Hours in a month", ADP.Hours_in_a_month},
                      {"Hours in a day", ADP.Hours_in_a_day},
                      {"Hours in a week", ADP.Hours_in_a_week},
                      {"Days in a month", ADP.Days_in_a_month}};
    return profiles;
}

/// The profiles, and below them what the highlighted one holds in a payment period.
class ProfilePicker : public ListWindow {
public:
    ProfilePicker() : ListWindow{"Addition / Deduction Profile", profilesToPick()} {
        // Starts at the current payment, but as a copy, so choosing another period here leaves the
        // global value alone.
        period_ = Glo.CurrentPmt.get();
        // The filter of the second list reads period_, so the list has to be reloaded once a new
        // period is accepted.
        setContent({.below = {fileDrop("Payment Period ID :", period_, PMP.PmtID, PMP.PmtID).onAccept([this] {
                                  components_.reload();
                              }),
                              components_.panel()}});
    }

private:
    Int32Field period_;
    /// Its own buffer: the caller may be working on a component.
    PY_ADProfileDtl component_;
    // Must stay declared after component_, whose fields its columns are built from.
    SqlList components_{
        {.table = component_,
         .columns = componentColumns(component_),
         .parent = &list,
         .liveFilter =
             [this] { return equals(component_.ProfileID, ADP.ProfileID) && equals(component_.PmtID, period_); },
         .status = secondListStatus}};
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

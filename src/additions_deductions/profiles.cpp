// The profiles, with the components that each has in a payment period.
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/component_locks.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "pickers/lists.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/PY_AuditTrail.h"
#include "tables/additions_deductions/codes.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

// Starts from the picker's profile list and adds the form and buttons that make it editable.
ListDeclaration maintainedProfiles() {
    ListDeclaration profiles = profileList();
    profiles.form = FPYADProfile;
    profiles.buttons = {"&Insert", "&Change", "&Delete"};
    return profiles;
}

// The components shown depend on the highlighted profile and on period_, and so does the warning
// below them. Whatever changes either of these, or the components themselves, has to end in
// compareWithPrevious, or the warning would speak of an earlier state.
class ProfileList : public ListWindow {
public:
    ProfileList() : ListWindow{"Addition/Deduction Profile", maintainedProfiles()} {
        period_ = Glo.CurrentPmt.get();
        list.onRow([this] { compareWithPrevious(); });
        const Control copyProfile = list.rowButton("Copy Profile", [this] {
            FPYCopyProfile();
            // The copy is a new row of the profile list itself, so that list is read again, not
            // just the components.
            list.reload();
        });
        const Control copyComponents = list.rowButton("Copy Profile Detail", [this] {
            FPYCopyProfileDtl(period_, ADP.ProfileID);
            // The target range may include the period on show, so its components and the warning
            // are refreshed.
            reloadComponents();
        });
        const Control period = fileDrop("Payment Period ID :", period_, PMP.PmtID, PMP.PmtID).harmless();
        period.onAccept([this] { reloadComponents(); });
        // The form for a new component is given period_, so inserting waits until a period is
        // chosen.
        components_.insertButton().enabledWhen([this] { return !period_.empty(); });
        setContent(
            {.below = {row({spring(), period}), components_.panel(), warning()},
             .buttons = {copyProfile, copyComponents, list.rowButton("Trial Change A/D Profile", TPYTrailADProfile)}});
    }

private:
    Control warning() {
        return group("Warning", {row({label("This A/D Profile is different for previous payment period"), spring(),
                                      label("Do you want to replace with previous A/D Profile?"),
                                      list.rowButton("Yes", [this] { takePrevious(); })})})
            .shownWhen([this] { return differsFromPrevious_; });
    }

    void compareWithPrevious() {
        // The database does the comparing; its answer is kept in a flag, which shownWhen can test
        // without a query.
        differsFromPrevious_ = callFunction<bool>("PY_CheckADProfile", ADP.ProfileID, period_);
    }

    void reloadComponents() {
        components_.reload();
        compareWithPrevious();
    }

    void takePrevious() {
        // Only a change that succeeded is followed by a reload, which also asks again whether the
        // warning still applies.
        if (attempt("Error on TPYADProfile - ",
                    [this] { callRoutine("py_changeADProfile", ADP.ProfileID, period_, Glo.CurrentLogin); }))
            reloadComponents();
    }

    [[nodiscard]] bool allows(Request request) const {
        // An insert is judged by the highlighted profile and the chosen period, since the new
        // component has no row yet; a deletion is judged by the component's own ADL row.
        if (request == Request::Insert && hasApprovedPayroll(ADP.ProfileID, period_))
            return refuse(components_.control(), "Cannot Insert record|Some payroll have been approved");
        if (request != Request::Delete)
            return true;
        // Tested before the payroll as a whole, so that a user-entered component with approved
        // entries is refused for that narrower reason.
        if (ADL.ValueFormula == ValueFormula::UserEntry && hasApprovedEntries(ADL))
            return refuse(components_.control(), "Cannot delete record|Some A/D payroll already exists");
        return !hasApprovedPayroll(ADL.ProfileID, ADL.PmtID) ||
               refuse(components_.control(), "Cannot delete record|Some payroll have been approved");
    }

    Int32Field period_;
    bool differsFromPrevious_ = false;
    // The filter needs both conditions: with profile A highlighted and period 12 chosen, A's
    // components of period 12 are listed, but not those of its other periods.
    SqlList components_{
        {.table = ADL,
         .columns = componentColumns(ADL),
         .parent = &list,
         .liveFilter = [this] { return equals(ADL.ProfileID, ADP.ProfileID) && equals(ADL.PmtID, period_); },
         .form = [this] { FPYADProfileDtl(period_); },
         .insert = {.right = "Insert Detail"},
         .change = {.right = "Change Detail"},
         .remove = {.right = "Delete Detail"},
         .before = [this](Request request) { return allows(request); },
         .after = [this](Request) { compareWithPrevious(); },
         .buttons = {"ADD", "Edit", "Delete"}}};
};

} // namespace

void TPYADProfile() {
    runWindow<ProfileList>("TPYADProfile");
}

void FPYADProfile() {
    runForm("FPYADProfile", {.table = ADP,
                             .caption = "A/D Profile",
                             .identifiedBy = &ADP.Description,
                             .content = {generalTab({
                                 entry("Profile ID:", ADP.ProfileID).required(),
                                 entry("Description:", ADP.Description),
                                 entry("Hours in a day:", ADP.Hours_in_a_day).rule(notNegative()),
                                 entry("Hours in a week:", ADP.Hours_in_a_week).rule(notNegative()),
                                 entry("Hours in a month:", ADP.Hours_in_a_month).rule(notNegative()),
                                 entry("Days in a month:", ADP.Days_in_a_month).rule(notNegative()),
                             })}});
}

// These audit rows hold the profile ID in Field and the two payment periods in PrevValue and
// NewValue, which is why Field is compared with the profile in the ADP buffer.
void TPYTrailADProfile() {
    runList("TPYTrailADProfile", "Trial Change A/D Profile",
            {.table = PYAT,
             .columns = {{"Date", PYAT.EventDate_DATE},
                         {"Time", PYAT.EventDate_TIME, "@t4"},
                         {"Profile ID", PYAT.Field},
                         {"From A/D Profile PmtID", PYAT.PrevValue, "@n-25.0"},
                         {"To A/D Profile PmtID", PYAT.NewValue, "@n-25.0"},
                         {"Changed by", PYAT.LoginID}},
             .filter = equals(PYAT.EventStr, "Change A/D Profile") && equals(PYAT.Menu, "Setup") &&
                       equals(PYAT.SubMenu, "A/D Profile") && equals(PYAT.Field, ADP.ProfileID),
             .order = {&PYAT.Sys}});
}

} // namespace qarmo

// The kinds of leave, and how each counts.
#include "frame/form.h"
#include "frame/list_window.h"
#include "leave_loans/leave_codes.h"
#include "leave_loans/leave_loans.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_LeaveType.h"

namespace qarmo {
namespace {

// Pairs a limit with its unit, since the number alone does not say whether it means hours or days.
Control maximumEntry(std::string prompt, DecimalField& maximum, TextField& unit) {
    return entry(std::move(prompt), maximum)
        .rule(notNegative())
        .beside(drop("", unit, {{"Hours", "Hours"}, {"Days", "Days"}}));
}

Control countingRules() {
    // Reads the buffer at each call, so the entries follow the check box. The nested condition
    // below holds a copy of it, because it is evaluated after this function has returned.
    const auto countsLeaveTime = [] { return !LET.LeaveTime_.empty(); };
    return group(
        "Group 1",
        {check("Lost Time", LET.Losttime_),
         maximumEntry("Max Lost Time:", LET.MaxLostTime_, LET.UnitLostTime).shownWhen([] {
             return !LET.Losttime_.empty();
         }),
         check("Leave Time", LET.LeaveTime_),
         maximumEntry("Max Leave Time:", LET.MaxLeaveTime_, LET.UnitLeaveTime).shownWhen(countsLeaveTime),
         drop("After Max Leave Time:", LET.AfterMaxLeaveTime_,
              {{"Full Day Leave", AfterMaxLeaveTime::FullDay}, {"Fixed Leave", AfterMaxLeaveTime::FixedLeave}})
             .shownWhen(countsLeaveTime),
         entry("Fixed Leave:", LET.FixedLeave_).rule(notNegative()).beside(label("day")).shownWhen([countsLeaveTime] {
             // Both tests are needed: the choice of fixed leave stays in the buffer when "Leave
             // Time" is unticked, and the entry would otherwise remain visible.
             return countsLeaveTime() && LET.AfterMaxLeaveTime_ == AfterMaxLeaveTime::FixedLeave;
         })});
}

Control leaveTypeTab() {
    // The counting rules and the daily salary mark are shown for leave taken and disappear as soon
    // as another code is chosen.
    const auto isTaken = [] { return LET.Transcode == LeaveTranscode::Taken; };
    return generalTab({entry("Leave Type ID:", LET.LeaveTypeID), entry("Description:", LET.Description),
                       drop("Transcode:", LET.Transcode, leaveTranscodes),
                       check("Used in Daily Salary", LET.DailySal_).shownWhen(isTaken),
                       countingRules().shownWhen(isTaken)});
}

// One document of this type is enough, whatever its period or approval.
bool isInUse() {
    return countRows(LEA, equals(LEA.LeaveTypeID, LET.LeaveTypeID)) > 0;
}

/// Documents were counted by their type's rules, so a type in use stays as it is.
class LeaveTypeForm : public Form {
public:
    LeaveTypeForm()
        : Form{{.table = LET,
                .caption = "Update Leave Type",
                .identifiedBy = &LET.Description,
                .content = {leaveTypeTab()},
                .keyEditable = true}} {}

private:
    void primeFields() override {
        LET.LeaveTypeID = nextNumber(LET.LeaveTypeID);
        // A new type starts with units that are among the choices of the drop, so a maximum typed
        // without touching the unit still has a meaning.
        LET.UnitLostTime = "Hours";
        LET.UnitLeaveTime = "Hours";
    }

    bool opening() override {
        // A type in use can be opened and read, but not stored. The test is skipped for a new
        // type, which has no documents yet.
        okButton().enable(inserting() || !isInUse());
        return true;
    }

    bool mayDelete() override {
        // Asked again at the moment of deletion, because the OK button does not guard that path
        // and a document may have been added since.
        if (!isInUse())
            return true;
        message("This leave type is used by leave documents and cannot be deleted.", "Warning", Icon::Stop);
        return false;
    }

    // The code is required because a leave document copies it from its type, and its layout and
    // calculation depend on it.
    bool check() override { return allFilled({&LET.Transcode}); }
};

} // namespace

void TPYLeaveType() {
    // The two ticks show at a glance whether a type counts lost time and leave time. The list
    // opens in order of the type's number, and the sorts offer the other orders.
    runList("TPYLeaveType", "Leave Type",
            {.table = LET,
             .columns = {Column{"Lt", LET.Losttime_}.tick(),
                         Column{"Lv", LET.LeaveTime_}.tick(),
                         {"Leave Type ID", LET.LeaveTypeID},
                         {"Description", LET.Description}},
             .sorts = {{"LT", LET.Losttime_}, {"Leave Type ID", LET.LeaveTypeID}, {"Description", LET.Description}},
             .order = {&LET.LeaveTypeID},
             .form = FPYLeaveType,
             .buttons = {"&Insert", "&Change", "&Delete"}});
}

void FPYLeaveType() {
    runWindow<LeaveTypeForm>("FPYLeaveType");
}

} // namespace qarmo

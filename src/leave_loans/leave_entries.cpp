/*
 * Builds the part of a leave document that changes with its transaction code, and rewords it when
 * that code changes. The controls write straight into the shared LEA buffer, and their visibility
 * conditions read the code back from it. The window that owns them calls followCode after the code
 * is set and showDayTypes after a date, time or shift changes.
 */
#include "leave_loans/leave_entries.h"

#include "frame/procedure.h"
#include "leave_loans/approval_rules.h"
#include "tables/leave_loans/PY_Leave.h"

#include <algorithm>

namespace qarmo {
namespace {

/// Until its type is chosen, a document may still turn out to have a span.
bool hasSpan() {
    return isLeaveTaken() || LEA.Transcode.empty();
}

// Clearing first means that an incomplete moment or a failed query leaves the description blank
// instead of showing the previous day's type.
void showDayType(TextField& description, const DateField& day, const TimeField& time) {
    description.clear();
    if (day.empty() || time.empty())
        return;
    attempt([&] {
        description = selectValue<std::string>(
            {"select Description from PY_DayType where DayTypeID = py_checkdaytype(?, ?, ?)", LEA.ShiftID, day, time});
    });
}

Control moment(std::string prompt, DateField& day, TimeField& time, TextField& dayType) {
    return entry(std::move(prompt), day).beside(entry("", time).picture("@t3"), display("", dayType).width(15));
}

} // namespace

// "Leave Days" and "Leave Proposed" have opposite conditions, so one of them is shown at a time:
// days are typed in, proposed days are worked out.
Control LeaveEntries::entries(std::string lostTimePrompt) {
    return column({
        entry("Transcode:", codeName_).readOnly(),
        moment("From Leave Date:", LEA.LeaveDate, LEA.LeaveTime, fromDayType_),
        moment("To Leave Date:", LEA.ToLeaveDate, LEA.ToLeaveTime, toDayType_).shownWhen(hasSpan),
        entry("Leave Days:", LEA.LeaveDays).picture("@n7.2").shownWhen([] { return !isLeaveTaken(); }),
        entry("Leave Proposed:", LEA.LeaveProposed).picture("@n7.2").readOnly().shownWhen(isLeaveTaken),
        entry(std::move(lostTimePrompt), LEA.LostTimeHours).picture("@n7.2").beside(label("Hours")).shownWhen(hasSpan),
    });
}

void LeaveEntries::followCode() {
    // A code without texts yields the end iterator, which must not be dereferenced; name and
    // prompt then fall back to neutral words.
    const auto texts = std::ranges::find(texts_, LEA.Transcode.as<LeaveTranscode>(), &CodeTexts::code);
    const bool known = texts != texts_.end();
    codeName_ = known ? texts->name : "";
    control(LEA.LeaveDays).setPrompt(known ? texts->daysPrompt : "Leave Days:");
    // Without a span the "To" moment is hidden, so "From" is dropped.
    control(LEA.LeaveDate).setPrompt(hasSpan() ? "From Leave Date:" : "Leave Date:");
}

void LeaveEntries::showDayTypes() {
    showDayType(fromDayType_, LEA.LeaveDate, LEA.LeaveTime);
    showDayType(toDayType_, LEA.ToLeaveDate, LEA.ToLeaveTime);
}

} // namespace qarmo

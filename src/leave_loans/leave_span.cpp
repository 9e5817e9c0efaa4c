/*
 * Works out the lost hours and the days of leave taken through database functions, and refuses
 * spans that cannot be taken. A measurement tests the span first, then fills the figures in LEA
 * and remembers the inputs, so that the next one can tell whether the span has changed.
 */
#include "leave_loans/leave_span.h"

#include "frame/procedure.h"
#include "leave_loans/approval_rules.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/routine_codes.h"

#include <algorithm>

namespace qarmo {
namespace {

// The same inputs that figureOfSpan sends. One added there belongs here too, or a change in it
// would go unnoticed.
Row basis() {
    return {LEA.EmpID.value(),     LEA.ShiftID.value(),     LEA.LeaveTypeID.value(), LEA.LeaveDate.value(),
            LEA.LeaveTime.value(), LEA.ToLeaveDate.value(), LEA.ToLeaveTime.value()};
}

// The shift is not required; it is passed on even when empty.
bool isComplete() {
    return isLeaveTaken() && !LEA.EmpID.empty() && !LEA.LeaveDate.empty() && !LEA.LeaveTime.empty() &&
           !LEA.ToLeaveDate.empty() && !LEA.ToLeaveTime.empty();
}

Decimal figureOfSpan(LeaveFigure figure) {
    return callFunction<Decimal>("PY_LostTimeLeave", LEA.EmpID, LEA.ShiftID, LEA.LeaveTypeID, LEA.LeaveDate,
                                 LEA.LeaveTime, LEA.ToLeaveDate, LEA.ToLeaveTime, figure)
        .rounded(2);
}

/// On the first date itself, midnight is the end of that day.
bool runsBackwards() {
    constexpr Time midnight{0, 0};
    if (LEA.LeaveDate != LEA.ToLeaveDate)
        return LEA.LeaveDate > LEA.ToLeaveDate;
    // On one date, 08:00 to 08:00 is refused, while 08:00 to 00:00 runs to the end of the day.
    return LEA.LeaveTime >= LEA.ToLeaveTime && LEA.ToLeaveTime != midnight;
}

/// Empty for a span that may be taken.
std::string_view refusalOfSpan() {
    if (runsBackwards())
        return R"(Check Leave Date!|"From Leave Date" must before "To Leave Date")";
    if (callFunction<int>("PY_OverlappingLeave", LEA.DocNo, LEA.EmpID, LEA.LeaveDate, LEA.LeaveTime, LEA.ToLeaveDate,
                          LEA.ToLeaveTime) > 0)
        return "Overlap with another Leave!";
    return attendanceDuringLeave() > 0 ? "Overlap with Attendance!" : "";
}

} // namespace

void LeaveSpan::takeAsMeasured() {
    measured_ = basis();
}

bool LeaveSpan::measure() {
    if (!isComplete())
        return true;
    std::string_view refusal;
    const bool answered = attempt([&] {
        if (refusal = refusalOfSpan(); !refusal.empty())
            return;
        const Decimal lost = figureOfSpan(LeaveFigure::LostHours);
        // For an unchanged span a lowered value survives: with 8 hours worked out and 6 entered, 6
        // stays. A changed span starts again from 8.
        LEA.LostTimeHours = basis() == measured_ ? std::min(lost, LEA.LostTimeHours.get()) : lost;
        LEA.LeaveProposed = figureOfSpan(LeaveFigure::ProposedDays);
        LEA.LeaveDays = figureOfSpan(LeaveFigure::LeaveDays);
        // Last, so that a failed call does not mark the new span as measured.
        takeAsMeasured();
    });
    if (refusal.empty())
        return answered;
    LEA.ToLeaveTime.clear();
    LEA.LeaveDays = LEA.LeaveProposed = LEA.LostTimeHours = 0;
    // Otherwise a return to the earlier span would look unchanged, and the zero just stored would
    // win as the smaller value.
    measured_.clear();
    return refuse(control(LEA.ToLeaveTime), refusal, "Warning!");
}

void LeaveSpan::refuseExcessLostTime() {
    Decimal maximum;
    // An incomplete span allows no lost time, so the maximum is 0. After a database error the
    // entry stays as typed.
    if (!attempt([&] { maximum = isComplete() ? figureOfSpan(LeaveFigure::LostHours) : 0; }) ||
        LEA.LostTimeHours <= maximum)
        return;
    message("LostTime has been exceed " + maximum.text() + " hours", "", Icon::Stop);
    LEA.LostTimeHours = maximum;
}

} // namespace qarmo

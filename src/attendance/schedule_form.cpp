// A shift's hours and overtime rules on one type of day.
#include "attendance/attendance.h"
#include "frame/form.h"
#include "tables/attendance/PY_DayType.h"
#include "tables/attendance/PY_Schedule.h"
#include "tables/attendance/PY_Shift.h"
#include "tables/attendance/codes.h"

namespace qarmo {
namespace {

constexpr int hoursInADay = 24;
// Day types 1 to 7 are the days of the week; a higher number is a special type of day.
constexpr int daysInAWeek = 7;

bool isDayOfTheWeek() {
    return SCH.DayTypeID >= 1 && SCH.DayTypeID <= daysInAWeek;
}

bool hasAllTimes() {
    return !SCH.Starts.empty() && !SCH.Break1.empty() && !SCH.Break2.empty() && !SCH.Ends.empty();
}

// A day type of 0 means that none is chosen yet. Without the test for it, a shift whose DayOff2 is
// 0 would make the unchosen day an off day.
bool isOffDay(const PY_Shift& shift) {
    const int day = SCH.DayTypeID;
    return day != 0 && (day == shift.DayOff1 || day == shift.DayOff2 || day == shift.DayOff3);
}

void computeNormalTime() {
    // The shift is read into a buffer of its own, so the row in SHF, from which a new schedule
    // takes its shift, is not disturbed.
    PY_Shift shift;
    // Until all four times are there and the shift is found, the normal time stays as it is.
    if (!hasAllTimes() || !shift.fetch(SCH.ShiftID))
        return;
    // An off day has no normal time. On other days the two stretches of work, before and after the
    // break, are added in minutes and turned into hours: 08:00 to 12:00 and 13:00 to 17:00 give
    // 240 + 240 = 480 minutes, or 8 hours.
    SCH.NormalTime = isOffDay(shift) ? 0
                                     : selectValue<Decimal>({"select round((PY_DateDiffTime(?, ?) + "
                                                             "PY_DateDiffTime(?, ?)) / 60, 2)",
                                                             SCH.Starts, SCH.Break1, SCH.Break2, SCH.Ends});
}

/// A special type of day may be given no normal time, so that all work on it is overtime.
void acceptNormalTime() {
    // Only an emptied entry stands on a special day. Any number typed there gives way to the
    // computed one, once the four times are known.
    if (!isDayOfTheWeek() && !SCH.NormalTime.empty())
        computeNormalTime();
}

// Each time computes the normal time anew when it is accepted, so the order in which the four are
// entered does not matter.
Control hoursTab() {
    return tab("General", {fileDrop("Day Type:", SCH.DayTypeID, DTY.Description, DTY.DayTypeID).required(),
                           entry("Start:", SCH.Starts).onAccept(computeNormalTime),
                           entry("Start Break:", SCH.Break1).onAccept(computeNormalTime),
                           entry("End Break:", SCH.Break2).onAccept(computeNormalTime),
                           entry("End:", SCH.Ends).onAccept(computeNormalTime),
                           entry("Normal Time:", SCH.NormalTime).beside(label("Hours")).onAccept(acceptNormalTime)});
}

Control overtimeTab() {
    // Each of the first three rows pairs an upper limit with its index. The fourth shows Limit 3
    // again, not open to entry and marked with ">", because the last band has no upper limit:
    // Index 4 goes with whatever lies above Limit 3.
    const auto band = [](const std::string& number, Field& limit, Field& index) {
        return entry("Limit " + number + ":", limit)
            .beside(label("<=").width(2), entry("Index " + number + ":", index));
    };
    return tab("Overtime",
               {group("", {band("1", SCH.Limit1, SCH.Index1), band("2", SCH.Limit2, SCH.Index2),
                           band("3", SCH.Limit3, SCH.Index3),
                           display("Limit 3:", SCH.Limit3).beside(label(">").width(2), entry("Index 4:", SCH.Index4))}),
                entry("Minimum Overtime:", SCH.Min_Ovt).beside(label("Minutes"))});
}

// The field is captured by reference, so the condition follows the choice as it changes. The field
// must therefore outlive the control, as those of the SCH buffer do.
Condition is(const IntegerField& compensation, Compensation code) {
    return [&compensation, code] { return compensation == code; };
}

Control overtimeCompensation() {
    return group("Overtime",
                 {entry("Max Overtime:", SCH.Max_OverTime).beside(label("hours")),
                  drop("Compensation:", SCH.CompOverTime,
                       {{"No Action", Compensation::NoAction},
                        {"Addition to Payroll", Compensation::Payroll},
                        {"Addition to Leave Balance (Full day)", Compensation::FullDayOfLeave},
                        {"Addition to Leave Balance (Fixed day)", Compensation::FixedDaysOfLeave}}),
                  check("Fix Overtime Rate ", SCH.FixOvtRate_).shownWhen(is(SCH.CompOverTime, Compensation::Payroll)),
                  entry("Fixed Leave:", SCH.FixedDayOver)
                      .beside(label("day"))
                      .shownWhen(is(SCH.CompOverTime, Compensation::FixedDaysOfLeave))});
}

Control lostTimeCompensation() {
    // The two ticks below belong to the same field and differ only in caption. Their conditions
    // are opposites, so exactly one of them is shown at a time.
    const Condition deducted = is(SCH.CompLostTime, Compensation::Payroll);
    return group("LostTime", {check("Fix Lost Rate for schedule and leave", SCH.FixLosRate_).shownWhen(deducted),
                              check("Fix Lost Rate for leave", SCH.FixLosRate_).shownWhen(std::not_fn(deducted)),
                              entry("Max LostTime:", SCH.Max_LostTime).beside(label("hours")),
                              drop("Compensation:", SCH.CompLostTime,
                                   {{"No Action", Compensation::NoAction},
                                    {"Deduction to Payroll", Compensation::Payroll},
                                    {"Deduction to Leave Balance (Full day)", Compensation::FullDayOfLeave},
                                    {"Deduction to Leave Balance (Fixed day)", Compensation::FixedDaysOfLeave}}),
                              entry("Fixed Leave :", SCH.FixedDayLost)
                                  .beside(label("day"))
                                  .shownWhen(is(SCH.CompLostTime, Compensation::FixedDaysOfLeave))});
}

class ScheduleForm : public Form {
public:
    ScheduleForm()
        : Form{{.table = SCH,
                .caption = "Update Schedule",
                .title = FormTitle::Mode,
                .content = {sheet({hoursTab(), overtimeTab(),
                                   tab("Compensation", {overtimeCompensation(), lostTimeCompensation()})})}}} {}

private:
    // The new schedule belongs to the shift that stands in the SHF buffer, which must be the right
    // one when the form is opened. Both maximums start at 24 hours, a whole day.
    void primeFields() override {
        SCH.ShiftID = SHF.ShiftID.get();
        SCH.Max_OverTime = hoursInADay;
        SCH.Max_LostTime = hoursInADay;
    }

    // On a day of the week the normal time follows from the clock times alone. Only the special
    // types of day leave the entry open, so that it can be emptied.
    bool opening() override {
        control(SCH.NormalTime).readOnly(isDayOfTheWeek());
        return true;
    }

    // OK does nothing but move to the start while one of the four times is missing, and the form
    // stays open. A schedule that is only viewed may be incomplete and can still be closed.
    bool takeOk() override {
        if (viewing() || hasAllTimes())
            return Form::takeOk();
        control(SCH.Starts).focus();
        return false;
    }
};

} // namespace

void FPYSchedule() {
    runWindow<ScheduleForm>("FPYSchedule");
}

} // namespace qarmo

// One employee's clock times on one day. The database works out what follows from them.
#include "attendance/attendance.h"
#include "common/current_period.h"
#include "common/employee_lookup.h"
#include "frame/form.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "pickers/pickers.h"
#include "tables/attendance/PY_Attendance.h"
#include "tables/attendance/PY_DayType.h"
#include "tables/attendance/PY_Shift.h"
#include "tables/attendance/VPY_SCHEDULE.h"
#include "tables/organisation/PY_Setup.h"
#include "tables/organisation/codes.h"
#include "tables/routine_codes.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace qarmo {
namespace {

// The references lead into the ATT row and the schedule view, so setting time changes the
// attendance row itself.
struct Clock {
    Moment moment;
    const char* prompt;
    TimeField& time;
    const TextField& scheduled;
    /// The date on which the time falls; shown, never stored.
    DateField date{};
};

// Settled also covers a day that is not yet complete enough to compute. OverlapLeave has already
// been told to the user, and the caller decides which times to clear. After Failed the caller must
// not take the change as accepted.
enum class Figures { Settled, OverlapLeave, Failed };

/// The payment period of an approved payroll that counts the day; 0 for none.
int approvedPayrollOf(const Value& employee, const Value& day) {
    return callFunction<int>("PY_AllowedRecalpayroll", employee, day);
}

bool refuseApproved(int period) {
    return refuse(control(ATT.DateID), fmt::format("Payroll of this attendance have been approved (PmtID:{})", period),
                  "Warning!");
}

// These three fields together lead to a schedule: the shift and the date give the day type, and
// the employee brings the shift.
bool dayIsKnown() {
    return !ATT.EmpID.empty() && !ATT.DateID.empty() && !ATT.ShiftID.empty();
}

int dayType() {
    return callFunction<int>("PY_daytype", ATT.ShiftID, ATT.DateID);
}

/// What the routines that judge a day take first.
Sql dayArguments() {
    // The order is fixed by the routines: employee, shift, date, then the four times as the day
    // runs. PY_AllowedAttendance and PY_LostOverTime both take it, so a change here reaches both.
    return {"?, ?, ?, ?, ?, ?, ?", ATT.EmpID, ATT.ShiftID, ATT.DateID, ATT.Starts, ATT.Break1, ATT.Break2, ATT.Ends};
}

/// The database answers each figure under the name of its column.
void readFigures() {
    // This one array gives both the names in the select and the targets of the answer, so the two
    // cannot get out of step. A further figure needs only its field added here, provided that the
    // function answers a column of that name.
    const std::array figures{&ATT.Overtime1, &ATT.Overtime2,       &ATT.Overtime3,        &ATT.Overtime4,
                             &ATT.LostTime,  &ATT.Overtime_Actual, &ATT.Overtime_AftRound};
    std::vector<Sql> names;
    for (const DecimalField* figure : figures)
        names.push_back(Sql::name(figure->name()));
    const DUMMYTOTALS day{{"select ? from PY_LostOverTime(?)", Sql::joined(names), dayArguments()}};
    for (std::size_t column = 0; column < figures.size(); ++column)
        *figures[column] = day.get<Decimal>(column);
}

Control figuresGroup() {
    const auto hours = [](const char* prompt, Field& figure) { return display(prompt, figure).beside(label("Hours")); };
    return group("Over / Lost Time", {hours("Losttime:", ATT.LostTime), hours("Overtime Actual:", ATT.Overtime_Actual),
                                      hours("Overtime after rounding:", ATT.Overtime_AftRound),
                                      hours("Overtime 1:", ATT.Overtime1), hours("Overtime 2:", ATT.Overtime2),
                                      hours("Overtime 3:", ATT.Overtime3), hours("Overtime 4:", ATT.Overtime4)});
}

// Entering any part of the day runs through computeFigures(), which asks about leave first and
// then fills the overtime and lost time. A date or an employee also brings in the shift's
// scheduled times through setUpDay(). The last accepted date and employee are kept, so that a
// change the database cannot compute can be taken back.
class AttendanceForm : public Form {
public:
    AttendanceForm() : Form{{.table = ATT, .caption = "Attendance", .title = FormTitle::Caption, .keyEditable = true}} {
        // The handlers keep a reference to their element of clocks_, which stays valid because the
        // array is a member of the form and never grows.
        for (Clock& clock : clocks_)
            entries_.add(entry(clock.prompt, clock.time).beside(display("", clock.date)).onAccept([this, &clock] {
                acceptTime(clock);
            }));
        setContent({generalTab({entries_, figuresGroup()})});
    }

private:
    Controls dayEntries() {
        const Lookup employee = visibleEmployee(Unknown::ClearAndStay);
        const Lookup shift{
            .key = SHF.ShiftID, .picker = SelectPYShift, .description = &SHF.ShiftName, .inAcceptAll = true};
        return {entry("Date:", ATT.DateID)
                    .beside(display("", dayName_))
                    .onSelected([this] { acceptPresetDate(); })
                    .onAccept([this] { acceptDate(); }),
                display("Day Type:", dayType_),
                lookupEntry("Employee ID:", ATT.EmpID, employee).onAccept([this] { acceptEmployee(); }),
                lookupEntry("Shift ID:", ATT.ShiftID, shift).onAccept([this] { setUpDay(); })};
    }

    // lastDate_ is still empty at this point, and that is how acceptPresetDate() knows that
    // today's date has not been checked yet.
    void primeFields() override { ATT.DateID = Date::today(); }

    // A new row has nothing to remember or describe yet. For a stored one the key is kept twice:
    // the opened pair stays as it was for wasMoved(), while the last pair follows each accepted
    // change. If an approved payroll counts the day, all entries are disabled.
    bool opening() override {
        if (inserting())
            return true;
        openedEmployee_ = lastEmployee_ = ATT.EmpID.get();
        openedDate_ = lastDate_ = ATT.DateID.get();
        describeDay();
        entries_.enable(approvedPayrollOf(ATT.EmpID, ATT.DateID) == 0);
        return true;
    }

    /// Today is checked like a date that was typed.
    void acceptPresetDate() {
        if (lastDate_.empty() && !ATT.DateID.empty())
            control(ATT.DateID).postAccepted();
    }

    // Each step runs only if the one before it passed, so the scheduled times do not overwrite the
    // entered ones for a date that is refused. lastDate_ moves on only at the end, which leaves
    // takeBackLastChange() the earlier date to return to.
    void acceptDate() {
        const auto period = currentPeriodDates();
        if (period && keepWithinPeriod(ATT.DateID, *period, lastDate_) && dayIsOpen() && setUpDay())
            lastDate_ = ATT.DateID;
    }

    void acceptEmployee() {
        if (ATT.EmpID.empty())
            return control(ATT.EmpID).focus();
        // The employee's own shift is proposed before the day is tested, because dayIsOpen() asks
        // about the payroll only once employee, date and shift are all filled.
        ATT.ShiftID = EMP.ShiftID.get();
        if (dayIsOpen() && setUpDay())
            lastEmployee_ = ATT.EmpID;
    }

    static bool dayIsOpen() {
        const int approvedIn = dayIsKnown() ? approvedPayrollOf(ATT.EmpID, ATT.DateID) : 0;
        if (approvedIn == 0)
            return true;
        // The date is cleared even when it was the employee that changed, since it is this
        // employee's day that is closed. Another date has to be entered before the row is complete
        // again.
        ATT.DateID.clear();
        return refuseApproved(approvedIn);
    }

    /// Proposes the scheduled times. False when they cannot stand.
    bool setUpDay() {
        if (dayIsKnown()) {
            // The scheduled times replace whatever was entered before. If the shift has no
            // schedule for this type of day, the times stay as they are.
            if (vPYSCH.fetch(ATT.ShiftID, dayType()))
                for (Clock& clock : clocks_)
                    clock.time.set(clock.scheduled);
            // The dates are worked out from the times, so this comes after the times are set.
            describeDay();
        }
        const Figures figures = computeFigures();
        // The proposed times came as a set, so all four go, and the user starts again from the
        // start of work. acceptTime() clears only the one time that was entered.
        if (figures == Figures::OverlapLeave) {
            std::ranges::for_each(clocks_, clear);
            control(ATT.Starts).focus();
        }
        return figures == Figures::Settled;
    }

    void describeDay() {
        dayType_.set(lookUp(DTY.Description, equals(DTY.DayTypeID, dayType())));
        dayName_ = callFunction<std::string>("DAYNAME", ATT.DateID);
        for (Clock& clock : clocks_)
            findDate(clock);
    }

    // A time after the start cannot be placed on a date until the start is known, so it is cleared
    // and the focus goes to the start. The overlap is not asked about in that case.
    void acceptTime(Clock& clock) {
        const bool needsStart = clock.moment != Moment::Start && ATT.Starts.empty();
        if (needsStart || computeFigures() == Figures::OverlapLeave) {
            clear(clock);
            return control(needsStart ? ATT.Starts : clock.time).focus();
        }
        // Accepting the start or the start of the break dates just that time. Accepting the end of
        // work dates the end and then the end of the break. An end of the break that is entered
        // first shows no new date until the end of work is there.
        if (clock.moment != Moment::BreakEnd)
            findDate(clock);
        // The end of the break is placed by the end of work.
        if (clock.moment >= Moment::BreakEnd && !ATT.Ends.empty())
            findDate(breakEnd(), ATT.Ends);
    }

    // The result is not compared with the end of the array, so clocks_ must keep its BreakEnd
    // element.
    Clock& breakEnd() { return *std::ranges::find(clocks_, Moment::BreakEnd, &Clock::moment); }

    // For the start an empty time is passed, as ATT.Starts already carries it. The end of work is
    // passed only to place the end of the break and is otherwise empty.
    static void findDate(Clock& clock, Time ends = {}) {
        clock.date = callFunction<Date>("PY_checkdate", ATT.ShiftID, ATT.DateID, ATT.Starts, ends,
                                        clock.moment == Moment::Start ? Time{} : clock.time.get(), clock.moment);
    }

    static void clear(Clock& clock) {
        clock.time.clear();
        clock.date.clear();
    }

    [[nodiscard]] bool hasAllTimes() const {
        return std::ranges::none_of(clocks_, [](const Clock& clock) { return clock.time.empty(); });
    }

    // An incomplete day counts as settled, so that the user can go on filling it in; isComplete()
    // keeps it from being saved. Leave is asked about before the figures are read, so an
    // overlapping day leaves the figures as they were.
    Figures computeFigures() {
        if (ATT.DateID.empty() || ATT.EmpID.empty() || !hasAllTimes())
            return Figures::Settled;
        int overlaps = 0;
        if (!attempt([&] { overlaps = callFunction<int>("PY_AllowedAttendance", dayArguments()); }))
            return Figures::Failed;
        if (overlaps > 0) {
            message("Overlap with Leave.|Check Leave List!", "Warning", Icon::Stop);
            return Figures::OverlapLeave;
        }
        if (attempt(readFigures))
            return Figures::Settled;
        takeBackLastChange();
        return Figures::Failed;
    }

    // An unchanged date means that the employee is what changed. If the 5th was last accepted and
    // the 6th is entered, the dates differ and the 5th comes back. If the date is still the 5th,
    // the last accepted employee comes back instead.
    void takeBackLastChange() {
        if (ATT.DateID.get() == lastDate_) {
            ATT.EmpID = lastEmployee_;
            control(ATT.EmpID).focus();
        } else {
            ATT.DateID = lastDate_;
            control(ATT.DateID).focus();
        }
    }

    // The tests stop at the first refusal, so the database is asked only about a complete row.
    // Computing comes last, so that the row is saved with figures that match its final times.
    bool check() override {
        return isComplete() && (!inserting() || isNew()) && payrollsAreOpen() && computeFigures() != Figures::Failed;
    }

    [[nodiscard]] bool isComplete() const {
        if (ATT.DateID.empty())
            return refuse(control(ATT.DateID), "Enter Attendance\"s Date", "Error!");
        if (ATT.EmpID.empty())
            return refuse(control(ATT.EmpID), "Choose Employee ID", "Error!");
        return hasAllTimes() || refuse(control(ATT.Starts), "Enter Attendance\"s Time", "Error!");
    }

    // In each equals() the first argument stands for the column and the second for the value in
    // the buffer. A count that fails also answers false, so the row is not saved on an unanswered
    // question.
    [[nodiscard]] bool isNew() const {
        int stored = 0;
        return attempt(
                   [&] { stored = countRows(ATT, equals(ATT.EmpID, ATT.EmpID) && equals(ATT.DateID, ATT.DateID)); }) &&
               (stored == 0 || refuse(control(ATT.Starts), "This Attendance already exists", "Error!"));
    }

    // A new row never counts as moved, because it has no opened day to leave behind.
    [[nodiscard]] bool wasMoved() const {
        return changing() && (ATT.EmpID != openedEmployee_ || ATT.DateID.get() != openedDate_);
    }

    /// A row that is moved concerns two payrolls.
    [[nodiscard]] bool payrollsAreOpen() const {
        int approvedIn = approvedPayrollOf(ATT.EmpID, ATT.DateID);
        if (approvedIn == 0 && wasMoved())
            approvedIn = approvedPayrollOf(openedEmployee_, openedDate_);
        return approvedIn == 0 || refuseApproved(approvedIn);
    }

    // Payrolls are recalculated here only if the setup takes them from attendance. A moved row
    // changes two days, so the day it left is recalculated as well as the one it came to.
    void saved() override {
        if (lookUp(SET.ATTENDANCECALC, {}).as<AttendanceCalc>() != AttendanceCalc::FromAttendance)
            return;
        if (wasMoved())
            callRoutine("PY_ReAttpayroll", openedEmployee_, openedDate_);
        callRoutine("PY_ReAttpayroll", ATT.EmpID, ATT.DateID);
    }

    TextField dayType_{25};
    TextField dayName_{14};
    std::array<Clock, 4> clocks_{{{Moment::Start, "Start:", ATT.Starts, vPYSCH.starts_},
                                  {Moment::BreakStart, "Start Break:", ATT.Break1, vPYSCH.break1_},
                                  {Moment::BreakEnd, "End Break:", ATT.Break2, vPYSCH.Break2_},
                                  {Moment::End, "End:", ATT.Ends, vPYSCH.ends_}}};
    // Declared after dayType_ and dayName_, because dayEntries() binds its displays to them while
    // the members are initialised. The constructor then adds the clock entries.
    Control entries_ = column(dayEntries());

    // The key as it stood when the form opened. It must not follow the user's changes, or the
    // payroll that a moved row came from could no longer be found.
    std::string openedEmployee_;
    Date openedDate_;
    /// As last accepted without a refusal.
    std::string lastEmployee_;
    // Empty in a new row until its first date is accepted.
    Date lastDate_;
};

} // namespace

void FPYAttendance() {
    runWindow<AttendanceForm>({"FPYAttendance", "Error on FPYAttendance - "});
}

} // namespace qarmo

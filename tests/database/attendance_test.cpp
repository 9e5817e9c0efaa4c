/*
 * Compares the database's attendance routines with figures worked out by hand: lost time, overtime
 * and its rounding and bands, and the date and day type a clock time belongs to. The fixture sets
 * up two shifts, two employees who differ in how overtime is counted, and the rounding steps. Most
 * figures come straight from a routine fed with four clock times; the leave case stores an
 * attendance row and reads the tables.
 */
#include "database/routine_test.h"

namespace qarmo {
namespace {

constexpr int dayShift = 1;
constexpr int nightShift = 2;

/// 5 January 2026 is a Monday. NET has net overtime, AFTER counts after hours only.
class WorkedDays : public RoutineTest {
protected:
    WorkedDays() {
        givenDayShift();
        givenNightShift();
        givenEmployee("NET", 5'000'000, "ShiftID = 1");
        givenEmployee("AFTER", 5'000'000, "ShiftID = 1, OvertimeCalc = 2");
        // Minutes beyond the full hours are rounded in steps: up to 15 give 0, up to 45 give 30,
        // up to 60 a whole hour. So 1.25 hours become 1, 2.33 become 2.5 and 1.83 become 2. The
        // 16th is a Friday that the calendar turns into day type 7 and a holiday.
        given(R"(update PY_Setup set RoundLimit1 = 15, RoundTime1 = 0, RoundLimit2 = 45, RoundTime2 = 30,
                                     RoundLimit3 = 60, RoundTime3 = 60;
                 insert into PY_ExceptionCalendar values ('2026-01-16', 'Isra Miraj', 7, 1);
                 insert into PY_LeaveType (LeaveTypeID, Transcode, LeaveTime_) values (1, 1, 1))");
    }

    /// Lost time, actual and rounded overtime, and the four bands.
    static std::string figures(const char* employee, int shift, int day, const char* times) {
        // The four times travel as one string, split by spaces into an array. The arguments follow
        // the order of the question marks in the text, so times comes first. Since concat_ws
        // leaves out nulls, a null figure would shorten the result.
        return textOf({R"(select concat_ws(' ', trim_scale(LostTime), trim_scale(Overtime_Actual),
                                            trim_scale(Overtime_AftRound), trim_scale(Overtime1), trim_scale(Overtime2),
                                            trim_scale(Overtime3), trim_scale(Overtime4))
                          from cast(string_to_array(?, ' ') as time[]) t,
                               PY_LostOverTime(?, ?, ?, t[1], t[2], t[3], t[4]))",
                       times, employee, shift, Date{2026, 1, day}});
    }
};

TEST_F(WorkedDays, ComeOutAsWorkedByHand) {
    struct Case {
        const char* what;
        int shift, day;
        // A case that omits afterHours expects the same figures for both employees.
        const char *times, *net, *afterHours = net;
    };
    for (const Case& day : std::initializer_list<Case>{
             {"as scheduled", dayShift, 5, "08:00 12:00 13:00 17:00", "0 0 0 0 0 0 0"},
             {"a later break", dayShift, 5, "08:00 12:30 13:30 17:00", "0 0 0 0 0 0 0"},
             {"gone before the break", dayShift, 5, "08:00 12:00 13:00 11:00", "5 0 0 0 0 0 0"},
             {"below the minimum", dayShift, 5, "08:00 12:00 13:00 17:29", "0 0 0 0 0 0 0"},
             {"at the minimum", dayShift, 5, "08:00 12:00 13:00 17:30", "0 0.5 0.5 0.5 0 0 0"},
             {"late in, late out", dayShift, 5, "08:30 12:00 13:00 19:20", "0 1.83 2 1 1 0 0",
              "0.5 2.33 2.5 1 1.5 0 0"},
             {"early in", dayShift, 5, "06:45 12:00 13:00 17:00", "0 1.25 1 1 0 0 0", "0 0 0 0 0 0 0"},
             {"no break", dayShift, 5, "09:00 12:00 12:00 17:00", "0 0 0 0 0 0 0", "1 0 0 0 0 0 0"},
             {"to midnight", dayShift, 5, "08:00 12:00 13:00 00:00", "0 7 7 1 6 0 0"},
             {"a night", nightShift, 5, "22:20 02:00 03:00 07:40", "0 1.33 1.5 1 0.5 0 0", "0.33 1.67 1.5 1 0.5 0 0"},
             {"a night begun after midnight", nightShift, 5, "00:30 02:00 03:00 06:00", "2.5 0 0 0 0 0 0"},
             {"an off day", dayShift, 10, "08:00 12:00 13:00 19:30", "0 10.5 10.5 1 7 1 1.5"},
             {"a holiday", dayShift, 16, "09:00 12:00 13:00 14:10", "0 4.17 4 1 3 0 0"},
             {"no shift: the profile's day", 0, 5, "08:00 12:00 13:00 19:00", "0 2 2 2 0 0 0"}}) {
        // For 08:30 to 19:20, NET sets the half hour lost against 2.33 hours after the end and
        // keeps 1.83. AFTER shows both, 0.5 and 2.33.
        EXPECT_EQ(figures("NET", day.shift, day.day, day.times), day.net) << day.what;
        EXPECT_EQ(figures("AFTER", day.shift, day.day, day.times), day.afterHours) << day.what;
    }
}

TEST_F(WorkedDays, AreCappedByTheSchedule) {
    given("update PY_Schedule set Max_OverTime = 3, Max_LostTime = 2");
    // The caps cut 3 lost hours to 2 and the rounded overtime from 4 to 3, which the bands then
    // share. Actual overtime stays at 4.
    EXPECT_EQ(figures("AFTER", dayShift, 5, "11:00 12:00 13:00 21:00"), "2 4 3 1 2 0 0");
}

TEST_F(WorkedDays, HalfADayOfLeaveIsNeitherMadeUpNorChargedTwice) {
    given(R"(update PY_Schedule set CompLostTime = 2;
             insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveTypeID, LeaveDate, LeaveTime, ToLeaveDate,
                                   ToLeaveTime, LeaveDays, LeaveProposed, Approved)
             values ('LV1', 'NET', 313, 1, 1, '2026-01-05', '08:00', '2026-01-05', '12:00', 0.5, 0.5, 1);
             insert into PY_Attendance select (PY_WithFigures(
                 row('NET', '2026-01-05', 1, '13:00', '13:00', '13:00', '19:00', 0, 0, 0, 0, 0, 0, 0))).*;
             call PY_RefreshLeaveBalance('NET', 313))");
    // The two hours after 17:00 stay overtime and do not shorten the 4 lost ones, although NET has
    // net overtime.
    EXPECT_EQ(textOf({"select LostTime, Overtime_AftRound from PY_Attendance"}), "4|2");
    EXPECT_EQ(textOf({"select Leave_Taken, Leave_Correction from PY_EmpBalance"}), "0.5|0");
}

TEST_F(WorkedDays, HalfFilledInputIsNoError) {
    // An end at 06:00 after a start at 22:00 falls on the next day, and on night shift 2 a time of
    // 06:00 on Tuesday belongs to Monday, type 1. A missing date or start gives null. From 22:00
    // to 02:10 is 250 minutes.
    EXPECT_EQ(textOf({R"(select PY_checkdate(0, '2026-01-05', '22:00', null, '06:00', PY_MomentEnd()),
                                PY_checkdate(2, '2026-01-05', null, null, null, PY_MomentStart()),
                                PY_checkdate(2, null, '22:00', null, null, PY_MomentBreakStart()),
                                PY_daytype(0, '2026-01-16'), PY_daytype(1, null), py_checkdaytype(0, '2026-01-06', null),
                                py_checkdaytype(2, '2026-01-06', '06:00'), PY_DateDiffTime('22:00', '02:10'))"}),
              "2026-01-06|||7||2|1|250");
}

} // namespace
} // namespace qarmo

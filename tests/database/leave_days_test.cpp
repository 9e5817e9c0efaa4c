/*
 * Checks how a span of leave turns into days and lost hours, and how leave documents get their
 * numbers, by calling database routines and comparing their results as text. The span test sets up
 * shifts, one employee and four leave types once, then runs a table of spans against them. The
 * numbering test is a sequence instead: its calls move a counter and its settings stay in force,
 * so later expectations depend on the steps before them.
 */
#include "database/routine_test.h"

namespace qarmo {
namespace {

using LeaveDays = RoutineTest;

TEST_F(LeaveDays, AreTheScheduledHoursOfTheSpan) {
    givenDayShift();
    givenNightShift();
    givenEmployee("E1", 5'000'000);
    // A maximum of 0 sets no limit: type 3 loses all 11 hours of its span. Type 4 takes no leave
    // time and caps lost time at 1.5 days, so three days of 8 hours lose 12 hours, not 24.
    given(R"(
        insert into PY_ExceptionCalendar values ('2026-01-16', 'Isra Miraj', null, 1);
        insert into PY_LeaveType (LeaveTypeID, Transcode, LeaveTime_, MaxLeaveTime_, UnitLeaveTime, AfterMaxLeaveTime_,
                                  FixedLeave_, Losttime_, MaxLostTime_, UnitLostTime)
        values (1, 1, 1, 0, 'Hours', 0, 0, 0, 0, 'Hours'), (2, 1, 1, 0.5, 'Days', 2, 0, 0, 0, 'Hours'),
               (3, 1, 1, 2, 'Hours', 3, 0.5, 1, 0, 'Hours'), (4, 1, 0, 0, 'Hours', 0, 0, 1, 1.5, 'Days'))");
    struct Case {
        const char* what;
        int shift, type, fromDay;
        const char* fromTime;
        int toDay;
        const char* toTime;
        const char* proposedLostDays;
    };
    // 08:00 to 14:00 holds five scheduled hours, as 12:00 to 13:00 is the break, and 5 / 8 gives
    // 0.63. Saturday from 03:00 to 06:00 still belongs to Friday's seven-hour night: 3 / 7 gives
    // 0.43. An end of 00:00 closes the day rather than opening it.
    for (const Case& leave :
         std::initializer_list<Case>{{"over a holiday and a weekend", 1, 1, 15, "08:00", 19, "17:00", "2|0|2"},
                                     {"the break is no leave", 1, 1, 5, "10:00", 5, "15:00", "0.5|0|0.5"},
                                     {"to midnight", 1, 1, 5, "13:00", 5, "00:00", "0.5|0|0.5"},
                                     {"one night", 2, 1, 9, "22:00", 10, "06:00", "1|0|1"},
                                     {"the end of Friday's night", 2, 1, 10, "03:00", 10, "06:00", "0.43|0|0.43"},
                                     {"at the maximum", 1, 2, 5, "08:00", 5, "12:00", "0.5|0|0.5"},
                                     {"beyond it, a full day", 1, 2, 5, "08:00", 5, "14:00", "1|0|0.63"},
                                     {"beyond it, the fixed leave", 1, 3, 5, "08:00", 6, "11:00", "1.5|11|1.38"},
                                     {"lost time up to its maximum", 1, 4, 5, "08:00", 7, "17:00", "0|12|3"},
                                     {"no shift: the profile's week", 0, 1, 15, "20:00", 20, "17:00", "2.5|0|2.5"},
                                     {"backwards", 1, 1, 6, "08:00", 5, "17:00", "0|0|0"}})
        EXPECT_EQ(textOf({R"(select string_agg(trim_scale(PY_LostTimeLeave('E1', ?, ?, ?, ?, ?, ?, k))::text, '|')
                             from unnest(array[PY_LeaveFigureProposedDays(), PY_LeaveFigureLostHours(),
                                               PY_LeaveFigureLeaveDays()]) k)",
                          leave.shift, leave.type, Date{2026, 1, leave.fromDay}, leave.fromTime,
                          Date{2026, 1, leave.toDay}, leave.toTime}),
                  leave.proposedLostDays)
            << leave.what;
}

TEST_F(LeaveDays, DocumentsAreNumberedBySetAndSkipNumbersInUse) {
    const auto next = [] { return callFunction<std::string>("PY_GetDocNoLeave", "HQ", january2026); };
    given("insert into PY_Leave (DocNo) values ('LV000002'), ('LV000004')");
    EXPECT_EQ(next(), "LV000001");
    // LV000001 was handed out above without being stored, yet it is not handed out again; 2 and 4
    // are in use.
    EXPECT_EQ(textOf({"select PY_NewLeaveNumbers(313, 3)"}), "{LV000003,LV000005,LV000006}");

    givenSetting("PY_LvNoPrefix", "LEAVE");
    givenSetting("PY_LvCL", "7");
    // The middle part is the period number 0313, then month and year 0126, then the year 2026.
    for (const auto& [numbering, first] :
         {std::pair{"2", "LEAVE0313000001"}, {"3", "LEAVE0126000001"}, {"4", "LEAVE2026000001"}}) {
        givenSetting("PY_LvNumbering", numbering);
        EXPECT_EQ(next(), first);
    }
    // The running part has six digits, so 1000000 no longer fits.
    given("update PY_LvNumbering set NextNo = 1000000");
    EXPECT_THAT(refusalOf("select PY_GetDocNoLeave('HQ', 313)"), HasSubstr("used up"));
    // The counter is still exhausted here, so this message also shows that the prefix is checked
    // first.
    givenSetting("PY_LvNoPrefix", "");
    EXPECT_THAT(refusalOf("select PY_GetDocNoLeave('HQ', 313)"), HasSubstr("Missing Leave Doc No Prefix"));
}

} // namespace
} // namespace qarmo

/*
 * Checks how shifts and their day schedules are created, copied and assigned, by driving the shift
 * windows and then reading either the grid or the tables. The fixture supplies a day shift with ID
 * 1 and seven schedule rows, so a shift inserted later gets ID 2. A schedule row hangs on its
 * shift, which is why the shift is saved before a day is added.
 */
#include "attendance/attendance.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

class Shifts : public WindowTest {
protected:
    Shifts() { givenDayShift(); }

    // Fills the four entries in the order start, break start, break end, end. The iterator moves
    // on without a bounds check, so times must hold at least four strings.
    static void typeTimes(Clerk& clerk, const Lines& times) {
        auto time = times.begin();
        for (const char* entry : {"Start:", "Start Break:", "End Break:", "End:"})
            clerk.type(entry, *time++);
    }
};

TEST_F(Shifts, ANewShiftGetsItsSchedule) {
    Clerk clerk{TPYShift};
    EXPECT_EQ(clerk.rows("Normal Time").size(), 7U);
    clerk.press("Insert");
    clerk.type("Shift Name:", "Evening");
    clerk.choose("Off Day 1:", "Sunday");
    clerk.press("OK");
    EXPECT_EQ(clerk.currentRow(), "2|Evening|7|0|0");
    EXPECT_EQ(clerk.rows("Normal Time"), Lines{});

    clerk.press("Add Day");
    clerk.choose("Day Type:", "Sunday");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Start:");
    typeTimes(clerk, {"16:00", "20:00", "20:45", "00:00"});
    // Sunday is this shift's off day, so the same hours count as no normal time there.
    EXPECT_EQ(clerk.text("Normal Time:"), "0.00");
    clerk.choose("Day Type:", "Monday");
    clerk.type("End:", "12:00AM");
    // The end at midnight closes the day: 16:00 to 20:00 is 4 hours and 20:45 to 24:00 is 3.25.
    EXPECT_EQ(clerk.text("Normal Time:"), "7.25");
    clerk.type("Index 4:", "4");
    clerk.choose("SCH:CompOverTime", "Addition to Leave Balance (Fixed day)");
    clerk.type("Fixed Leave:", "0.5");
    EXPECT_FALSE(clerk.sees("Fixed Leave :"));
    clerk.press("OK");
    EXPECT_THAT(clerk.currentRow("Normal Time"), StartsWith("1|Monday|16:00:00|20:00:00|20:45:00|00:00:00|7.25|"));
    EXPECT_EQ(textOf({"select Max_OverTime, FixedDayOver, Index4 from PY_Schedule where ShiftID = 2"}), "24|0.5|4");

    clerk.press("Edit Day");
    EXPECT_FALSE(clerk.canUse("Day Type:"));
    EXPECT_FALSE(clerk.canUse("Normal Time:"));
}

TEST_F(Shifts, ACopyIsWholeOrNothing) {
    // Makes the copy to 13 fail in the schedule table; the final list shows that no shift 13 was
    // left behind.
    given("alter table PY_Schedule add check (ShiftID <> 13)");
    Clerk clerk{TPYShift};
    clerk.press("Copy Shift");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Please Enter New Description");
    clerk.type("New Description:", "Day B");
    for (const auto& [id, refusal] : {std::pair{"1", "Shift ID 1 already exists|Choose another"}, {"13", "check"}}) {
        clerk.type("To New ID:", id);
        clerk.press("OK");
        EXPECT_THAT(clerk.answer(), HasSubstr(refusal));
    }
    clerk.type("To New ID:", "12");
    clerk.press("OK");
    EXPECT_EQ(clerk.rows(), (Lines{"1|Day|6|7|0", "12|Day B|6|7|0"}));
    const Lines schedule = clerk.rows("Normal Time");
    clerk.selectRow("Day B");
    EXPECT_EQ(clerk.rows("Normal Time"), schedule);
}

TEST_F(Shifts, AWorkTypeMovesToAKnownShift) {
    givenCompany();
    givenNightShift();
    given("insert into PY_Shift values (3, 'Late'); insert into PY_WorkType values ('PLANT', 'Plant')");
    givenEmployee("A", 1);
    givenEmployee("B", 1, "ShiftID = 1");
    givenEmployee("C", 1, "ShiftID = 2");
    givenEmployee("D", 1, "ShiftID = 1, WorkTypeID = 'PLANT'");
    Clerk clerk{TPYProcessChangeShift};
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Work Type ID:");
    clerk.type("Work Type ID:", "STAFF");
    clerk.type("To", "1");
    clerk.type("New Shift ID:", "9");
    clerk.key(Keystroke::Escape);
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Shift ID 9 does not exist");
    clerk.type("New Shift ID:", "3");
    clerk.press("OK");
    // A and B move. C stays on shift 2, and D keeps shift 1 because its work type is PLANT.
    EXPECT_EQ(textOf({"select ShiftID from PY_Employee order by EmpID"}), "3\n3\n2\n1");
}

} // namespace
} // namespace qarmo

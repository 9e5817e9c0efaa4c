/*
 * Drives two exception calendar windows through a simulated clerk and compares the visible rows.
 * The fixture empties the table and adds three days before each test, so the expected rows rest on
 * those days and on what the clerk enters. One window toggles the holiday flag by right click; the
 * other edits cells in place and looks up the day type.
 */
#include "attendance/attendance.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

class ExceptionCalendar : public WindowTest {
protected:
    ExceptionCalendar() {
        given(R"(delete from PY_ExceptionCalendar;
                 insert into PY_ExceptionCalendar values ('2026-01-01', 'New Year', 7, 1), ('2026-01-02', 'bridge', 6, 0),
                                                         ('2026-02-16', 'Bridge', 6, 0))");
    }
};

TEST_F(ExceptionCalendar, ARightClickTogglesTheHolidayForThoseWhoMayChangeIt) {
    Clerk clerk{TPYExceptionCalendar1};
    clerk.rightClick("New Year", "Holiday");
    clerk.rightClick("bridge", "Holiday");
    clerk.rightClick("Bridge", "Date");
    clerk.press("Insert");
    clerk.type("Date ID:", "17-08-2026");
    clerk.press("OK");
    // New Year went from 1 to blank and bridge from 0 to 1. The click on Bridge landed in the Date
    // column, so its flag stays blank.
    const Lines expected{"|01-01-2026|New Year|Sunday", "1|02-01-2026|bridge|Saturday", "|16-02-2026|Bridge|Saturday",
                         "1|17-08-2026||"};
    EXPECT_EQ(clerk.rows(), expected);

    signInAs("ani");
    grant("TPYExceptionCalendar1");
    clerk.activate();
    clerk.rightClick("New Year", "Holiday");
    EXPECT_EQ(clerk.rows(), expected);
}

TEST_F(ExceptionCalendar, AnUnknownDayTypeInACellOpensThePicker) {
    Clerk clerk{TPYExceptionCalendar};
    clerk.key(Keystroke::Insert);
    for (const char* cell : {"1", "17-08-2026", "Independence", "9"})
        clerk.typeCell(cell);
    clerk.press("Insert");
    // The form proposes 8, not the 9 typed in the cell, and Select then carries 8 and its
    // description back into the row.
    EXPECT_EQ(clerk.text("Day Type ID:"), "8");
    clerk.type("Description:", "Holiday");
    clerk.press("OK");
    clerk.press("Select");
    EXPECT_EQ(clerk.currentRow(), "1|17-08-2026|Independence|8|Holiday");

    clerk.doubleClick("bridge", "Day Type ID");
    clerk.typeOnly("", "3");
    clerk.key(Keystroke::Lookup);
    EXPECT_EQ(clerk.currentRow(), "3|Wednesday");
    clerk.press("Exit");
    clerk.key(Keystroke::Enter);
    EXPECT_EQ(clerk.currentRow(), "|02-01-2026|bridge|3|Wednesday");
    clerk.press("Exit");
    EXPECT_EQ(clerk.response(), Response::Completed);
}

TEST_F(ExceptionCalendar, TheSearchFollowsTheClickedHeading) {
    Clerk clerk{TPYExceptionCalendar};
    clerk.type("Search:", "new");
    // Until a heading is clicked, a text that occurs in one description narrows nothing.
    EXPECT_EQ(clerk.rows().size(), 3U);
    clerk.clickHeader("Description");
    clerk.clickHeader("Description");
    clerk.type("Search:", "bri");
    EXPECT_EQ(clerk.rows(), (Lines{"|02-01-2026|bridge|6|Saturday", "|16-02-2026|Bridge|6|Saturday"}));
    clerk.clickHeader("Day Type Description");
    clerk.type("Search:", "Sun");
    EXPECT_EQ(clerk.rows().size(), 3U);
}

} // namespace
} // namespace qarmo

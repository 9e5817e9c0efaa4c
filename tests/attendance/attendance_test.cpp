/*
 * Drives the attendance window and the attendance summary as a clerk would, and checks what they
 * write to attendance, leave and payroll. The fixture sets up a day-shift employee, a night-shift
 * employee and one of another security level; the tests add days, leave and payrolls as they need
 * them. Saving, moving or deleting a day must carry through to the pay, while an approved payroll,
 * a day outside the period or an employee who is not visible must stop the entry. The summary goes
 * the other way: it lists workdays without attendance and turns the marked ones into leave
 * documents.
 */
#include "attendance/attendance.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

/// January 2026, with the payroll added up from attendance. The 5th is a Monday.
class Attendance : public WindowTest {
protected:
    Attendance() {
        givenCompany();
        givenDayShift();
        givenNightShift();
        givenComponent("A", 1, "ValueFormula = 2, Taxable = 1");
        givenEmployee("E1", 6'000'000, "ShiftID = 1, OvertimeRate = 40000");
        givenEmployee("E2", 6'000'000, "ShiftID = 2");
        // The two leave types differ in Transcode and LeaveTime_; the summary accepts type 1 for a
        // marked day but not type 2.
        given(R"(update PY_Setup set AttendanceCalc = 1;
                 insert into PY_SecurityLvl (ID) values (2);
                 insert into PY_LeaveType (LeaveTypeID, Description, Transcode, LeaveTime_)
                 values (1, 'Annual', 1, 1), (2, 'Accrual', 2, 0))");
        // Security level 2 keeps this employee out of the lists and entry fields of the user whom
        // these tests run as.
        givenEmployee("SECRET", 9'000'000, "ShiftID = 1, SecurityLvlID = 2");
        Glo.CurrentPeriod = january2026;
    }

    static void givenDay(const char* employee, const char* day) {
        // The values go in by position, so they must follow the column order of the table.
        execute({"insert into PY_Attendance values (?, ?, 1, '08:00', '12:00', '13:00', '17:00')", employee, day});
    }

    static void givenMorningOff(const char* day) {
        // The number is fixed, so a test can call this once, and leave created afterwards counts
        // on from LV000002. No PeriodID is set, which keeps this row out of queries for period
        // 313.
        execute({R"(insert into PY_Leave (DocNo, EmpID, Transcode, LeaveTypeID, LeaveDate, LeaveTime, ToLeaveDate,
                                          ToLeaveTime) values ('LV000001', 'E1', 1, 1, ?, '08:00', ?, '12:00'))",
                 day, day});
    }

    static void beginDay(Clerk& clerk, const char* day, const char* employee) {
        clerk.press("Insert");
        // Whether the message comes depends on the date on which the test runs, so it is answered
        // only if it is there.
        if (clerk.hasMessage())
            clerk.answer(); // today lies outside the period
        clerk.type("Date:", day);
        clerk.type("Employee ID:", employee);
    }

    static void openSummary(Clerk& clerk, const char* employee) {
        clerk.type("Employee ID:", employee);
        // Monday to Sunday: the range takes in a weekend, which the summary is expected to leave
        // out.
        clerk.type("From Date:", "05-01-2026");
        clerk.type("To Date:", "11-01-2026");
        clerk.press("OK");
    }

    static void markLine(Clerk& clerk, const char* day, const char* leaveType) {
        // The double click starts editing in the row of that day; the two entries then go to the
        // mark and to the leave type beside it.
        clerk.doubleClick(day);
        clerk.typeCell("1");
        clerk.typeCell(leaveType);
    }
};

TEST_F(Attendance, OvertimeAndItsTaxFollowTheDayAsItIsSavedMovedAndDeleted) {
    createPayroll(1);
    const auto pay = [](const char* employee) { return payrollOf(employee, 1, "Days_Present, OvertimeAmt, TaxAmt"); };
    Clerk clerk{TPYAttendance};
    beginDay(clerk, "05-01-2026", "E1");
    EXPECT_EQ(clerk.text("Day Type:"), "Monday");
    // The day shift ends at 17:00, so this makes three hours of overtime: one at the first rate
    // and two at the second.
    clerk.type("End:", "20:00");
    EXPECT_EQ(clerk.text("Overtime 2:"), "2.00");
    clerk.press("OK");
    // (1.5 + 2 x 2) x 40,000; the tax is 5 % of (6,220,000 x 95 % x 12 - 54,000,000), by 12.
    EXPECT_EQ(pay("E1"), "1|220000|70450");

    clerk.press("Change");
    // Moving the day to E2 replaces the typed 20:00 with the times of the night shift, whose end
    // falls on the next date.
    clerk.type("Employee ID:", "E2");
    EXPECT_EQ(clerk.text("End:"), "06:00AM");
    EXPECT_EQ(clerk.besideText("End:"), "06-01-2026");
    clerk.press("OK");
    // Both employees are recalculated: E1 loses the day and its overtime, and the tax falls back
    // to 5 % of (6,000,000 x 95 % x 12 - 54,000,000), by 12, which is 60,000.
    EXPECT_EQ(pay("E1"), "0|0|60000");
    EXPECT_EQ(pay("E2"), "1|0|60000");

    clerk.press("Delete");
    clerk.answer("Yes");
    EXPECT_EQ(pay("E2"), "0|0|60000");
}

TEST_F(Attendance, AnApprovedPayrollLocksItsDays) {
    givenDay("E1", "2026-01-05");
    createPayroll(1);
    const std::string refusal = "Payroll of this attendance have been approved (PmtID:1)";
    Clerk clerk{TPYAttendance};
    clerk.press("Change");
    clerk.type("End:", "20:00");
    // The approval comes while the form is open with an unsaved change, so OK has to check the
    // payroll again rather than rely on what held when the form opened.
    approvePayroll(1);
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), refusal);
    // Moving the day to another employee is refused too, since it would take the day out of E1's
    // approved payroll.
    clerk.type("Employee ID:", "E2");
    EXPECT_EQ(clerk.answer(), refusal);
    EXPECT_EQ(clerk.text("Date:"), "");
    clerk.press("Cancel");
    clerk.answer("Yes");

    clerk.press("Delete");
    EXPECT_THAT(clerk.answer(), HasSubstr("approved (pmtid : 1)"));
    // The row still ends at 17:00: neither the refused save nor the refused deletion has touched
    // it.
    EXPECT_EQ(clerk.rows(), Lines{"05-01-2026|E1|Employee E1|08:00:00|12:00:00|13:00:00|17:00:00"});
    clerk.press("Change");
    EXPECT_FALSE(clerk.canUse("End:"));
}

TEST_F(Attendance, OnlyThePeriodsDaysOfVisibleEmployeesAreListedAndEntered) {
    // Two days just outside the period and two on its edges: only the 1st and the 31st may be
    // listed.
    for (const char* day : {"2025-12-31", "2026-01-01", "2026-01-31", "2026-02-01"})
        givenDay("E1", day);
    givenDay("SECRET", "2026-01-05");
    Clerk clerk{TPYAttendance};
    EXPECT_EQ(clerk.rows().size(), 2U);

    beginDay(clerk, "31-01-2026", "SECRET");
    EXPECT_EQ(clerk.text("Employee ID:"), "");
    // A date outside the period is refused and the field returns to the 31st, on which E1 already
    // has a day; the OK below therefore meets a duplicate.
    clerk.type("Date:", "01-02-2026");
    EXPECT_EQ(clerk.answer(), "Transaction Date must be between 01-01-2026 and 31-01-2026 for this period");
    EXPECT_EQ(clerk.text("Date:"), "31-01-2026");
    clerk.type("Employee ID:", "E1");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "This Attendance already exists");
}

TEST_F(Attendance, TimesThatOverlapLeaveAreCleared) {
    givenMorningOff("2026-01-05");
    Clerk clerk{TPYAttendance};
    // The shift's own times, 08:00 to 17:00, run into the leave from 08:00 to 12:00, so the
    // message comes before any time is typed.
    beginDay(clerk, "05-01-2026", "E1");
    EXPECT_EQ(clerk.answer(), "Overlap with Leave.|Check Leave List!");
    clerk.type("End:", "17:00");
    EXPECT_EQ(clerk.focus(), "Start:");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Enter Attendance\"s Time");

    // Start and both ends of the break at 13:00 give an afternoon without a break. Four hours of
    // the morning and the half hour after 16:30 are lost, which makes 4.50.
    for (const char* entry : {"Start:", "Start Break:", "End Break:"})
        clerk.type(entry, "13:00");
    clerk.type("End:", "16:30");
    EXPECT_EQ(clerk.text("Losttime:"), "4.50");
}

TEST_F(Attendance, TheSummaryTurnsMarkedDaysIntoLeave) {
    givenDay("E1", "2026-01-05");
    givenMorningOff("2026-01-06");
    Clerk clerk{TPYSummAttendance};
    openSummary(clerk, "E1");
    // The 5th is missing because it has attendance, the 10th and 11th because they are a weekend.
    // The 6th is listed with its leave, after the days that have none.
    EXPECT_EQ(clerk.rows(),
              (Lines{"2|||07-01-2026|08:00:00|17:00:00|0|", "3|||08-01-2026|08:00:00|17:00:00|0|",
                     "4|||09-01-2026|08:00:00|17:00:00|0|", "1|1||06-01-2026|08:00:00|12:00:00|1|Annual"}));
    markLine(clerk, "06-01-2026", "1");
    markLine(clerk, "07-01-2026", "1");
    markLine(clerk, "09-01-2026", "2");
    clerk.press("Process");
    EXPECT_THAT(clerk.answer(), HasSubstr("09-01-2026 needs a leave type"));

    // No leave type 7 exists, so the type is picked from the list instead: Exit leaves it, Enter
    // brings it back and Annual is chosen.
    markLine(clerk, "09-01-2026", "7");
    clerk.press("Exit");
    clerk.key(Keystroke::Enter);
    clerk.doubleClick("Annual");
    clerk.press("Process");
    EXPECT_TRUE(clerk.finished());
    // Only the 7th and the 9th yield new documents, each with approver rows; the 6th was marked as
    // well but already had leave.
    EXPECT_EQ(textOf({R"(select DocNo, LeaveDate, LeaveProposed, CreatedBy,
                                exists (select from PY_LeaveApproval where DocNo = doc.DocNo)
                         from PY_Leave doc where PeriodID = 313 order by 1)"}),
              "LV000002|2026-01-07|1|boss|t\nLV000003|2026-01-09|1|boss|t");
    EXPECT_EQ(textOf({"select SessionID, LineNo, EmpID from PY_SummAtt"}), "1|0|-");
}

TEST_F(Attendance, TheSummaryKeepsToVisibleEmployeesAndOpenPayrolls) {
    createPayroll(1);
    Clerk clerk{TPYSummAttendance};
    // An unknown employee and a hidden one must look the same to the user: both lead to the
    // selection window, and leaving it keeps the field empty.
    for (const char* unknown : {"NOBODY", "SECRET"}) {
        clerk.type("Employee ID:", unknown);
        EXPECT_EQ(clerk.title(), "Select Employee") << unknown;
        clerk.press("Exit");
        clerk.type("From Date:", "05-01-2026");
        clerk.type("To Date:", "11-01-2026");
        clerk.press("OK");
        EXPECT_EQ(clerk.text("Employee ID:"), "") << unknown;
    }
    clerk.type("To Date:", "01-02-2026");
    EXPECT_EQ(clerk.text("To Date:"), "");

    openSummary(clerk, "E2");
    markLine(clerk, "09-01-2026", "1");
    // The payroll is approved after the line was marked, so Process itself must refuse.
    approvePayroll(1);
    clerk.press("Process");
    EXPECT_THAT(clerk.answer(), HasSubstr("has been approved"));
    // Once the approval is withdrawn, the same mark is processed without being entered again. The
    // leave follows the night shift past midnight and still counts as one day.
    given("update PY_PayrollApproval set Approved = 0");
    clerk.press("Process");
    EXPECT_EQ(textOf({"select LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime, LeaveDays from PY_Leave"}),
              "2026-01-09|22:00:00|2026-01-10|06:00:00|1");
}

} // namespace
} // namespace qarmo

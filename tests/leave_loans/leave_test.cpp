/*
 * Drives the leave windows as a clerk would and compares what they say with the rows they store.
 * The tests start from the company and two employees of the base fixture, then type into a Clerk's
 * window and read its messages, entries or tables. A document counts in PY_EmpBalance only once
 * approvals have come in, so the balance tests approve before they look, and a transfer then
 * carries the result into the next period. The global period and login decide what a window works
 * on, so they are set before the step that depends on them.
 */
#include "leave_loans_test.h"

namespace qarmo {
namespace {

// Helpers that the tests below share. They are static and keep nothing between calls: all state is
// in the database, in Glo and in the Clerk passed in.
class Leave : public LeaveLoansTest {
protected:
    // Leaves the form open, as the type decides what comes next: the caller types a span for
    // Annual, but a date and a number of days for Service.
    static void beginLeave(Clerk& clerk, const char* type) {
        clerk.press("Insert");
        clerk.type("Employee ID:", "E1");
        clerk.choose("Leave Type:", type);
    }

    /// Days of January. The end time comes last, so that no half-typed span is checked.
    static void typeSpan(Clerk& clerk, const std::string& fromDay, const char* fromTime, const std::string& toDay,
                         const char* toTime) {
        // An end time left from an earlier span would be checked against the new start. After 05
        // 08:00 to 06 08:00, typing 09:00 on the 6th as the start would run backwards and bring up
        // a message that the test does not expect.
        clerk.type("LEA:ToLeaveTime", "");
        clerk.type("LEA:LeaveDate", fromDay + "-01-2026");
        clerk.type("LEA:LeaveTime", fromTime);
        clerk.type("LEA:ToLeaveDate", toDay + "-01-2026");
        clerk.type("LEA:ToLeaveTime", toTime);
    }

    // Runs one of the booking windows from start to end and returns its report. Each call opens a
    // window of its own, so a second call shows whether the booking recognises what the first one
    // stored.
    static std::string runBooking(void (*process)(), const char* type, const char* day = "01-01-2026") {
        Clerk clerk{process};
        clerk.type("Leave Date:", day);
        clerk.press("OK"); // leads to the time
        clerk.type(clerk.focus(), "08:00");
        clerk.choose("Leave Type:", type);
        clerk.press("OK");
        return clerk.answer();
    }

    /// Wati's, period by period.
    static std::string leaveBalance() {
        // One line for each period, as period, begin, accrued and taken; what remains is begin +
        // accrued - taken. The text is empty while E1 has no balance row.
        return textOf({"select PeriodID, Leave_Begin, Leave_Accrued, Leave_Taken from PY_EmpBalance "
                       "where EmpID = 'E1' order by PeriodID"});
    }

    // Sorted by number, so documents that a test names A or B come before those that a window
    // numbers LV000001 and up.
    static std::string documents() {
        return textOf({"select EmpID, Transcode, LeaveDays from PY_Leave order by DocNo"});
    }
};

// Follows E1 through January: 1 day accrued and 4 for service make 5, 2.5 are taken, and February
// opens with 2.5. Once the leave is unapproved, a recalculating transfer opens February with 5
// instead.
TEST_F(Leave, TheBalanceFollowsTheApprovedDocumentsAndIsTransferred) {
    EXPECT_EQ(runBooking(PPYMonthlyLeaveAccrual, "Monthly"), "Process 2 Transaction Leave(s)");
    // The date differs but the month is the same, so nobody is given a second accrual.
    EXPECT_EQ(runBooking(PPYMonthlyLeaveAccrual, "Monthly", "20-01-2026"), "Process 0 Transaction Leave(s)");
    // The two accruals are stored but not approved, so no balance row exists yet.
    EXPECT_EQ(leaveBalance(), "");
    approveAllLeave();

    // BUDI approves last, and decideInForm presses the button in the row of whoever is signed in.
    // The Unapprove further down therefore withdraws his approval.
    signInAsApprover("BUDI");
    Clerk clerk{TPYLeave};
    beginLeave(clerk, "Service");
    clerk.type("Leave Date:", "02-01-2026");
    clerk.type("LEA:LeaveTime", "08:00");
    clerk.type("Leave Accrued:", "4");
    EXPECT_EQ(clerk.text("Leave Remain:"), "5.00");
    clerk.press("OK");
    approveAllLeave();

    // From Friday to Tuesday noon.
    beginLeave(clerk, "Annual");
    // Friday and Monday count whole, the weekend not at all and Tuesday until noon as a half: 2.5
    // days, which leaves 5 - 2.5 = 2.5.
    typeSpan(clerk, "09", "08:00", "13", "12:00");
    EXPECT_THAT(clerk.besideText("To Leave Date:"), HasSubstr("Tuesday"));
    EXPECT_EQ(clerk.text("Leave Proposed:") + " " + clerk.text("Leave Remain:"), "2.50 2.50");
    clerk.press("OK");
    EXPECT_EQ(clerk.currentRow(), "|LV000004|Wati|09-01-2026|13-01-2026|313|Annual|2.50|");
    // The form already shows 2.50 remaining, but the stored balance does not move before the
    // approval.
    EXPECT_EQ(leaveBalance(), "313|0|5|0");
    approveAllLeave();
    transferBalances();
    EXPECT_EQ(leaveBalance(), "313|0|5|2.5\n314|2.5|0|0");

    decideInForm(clerk, "Unapprove");
    EXPECT_EQ(clerk.text("Leave Balance:"), "5.00");
    // February's row was written from the old figures by the first transfer, so this one is run
    // with the recalculation ticked.
    transferBalances(true);
    EXPECT_EQ(leaveBalance(), "313|0|5|0\n314|5|0|0");
}

// Books 3 days of each type in turn. Opening adds to the begin, Monthly and Service to the
// accrued, and Lapse to the taken: 3 + 6 - 3 leaves the 6.00 that the form showed last.
TEST_F(Leave, EachTypeMovesTheBalanceAsTheFormShows) {
    given("update KVPeriod set StartingPeriod = 1 where PeriodID = 313"); // the books were opened in January
    const struct {
        const char *type, *days, *remain;
    } documents[]{
        {"Opening", "Leave Begin:", "3.00"},
        {"Monthly", "Leave Accrued:", "6.00"},
        {"Service", "Leave Accrued:", "9.00"},
        {"Lapse", "Leave Taken:", "6.00"},
    };
    // Holds what the previous document left, which the next form must show as its balance before
    // anything is typed.
    std::string balance = "0.00";
    Clerk clerk{TPYLeave};
    for (const auto& [type, days, remain] : documents) {
        beginLeave(clerk, type);
        EXPECT_EQ(clerk.text("Leave Balance:"), balance) << type;
        clerk.type("Leave Date:", "02-01-2026");
        clerk.type("LEA:LeaveTime", "08:00");
        clerk.type(days, "3");
        EXPECT_EQ(clerk.text("Leave Remain:"), remain) << type;
        clerk.press("OK");
        approveAllLeave();
        balance = remain;
    }
    EXPECT_EQ(leaveBalance(), "313|3|6|3");
}

// Only the setting 1 carries December's 3 days into January; with 0 or 2 the year opens without
// them. The loan of 500 is carried over whatever the setting.
TEST_F(Leave, DecembersLeaveIsTransferredOnlyIfTheSettingsSaySo) {
    given("insert into PY_EmpBalance (EmpID, PeriodID, Leave_Accrued, Loan_Add) values ('E1', 324, 3, 500);"
          "insert into KVPeriod (PeriodID, StartDate, EndDate) values (325, '2027-01-01', '2027-01-31') "
          "on conflict do nothing");
    // 313 + 11 = 324, December 2026, whose successor 325 is January 2027.
    Glo.CurrentPeriod = january2026 + 11;
    // The setting 1 comes first, so that the later transfers must also replace the 3 already
    // stored with 0.
    for (const auto& [setting, opening] : {std::pair{"1", "3|500"}, {"0", "0|500"}, {"2", "0|500"}}) {
        givenSetting("PY_LeaveAmt", setting);
        transferBalances();
        EXPECT_EQ(textOf({"select Leave_Begin, Loan_Begin from PY_EmpBalance where PeriodID = 325"}), opening);
    }
    // The last period has no successor to transfer to: the window says so and stays open.
    Glo.CurrentPeriod = selectValue<int>({"select max(PeriodID) from KVPeriod"});
    Clerk clerk{PPYTransferLeaveBalance};
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), StartsWith("Error on PPYTransferLeaveBalance - There is no accounting period after"));
    EXPECT_FALSE(clerk.finished());
}

// Each span is typed into the same open form. The accrual dated the 5th at 10:00 lies within the
// accepted spans of that day: such a booking takes up no time and overlaps nothing.
TEST_F(Leave, ASpanMustRunForwardsAndOverlapNothing) {
    givenLeave("OTHER", "E1", "2026-01-06");
    given(
        "insert into PY_Attendance (EmpID, DateID, ShiftID, Starts, Ends) values ('E1', '2026-01-08', 1, '8:00', '17:00');"
        "insert into PY_Leave (DocNo, EmpID, Transcode, LeaveDate, LeaveTime) "
        "values ('ACCRUAL', 'E1', 2, '2026-01-05', '10:00')");
    // 12:00AM as an end is the midnight that closes the day, so 08:00 to 12:00AM runs forwards and
    // counts as 1 day. A span that ends on the 6th at 08:00 just touches the leave that begins
    // then, which is no overlap.
    const struct {
        const char *fromDay, *fromTime, *toDay, *toTime, *outcome;
    } spans[]{
        {"05", "17:00", "05", "08:00", R"(Check Leave Date!|"From Leave Date" must before "To Leave Date")"},
        {"05", "08:00", "05", "12:00AM", "1.00"},
        {"05", "08:00", "06", "08:00", "1.00"},
        {"06", "09:00", "06", "10:00", "Overlap with another Leave!"},
        {"06", "16:00", "06", "12:00AM", "Overlap with another Leave!"},
        {"07", "08:00", "08", "09:00", "Overlap with Attendance!"},
    };
    Clerk clerk{TPYLeave};
    beginLeave(clerk, "Annual");
    for (const auto& span : spans) {
        typeSpan(clerk, span.fromDay, span.fromTime, span.toDay, span.toTime);
        // A refused span brings up a message, an accepted one only fills in its days.
        EXPECT_EQ(clerk.hasMessage() ? clerk.answer() : clerk.text("Leave Proposed:"), span.outcome);
    }
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Enter Leave`s Time");

    // What came in between stops the save too.
    typeSpan(clerk, "12", "08:00", "12", "17:00");
    // Stored after the span was typed and accepted, so only a check at the save itself can find
    // it.
    givenLeave("LATER", "E1", "2026-01-12");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Overlap with another Leave!");
    // OTHER, ACCRUAL and LATER: the clerk's own document was not stored.
    EXPECT_EQ(textOf({"select count(*) from PY_Leave"}), "3");
}

// The limit is the length of the span, 2.5 hours from 08:00 to 10:30, and not what was stored
// before: 1 may later become 2.
TEST_F(Leave, LostTimeCanBeLoweredButNotRaised) {
    Clerk clerk{TPYLeave};
    beginLeave(clerk, "Unpaid");
    typeSpan(clerk, "05", "08:00", "05", "10:30");
    clerk.type("Lost Time Leave:", "3");
    EXPECT_EQ(clerk.answer(), "LostTime has been exceed 2.5 hours");
    clerk.type("Lost Time Leave:", "1");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select LostTimeHours from PY_Leave"}), "1");
    clerk.press("Change");
    clerk.type("Lost Time Leave:", "2");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select LostTimeHours, CreatedBy, ChangedBy from PY_Leave"}), "2|ANI|ANI");
    clerk.press("Change");
    clerk.type("LEA:ToLeaveTime", "12:00");
    // A new end time sets the lost hours to the whole span again, 08:00 to 12:00, and drops the 2
    // entered before.
    EXPECT_EQ(clerk.text("Lost Time Leave:"), "4.00");
}

// Leaving the list of shifts without a choice leaves 99 in doubt, so OK brings the list up again.
// Select then completes the save without another OK, as ChangedBy shows.
TEST_F(Leave, OkAsksAgainForAShiftThatDoesNotExist) {
    givenLeave("A", "E1", "2026-01-05");
    Clerk clerk{TPYLeave};
    clerk.press("Change");
    clerk.type("Shift ID:", "99");
    clerk.press("Exit");
    clerk.press("OK");
    clerk.press("Select");
    EXPECT_EQ(textOf({"select ShiftID, LeaveDays, ChangedBy from PY_Leave"}), "1|1|ANI");
}

TEST_F(Leave, ApproveChecksTheEditsAndThenLocksThem) {
    givenLeave("A", "E1", "2026-01-05");
    Clerk clerk{TPYLeave};
    clerk.press("Change");
    clerk.type("LEA:ToLeaveTime", "07:00");
    clerk.answer();
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Enter Leave`s Time");
    clerk.type("LEA:ToLeaveTime", "12:00");
    clerk.press("Approve");
    for (const char* entry : {"Shift ID:", "LEA:LeaveDate", "LEA:ToLeaveTime", "Lost Time Leave:"})
        EXPECT_FALSE(clerk.canUse(entry)) << entry;

    // Changes what a day is measured by after the approval. The half day must stay 0.5, so OK does
    // not work out an approved document anew.
    given("update PY_Schedule set NormalTime = 4");
    clerk.press("OK");
    EXPECT_EQ(documents(), "E1|1|0.5");

    clerk.toolbar(Action::View);
    clerk.press("Unapprove");
    clerk.press("Approve");
    // The two texts are joined without a separator: 0.5 day, then 1 approval. The buttons also
    // work in a form opened only to view.
    EXPECT_EQ(documents() + textOf({"select sum(Approved) from PY_LeaveApproval"}), "E1|1|0.51");
}

// The press works the span out again. Where another user has changed what its figures follow since the form showed
// them, it approves nothing and shows the figures that it would store, which the next press approves.
TEST_F(Leave, ApproveRefusesFiguresThatChangedSinceTheFormShowedThem) {
    const struct {
        const char* document;
        const char* from;
        const char* change;
        const char* proposedNow;
        const char* storedThen;
    } changes[] = {
        {"LV1", "2026-01-05", "insert into PY_ExceptionCalendar values ('2026-01-07', 'Holiday', null, 1)", "4.00",
         "4|4|1"},
        {"LV2", "2026-01-12", "update PY_LeaveType set LeaveTime_ = 0 where LeaveTypeID = 1", "0.00", "5|0|1"},
    };
    for (const auto& [document, from, change, proposedNow, storedThen] : changes) {
        SCOPED_TRACE(change);
        // Monday to Friday.
        givenLeave(document, "E1", from);
        // Stretches the one day of givenLeave to five. Both figures are set to what the form works
        // out itself, so that only the change made below can cause the refusal.
        execute({"update PY_Leave set ToLeaveDate = LeaveDate + 4, LeaveDays = 5, LeaveProposed = 5 where DocNo = ?",
                 document});
        const auto stored = [document] {
            return textOf({"select LeaveDays, LeaveProposed, approver.Approved from PY_Leave join PY_LeaveApproval "
                           "approver using (DocNo) where DocNo = ? and ApproverID = 'ANI'",
                           document});
        };
        // The form is opened and read before the change is made, so what it shows is out of date
        // when Approve is pressed.
        Clerk clerk{TPYLeave};
        clerk.selectRow(document);
        clerk.press("Change");
        EXPECT_EQ(clerk.text("Leave Proposed:"), "5.00");
        clerk.selectRow("ANI", "Approver ID");
        given(change);
        clerk.press("Approve");
        EXPECT_EQ(clerk.answer(), "Another user changed this record meanwhile, so it was not approved: Leave Proposed "
                                  "is now " +
                                      std::string{proposedNow} +
                                      ".|It is shown as it is now: approve it again if it should be.");
        // The refused press stored neither the new figures nor the approval.
        EXPECT_EQ(stored(), "5|5|0");
        EXPECT_EQ(clerk.text("Leave Proposed:"), proposedNow);
        clerk.press("Approve");
        EXPECT_FALSE(clerk.hasMessage());
        // The holiday lowers both figures from 5 to 4. A type that no longer counts as leave time
        // keeps its 5 days but proposes 0.
        EXPECT_EQ(stored(), storedThen);
    }
}

TEST_F(Leave, ApprovalReachesThePayrollAndStopsAtAnApprovedOne) {
    // With these approval settings ANI's press alone is enough, without BUDI.
    given("update PY_Setup set AttendanceCalc = 1; update KVAPPROVALSETDTL set Partial = 1, Minimal = 1;"
          "update PY_LeaveType set DailySal_ = 1; update PY_Employee set RateType = 2, BasePay = 200000");
    givenLeave("A", "E1", "2026-01-05");
    givenLeave("B", "E1", "2026-01-06");
    createPayroll(1);
    Clerk clerk{TPYLeave};
    clerk.press("Approve");
    // The payroll existed before the approval, which therefore has to update it: one approved day
    // at 200,000.
    EXPECT_EQ(payrollOf("E1", 1, "ActualBasePay"), "200000");
    clerk.press("Delete");
    EXPECT_EQ(clerk.answer(), "Cannot delete Approved record.");

    approvePayroll(1);
    clerk.selectRow("B");
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Payroll of this leave have been approved.|Check Payroll!");
    given(
        "insert into PY_Attendance (EmpID, DateID, ShiftID, Starts, Ends) values ('E1', '2026-01-06', 1, '8:00', '17:00')");
    // The payroll is still approved, yet the message is now about attendance: that check comes
    // first.
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Overlap with attendance.|Check Attendance List!");
    clerk.selectRow("A");
    decideInForm(clerk, "Unapprove");
    EXPECT_EQ(clerk.answer(), "Payroll of this leave have been approved.|Check Payroll!");
}

// The list follows every press of leave taken up in the payroll; the form only where the payroll is recapitulated.
TEST_F(Leave, TheFormRecalculatesOnlyWhereThePayrollIsRecapitulated) {
    // Puts a procedure that only notes the document's number in place of the payroll's, so that
    // the test sees which presses call it.
    given("update PY_Setup set AttendanceCalc = 2; update KVAPPROVALSETDTL set Partial = 1, Minimal = 1;"
          "create table recalculated (doc text);"
          "create or replace procedure PY_RecalpayrollLeave(document text) language sql"
          "    as 'insert into recalculated values (document)'");
    givenLeave("A", "E1", "2026-01-05");
    givenLeave("B", "E1", "2026-01-06");
    givenLeave("C", "E1", "2026-01-07");
    const auto recalculated = [] { return textOf({"select string_agg(doc, ' ' order by doc) from recalculated"}); };
    Clerk clerk{TPYLeave};
    clerk.press("Approve");
    EXPECT_EQ(recalculated(), "A") << "the list";
    clerk.selectRow("B");
    decideInForm(clerk, "Approve");
    EXPECT_EQ(recalculated(), "A") << "the form, with the payroll entered by the user";
    cancelForm(clerk);
    given("update PY_Setup set AttendanceCalc = 1");
    clerk.selectRow("C");
    decideInForm(clerk, "Approve");
    EXPECT_EQ(recalculated(), "A C") << "the form, with the payroll recapitulated";
}

TEST_F(Leave, ANewDocumentNeedsAFreeNumberAnEmployeeInSightAndAType) {
    givenLeave("A", "E1", "2026-01-05");
    // With Annual_Leave at 1, the waiting document A already uses up E1's whole limit.
    given("insert into PY_SecurityLvl (ID) values (2); update PY_Employee set SecurityLvlID = 2 where EmpID = 'E2';"
          "update PY_Employee set Annual_Leave = 1; update KVPeriod set StartingPeriod = 0");
    Clerk clerk{TPYLeave};
    clerk.press("Insert");
    EXPECT_THAT(clerk.choices("Leave Type:"), testing::Not(testing::Contains("Opening")));
    clerk.type("Document No:", "A");
    EXPECT_EQ(clerk.answer(), "Doc No not unique!|Please choose another one.");
    clerk.type("Employee ID:", "E2");
    // Both refusals show here: the number A has given way to a free one, and the entry for the
    // employee is empty again, so the joined text is the number alone.
    EXPECT_EQ(clerk.text("Document No:") + clerk.text("Employee ID:"), "LV000001");
    clerk.type("Employee ID:", "E1");
    typeSpan(clerk, "06", "08:00", "06", "17:00");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Leave Type must be filled in.");
    clerk.choose("Leave Type:", "Annual");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Leave taken has been pass the annualy Leave limit");
    // Passing the yearly limit only warns: the list holds A and the new document.
    EXPECT_EQ(clerk.rows().size(), 2);

    givenSetting("PY_LvNextNo", "41");
    clerk.press("Insert");
    cancelForm(clerk);
    EXPECT_EQ(getConfig("PY_LvNextNo"), "40");

    givenSetting("PY_LvNoPrefix", "");
    clerk.press("Insert");
    EXPECT_EQ(clerk.answer(), "Missing Leave Doc No Prefix");
}

// The Approve after the renumbering finds ANI's row under C, so the approval rows were renamed
// with the document.
TEST_F(Leave, RenumberingTakesTheApproversAlong) {
    givenLeave("A", "E1", "2026-01-05");
    givenLeave("B", "E2", "2026-01-05");
    Clerk clerk{TPYLeave};
    clerk.press("Change Doc No");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Enter Document No");
    clerk.type("To New Document No:", "B");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Doc No ('B') already exists!|Choose onether one");
    clerk.type("To New Document No:", "C");
    clerk.press("OK");
    clerk.press("Approve");
    EXPECT_EQ(textOf({"select DocNo, ApproverID from PY_LeaveApproval where Approved = 1"}), "C|ANI");
    EXPECT_FALSE(clerk.canUse("Change Doc No"));
}

// E3 is outside the grades asked for, E4 has left and E2 has leave on the 6th, so only E1 is
// booked. In the second round E1's new leave stands in the way too, and nothing is.
TEST_F(Leave, GroupLeavePassesOverThoseItDoesNotFit) {
    given("insert into PY_Grade values ('G2', 'Manager')");
    givenEmployee("E3", 0, "ShiftID = 1, GradeID = 'G2'");
    givenEmployee("E4", 0, "ShiftID = 1, TerminationStatus = 2");
    givenLeave("A", "E2", "2026-01-06");
    for (const char* report : {"Process 1 Transaction Leave(s)", "Process 0 Transaction Leave(s)"}) {
        Clerk clerk{PPYGroupLeave};
        clerk.type("From Leave Date:", "01-02-2026");
        EXPECT_EQ(clerk.answer(), "Leave Date must be between 01-01-2026 and 31-01-2026 for this period");
        fillGroupLeave(clerk);
        clerk.press("OK");
        EXPECT_EQ(clerk.answer(), report);
    }
    EXPECT_EQ(documents(), "E2|1|1\nE1|1|2");
}

// On 10 January E2 is one day short of two years and earns nothing. E1 gets the 3 days of the
// highest rule reached, not the 1 + 3 of both.
TEST_F(Leave, ServiceEarnsTheHighestRuleAndLastYearsLeaveLapses) {
    given("insert into PY_LeaveRule values (2, 1), (6, 3), (7, 5);"
          "update PY_Employee set HireDate = '2024-01-11' where EmpID = 'E2';"
          "insert into PY_EmpBalance (EmpID, PeriodID, Leave_Carried, Leave_Begin) "
          "values ('E1', 313, 4, 4), ('E2', 313, 0.5, 0.5)");
    givenLeave("A", "E1", "2026-01-05");
    givenLeave("B", "E2", "2026-01-05");
    for (const char* report : {"Process 1 Transaction Leave(s)", "Process 0 Transaction Leave(s)"}) {
        EXPECT_EQ(runBooking(PPYAdjLeaveAccrual, "Service", "10-01-2026"), report);
        // E1 carried 4 days over and has 1 on document A, so 3 lapse; E2's half day is used up by
        // B. A and B are not yet approved, so waiting leave counts as well.
        EXPECT_EQ(runBooking(PPYAdjLeaveTaken, "Lapse", "31-01-2026"), report);
    }
    EXPECT_EQ(documents(), "E1|1|1\nE2|1|1\nE1|4|3\nE1|5|3");
    approveAllLeave();
    // Taken is the 1 day of leave and the 3 that lapsed.
    EXPECT_EQ(leaveBalance(), "313|4|3|4");
}

// The total is worked out when the accrual is typed, and again when the form opens to view, where
// nothing is typed.
TEST_F(Leave, ARuleShowsItsTotalEvenWhenViewed) {
    Clerk clerk{TPYLeaveRule};
    clerk.press("Insert");
    clerk.type("Minimal Employee Works:", "5");
    EXPECT_EQ(clerk.text("Total Leave:"), "0");
    clerk.type("Leave Accual:", "2");
    clerk.press("OK");
    clerk.toolbar(Action::View);
    EXPECT_EQ(clerk.text("Total Leave:"), "14");
}

} // namespace
} // namespace qarmo

/*
 * Drives the payroll list and the payroll form as a user would, through a Clerk that types,
 * presses and reads, and then checks the stored rows with SQL. The tests create the payroll of
 * payment period 1, open E1's or E2's row and compare amounts worked out from the figures of the
 * base class. The signed-in user, the record buffers and the database are shared, so the order of
 * creating, approving, signing in and opening a window decides what a form shows. Several tests
 * change the database while a form is open, to see how it treats a row that is no longer the one
 * it read.
 */
#include "payroll_window_test.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

class PayrollForm : public PayrollWindowTest {
protected:
    // The returned function runs when a Clerk opens it, so E1's row is read at that moment, with
    // all that the test has stored by then. The fetch has to come before FPYPayroll, which is
    // given no key and works on the row in PYR. The mode is captured by value because the lambda
    // outlives this call.
    static std::function<void()> formOfE1(std::int16_t mode = payrollFromList) {
        return [mode] {
            PYR.fetch("E1", 1);
            FPYPayroll(mode);
        };
    }

    // Gives one approval for E1 without opening a window. The subquery passes E1's approval rows
    // alone, so those of E2 stay open. The login is an argument, so that user need not be signed
    // in.
    static void approveE1As(const char* login) {
        execute(
            {"select PY_PY_ApproveAll('', '~', '', '~', 1, ?, array(select a from PY_PayrollApproval a where EmpID = 'E1'))",
             login});
    }
};

// Takes E1's payroll through a correction, two approvals and one unapproval. Approvals go from ANI
// to BUDI and are taken back in the reverse order. Each user's Clerk lives in a block of its own,
// so that it is gone before the next user signs in.
TEST_F(PayrollForm, APayrollIsCreatedCorrectedApprovedInOrderAndUnapproved) {
    Clerk{[] {
        PMP.fetch(1);
        FCreatePayroll();
    }}.press("OK");
    {
        Clerk clerk{TPYPayroll};
        clerk.doubleClick("Wati");
        EXPECT_EQ(clerk.title(), "E1 (Wati) - January 2026 (1)");
        EXPECT_EQ(clerk.text("Net Salary:"), "10,500,000.00");
        // (10,900,000 - 500,000) x 12 - 54,000,000 = 70,800,000; (3,000,000 + 1,620,000) / 12 = 385,000
        clerk.type("Days Present:", "18");
        EXPECT_EQ(clerk.text("Gross Salary:"), "10,900,000.00");
        EXPECT_EQ(clerk.text("Tax Amount (Net Tax):"), "385,000.00");
        EXPECT_EQ(clerk.text("Non Taxable Deduction:"), "100,000.00");
        // An accepted entry is stored at once and not only by OK, as the test with two desks shows
        // by reading the row. After such an entry the form no longer offers Cancel.
        EXPECT_FALSE(clerk.canUse("Cancel"));
        clerk.press("OK");
        // 10,900,000 - 385,000 tax - 100,000 deduction = 10,415,000.
        EXPECT_THAT(clerk.currentRow(), HasSubstr("Wati||10,415,000.00"));
        EXPECT_FALSE(clerk.canUse("Approve"));
    }
    signInAsApprover("BUDI");
    {
        Clerk budi{TPYPayroll};
        budi.press("Approve");
        // BUDI holds every right he needs here; it is his place after ANI that stops him.
        EXPECT_EQ(budi.answer(), "Access denied !|Another user must approve first.");
    }
    signInAsApprover("ANI");
    {
        Clerk ani{TPYPayroll};
        ani.doubleClick("Wati");
        ani.press("Approve");
        EXPECT_TRUE(ani.canUse("Unapprove"));
        // The first of the two approvals is enough to lock the entries.
        EXPECT_FALSE(ani.canUse("Days Present:"));
        ani.press("Cancel");
        ani.answer("Yes");
        // ANI has given the one approval that is hers, so the list offers her no other on this
        // row, although BUDI's is still due.
        EXPECT_FALSE(ani.canUse("Approve"));
    }
    signInAs("BUDI");
    {
        Clerk budi{TPYPayroll};
        budi.press("Approve");
        // The row starts with 1 only now that the last approver has agreed.
        EXPECT_THAT(budi.currentRow(), StartsWith("1|"));
        EXPECT_EQ(approvals(), "E1 ANI, E1 BUDI");
    }
    signInAs("boss");
    Clerk boss{formOfE1(), Request::Change};
    boss.openTab("Approved");
    boss.press("Unapprove");
    // ANI's approval is the row in hand when the tab opens, and it cannot go while the later one
    // of BUDI stands. The order binds a supervisor too.
    EXPECT_EQ(boss.answer(), "Access denied !|Another user must unapprove first.");
    boss.selectRow("BUDI");
    boss.press("Unapprove");
    EXPECT_FALSE(boss.canUse("Approve"));
    EXPECT_EQ(approvals(), "E1 ANI");
    // Taking back one of two approvals already returns Approved to 0, while the corrected net pay
    // stays.
    EXPECT_EQ(payrollOf("E1", 1, "Approved, NetPay"), "0|10415000");
    EXPECT_EQ(textOf({"select Message, Module, Menu, SubMenu from KVExceptionLog"}),
              "Supervisor (boss) unapproves A/D Payroll Employee E1 at payment Period 1|PY|Transaction|Payroll");
}

// Paid may not exceed the net pay, nor Cash Payment the amount paid. A refused amount is replaced
// by the last valid one, unlike a refused count of days, which stays as typed.
TEST_F(PayrollForm, ARefusedAmountGivesWayToThatOfTheLastRecalculation) {
    given("update PY_Employee set Pmt_Mtd = 4, Pmt_MtdOS = 4");
    givenPaymentLine("E1");
    createPayroll(1);
    Clerk clerk{formOfE1(), Request::Change};
    clerk.type("Days Present:", "18");
    // 10,500,000 was the net pay for 20 days. With 18 days it is 10,415,000, so the old figure is
    // now too much, and the form puts the new one in its place.
    for (const char* refused : {"10500000", "-1"}) {
        clerk.type("Paid:", refused);
        EXPECT_EQ(clerk.focus() + clerk.text("Paid:"), "Paid:10,415,000.00");
    }
    clerk.type("Paid:", "9000000");
    clerk.type("Cash Payment:", "1000000");
    // One more than the 9,000,000 paid, so the earlier 1,000,000 comes back.
    clerk.type("Cash Payment:", "9000001");
    EXPECT_EQ(clerk.text("Cash Payment:"), "1,000,000.00");
    clerk.openTab("Payroll Cash & Bank");
    // The bank line takes what cash leaves: 9,000,000 - 1,000,000 = 8,000,000.
    EXPECT_THAT(clerk.currentRow(), HasSubstr("|8,000,000.00|"));
}

// A refused count keeps the focus and the typed text, so that the user can correct it, but never
// reaches the stored row.
TEST_F(PayrollForm, RefusesDaysAndHoursThatCannotBeAndKeepsWhatWasTyped) {
    createPayroll(1);
    Clerk clerk{formOfE1(), Request::Change};
    const struct {
        const char* entry;
        const char* typed;
        const char* refusal;
    } refused[] = {
        {"Days Present:", "-5", "Days Present cannot be negative."},
        {"Days Present:", "99", "Days Present cannot be more than Work Days (20)."},
        {"Days Absent:", "21", "Days Absent cannot be more than Work Days (20)."},
        {"Work Days:", "-20", "Work Days cannot be negative."},
        {"Late Count:", "-1", "Late Count cannot be negative."},
        {"Losttime:", "-2", "Losttime cannot be negative."},
    };
    for (const auto& [entry, typed, refusal] : refused) {
        // The value from before is typed back after each refusal, so that the next row of the
        // table starts from a valid form and meets its own message.
        const std::string before = clerk.text(entry);
        clerk.type(entry, typed);
        EXPECT_EQ(clerk.answer(), refusal);
        // Focus and text are joined to check both at once. One operand must be a std::string,
        // since two character pointers cannot be added.
        EXPECT_EQ(clerk.focus() + clerk.text(entry), entry + std::string{typed});
        clerk.type(entry, before);
    }
    clerk.type("Days Present:", "20");
    // 18 is a valid number of Work Days by itself, so typing it raises no message. That it is
    // below the 20 Days Present comes out only on OK.
    clerk.type("Work Days:", "18");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Days Present cannot be more than Work Days (18).");
    clerk.type("Work Days:", "20");
    clerk.press("OK");
    EXPECT_EQ(payrollOf("E1", 1, "Workdays, Days_Present, Days_Absent, LateCount, Losttime, NetPay"),
              "20|20|0|0|0|10500000");
}

// The upper bound is the length of the period by which the employee is paid: 5 to 11 January, both
// included, makes 7 days for E1, while E2 has the 31 of January.
TEST_F(PayrollForm, NoCountOfDaysIsMoreThanTheDaysThatThePeriodPays) {
    // E1's other salary is paid weekly, for the 7 days from 5 January; E2 is paid monthly, for January's 31.
    given(R"(update PY_PmtPeriod set Weekly_ = 1, WDate1 = '2026-01-05', WDate2 = '2026-01-11' where PmtID = 1;
             update PY_Employee set Pmt_PeriodTypeOS = 3 where EmpID = 'E1')");
    createPayroll(1);
    // Typed before counts were bounded by the period, so that Work Days does not refuse first.
    given("update PY_Payroll set Workdays = 40");
    // With Work Days at 40, a count of 32 or 8 passes the comparison with Work Days and can only
    // fail on the period. Each typed number is one above the bound.
    const struct {
        const char* employee;
        const char* entry;
        const char* typed;
        const char* refusal;
    } refused[] = {
        {"E2", "Work Days:", "32", "Work Days cannot be more than the 31 days of the payment period."},
        {"E2", "Days Present:", "32", "Days Present cannot be more than the 31 days of the payment period."},
        {"E2", "Days Absent:", "32", "Days Absent cannot be more than the 31 days of the payment period."},
        {"E2", "Late Count:", "32", "Late Count cannot be more than the 31 days of the payment period."},
        {"E1", "Work Days:", "8", "Work Days cannot be more than the 7 days of the payment period."},
        {"E1", "Days Present:", "8", "Days Present cannot be more than the 7 days of the payment period."},
        {"E1", "Late Count:", "8", "Late Count cannot be more than the 7 days of the payment period."},
    };
    for (const auto& [employee, entry, typed, refusal] : refused) {
        // Every case opens a new form and leaves it by Cancel, so no refused entry carries over to
        // the next. Capturing employee, a structured binding, in the lambda needs C++20.
        Clerk clerk{[employee] {
                        PYR.fetch(employee, 1);
                        FPYPayroll(payrollFromList);
                    },
                    Request::Change};
        clerk.type(entry, typed);
        EXPECT_EQ(clerk.answer(), refusal);
        EXPECT_EQ(clerk.focus() + clerk.text(entry), entry + std::string{typed});
        clerk.press("Cancel");
        clerk.answer("Yes");
    }
    // Work Days still has the 40 set by SQL, and the other counts are as created: refusals stored
    // nothing.
    EXPECT_EQ(payrollOf("E2", 1, "Workdays, Days_Present, Days_Absent, LateCount"), "40|20|0|0");

    // Work Days 99 and then Days Present 99 were stored as typed, and paid 99 days.
    Clerk clerk{formOfE1(), Request::Change};
    clerk.type("Work Days:", "99");
    EXPECT_EQ(clerk.answer(), "Work Days cannot be more than the 7 days of the payment period.");
    clerk.type("Work Days:", "7");
    clerk.type("Days Present:", "99");
    // 99 breaks both bounds, and the one by Work Days is reported, so it is checked before the one
    // by the period.
    EXPECT_EQ(clerk.answer(), "Days Present cannot be more than Work Days (7).");
    clerk.type("Days Present:", "7");
    clerk.type("Late Count:", "7");
    clerk.press("OK");
    // A count equal to the bound is accepted.
    EXPECT_EQ(payrollOf("E1", 1, "Workdays, Days_Present, LateCount"), "7|7|7");
}

TEST_F(PayrollForm, OvertimeIsPricedAndAnEditedLineKeepsWhatWasTypedBefore) {
    givenComponent("A", 2, "ValueFormula = 2");
    createPayroll(1);
    Clerk clerk{formOfE1(), Request::Change};
    clerk.type("Overtime Sub Total:", "2.5");
    // 2.5 hours x the 60,000 OvertimeRate of E1 = 150,000.
    EXPECT_EQ(clerk.text("Non Taxable Addition:"), "150,000.00");
    // Typed before the deduction line is edited, because changing a line recalculates the payroll
    // and must not lose this entry.
    clerk.type("Late Count:", "3");
    clerk.openTab("Deduction");
    clerk.doubleClick("Deduction 1");
    EXPECT_EQ(clerk.title(), "Record will be Changed");
    clerk.type("Value:", "40000");
    clerk.press("OK");
    EXPECT_EQ(clerk.text("Non Taxable Deduction:"), "40,000.00");
    // 11,000,000 + 150,000 overtime - 400,000 tax - 40,000 deduction = 10,710,000. The tax is that
    // of the plain month, as neither the overtime nor the deduction is taxable.
    EXPECT_EQ(payrollOf("E1", 1, "NetPay, LateCount"), "10710000|3");
}

// Only ANI approves, so the payroll is not yet approved as a whole, but fields and lines are
// locked all the same.
TEST_F(PayrollForm, OneApprovalLocksEveryFieldAndLine) {
    givenTransfer();
    createPayroll(1);
    approveE1As("ANI");
    Clerk clerk{formOfE1(), Request::Change};
    for (const char* field : {"Paid:", "Cash Payment:", "Tax Paid to Government:", "Losttime:"})
        EXPECT_FALSE(clerk.canUse(field)) << field;
    // The first element names std::pair, from which the type of the whole list is deduced; the
    // second can then be a plain brace list.
    for (const auto& [tab, cell] : {std::pair{"Addition", "Addition 1"}, {"Payroll Cash & Bank", "BANK"}}) {
        clerk.openTab(tab);
        clerk.doubleClick(cell);
        // A line still opens, but to be viewed; in an open payroll the same double click gives
        // "Record will be Changed".
        EXPECT_EQ(clerk.title(), "View Record");
        clerk.press("OK");
    }
}

// The form read the row while Approved was 0. OK without an entry must not write that old copy
// back over the approval.
TEST_F(PayrollForm, AFormLeftOpenUndoesNoApproval) {
    createPayroll(1);
    Clerk clerk{formOfE1(), Request::Change};
    approvePayroll(1);
    clerk.press("OK");
    EXPECT_EQ(clerk.response(), Response::Completed);
    EXPECT_EQ(payrollOf("E1", 1, "Approved"), "1");
}

// The approval comes after the entries and before OK. The refusal must give Cancel back, which
// accepted entries had disabled, or the user could not leave the form.
TEST_F(PayrollForm, CanBeLeftWhenAnApprovalHasOvertakenItsEntries) {
    createPayroll(1);
    Clerk clerk{formOfE1(), Request::Change};
    clerk.type("Days Present:", "18");
    clerk.type("Late Count:", "3");
    approvePayroll(1);
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), HasSubstr("is approved and cannot be changed"));
    EXPECT_TRUE(clerk.canUse("Cancel"));
}

TEST_F(PayrollForm, ACorrectionThatAnotherDeskHasMadeMeanwhileIsStoredOnlyByOk) {
    createPayroll(1);
    Clerk first{formOfE1(), Request::Change};
    // Both forms read the row before either changes it, so the second holds 20 days when the first
    // stores 18.
    Clerk second{formOfE1(), Request::Change};
    first.type("Days Present:", "18");
    second.type("Days Present:", "15");
    EXPECT_EQ(second.answer(),
              "Error - FPYPayroll Another user changed this record meanwhile, so nothing was saved: "
              "Days Present is now 18.|What you typed is kept: save again to store it in their place.");
    EXPECT_EQ(second.text("Days Present:"), "15");
    // The refused 15 is on the second form only; the row still has what the first one stored.
    // Pressing OK after the message is what confirms overwriting it.
    EXPECT_EQ(payrollOf("E1", 1, "Days_Present, NetPay"), "18|10415000");
    // 15 days: gross 10,750,000; (10,750,000 - 500,000) x 12 - 54,000,000 = 69,000,000;
    // tax (3,000,000 + 1,350,000) / 12 = 362,500; net 10,750,000 - 362,500 - 100,000
    second.press("OK");
    EXPECT_EQ(second.response(), Response::Completed);
    EXPECT_EQ(payrollOf("E1", 1, "Days_Present, NetPay"), "15|10287500");
}

// ANI has the rights and an approval of her own to take back, so what stops her is the mode or the
// period and not the user.
TEST_F(PayrollForm, NothingIsUnapprovedInViewModeOrInAClosedOrPostedPeriod) {
    createPayroll(1);
    approveE1As("ANI");
    signInAsApprover("ANI");
    EXPECT_FALSE(Clerk(formOfE1(), Request::View).canUse("Unapprove"));

    Clerk clerk{formOfE1(), Request::Change};
    // Posted behind the open form, so the button is still enabled and the refusal has to come when
    // it is pressed.
    given("update PY_PmtPeriod set Posted_ = 1");
    clerk.press("Unapprove");
    EXPECT_EQ(clerk.answer(), "Payment Period has been posted|Cannot Unapprove transaction");
    given("update PY_PmtPeriod set Posted_ = 0");
    givenClosedAsOfOld(1);
    clerk.press("Unapprove");
    clerk.selectRow("BUDI");
    clerk.selectRow("ANI");
    // The selected row is ANI's own approval again, so the button is off because of the closed
    // period. The approval is still there.
    EXPECT_FALSE(clerk.canUse("Unapprove"));
    EXPECT_EQ(approvals(), "E1 ANI");
}

// The employee moves to profile NEW after the payroll was created. The summary must go on using
// the profile stored with the payroll, or the lines of Standard would drop out of the gross.
TEST_F(PayrollForm, TheSummaryJudgesLinesByTheirOwnProfile) {
    given("update PY_Employee set Marital_Status = 2, Dependant = 3;"
          "update PY_Setup set Group2Name = 'R&D unit'");
    createPayroll(1);
    given("insert into PY_ADProfile values ('NEW', 'Other', 160, 8, 40, 20); update PY_Employee set ProfileID = 'NEW'");
    Clerk clerk{formOfE1(payrollFromHistory), Request::View};
    EXPECT_EQ(clerk.text("Gross Salary:"), "11,000,000.00");
    // 6,000,000 a month is 72,000,000 a year.
    EXPECT_EQ(clerk.text("Tax Free (Married with 3 Dependant(s)):"), "6,000,000.00");
    clerk.openTab("ID & Grouping");
    EXPECT_TRUE(clerk.sees("R&D unit:"));
    EXPECT_FALSE(clerk.sees("PYR:Group1_ID"));
    clerk.openTab("General");
    EXPECT_EQ(clerk.besideText("Profile ID:"), "Standard");
    // A payroll opened from history stays locked even when a change is requested.
    EXPECT_FALSE(Clerk(formOfE1(payrollFromHistory), Request::Change).canUse("Paid:"));
}

// CLERK may change payrolls but is granted neither Base Pay nor Tax Amount. Amounts must be
// hidden, and saving a line must not store the hidden amount as blank.
TEST_F(PayrollForm, WithoutTheRightsNoAmountIsShownOrLost) {
    givenTransfer();
    createPayroll(1);
    signInAs("CLERK");
    grant("TPYPayroll", {"Change"});
    grant("FPYPayroll");
    Clerk clerk{TPYPayroll};
    // An amount such as 10,500,000.00 contains "000", so its absence shows that no such amount is
    // on the row.
    EXPECT_THAT(clerk.currentRow(), testing::Not(HasSubstr("000")));
    clerk.doubleClick("Wati");
    for (const char* field : {"Actual Base Salary:", "Gross Salary:", "Net Salary:", "Base Pay:", "PYR:TaxAmt"})
        EXPECT_FALSE(clerk.sees(field)) << field;
    clerk.openTab("Payroll Cash & Bank");
    EXPECT_THAT(clerk.currentRow(), testing::Not(HasSubstr("000")));
    clerk.doubleClick("BANK");
    EXPECT_FALSE(clerk.sees("Amount:"));
    clerk.type("Bank Account No:", "777");
    clerk.press("OK");
    // The account number is changed while the amount that the clerk never saw is intact.
    EXPECT_EQ(textOf({"select BankAccountNo, Amount from PY_PayrollBankDtl"}), "777|10500000");
}

} // namespace
} // namespace qarmo

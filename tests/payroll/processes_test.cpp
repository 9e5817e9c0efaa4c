/*
 * Drives the payroll windows through a Clerk that types, presses and answers messages, then reads
 * the tables to see what each run left behind. The tests work on the employees E1 and E2, whose
 * net pays netPays lists period by period. Later steps of a test build on the rows and the open
 * window of earlier ones, so their order matters.
 */
#include "payroll_window_test.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

class PayrollProcesses : public PayrollWindowTest {
protected:
    // FCreatePayroll takes no argument, so the period has to be in the global PMP before the call.
    static void createJanuary() {
        PMP.fetch(1);
        FCreatePayroll();
    }

    // The prompt is a parameter because the window that deletes A/D payrolls spells it "To.Date:".
    // The first day stays 1 January 2026, so only the last day moves the range.
    static void runUpTo(Clerk& clerk, const char* lastDay, const char* prompt = "To Date:") {
        clerk.type("From Date:", "01-01-2026");
        clerk.type(prompt, lastDay);
        clerk.press("OK");
    }
};

TEST_F(PayrollProcesses, AFailedOverwriteKeepsTheOldPayroll) {
    createPayroll(1);
    // Without a tax setup the creation fails only after the overwrite has been agreed to, so this
    // shows that the agreed overwrite does not cost the old rows.
    given("delete from PY_TaxSetup where YearID = 2026");
    Clerk clerk{createJanuary};
    clerk.press("OK");
    EXPECT_THAT(clerk.answer("Yes"), HasSubstr("overwrite"));
    EXPECT_EQ(clerk.answer(), "Error on FCreatePayroll - No tax setup for 2026");
    EXPECT_FALSE(clerk.finished());
    EXPECT_EQ(netPays(), "E1|10500000\nE2|3900000");
}

TEST_F(PayrollProcesses, OnlyAnApprovedPayrollOfTheScopeRefusesItsCreation) {
    createPayroll(1);
    // Both base pays change but only E1 is approved. A run for everyone is refused as a whole.
    // Narrowed to E2 it gives 2,000,000 + 1,000,000 - 100,000 = 2,900,000, while E1 keeps the pay
    // from before the update.
    given("update PY_PayrollApproval set Approved = 1 where EmpID = 'E1'; update PY_Employee set BasePay = 2000000");
    Clerk clerk{createJanuary};
    clerk.press("OK");
    EXPECT_THAT(clerk.answer("Yes"), HasSubstr("Unapprove it first!"));
    clerk.choose("Create :", "Specific Employee");
    clerk.type("Employee ID :", "E2");
    clerk.press("OK");
    clerk.answer("Yes");
    EXPECT_EQ(netPays(), "E1|10500000\nE2|2900000");
}

TEST_F(PayrollProcesses, ARangeIsCreatedRecalculatedAndDeleted) {
    Clerk creating{TPYProcessCreatePayroll};
    EXPECT_EQ(creating.besideText("From:") + creating.besideText("To:"), "WatiAgus");
    // A range that ends before it begins is not run: the last day is emptied and gets the focus.
    runUpTo(creating, "31-12-2025");
    EXPECT_EQ(creating.focus() + creating.text("To Date:"), "To Date:");
    runUpTo(creating, "28-02-2026");
    // Two employees in each of two periods make four records.
    EXPECT_EQ(creating.answer(), "4 payroll records have been created successfully");

    approvePayroll(1);
    given("update PY_Employee set BasePay = 2000000");
    Clerk recalculating{TPYProcessRecalPayroll};
    // Starting at E2 leaves E1 out, and January is approved, so just E2's February payroll is
    // recalculated.
    recalculating.type("From:", "E2");
    runUpTo(recalculating, "28-02-2026");
    EXPECT_THAT(recalculating.answer(), StartsWith("1 payroll records"));
    EXPECT_EQ(netPays(), "E1|10500000\nE2|3900000\nE1|10500000\nE2|2900000");

    Clerk deleting{TPYProcessDelPayroll};
    runUpTo(deleting, "28-02-2026");
    EXPECT_EQ(deleting.answer("No"), "Unapprove Payroll of payment period from date 01/01/2026 to 28/02/2026 will "
                                     "delete!|Do you want to continue?");
    // The No has left the window open, so the same range can be sent again. The approved January
    // rows survive the Yes.
    deleting.press("OK");
    deleting.answer("Yes");
    EXPECT_EQ(netPays(), "E1|10500000\nE2|3900000");
}

TEST_F(PayrollProcesses, APostedPeriodRefusesBeforeAMissingCurrentOne) {
    given("update PY_PmtPeriod set Posted_ = 1 where PmtID = 2");
    Glo.CurrentPeriod = 0;
    // A range up to 28 February takes in the posted period 2. One day less leaves that period out,
    // and only then does the missing current period show.
    for (const auto& [lastDay, refusal] : {std::pair{"28-02-2026", "Payment Period has been posted|Unpost it first!"},
                                           {"27-02-2026", "Current Period not available! Choose it first!"}}) {
        Clerk clerk{TPYProcessCreatePayroll};
        runUpTo(clerk, lastDay);
        EXPECT_EQ(clerk.answer(), refusal);
        EXPECT_TRUE(clerk.finished());
    }
    EXPECT_EQ(netPays(), "");
}

TEST_F(PayrollProcesses, ADPayrollIsDeletedOnlyWhileTheRangeHasNoPayroll) {
    given("insert into PY_ADPayroll (EmpID, PmtID) values ('E1', 1), ('E1', 2)");
    createPayroll(1);
    Clerk clerk{TPYProcessDelADPayroll};
    runUpTo(clerk, "31-01-2026", "To.Date:");
    EXPECT_EQ(clerk.answer(), "Payroll from date 01/01/2026 to 31/01/2026 already exists|Delete it first!");
    // The refusal keeps the window and its dates, so OK alone repeats the request. The row of
    // period 2 lies outside the range and stays.
    given("delete from PY_Payroll");
    clerk.press("OK");
    clerk.answer("Yes");
    EXPECT_EQ(textOf({"select PmtID from PY_ADPayroll"}), "2");
}

TEST_F(PayrollProcesses, TheCalculatorShowsATrialAndLeavesOnlyItsPlaceholder) {
    given("insert into PY_Temp_Payroll (SessionID, EmpID, PmtID) values (7, '-', 0), (2, '-', 0)");
    Clerk clerk{FCalculatorPayroll};
    // A second calculator is open at the same time. The two get 8 and 9, counted on from the
    // highest session 7 and not from the gap after 2.
    const Clerk other{FCalculatorPayroll};
    clerk.type("Employee ID:", "E2");
    EXPECT_EQ(clerk.besideText("Payment Period ID:") + clerk.besideText("A/D Profile:"), "January 2026Standard");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Base Pay:");
    clerk.type("Base Pay:", "10000000");
    clerk.press("OK");
    // The typed pay replaces E2's own: 10,000,000 + 1,000,000 is the gross, and 100,000 deduction
    // and 400,000 tax leave 10,500,000.
    EXPECT_EQ(clerk.text("Gross Salary:"), "11,000,000.00");
    EXPECT_EQ(clerk.text("NetPay:"), "10,500,000.00");
    clerk.openTab("Addition");
    EXPECT_EQ(clerk.rows(), Lines{"1|1|Addition 1|1,000,000.00"});
    clerk.press("Exit");
    EXPECT_TRUE(clerk.finished());
    EXPECT_EQ(textOf({"select SessionID, EmpID from PY_Temp_Payroll order by 1"}), "2|-\n7|-\n8|-\n9|-");
    // The count gives "0" and netPays adds an empty text, so one comparison shows that neither
    // trial details nor a payroll remain.
    EXPECT_EQ(textOf({"select count(*) from PY_Temp_PayrollDtl"}) + netPays(), "0");
}

TEST_F(PayrollProcesses, TheCalculatorDoesNotOpenWithoutASessionOfItsOwn) {
    // The constraint rejects the row with EmpID '-' that a calculator writes when it opens, which
    // makes the opening itself fail.
    given("alter table PY_Temp_Payroll add constraint no_placeholder check (EmpID <> '-')");
    Clerk clerk{FCalculatorPayroll};
    EXPECT_EQ(clerk.title(), "");
    EXPECT_THAT(clerk.answer(),
                testing::AllOf(StartsWith("Error on FCalculatorPayroll - "), HasSubstr("no_placeholder")));
    EXPECT_EQ(clerk.beeps(), 1);
    EXPECT_TRUE(clerk.finished());
    EXPECT_EQ(textOf("select count(*) from PY_Temp_Payroll"), "0");
}

} // namespace
} // namespace qarmo

/*
 * Raises base pay from an earlier period on and checks the arrears that the last, still unapproved
 * payroll then pays for the approved ones before it. A test runs back pay either through the
 * PPYBackPay dialog, which asks and refuses, or by calling PY_PBackPay directly, and takes it back
 * through PPYUnBackPay or PY_PUnBackPay. The results are read from the tables: the arrears on the
 * payroll that pays them, and BackpayBPAdd on the payrolls that they are owed for. Snapshots of
 * whole tables show that a rerun adds nothing and that undoing leaves nothing behind.
 */
#include "additions_deductions/additions_deductions.h"
#include "support/company.h"
#include "support/window_test.h"
#include "tables/additions_deductions/PY_BackPayDtl.h"
#include "tables/routine_codes.h"

namespace qarmo {
namespace {

/// January and February are approved, March is not. E1 earns 10,000,000, with 250,000 tax; more bears 15 %.
/// E2 earns 8,400,000 and joined on 15 February, for 14 of its 28 days. E3 is on a daily rate.
class BackPay : public WindowTest {
protected:
    BackPay() {
        givenCompany();
        givenTwoApprovers();
        givenEmployee("E1", 10'000'000, "EmpName = 'Wati'");
        givenEmployee("E2", 8'400'000, "HireDate = '2026-02-15'");
        givenEmployee("E3", 100'000, "RateType = 2");
        for (int period = 1; period <= 3; ++period)
            createPayroll(period);
        approvePayroll(1);
        approvePayroll(2);
        // undo() types no payment period, so it depends on the current one set here.
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 3;
    }

    static void fillIn(Clerk& clerk, const char* firstPeriod, const char* amount) {
        clerk.type("From Employee:", "E1");
        clerk.type("To", "E3");
        clerk.type("From Payment Period:", firstPeriod);
        clerk.type("Rate ID:", std::to_string(january2026));
        clerk.type("New base pay", amount);
        clerk.press("OK");
    }

    // Goes past the dialog, so its questions do not come up and only the routine's own checks
    // apply. The arrears are counted from payroll 1 and paid on payroll lastPeriod.
    static void run(int lastPeriod, Decimal amount, int component = 0) {
        callRoutine("PY_PBackPay", 1, component, 0, "E1", "E3", 1, lastPeriod, 0, "IDR", "", "", "A", 0, amount, 0, 0,
                    wholeCompany());
    }

    static std::string undo() {
        Clerk clerk{PPYUnBackPay};
        clerk.press("OK");
        return clerk.answer();
    }

    // Each row becomes one text, and the sort makes two snapshots comparable whatever order the
    // rows are stored in. The scratch table is included, so rows left there would fail a
    // comparison too.
    static std::string everything() {
        return textOf({R"(select pay::text from PY_Payroll pay union all select run::text from PY_BackPay run
                          union all select owed::text from PY_BackPayArrears owed
                          union all select scratch::text from py_BP_payrollDtlTemp scratch order by 1)"});
    }

    // One line per payroll of the employee, in period order, so a deleted payroll shortens the
    // text instead of showing as 0.
    static std::string memos(const char* employee) {
        return textOf({"select BackpayBPAdd from PY_Payroll where EmpID = ? order by PmtID", employee});
    }
};

TEST_F(BackPay, PaysTheArrearsOnceHoweverOftenItRunsAndIsUndoneWhole) {
    const std::string before = everything();
    Clerk clerk{PPYBackPay};
    fillIn(clerk, "1", "12000000");
    // E3, on a daily rate, is in the range but not counted. E1's net pay is 12,000,000 + 4,000,000
    // - 1,150,000 = 14,850,000.
    EXPECT_EQ(clerk.answer(), "Process 2 Payroll(s)");
    // Tax: 250,000 + 15 % of the raise + 15 % of the arrears.
    EXPECT_EQ(payrollOf("E1", 3, "ActualBasePay, DailyRate, Arrears, TaxAmt, NetPay"),
              "12000000|600000|4000000|1150000|14850000");
    EXPECT_EQ(memos("E1"), "2000000\n2000000\n0");
    // E2's raise is 3,600,000 a month: nothing for January, before the hire date, and 14/28 of it
    // for February.
    EXPECT_EQ(payrollOf("E2", 3, "Arrears"), "1800000");
    // The raise goes to the payroll only; the employee's own record keeps the old base pay.
    EXPECT_EQ(textOf({"select BasePay from PY_Employee where EmpID = 'E1'"}), "10000000");

    const std::string after = everything();
    Clerk again{PPYBackPay};
    fillIn(again, "1", "12000000");
    EXPECT_THAT(again.answer("Yes"), StartsWith("Several payroll have been BackPay."));
    again.answer();
    // A recalculation must keep the back pay and not add it twice, although the employee's record
    // still says 10,000,000.
    callRoutine("py_createpayrollAll", "E1", "E3", "2026-03-01", "2026-03-31", 0, Mode::Recalculate, wholeCompany());
    EXPECT_EQ(everything(), after);

    Clerk viewing{[] { FPYBackPay("E1", 3); }, Request::View};
    EXPECT_EQ(viewing.text("Employee:") + " " + viewing.besideText("From Pmt ID:") + " " +
                  viewing.text("New Base Pay :"),
              "Wati 31-01-2026 12,000,000.00");
    EXPECT_FALSE(viewing.canUse("OK"));

    EXPECT_EQ(undo(), "Have been proccess 2 payroll(s)");
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(undo(), "Have been proccess 0 payroll(s)");
}

// As on the employee form: the new base pay over the profile's days in a month, and none without them.
TEST_F(BackPay, TheDailyRateFollowsTheNewBasePayAsItDoesOnTheEmployeeForm) {
    // The odd rate of 400,000 tells a rate that was set to 0 from one that was merely left alone.
    given("update PY_ADProfile set Days_in_a_month = 0; update PY_Payroll set DailyRate = 400000 where PmtID = 3");
    run(3, 12'000'000);
    EXPECT_EQ(payrollOf("E1", 3, "BasePay, DailyRate"), "12000000|0");
}

TEST_F(BackPay, ReplacingOrDeletingTheLastPayrollTakesItBack) {
    const std::string before = everything();
    run(3, 12'000'000);
    // Payroll 3 is created anew without back pay, so the memos on payrolls 1 and 2 have to go with
    // the old one.
    createPayroll(3);
    EXPECT_EQ(everything(), before);

    run(3, 12'000'000);
    given("delete from PY_Payroll where PmtID = 3");
    EXPECT_EQ(memos("E1"), "0\n0");
}

TEST_F(BackPay, ALaterRunPaysOnlyWhatIsStillOwedAndAnApprovedOneIsNotUndone) {
    run(3, 12'000'000);
    approvePayroll(3);
    EXPECT_EQ(undo(), "Have been proccess 0 payroll(s)");

    createPayroll(4);
    run(4, 12'500'000);
    // January and February are each owed 2,500,000 less the 2,000,000 already paid, and March
    // 12,500,000 less 12,000,000: three times 500,000.
    EXPECT_EQ(payrollOf("E1", 4, "Arrears"), "1500000");
    EXPECT_EQ(memos("E1"), "2500000\n2500000\n500000\n0");
    // Takes the memos back to what the first, approved run left, not to 0.
    callRoutine("PY_PUnBackPay", 1, "E1", "E3", 4, wholeCompany());
    EXPECT_EQ(memos("E1"), "2000000\n2000000\n0\n0");
}

// Both write many payrolls at once, and reopen those that they change as any change of a waiting payroll does.
TEST_F(BackPay, ARunAndItsUndoingWithdrawTheApprovalsGivenOnThePayrollsThatTheyChange) {
    const auto approveAsAni = [] { execute("select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 3, 'ANI')"); };
    const auto approvedByAni = [] {
        return textOf("select string_agg(EmpID, ' ' order by EmpID) from PY_PayrollApproval "
                      "where PmtID = 3 and ApproverID = 'ANI' and Approved = 1");
    };
    approveAsAni();
    ASSERT_EQ(approvedByAni(), "E1 E2 E3");
    run(3, 12'000'000);
    // The run passes over E3's payroll, so the approval on it stands.
    EXPECT_EQ(approvedByAni(), "E3");
    approveAsAni();
    // Only E2 is in the range, so the approval given anew on E1's payroll stays.
    callRoutine("PY_PUnBackPay", 1, "E2", "E2", 3, wholeCompany());
    EXPECT_EQ(approvedByAni(), "E1 E3");
}

TEST_F(BackPay, PassesOverTheEmployeesWhomTheUserMayNotSee) {
    given(
        "insert into PY_SecurityLvl values (2, 'Directors'); update PY_Employee set SecurityLvlID = 2 where EmpID = 'E2'");
    Clerk clerk{PPYBackPay};
    fillIn(clerk, "1", "12000000");
    EXPECT_EQ(clerk.answer(), "Process 1 Payroll(s)");
    EXPECT_EQ(payrollOf("E2", 3, "Arrears"), "0");

    // Called directly for the whole company, the routine does reach E2. The undo dialog, bound by
    // what the user may see, then leaves E2's arrears in place.
    run(3, 12'000'000);
    EXPECT_EQ(undo(), "Have been proccess 1 payroll(s)");
    EXPECT_EQ(payrollOf("E2", 3, "Arrears"), "1800000");
}

TEST_F(BackPay, TheDialogRefusesWhatCannotBePaidBack) {
    Clerk clerk{PPYBackPay};
    fillIn(clerk, "77", "12000000");
    EXPECT_EQ(clerk.answer(), "Define range of Back Pay!");
    EXPECT_EQ(clerk.text("From Payment Period:"), "3");
    fillIn(clerk, "4", "12000000");
    EXPECT_EQ(clerk.answer(), "Error range of Back Pay!");
    // 9,000,000 would be a raise for E2 but a cut for E1, and one such employee is enough for a
    // refusal.
    fillIn(clerk, "1", "9000000");
    EXPECT_EQ(clerk.answer(), "New BasePay Amount must be larger than Actual Basepay");

    givenClosedAsOfOld(3);
    fillIn(clerk, "1", "12000000");
    EXPECT_EQ(clerk.answer(), "Error on PY_BackPay - Payment period 3 is closed");

    // Flips E1's approvals: payroll 2 becomes unapproved and payroll 3 approved. OK then works on
    // the values still in the form; the approved payroll 3 raises a question, the unapproved
    // payroll 2 a refusal.
    given("update PY_PayrollApproval set Approved = 1 - Approved where EmpID = 'E1' and PmtID > 1");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer("Yes"), StartsWith("There are 1 approved Payroll(s)."));
    EXPECT_EQ(clerk.answer(), "Unapproved payroll(s) already exists|Approve All first!");
}

TEST_F(BackPay, TheRoutineRefusesComponentsAndLowerPay) {
    const std::string before = everything();
    EXPECT_THROW(run(3, 12'000'000, 1), DatabaseError);
    EXPECT_THROW(run(3, 9'000'000), DatabaseError);
    EXPECT_EQ(everything(), before);
}

TEST_F(BackPay, OneEmployeesRunFollowsItsChangedRecordUntilThePayrollIsApproved) {
    run(3, 12'000'000);
    const auto runAgain = [] {
        callRoutine("PY_BackPayEmp", "E1", 0, 3, 0, 0);
        callRoutine("PY_ReNewPayroll", "E1", 3);
    };
    // Moves the start from payroll 1 to 2 and lowers the raise to 1,000,000. Only February is owed
    // then, so January's memo must drop back to 0.
    given("update PY_BackPay set FromPmtID = 2, BasePayAfter = 11000000 where EmpID = 'E1'");
    runAgain();
    // The second pass shows that the result does not build on the one before.
    runAgain();
    // Tax: 250,000 + 15 % of the raise + 15 % of the arrears.
    EXPECT_EQ(payrollOf("E1", 3, "ActualBasePay, Arrears, TaxAmt, NetPay"), "11000000|1000000|550000|11450000");
    EXPECT_EQ(memos("E1"), "0\n1000000\n0");
    // This stays the pay from before the first run, not the 12,000,000 that the run had put on the
    // payroll.
    EXPECT_EQ(textOf({"select BasePayBefore from PY_BackPay where EmpID = 'E1'"}), "10000000");
    EXPECT_EQ(payrollOf("E2", 3, "Arrears"), "1800000");

    approvePayroll(3);
    EXPECT_THROW(runAgain(), DatabaseError);
}

TEST_F(BackPay, ALineIsChangedByItsFactorOrByItsValue) {
    run(3, 12'000'000);
    givenComponent("A", 1, "ValueFormula = 1");
    givenComponent("A", 2);
    given(R"(insert into PY_BackPayDtl (EmpID, PmtID, BPPmtID, AD_, ADNo, ProfileID)
             values ('E1', 3, 1, 'A', 1, 'STD'), ('E1', 3, 1, 'A', 2, 'STD'))");
    for (const int number : {1, 2}) {
        Clerk clerk{[number] {
                        // The form works on the record held in BPD, so the line is fetched before
                        // it opens.
                        BPD.fetch("E1", 3, 1, "A", number);
                        FPYBackPayDtl();
                    },
                    Request::Change};
        EXPECT_EQ(clerk.sees("Factor After:"), number == 1);
        EXPECT_EQ(clerk.canUse("A/D Value After:"), number == 2);
        clerk.type(number == 1 ? "Factor After:" : "A/D Value After:", "2");
        clerk.press("OK");
    }
    EXPECT_EQ(textOf({"select ADFAfter, ADValueAfter from PY_BackPayDtl order by ADNo"}), "2|0\n0|2");
}

} // namespace
} // namespace qarmo

/*
 * Runs the payroll routines and triggers that live in the database and compares the rows they
 * leave. The fixture creates period 1 for two employees, not yet approved; the tests then correct,
 * recalculate, approve or post it and read it back through payrollOf, linesOf and approvals. The
 * last tests run two statements at once on separate connections, to show that locking keeps the
 * outcome the same as one after the other.
 */
#include "database/routine_test.h"

#include <future>

namespace qarmo {
namespace {

/// Two employees on 10,000,000 with a taxable 50,000 for each day present, and two approvers.
class StoredPayroll : public RoutineTest {
protected:
    // createPayroll comes last, because it works from the employees, the component and the
    // approvers set up before it. Its 20 days present give 20 x 50,000 = 1,000,000 on top of the
    // base pay.
    StoredPayroll() {
        givenEmployee("E1", 10'000'000, "EmpName = 'Sari', Pmt_Mtd = 2, Pmt_MtdOS = 2");
        givenEmployee("E2", 10'000'000, "EmpName = 'Tono'");
        givenPaymentLine("E1");
        givenComponent("A", 1, "Default_Value = 50000, WhenFormula = 2, Taxable = 1");
        givenTwoApprovers();
        createPayroll(1);
    }

    /// Of the approver rows that a list shows, or without one of all.
    static void approveAll(const char* login, const Sql& shown = Sql{"null"}) {
        // `shown` is SQL text that yields the list's rows, not a value: null sets no limit,
        // whereas an empty array approves nothing.
        execute({"select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, ?, ?)", login, shown});
    }

    /// The document's flag, then its approvers'.
    static std::string approvals(const char* employee = "E1") {
        // "1|11" is an approved document with both approvals, "0|10" one that only the first
        // approver has approved.
        return payrollOf(employee, 1,
                         "Approved, (select string_agg(Approved::text, '' order by ApproverNo) "
                         "from PY_PayrollApproval a where a.EmpID = PY_Payroll.EmpID)");
    }

    /// Runs `second` on another connection while `first` is not yet committed.
    static void overlap(const char* first, const char* second) {
        // The transaction keeps the locks of `first` until the loop sees another connection
        // blocked by this one. Only then does it commit, so the two really overlap. The loop also
        // ends when `second` finishes without having to wait, and get() passes on an exception
        // from the other thread.
        Transaction transaction;
        given(first);
        auto other = std::async(std::launch::async, [second] { given(second); });
        while (other.wait_for(std::chrono::milliseconds{5}) != std::future_status::ready &&
               !selectValue<int>("select count(*) from pg_locks where pg_backend_pid() = any(pg_blocking_pids(pid))")) {
        }
        transaction.commit();
        other.get();
    }
};

TEST_F(StoredPayroll, ALargeCompanyIsCalculatedInPartsThatLeaveNobodyOut) {
    // 2001 copies of the two payrolls make 4,002, which fill two parts of 2,000 and leave a last
    // part of 2.
    EXPECT_EQ(textOf("select cardinality(part) "
                     "from PY_InParts(array(select pay from PY_Payroll pay, generate_series(1, 2001))) part"),
              "2000\n2000\n2");
}

TEST_F(StoredPayroll, FollowsCorrectionsAndKeepsThem) {
    EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "400000|10600000");
    // 10 days give E1 10,000,000 + 500,000 - 325,000 tax = 10,175,000. E2, whose line is set to 0,
    // keeps 10,000,000 - 250,000 = 9,750,000.
    given("update PY_Payroll set Days_Present = 10; update PY_PayrollDtl set ADValue = 0 where EmpID = 'E2'");
    EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "325000|10175000");
    EXPECT_EQ(payrollOf("E2", 1, "TaxAmt, NetPay"), "250000|9750000");

    given("update PY_Employee set BasePay = 12000000");
    // Recalculating one payroll keeps the base pay stored in it; the run in Mode::Recalculate
    // below fetches the new one from the employee.
    recalculate("E1", 1);
    EXPECT_EQ(payrollOf("E1", 1, "BasePay"), "10000000");
    runYear(Mode::Recalculate);
    // E2's corrected 0 survives the run, while E1's line still follows the 10 days.
    EXPECT_EQ(textOf("select BasePay, ADValue from PY_Payroll join PY_PayrollDtl using (EmpID, PmtID) order by EmpID"),
              "12000000|500000\n12000000|0");

    // Creating the payroll anew discards the corrections: 20 days and the full 1,000,000 are back.
    createPayroll(1);
    EXPECT_EQ(linesOf("E2", 1), "A1 1000000");
}

TEST_F(StoredPayroll, KeepsBackPayAndTaxesArrearsOnce) {
    // With BackPay_ set, the run keeps the 11,000,000 although the employee's record says
    // 10,000,000. Net pay is 11,000,000 + 1,000,000 + 2,000,000 - 850,000 = 13,150,000.
    given("update PY_Payroll set BackPay_ = 1, BasePay = 11000000, Arrears = 2000000");
    runYear(Mode::Recalculate);
    // 12,000,000 a month bear 550,000; the arrears 15 %.
    EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "850000|13150000");
}

TEST_F(StoredPayroll, AgreesWithTheCalculator) {
    given("call PY_CalculatorPayroll(7, 'E1', 1, 10000000, 'STD'); call PY_CalculatorPayroll(8, 'E1', 1, 1, 'STD')");
    // Compares the trial with the stored payroll column by column; only the session number may
    // differ.
    EXPECT_EQ(textOf("select to_jsonb(trial) - 'sessionid' from PY_Temp_Payroll trial where SessionID = 7"),
              payrollOf("E1", 1, "to_jsonb(PY_Payroll)"));
    // The lines of session 7 have to go with their trial, as the left join would show any left
    // behind with an empty NetPay. Session 8 has 1 + 1,000,000, untaxed.
    given("delete from PY_Temp_Payroll where SessionID = 7");
    EXPECT_EQ(textOf("select NetPay, ADValue from PY_Temp_PayrollDtl left join PY_Temp_Payroll using (SessionID)"),
              "1000001|1000000");
}

TEST_F(StoredPayroll, CannotChangeOnceApproved) {
    approvePayroll(1);
    for (const char* change :
         {"update PY_Payroll set NetPay = 1", "delete from PY_Payroll", "update PY_PayrollDtl set ADValue = 1",
          "delete from PY_PayrollDtl", "update PY_PayrollBankDtl set BankAccountNo = 'mine'",
          "insert into PY_PayrollBankDtl (EmpID, PmtID, BankNo) values ('E1', 1, 9)"})
        EXPECT_THAT(refusalOf(change), HasSubstr("is approved and cannot be changed")) << change;

    // Creation and recalculation raise no error on an approved payroll but pass over it, so the
    // net pay stays.
    given("update PY_Employee set BasePay = 1");
    createPayroll(1);
    runYear(Mode::Recalculate);
    EXPECT_EQ(payrollOf("E1", 1, "NetPay"), "10600000");

    // These columns may still change after approval. The journal has to exist first, because
    // GLTRno refers to it.
    given(
        "insert into GLTRHdr (JournalNo) values ('J1'); update PY_Payroll set Posted = 1, GLTRno = 'J1', BackpayBPAdd = 5");
    EXPECT_THAT(refusalOf("update PY_PayrollApproval set Approved = 0"), HasSubstr("is posted"));
}

TEST_F(StoredPayroll, AClosedPeriodIsRefusedOrPassedOver) {
    given("update PY_PmtPeriod set Closed_ = 1 where PmtID = 2; call PY_CreatePayrollEmp(3, 0, '')");
    // A closed period that is asked for by number is an error, while the range of dates below
    // skips it and goes on to period 3.
    EXPECT_THAT(refusalOf("call py_createpayroll(2, 0)"), HasSubstr("Payment period 2 is closed"));
    given("call py_createpayrollAll('E2', 'E2', '2026-02-01', '2026-03-31', 0, PY_ModeCreate(), PY_WholeCompany())");
    EXPECT_EQ(textOf("select EmpID, PmtID from PY_Payroll where PmtID > 1"), "E2|3");
}

TEST_F(StoredPayroll, IsApprovedInOrderAndOnlyWhatTheListShows) {
    // BUDI comes after ANI, so his approval does nothing yet.
    approveAll("BUDI");
    EXPECT_EQ(approvals(), "0|00");
    // The trailing blanks do not keep the login from matching. Of the three calls for ANI only
    // this one approves: the next lists nothing, and the last lists only a row of BUDI's.
    approveAll("ANI  ", Sql{"array(select a from PY_PayrollApproval a where EmpID = 'E1')"});
    approveAll("ANI", Sql{"'{}'"});
    approveAll("ANI", Sql{"array(select a from PY_PayrollApproval a where EmpID = 'E2' and ApproverID = 'BUDI')"});
    approveAll("BUDI");
    EXPECT_EQ(approvals() + " " + approvals("E2"), "1|11 0|00");
    // Withdrawing one approval takes the document's flag back as well but leaves ANI's approval
    // standing.
    given("update PY_PayrollApproval set Approved = 0 where ApproverID = 'BUDI'");
    EXPECT_EQ(approvals(), "0|10");
}

TEST_F(StoredPayroll, KeepsAnApprovalUntilWhatItShowsChanges) {
    approveAll("ANI");
    // Neither new approver rows nor a recalculation that changes nothing shown costs ANI's
    // approval.
    given("call PY_CreatePayrollApproval('E1', 1)");
    runYear(Mode::Recalculate);
    EXPECT_EQ(approvals(), "0|10");

    // A new job title is shown as an amount is.
    given("update PY_Employee set JobTitle = 'Chief' where EmpID = 'E1'");
    runYear(Mode::Recalculate);
    EXPECT_EQ(approvals() + " " + approvals("E2"), "0|00 0|10");
    given("update PY_Employee set Dependant = 1 where EmpID = 'E2'");
    runYear(Mode::Recalculate);
    EXPECT_EQ(approvals("E2"), "0|00");
    approveAll("ANI");
    // Even the Paid flag counts as something shown, so E2's approval is lost again.
    given("update PY_Payroll set Paid = 1 where EmpID = 'E2'");
    EXPECT_EQ(approvals("E2"), "0|00");
}

TEST_F(StoredPayroll, GroupsPartialSetsAndNoSet) {
    const Sql turns = "select KV_AllowedToApprove('E1', 1, PY_ApprovalCodePayroll(), 2, 2), "
                      "KV_AllowedToUnapprove('E1', 1, PY_ApprovalCodePayroll(), 1)";
    EXPECT_EQ(textOf(turns), "1|1");
    // Puts the approvers into one group in which any two suffice, so ANI and CLERK complete the
    // document as "1|101" without BUDI.
    given(R"(update KVAPPROVALSETDTL set GroupApproval = 1, Partial = 1, Minimal = 2;
             insert into KVApprovalSetApprover values (1, 3, 'CLERK', 2);
             call PY_CreatePayrollApproval('E1', 1))");
    EXPECT_EQ(textOf(turns), "0|1");
    approveAll("ANI");
    approveAll("CLERK");
    EXPECT_EQ(approvals() + " " + textOf(turns), "1|101 1|0");

    // Without an approval set a single approval completes the document, here that of BUDI, the
    // second of three.
    given("update PY_SecurityLvl set AppSetID = null; call PY_CreatePayrollEmp(1, 0, 'E2')");
    approveAll("BUDI");
    EXPECT_EQ(approvals("E2") + " " + textOf("select GetPK_Approval('E2', 1, PY_ApprovalCodePayroll())"), "1|010 0");
}

TEST_F(StoredPayroll, TakesAnEnteredAmountWhileThatIsApproved) {
    givenComponent("A", 2, "ValueFormula = 99");
    given(R"(insert into PY_ADPayroll (EmpID, PmtID) values ('E1', 1), ('E2', 1);
             insert into PY_ADPayrollDtl values ('E1', 'STD', 1, 'A', 2, 75000);
             call PY_CreateADPayrollApproval('E1', 1);
             call PY_CreateADPayrollApproval('E2', 1);
             select PY_ADPY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, 'ANI'))");
    // After ANI alone the entered 75,000 does not count yet; it reaches the payroll with BUDI's
    // approval, and no new creation is needed.
    EXPECT_EQ(linesOf("E1", 1), "A1 1000000, A2 0");
    given("select PY_ADPY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, 'BUDI')");
    EXPECT_EQ(linesOf("E1", 1), "A1 1000000, A2 75000");
    EXPECT_EQ(textOf("select EmpID from PY_ADPayroll where Approved = 1"), "E1"); // the other has no lines
}

TEST_F(StoredPayroll, TwoCreationsAtOnceLeaveOne) {
    overlap("call py_createpayroll(2, 0)", "call py_createpayroll(2, 0)");
    // One line for each of the two employees: had the second creation added its own, there would
    // be four.
    EXPECT_EQ(textOf("select count(*), sum(ADValue) from PY_PayrollDtl where PmtID = 2"), "2|2000000");
}

TEST_F(StoredPayroll, TwoApprovalsAtOnceCompleteIt) {
    // The second approval has to see the first once that is committed. If it counted from what it
    // saw at its start, both rows would be approved and the document's flag would still be 0.
    overlap("update PY_PayrollApproval set Approved = 1 where ApproverID = 'ANI'",
            "update PY_PayrollApproval set Approved = 1 where ApproverID = 'BUDI'");
    EXPECT_EQ(approvals(), "1|11");
}

TEST_F(StoredPayroll, ACreationDoesNotReplaceWhatIsApprovedMeanwhile) {
    // The creation starts before the approval is visible to it, waits, and then has to look again
    // and leave the payroll alone.
    overlap("update PY_PayrollApproval set Approved = 1", "call py_createpayroll(1, 0)");
    EXPECT_EQ(approvals(), "1|11");
}

} // namespace
} // namespace qarmo

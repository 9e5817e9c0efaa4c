/*
 * Checks how approved payrolls become general ledger journals and payables, and how that is taken
 * back. Most tests create and approve a period, post it, and compare the journal lines and
 * payables as text, so accounts, order and rounding all count. Approval has to come before
 * posting, and a posted period must be unposted before it can change. The tests with two entities
 * share one setup and expect a journal for each entity, all written or removed together.
 */
#include "database/routine_test.h"

#include <future>

namespace qarmo {
namespace {

class Posting : public RoutineTest {
protected:
    Posting() {
        givenTwoApprovers();
        givenEmployee("E1", 4'000'000);
    }

    static void givenApproved(int period) {
        createPayroll(period);
        approvePayroll(period);
    }

    // PAYROLL, HQ and MAIN are fixed here; tests that post for another entity call the routine
    // themselves.
    static void post(int period) { callRoutine("PY_Posting", period, "PAYROLL", "HQ", "MAIN"); }

    // Follows the one journal number that the period stores, so a period posted for several
    // entities shows just one of its journals; journals() reads them all. An unposted period gives
    // an empty text.
    static std::string journalOf(int period) {
        return textOf({R"(select Code, CCID, line.Description, Debit, Credit
                          from PY_PmtPeriod join GLTRDtl line on JournalNo = GLTRno join GLCOA using (COAID)
                          where PmtID = ? order by LineNo)",
                       period});
    }

    // Transcode 11 marks the payables, one to SALARY and one to TAX for each journal. The TAX row
    // is written even when its amount is 0.
    static std::string payables() {
        return textOf("select TrManualRef, SuppID, Amount from RPTransHdr where Transcode = 11 order by 1, 2");
    }

    static std::string postedPeriods() {
        return textOf("select PmtID, GLTRno from PY_PmtPeriod where Posted_ = 1 order by 1");
    }

    /// E1 stays with MAIN; E2 and E3 work for NORTH, whose GL group lacks the tax payable account. All three pay
    /// 20 % and a deduction to MAIN's account 2120. EAST has no employees.
    static void givenTwoEntities() {
        // The deduction and the tax group are in place before the payroll is created, since the
        // approved figures are what gets posted. The approval range runs from MAIN to NORTH to
        // cover all three employees.
        givenEntityNorth();
        given(R"(insert into KVEntity (EntityID, Description) values ('EAST', 'East estate');
                 update PY_GLGroupDtl set IncomeTaxPayable = null where EntityID = 'NORTH')");
        givenComponent("D", 1, "Default_Value = 50000, GL_ = 1, GL_Account = 9");
        given("update PY_Employee set TaxGroupID = 9");
        givenEmployee("E2", 6'000'000, "EntityID = 'NORTH', TaxGroupID = 9");
        givenEmployee("E3", 2'000'000, "EntityID = 'NORTH', TaxGroupID = 9");
        createPayroll(1);
        for (const char* login : {"ANI", "BUDI"})
            execute({"select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'NORTH', 1, ?)", login});
    }

    /// Each line with its journal, the journal's entity, and the entity and code of its account.
    static std::string journals() {
        return textOf(R"(select JournalNo, header.EntityID, account.EntityID, Code, line.Description, Debit, Credit
                         from GLTRHdr header join GLTRDtl line using (JournalNo) join GLCOA account using (COAID)
                         order by JournalNo, LineNo)");
    }

    static std::string payablesByEntity() {
        return textOf(
            "select TrManualRef, EntityID, SuppID, Amount from RPTransHdr where Transcode = 11 order by 1, 3");
    }
};

TEST_F(Posting, BooksEachAmountOnceAndSplitsTheExpense) {
    givenComponent("A", 1, "Default_Value = 100001, GL_ = 1, GL_Account = 8");
    // Calculate_ = 0 keeps the 777 out of the pay, so no journal line may show it.
    givenComponent("A", 2, "Default_Value = 777, Calculate_ = 0");
    givenComponent("D", 1, "Default_Value = 50000, GL_ = 1, GL_Account = 9");
    // Without an account of its own this deduction lowers base pay: it appears as a credit on 6100
    // and is split like the expense.
    givenComponent("D", 2, "Default_Value = 10000");
    givenComponent("D", 3, "ValueFormula = 98");
    // The first dimension's split is incomplete, so the second one's holds, and not the third's.
    given(R"(insert into GLCOSTCENTERNAMES values (2, 'Projects'), (0, 'Regions');
             insert into GLCOSTCENTER values (2, 'P1'), (0, 'WEST');
             update PY_Setup set RoundTo = 100, Group1CCNo = 2, Group2CCNo = 1, Group3CCNo = 0;
             insert into PY_EmpCC values ('E1', 2, 'P1', 90), ('E1', 1, 'ADM', 33.333), ('E1', 1, 'OPS', 66.667),
                                         ('E1', 0, 'WEST', 100);
             insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, LoanAmt, InterestAmt, Inst_Times, First_Inst_Date)
             values ('E1', 1, '2026-01-10', 313, 3000000, 100000, 3, '2026-02-25');
             call PY_CreateLoanApproval('E1', 1))");
    for (const char* login : {"ANI", "BUDI"})
        execute({"select PY_Loan_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, ?)", login});
    givenApproved(1);
    givenApproved(2);
    // Periods 3 to 12 have no payroll. The batch passes over them, while posting such a period by
    // itself is refused.
    given("call PY_BatchPosting(1, 12, 'PAYROLL', 'HQ', 'MAIN')");

    EXPECT_THAT(journalOf(1), HasSubstr("1300||Loans paid out|3000000|0"));
    // 4,000,000 + 100,001 - 60,000 - 1,033,333 = 3,006,668, paid as 3,006,700.
    const std::string february = "6100|ADM|Base pay|1333320|0\n"
                                 "6100|OPS|Base pay|2666680|0\n"
                                 "6110|ADM|Addition 1|33333|0\n"
                                 "6110|OPS|Addition 1|66668|0\n"
                                 "6190|ADM|Rounding|11|0\n"
                                 "6190|OPS|Rounding|21|0\n"
                                 "2120||Deduction 1|0|50000\n"
                                 "6100|ADM|Deduction 2|0|3333\n"
                                 "6100|OPS|Deduction 2|0|6667\n"
                                 "1300||Loan instalments|0|1000000\n"
                                 "7100||Loan interest|0|33333\n"
                                 "2100||Net pay|0|3006700";
    // Splits are rounded to whole rupiah and must add up to the amount: 100001 at 33.333 % is
    // 33333, which leaves 66668. The rounding line is 3006700 - 3006668 = 32, split into 11 and
    // 21. Payable and loan lines carry no cost centre.
    EXPECT_EQ(journalOf(2), february);
    EXPECT_EQ(postedPeriods(), "1|PY000001\n2|PY000002");
    EXPECT_EQ(payrollOf("E1", 2, "Posted, GLTRno"), "1|PY000002");

    given("call PY_BatchUnPosting(2, 12)");
    // January pays out the loan as well: 4000000 + 100001 - 60000 + 3000000 = 7040001. It becomes
    // 7040100, so RoundTo rounds up and not to the nearest hundred.
    EXPECT_EQ(payables(), "PY000001|SALARY|7040100\nPY000001|TAX|0");
    // January is still posted and is passed over; February gets its old number and the same lines
    // again.
    given("call PY_BatchPosting(1, 12, 'PAYROLL', 'HQ', 'MAIN')");
    EXPECT_EQ(journalOf(2), february);
}

TEST_F(Posting, BooksTaxInRupiahAndAMissingAccountAsAnError) {
    // Without the tax benefit account, that amount has to land on the system error account 9999 so
    // that the journal still balances.
    given(R"(insert into KVCURRENCY values ('USD'); insert into KVXRATE values (313, 'USD', 15000.5);
             update PY_GLGroupDtl set IncomeTaxAlwExp = null;
             update PY_Employee set Ccy = 'USD', BasePay = 1000.05, TaxGroupID = 9)");
    givenEmployee("E2", 8'000'000, "TaxMtd = 2, TaxGroupID = 9");
    givenApproved(1);
    // The failed script leaves no trace: the error account it cleared is in use again in the
    // journal below.
    EXPECT_THAT(refusalOf("update KVEntity set SystemErrorAcc = null; call PY_Posting(1, 'PAYROLL', 'HQ', 'MAIN')"),
                HasSubstr("no system error account"));
    post(1);

    // Both pay 20 %. E1: 1,000.05, 200.01 and 800.04 dollars. E2: 8,000,000 grossed up to 10,000,000.
    EXPECT_EQ(journalOf(1), "6100||Base pay|23001250|0\n"
                            "9999||Tax benefit|2000000|0\n"
                            "2110||Income tax|0|5000250\n"
                            "2100||Net pay|0|20001000");
    // Each dollar amount is converted and rounded to rupiah: 200.01 * 15000.5 gives 3000250, and
    // E2's 2000000 makes 5000250. Both sides of the journal come to 25001250.
    EXPECT_EQ(payables(), "PY000001|SALARY|20001000\nPY000001|TAX|5000250");
}

TEST_F(Posting, WritesNothingWhenItRefuses) {
    givenComponent("A", 1, "Default_Value = 1000");
    givenApproved(1);
    createPayroll(2);
    EXPECT_THAT(refusalOf("call PY_Posting(3, 'PAYROLL', 'HQ', 'MAIN')"), HasSubstr("has no payroll"));
    // Period 1 is ready for posting, but the batch must not keep it when period 2 is refused. The
    // last check of this test would show its journal.
    EXPECT_THAT(refusalOf("call PY_BatchPosting(1, 2, 'PAYROLL', 'HQ', 'MAIN')"), HasSubstr("2 is not approved"));
    EXPECT_THAT(refusalOf("update PY_ADProfileDtl set Calculate_ = 0"), HasSubstr("approved or closed"));
    // The supplier for tax is required even though E1 pays none.
    givenSetting("PY_RPSuppIDTax", "");
    EXPECT_THAT(refusalOf("call PY_Posting(1, 'PAYROLL', 'HQ', 'MAIN')"), HasSubstr("income tax payable"));
    // The three texts are joined: a count of 0 followed by two empty lists.
    EXPECT_EQ(textOf("select count(*) from GLTRHdr") + postedPeriods() + payables(), "0");
}

TEST_F(Posting, WritesAJournalForEachEntity) {
    givenTwoEntities();
    // NORTH posts, yet MAIN still gets the first number: the journals follow the order of the
    // entities, not the poster.
    callRoutine("PY_Posting", 1, "PAYROLL", "HQ", "NORTH");

    // MAIN: E1 4,000,000 less 800,000 tax and 50,000. NORTH: E2 and E3 8,000,000 less 1,600,000 tax and 100,000,
    // the deduction on NORTH's own 2120 and the tax on its system error account.
    EXPECT_EQ(journals(), "PY000001|MAIN|MAIN|6100|Base pay|4000000|0\n"
                          "PY000001|MAIN|MAIN|2120|Deduction 1|0|50000\n"
                          "PY000001|MAIN|MAIN|2110|Income tax|0|800000\n"
                          "PY000001|MAIN|MAIN|2100|Net pay|0|3150000\n"
                          "PY000002|NORTH|NORTH|6100|Base pay|8000000|0\n"
                          "PY000002|NORTH|NORTH|2120|Deduction 1|0|100000\n"
                          "PY000002|NORTH|NORTH|9999|Income tax|0|1600000\n"
                          "PY000002|NORTH|NORTH|2100|Net pay|0|6300000");
    EXPECT_EQ(payablesByEntity(), "PY000001|MAIN|SALARY|3150000\n"
                                  "PY000001|MAIN|TAX|800000\n"
                                  "PY000002|NORTH|SALARY|6300000\n"
                                  "PY000002|NORTH|TAX|1600000");
    // Each payroll keeps the number of its own entity's journal, unlike the period, which has room
    // for one.
    EXPECT_EQ(textOf("select EmpID, GLTRno from PY_Payroll order by 1"), "E1|PY000001\nE2|PY000002\nE3|PY000002");

    // The period names the journal of the entity that posts, or else the lowest.
    for (const auto& [poster, journal] : std::vector<std::pair<const char*, const char*>>{
             {"NORTH", "PY000002"}, {"MAIN", "PY000001"}, {"EAST", "PY000001"}}) {
        // Unposting frees the numbers, so each round gets PY000001 and PY000002 again. EAST has no
        // employees and so no journal, which makes the period fall back to MAIN's.
        given("call PY_UnPosting(1)");
        callRoutine("PY_Posting", 1, "PAYROLL", "HQ", poster);
        EXPECT_EQ(postedPeriods(), std::string{"1|"} + journal) << poster;
    }
}

TEST_F(Posting, UnpostsEveryJournalOfThePeriodOrNone) {
    givenTwoEntities();
    callRoutine("PY_Posting", 1, "PAYROLL", "HQ", "MAIN");
    const std::string posted = journals() + payablesByEntity();
    // One document that has been posted onward, a journal or a payable of either entity, blocks
    // the whole period. NORTH's journal and MAIN's tax payable stand for both kinds.
    for (const char* postedOnward : {"update GLTRHdr set Posted = 1 where EntityID = 'NORTH'",
                                     "update RPTransHdr set Posted = 1 where EntityID = 'MAIN' and SuppID = 'TAX'"}) {
        given(postedOnward);
        EXPECT_THAT(refusalOf("call PY_UnPosting(1)"), HasSubstr("cannot be unposted")) << postedOnward;
        // Clears the marks before comparing, so that the next round starts clean and the final
        // unposting can succeed.
        given("update GLTRHdr set Posted = 0; update RPTransHdr set Posted = 0");
        EXPECT_EQ(journals() + payablesByEntity(), posted) << postedOnward;
        EXPECT_EQ(textOf("select count(*) from PY_Payroll where Posted = 1 and GLTRno is not null"), "3");
    }

    given("call PY_UnPosting(1)");
    EXPECT_EQ(textOf("select count(*) from GLTRHdr") + payablesByEntity(), "0");
    EXPECT_EQ(textOf(R"(select count(*) from PY_Payroll where Posted = 0 and GLTRno is null
                        union all select count(*) from PY_PmtPeriod where GLTRno is null)"),
              "3\n12");
    // A period cannot name a journal that is missing, even through a direct update.
    EXPECT_THAT(refusalOf("update PY_PmtPeriod set GLTRno = 'PY999999' where PmtID = 2"),
                HasSubstr("refers to one that does not exist"));
}

TEST_F(Posting, HappensOnceAndFreezesThePeriod) {
    givenApproved(1);
    // Holds the first posting open, so the second call meets a period whose posting is not yet
    // committed.
    Transaction first;
    post(1);
    auto second = std::async(std::launch::async, refusalOf, "call PY_Posting(1, 'PAYROLL', 'HQ', 'MAIN')");
    // Gives the second call time to reach the database; the result of the wait does not matter.
    // Should the call start later, it finds the committed posting and is refused in the same way.
    second.wait_for(std::chrono::milliseconds{200});
    // Must come before get(): a second call that waits for this transaction could otherwise never
    // return, and the test would hang.
    first.commit();
    EXPECT_THAT(second.get(), HasSubstr("already posted"));
    EXPECT_EQ(textOf("select count(*) from GLTRHdr"), "1");

    // Days, approval, deletion and a new creation are each refused, so a posted payroll cannot
    // drift away from its journal.
    for (const char* change : {"update PY_Payroll set Days_Present = 1", "update PY_PayrollApproval set Approved = 0",
                               "delete from PY_Payroll", "call py_createpayroll(1, 0)"})
        EXPECT_THAT(refusalOf(change), HasSubstr("posted")) << change;
}

} // namespace
} // namespace qarmo

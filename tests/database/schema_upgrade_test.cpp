/*
 * Builds payrolls and approvals under the current schema, takes the database back to schema 3, 2
 * or 1, and lets installSchema bring it to version 4 again. The steps back are chained, the newest
 * change undone first, so a fixture calls only the function of the schema it needs. The tests then
 * check that the stored rows were converted, that constraints and triggers work again, and that a
 * refused upgrade changes nothing.
 */
#include "database/routine_test.h"
#include "platform/database/schema.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

/// Turns the database back into schema 3, whose approver rows did not keep the transaction in which they came to wait.
void turnBackToSchemaThree() {
    // The cascade also drops what depends on the functions, such as the triggers that call them.
    // The approvals themselves stay in their tables, so the upgrade has to work out WaitsSince for
    // rows that already exist.
    given(R"(update SchemaVersion set Version = 3;
             drop function PY_StampWaiting, PY_StampChanged, PY_ReopenEmployeesDocuments, PY_ReopenPayroll,
                           PY_ReopenADPayroll, PY_ReopenLeave, PY_ReopenLoan cascade;
             alter table PY_PayrollApproval drop WaitsSince;
             alter table PY_ADPayrollApproval drop WaitsSince;
             alter table PY_LeaveApproval drop WaitsSince;
             alter table PY_LoanApproval drop WaitsSince)");
}

/// Turns the database back into schema 2, whose approver rows did not keep whether they await an earlier group.
void turnBackToSchemaTwo() {
    // Goes through schema 3 first; the version 3 that this writes is then overwritten with 2.
    turnBackToSchemaThree();
    given(R"(update SchemaVersion set Version = 2;
             drop function PY_FollowApproverRows, PY_FollowApprovalRules, PY_FollowEmployeesRules cascade;
             alter table PY_PayrollApproval drop AwaitsEarlierGroup;
             alter table PY_ADPayrollApproval drop AwaitsEarlierGroup;
             alter table PY_LeaveApproval drop AwaitsEarlierGroup;
             alter table PY_LoanApproval drop AwaitsEarlierGroup)");
}

/// A database of the first schema, which kept "no journal" as '' and did not refer to the journal.
class SchemaOne : public RoutineTest {
protected:
    // Period 1 is posted and period 2 only created, so the upgrade meets a row with a journal
    // number and one without in both tables. All of this comes before the turn back, which takes
    // away columns and functions.
    SchemaOne() {
        givenTwoApprovers();
        givenEmployee("E1", 4'000'000);
        for (const int period : {1, 2})
            createPayroll(period);
        approvePayroll(1);
        callRoutine("PY_Posting", 1, "PAYROLL", "HQ", "MAIN");
        turnBackToSchemaTwo();
        // The order matters: the foreign keys go before null becomes '', which names no journal
        // and would be refused, and "set not null" comes after the updates, because it fails while
        // a null is left.
        given(R"(update SchemaVersion set Version = 1;
                 drop index py_payroll_gltrno_idx;
                 alter table PY_PmtPeriod drop constraint py_pmtperiod_gltrno_fkey;
                 alter table PY_Payroll drop constraint py_payroll_gltrno_fkey;
                 update PY_PmtPeriod set GLTRno = '' where GLTRno is null;
                 update PY_Payroll set GLTRno = '' where GLTRno is null;
                 alter table PY_PmtPeriod alter GLTRno set default '', alter GLTRno set not null;
                 alter table PY_Payroll alter GLTRno set default '', alter GLTRno set not null;
                 alter table PY_Temp_Payroll alter GLTRno set default '', alter GLTRno set not null;
                 drop table SEC_SignInFailure)");
    }

    // Shows null as "none" and leaves '' empty, so the old and the new way of storing "no journal"
    // can be told apart.
    static std::string journalNumbers() {
        return textOf(R"(select PmtID, coalesce(GLTRno, 'none') from PY_PmtPeriod where PmtID <= 2
                         union all select PmtID, coalesce(GLTRno, 'none') from PY_Payroll order by 1, 2)");
    }
};

TEST_F(SchemaOne, IsUpgradedOnInstall) {
    installSchema(connection());
    EXPECT_EQ(textOf("select Version from SchemaVersion"), "4");
    EXPECT_EQ(journalNumbers(), "1|PY000001\n1|PY000001\n2|none\n2|none");
    // No journal has this number, so the refusal proves that the foreign key is back on both
    // tables.
    for (const char* table : {"PY_PmtPeriod", "PY_Payroll"})
        EXPECT_THAT(refusalOf(fmt::format("update {} set GLTRno = 'PY999999' where PmtID = 2", table).c_str()),
                    HasSubstr("refers to one that does not exist"))
            << table;
    EXPECT_EQ(textOf("select attnotnull::integer from pg_attribute "
                     "where attrelid = 'PY_Temp_Payroll'::regclass and attname = 'gltrno'"),
              "0");
    // Taking the posting back has to store null again; '' would now break the foreign key.
    given("call PY_UnPosting(1)");
    EXPECT_EQ(journalNumbers(), "1|none\n1|none\n2|none\n2|none");
}

TEST_F(SchemaOne, IsRefusedWhileItNamesAJournalThatIsGone) {
    // Possible only because the turn back dropped the foreign keys that refer to the journal.
    given("delete from GLTRHdr");
    try {
        installSchema(connection());
        // Without this line an upgrade that wrongly succeeds would go unnoticed here.
        ADD_FAILURE() << "installed";
    } catch (const DatabaseError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Payment period 1 names journal PY000001"));
    }
    // The refused upgrade leaves everything as it was: the version, the dangling number and even
    // the '' of period 2.
    EXPECT_EQ(textOf("select Version from SchemaVersion"), "1");
    EXPECT_EQ(journalNumbers(), "1|PY000001\n1|PY000001\n2|\n2|");
}

/// ANI has approved E1's payroll.
class SchemaTwo : public RoutineTest {
protected:
    SchemaTwo() {
        givenDocumentsOfEveryKind();
        given("update PY_PayrollApproval set Approved = 1 where EmpID = 'E1' and ApproverID = 'ANI'");
        turnBackToSchemaTwo();
    }
};

TEST_F(SchemaTwo, IsUpgradedOnInstallWithTheRowsThatAwaitAnEarlierGroup) {
    installSchema(connection());
    EXPECT_EQ(textOf("select Version from SchemaVersion"), "4");
    // E1's payroll row for BUDI is not in the list, since ANI, who comes before him, has approved
    // it; E2's still waits for ANI.
    EXPECT_EQ(rowsAwaitingEarlierGroups(), "PA E1 BUDI, PL LV1 BUDI, PN E2 BUDI, PY E2 BUDI");
    // An approval given after the upgrade clears the flag too, so the upgrade restored the
    // triggers and did not merely fill the column once.
    given("update PY_PayrollApproval set Approved = 1 where EmpID = 'E2' and ApproverID = 'ANI'");
    EXPECT_EQ(rowsAwaitingEarlierGroups(), "PA E1 BUDI, PL LV1 BUDI, PN E2 BUDI");
}

/// ANI's rows of E1's and E2's payroll wait for him.
class SchemaThree : public RoutineTest {
protected:
    SchemaThree() {
        givenDocumentsOfEveryKind();
        turnBackToSchemaThree();
    }
};

TEST_F(SchemaThree, IsUpgradedOnInstallWithRowsThatAListReadAfterwardsHasShown) {
    installSchema(connection());
    EXPECT_EQ(textOf("select Version from SchemaVersion"), "4");
    // The last argument stands for the moment at which a list was read. Both payrolls end up
    // approved, so an upgraded row has to count as waiting since before any snapshot taken after
    // the upgrade.
    EXPECT_EQ(textOf("select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, 'ANI', null, pg_current_snapshot())"),
              "0");
    EXPECT_EQ(textOf("select string_agg(EmpID, ' ' order by EmpID) from PY_PayrollApproval where Approved = 1"),
              "E1 E2");
}

} // namespace
} // namespace qarmo

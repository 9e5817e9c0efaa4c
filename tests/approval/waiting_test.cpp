#include "database/routine_test.h"
#include "platform/database/database.h"

namespace qarmo {
namespace {

/// A change of what the order of approval reads, and the rows that await an earlier group after it.
struct Change {
    const char* name;
    const char* statements;
    const char* awaiting;
};

class WaitingRows : public RoutineTest {
protected:
    WaitingRows() {
        givenDocumentsOfEveryKind();
        given("insert into PY_SecurityLvl values (2, 'Directors')");
    }
};

TEST_F(WaitingRows, AreKeptAsTheTurnRoutinesAnswerAfterEveryChange) {
    EXPECT_EQ(rowsAwaitingEarlierGroups(), "PA E1 BUDI, PL LV1 BUDI, PN E2 BUDI, PY E1 BUDI, PY E2 BUDI");
    // Each change starts where the one before it has left the rows.
    const Change changes[] = {
        {"an approval", "update PY_PayrollApproval set Approved = 1 where EmpID = 'E1' and ApproverID = 'ANI'",
         "PA E1 BUDI, PL LV1 BUDI, PN E2 BUDI, PY E2 BUDI"},
        {"an unapproval", "update PY_PayrollApproval set Approved = 0 where EmpID = 'E1' and ApproverID = 'ANI'",
         "PA E1 BUDI, PL LV1 BUDI, PN E2 BUDI, PY E1 BUDI, PY E2 BUDI"},
        {"Approve All", "select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, 'ANI')",
         "PA E1 BUDI, PL LV1 BUDI, PN E2 BUDI"},
        {"a recalculation that withdraws an approval",
         "update PY_Employee set BasePay = 6000000 where EmpID = 'E2';"
         "call py_createpayrollAll('A', 'Z', '2026-01-01', '2026-01-31', 0, PY_ModeRecalculate(), PY_WholeCompany())",
         "PA E1 BUDI, PL LV1 BUDI, PN E2 BUDI, PY E2 BUDI"},
        {"a deleted approver row", "delete from PY_LoanApproval where ApproverID = 'ANI'",
         "PA E1 BUDI, PL LV1 BUDI, PY E2 BUDI"},
        {"a deleted document", "delete from PY_ADPayroll", "PL LV1 BUDI, PY E2 BUDI"},
        {"a set in the order of the approvers' numbers", "update KVAPPROVALSETDTL set GroupApproval = 0", ""},
        {"a set by group again", "update KVAPPROVALSETDTL set GroupApproval = 1", "PL LV1 BUDI, PY E2 BUDI"},
        {"an employee of a level without a set", "update PY_Employee set SecurityLvlID = 2 where EmpID = 'E2'",
         "PL LV1 BUDI"},
        {"leave of that employee", "update PY_Leave set EmpID = 'E2'", ""},
        {"the level given the set", "update PY_SecurityLvl set AppSetID = 'TWO' where ID = 2",
         "PL LV1 BUDI, PY E2 BUDI"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        given(change.statements);
        EXPECT_EQ(rowsAwaitingEarlierGroups(), change.awaiting);
    }
}

// A list read while another transaction brought E2's row back to wait has not shown it, though that transaction began
// before one that the list sees; E1's row was restored from another server, whose transactions this one has not
// reached.
TEST_F(WaitingRows, AreTakenByApproveAllWhereTheListsSnapshotSeesThem) {
    given("update PY_PayrollApproval set Approved = 1 where EmpID = 'E2' and ApproverID = 'ANI';"
          "update PY_PayrollApproval set WaitsSince = '900000000000' where EmpID = 'E1'");
    Connection other{databaseInUse()};
    other.begin();
    other.runScript("update PY_PayrollApproval set Approved = 0 where EmpID = 'E2' and ApproverID = 'ANI'");
    // A later transaction ends first, as transactions do.
    given("select pg_current_xact_id()");
    const std::string seen = textOf("select pg_current_snapshot()");
    other.commit();
    EXPECT_EQ(textOf({"select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, 'ANI', null, ?::pg_snapshot)", seen}),
              "1");
    EXPECT_EQ(textOf("select string_agg(EmpID, ' ') from PY_PayrollApproval where Approved = 1"), "E1");
}

} // namespace
} // namespace qarmo

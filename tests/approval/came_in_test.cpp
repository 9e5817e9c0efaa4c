#include "leave_loans/leave_loans.h"
#include "payroll/payroll.h"
#include "support/company.h"
#include "support/two_connections.h"
#include "support/window_test.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

using testing::ElementsAre;

/// A row that comes into an approver's pending list on another connection while the window shows the list.
struct CameIn {
    const char* name;
    const char* login;
    void (*window)();
    const char* tab;
    const char* button;
    /// Before the window opens.
    std::string before;
    std::string comingIn;
    /// The approver rows approved after Approve All, by kind, document and approver.
    const char* approvals;
    /// The cell by which the list, read again, shows the row that came in.
    const char* newcomer;
};

void PrintTo(const CameIn& row, std::ostream* out) {
    *out << row.name;
}

constexpr const char* secondADPayroll = R"(
    insert into PY_ADPayroll (EmpID, PmtID, Ccy) values ('E2', 1, 'IDR');
    insert into PY_ADPayrollDtl (EmpID, PmtID, AD_, ADNo, Amount_) values ('E2', 1, 'A', 1, 100000);
    call PY_CreateADPayrollApproval('E2', 1);)";
constexpr const char* secondLeave = R"(
    insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveDate) values ('LV2', 'E2', 313, 2, '2026-01-06');
    call PY_CreateLeaveApproval('E2', 'LV2');)";

const CameIn cameIn[] = {
    {"APayroll", "ANI", TPYApproval, "Payroll", "Approve All#2", "", "call PY_CreatePayrollEmp(1, 313, 'E2')",
     "PY E1 ANI", "E2"},
    {"AnADPayroll", "ANI", TPYApproval, "A/D Payroll", "Approve All", "", secondADPayroll, "PA E1 ANI", "E2"},
    {"Leave", "ANI", TPYApprovalLoanLeave, "Leave", "Approve All", "", secondLeave, "PL LV1 ANI", "LV2"},
    {"ALoan", "ANI", TPYApprovalLoanLeave, "Loan", "Approve All#2", "",
     R"(insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, XRPeriod, LoanAmt, InterestAmt, Inst_Times,
                             First_Inst_Date)
        values ('E2', 1, '2026-01-11', 313, 313, 1000000, 0, 2, '2026-02-25');
        call PY_CreateLoanApproval('E2', 1))",
     "PN E1 ANI", "E2"},
    {"APayrollWhoseEarlierGroupApproves", "BUDI", TPYApproval, "Payroll", "Approve All#2",
     "call PY_CreatePayrollEmp(1, 313, 'E2');"
     "update PY_PayrollApproval set Approved = 1 where EmpID = 'E1' and ApproverID = 'ANI'",
     "update PY_PayrollApproval set Approved = 1 where EmpID = 'E2' and ApproverID = 'ANI'",
     "PY E1 ANI, PY E1 BUDI, PY E2 ANI", "E2"},
    {"AnADPayrollWhoseApprovalIsTakenBack", "ANI", TPYApproval, "A/D Payroll", "Approve All",
     std::string{secondADPayroll} +
         "update PY_ADPayrollApproval set Approved = 1 where EmpID = 'E2' and ApproverID = 'ANI'",
     "update PY_ADPayrollApproval set Approved = 0 where EmpID = 'E2' and ApproverID = 'ANI'", "PA E1 ANI", "E2"},
    // One approval is enough: BUDI's row of LV2 waits again once ANI's approval is taken back.
    {"LeaveThatLosesItsApproval", "BUDI", TPYApprovalLoanLeave, "Leave", "Approve All",
     std::string{"update KVAPPROVALSETDTL set Sequential = 0, Partial = 1, Minimal = 1;"} + secondLeave +
         "update PY_LeaveApproval set Approved = 1 where DocNo = 'LV2' and ApproverID = 'ANI'",
     "update PY_LeaveApproval set Approved = 0 where DocNo = 'LV2' and ApproverID = 'ANI'", "PL LV1 BUDI", "LV2"},
};

/// January 2026: E1's payroll, A/D payroll, leave LV1 and loan wait for ANI, of the first group, then for BUDI.
class DocumentsOfE1 : public WindowTest {
protected:
    DocumentsOfE1() {
        givenCompany();
        givenComponent("A", 1);
        givenTwoApprovers("GroupApproval = 1");
        givenEmployee("E1", 4'000'000);
        givenEmployee("E2", 5'000'000);
        givenDocumentsOf("E1", "LV1", 5, 10);
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
    }

    static std::string approvals() {
        return textOf(R"(
            select string_agg(concat_ws(' ', kind, document, ApproverID), ', ' order by kind desc, document, ApproverID)
            from (select 'PY' kind, EmpID document, ApproverID, Approved from PY_PayrollApproval union all
                  select 'PA', EmpID, ApproverID, Approved from PY_ADPayrollApproval union all
                  select 'PL', DocNo, ApproverID, Approved from PY_LeaveApproval union all
                  select 'PN', EmpID, ApproverID, Approved from PY_LoanApproval) approver
            where Approved = 1)");
    }
};

class CameInAfterTheList : public DocumentsOfE1, public testing::WithParamInterface<CameIn> {};

TEST_P(CameInAfterTheList, StaysWaitingAndIsToldOf) {
    const CameIn& row = GetParam();
    given(row.before.c_str());
    signInAs(row.login);
    grant(row.window == TPYApproval ? "TPYApproval" : "TPYApprovalLoanLeave");
    Clerk clerk{row.window};
    clerk.openTab(row.tab);
    EXPECT_EQ(clerk.rows().size(), 1);
    given(row.comingIn.c_str());
    clerk.press(row.button);
    EXPECT_EQ(clerk.title(), "Information");
    EXPECT_EQ(clerk.answer(), "1 more row came in after the list was read, and was not approved.");
    EXPECT_EQ(approvals(), row.approvals);
    EXPECT_THAT(clerk.rows(), ElementsAre(HasSubstr(row.newcomer)));
}

INSTANTIATE_TEST_SUITE_P(, CameInAfterTheList, testing::ValuesIn(cameIn),
                         [](const testing::TestParamInfo<CameIn>& info) { return info.param.name; });

using OneRead = DocumentsOfE1;

// The list reads its snapshot and its rows in one statement: a payroll committed as it reads them is either shown and
// taken, or neither.
TEST_F(OneRead, ShowsAndTakesARowCommittedWhileTheListIsRead) {
    signInAs("ANI");
    grant("TPYApproval");
    Clerk clerk{TPYApproval};
    clerk.openTab("Payroll");
    // The rows are read once the other connection, which holds the employees meanwhile, has created E2's payroll.
    pressAfter(clerk, "Clear Locator", [](Connection& other) {
        other.runScript("lock table PY_Employee in access exclusive mode; call PY_CreatePayrollEmp(1, 313, 'E2')");
    });
    EXPECT_THAT(clerk.rows(), ElementsAre(HasSubstr("E1"), HasSubstr("E2")));
    clerk.press("Approve All#2");
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(approvals(), "PY E1 ANI, PY E2 ANI");
}

using FailedRead = DocumentsOfE1;

// The list keeps the rows that it showed through a read that fails as the server goes away, and with them the snapshot
// in which they were read, not the one taken for the read that failed.
TEST_F(FailedRead, LeavesApproveAllTheRowsOfTheReadBefore) {
    signInAs("ANI");
    grant("TPYApproval");
    Clerk clerk{TPYApproval};
    clerk.openTab("Payroll");
    given("call PY_CreatePayrollEmp(1, 313, 'E2')");
    // The window's connection ends as the list asks whom the login sees, once it has taken its snapshot.
    given(fmt::format(R"(
        alter function PY_SecurityLevelsOf(text) rename to levels_as_before;
        create function PY_SecurityLevelsOf(who text) returns integer[] language plpgsql as $$
        begin
            if pg_backend_pid() <> {} then
                perform pg_terminate_backend(pg_backend_pid());
                perform pg_sleep(30);
            end if;
            return levels_as_before(who);
        end $$)",
                      selectValue<int>("select pg_backend_pid()"))
              .c_str());
    clerk.clickHeader("Employee ID");
    EXPECT_THAT(clerk.answer(), HasSubstr("The connection to the database was lost"));
    given("drop function PY_SecurityLevelsOf(text);"
          "alter function levels_as_before(text) rename to PY_SecurityLevelsOf");
    EXPECT_THAT(clerk.rows(), ElementsAre(HasSubstr("E1")));
    clerk.press("Approve All#2");
    EXPECT_EQ(approvals(), "PY E1 ANI");
    EXPECT_EQ(clerk.answer(), "1 more row came in after the list was read, and was not approved.");
}

} // namespace
} // namespace qarmo

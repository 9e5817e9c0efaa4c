// Rows that are brought into an approver's pending list on another connection without being written, and documents
// that change, while the window shows the list; and changes that bring none in.
#include "leave_loans/leave_loans.h"
#include "payroll/payroll.h"
#include "support/company.h"
#include "support/window_test.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

using testing::ElementsAre;

struct Kind {
    const char* code;
    void (*window)();
    const char* tab;
    const char* button;
    /// That of a single row.
    const char* approve;
    /// E1's document and E2's, as the approvals and the list show them.
    const char* first;
    const char* second;
};

const Kind payroll{"PY", TPYApproval, "Payroll", "Approve All#2", "Approve#2", "E1", "E2"};
const Kind adPayroll{"PA", TPYApproval, "A/D Payroll", "Approve All", "Approve", "E1", "E2"};
const Kind leave{"PL", TPYApprovalLoanLeave, "Leave", "Approve All", "Approve", "LV1", "LV2"};
const Kind loan{"PN", TPYApprovalLoanLeave, "Loan", "Approve All#2", "Approve#2", "E1", "E2"};
const std::vector<Kind> allKinds{payroll, adPayroll, leave, loan};

/// What the other connection does while the list shows E1's document; ANI sees no further than the session's ranges,
/// site HQ and entity MAIN.
struct Change {
    const char* name;
    std::vector<Kind> kinds;
    /// Before the window opens.
    const char* before;
    const char* change;
    /// The list is sorted by this heading and searched for this text.
    const char* sortedBy = "";
    const char* search = "";
    /// The cell by which the list, read again, shows the row that came in, where it is not the kind's second.
    const char* newcomer = "";
};

struct Case {
    Change change;
    Kind kind;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << row.change.name << " " << row.kind.code;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    return std::string{info.param.change.name} + info.param.kind.code;
}

std::vector<Case> casesOf(const std::vector<Change>& changes) {
    std::vector<Case> cases;
    for (const Change& change : changes)
        for (const Kind& kind : change.kinds)
            cases.push_back({change, kind});
    return cases;
}

constexpr const char* e2Seen = "update PY_Employee set SecurityLvlID = 1 where EmpID = 'E2';";
constexpr const char* secondComponent = R"(
    update PY_Employee set SecurityLvlID = 1 where EmpID = 'E2';
    insert into PY_ADName values ('A', 2, 'Addition 2'))";
constexpr const char* secondLineOfE2 = R"(
    update PY_Employee set SecurityLvlID = 1 where EmpID = 'E2';
    insert into PY_ADName values ('A', 2, 'Addition 2');
    insert into PY_ADPayrollDtl (EmpID, PmtID, AD_, ADNo, Amount_) values ('E2', 1, 'A', 2, 500000))";
/// E2's net pay goes to a bank account.
constexpr const char* e2PaidByTransfer = R"(
    update PY_Employee set SecurityLvlID = 1, Pmt_Mtd = 2 where EmpID = 'E2';
    insert into PY_EmpBank (EmpID, BankNo, CashBank_, BankID, BankName, BankAccountNo)
    values ('E2', 1, 2, 'BANK', 'Company bank', '101');
    call PY_Recalculate(1, array['E2'], true))";

constexpr const char* e2SeenAndDollars = R"(
    update PY_Employee set SecurityLvlID = 1 where EmpID = 'E2';
    insert into KVCURRENCY (CurrencyID, Description, FormatType, LocalSymbol) values ('USD', 'US dollar', 'Standard', '$'))";

/// ANI's approver rows of E2's documents.
constexpr const char* givenToCici = R"(
    update PY_Employee set SecurityLvlID = 1 where EmpID = 'E2';
    update PY_PayrollApproval set ApproverID = 'CICI' where EmpID = 'E2' and ApproverID = 'ANI';
    update PY_ADPayrollApproval set ApproverID = 'CICI' where EmpID = 'E2' and ApproverID = 'ANI';
    update PY_LeaveApproval set ApproverID = 'CICI' where DocNo = 'LV2' and ApproverID = 'ANI';
    update PY_LoanApproval set ApproverID = 'CICI' where EmpID = 'E2' and ApproverID = 'ANI')";
constexpr const char* givenBackToAni = R"(
    update PY_PayrollApproval set ApproverID = 'ANI' where ApproverID = 'CICI';
    update PY_ADPayrollApproval set ApproverID = 'ANI' where ApproverID = 'CICI';
    update PY_LeaveApproval set ApproverID = 'ANI' where ApproverID = 'CICI';
    update PY_LoanApproval set ApproverID = 'ANI' where ApproverID = 'CICI')";

// E2 is of security level 2, which lists CLERK but not ANI, unless a change says otherwise.
const std::vector<Change> bringingIn{
    {"ALineOfTheLevel", allKinds, "", "insert into PY_SecurityLvlDtl values (2, 'ANI')"},
    {"ALineMovedToTheLevel", allKinds, "",
     "update PY_SecurityLvlDtl set LoginID = 'ANI' where (ID, LoginID) = (2, 'CLERK')"},
    {"AnEmployeeMovedToTheLevel", allKinds, "", e2Seen},
    {"AnEmployeeMovedToTheSite", allKinds,
     "insert into KVSITE (SiteID) values ('BRANCH');"
     "update PY_Employee set SecurityLvlID = 1, SiteID = 'BRANCH' where EmpID = 'E2'",
     "update PY_Employee set SiteID = 'HQ' where EmpID = 'E2'"},
    {"AnEmployeeMovedToTheEntity", allKinds,
     "insert into KVEntity (EntityID, Description) values ('NORTH', 'North estate');"
     "update PY_Employee set SecurityLvlID = 1, EntityID = 'NORTH' where EmpID = 'E2'",
     "update PY_Employee set EntityID = 'MAIN' where EmpID = 'E2'"},
    {"AnEmployeeRenamedIntoTheSearch",
     {payroll, adPayroll},
     e2Seen,
     "update PY_Employee set EmpName = 'Employee E1 too' where EmpID = 'E2'",
     "Name",
     "Employee E1"},
    {"AnApproverRowGivenToTheApprover", allKinds, givenToCici, givenBackToAni},
    {"LeaveMovedToThePeriod",
     {leave},
     "update PY_Employee set SecurityLvlID = 1 where EmpID = 'E2';"
     "update PY_Leave set PeriodID = 314, LeaveDate = '2026-02-06', ToLeaveDate = '2026-02-06' where DocNo = 'LV2'",
     "update PY_Leave set PeriodID = 313, LeaveDate = '2026-01-06', ToLeaveDate = '2026-01-06' where DocNo = 'LV2'"},
    {"LeaveMovedToTheEmployee", {leave}, "", "update PY_Leave set EmpID = 'E1' where DocNo = 'LV2'"},
    {"LeaveMovedIntoTheSearch",
     {leave},
     e2Seen,
     "update PY_Leave set LeaveDate = '2026-01-05' where DocNo = 'LV2'",
     "From Date",
     "2026-01-05"},
    {"LeaveRenumberedIntoTheSearch",
     {leave},
     e2Seen,
     "update PY_Leave set DocNo = 'LV1B' where DocNo = 'LV2'",
     "Document No",
     "LV1",
     "LV1B"},
    {"ALoanMovedIntoTheSearch",
     {loan},
     e2Seen,
     "update PY_Loan set TrDate = '2026-01-15' where EmpID = 'E2'",
     "Date",
     "2026-01-15"},
};

// ANI sees E1 and E2 while the list is read.
const std::vector<Change> bringingNone{
    {"AnotherLoginsLineOfTheLevel", allKinds, "insert into PY_SecurityLvlDtl values (2, 'ANI')",
     "insert into PY_SecurityLvlDtl values (2, 'BUDI')"},
    {"AnEmployeeMovedToALevelThatListsTheApproverToo", allKinds, "insert into PY_SecurityLvlDtl values (2, 'ANI')",
     e2Seen},
    {"AnEmployeeRenamedWhereTheListShowsNoName",
     {leave, loan},
     e2Seen,
     "update PY_Employee set EmpName = 'Agus' where EmpID = 'E2'"},
    // Saves that change nothing of what the details show.
    {"APayrollRecalculatedAsItWas", {payroll}, e2Seen, "call PY_Recalculate(1, array['E2'], true)"},
    {"APayrollWithATransferRecalculatedAsItWas",
     {payroll},
     e2PaidByTransfer,
     "call PY_Recalculate(1, array['E2'], true)"},
    {"AnADLineSavedAsItWas", {adPayroll}, e2Seen, "update PY_ADPayrollDtl set Amount_ = Amount_ where EmpID = 'E2'"},
    {"LeaveSavedAsItWas",
     {leave},
     e2Seen,
     "update PY_Leave set Remarks = Remarks, ChangedBy = 'CLERK' where DocNo = 'LV2'"},
    {"ALoanSavedAsItWas", {loan}, e2Seen, "update PY_Loan set LoanAmt = LoanAmt where EmpID = 'E2'"},
};

// ANI sees E1 and E2 while the list is read, and E2's document changes.
const std::vector<Change> changing{
    {"APayrollRecalculatedAfterARaise",
     {payroll},
     e2Seen,
     "update PY_Employee set BasePay = 40000000 where EmpID = 'E2'; call PY_Recalculate(1, array['E2'], true)"},
    {"APayrollLineChanged", {payroll}, e2Seen, "update PY_PayrollDtl set ADValue = ADValue + 1000 where EmpID = 'E2'"},
    {"APayrollTransferToAnotherAccount",
     {payroll},
     e2PaidByTransfer,
     "update PY_EmpBank set BankAccountNo = '999' where EmpID = 'E2'; call PY_Recalculate(1, array['E2'], true)"},
    {"AnADLineRaised", {adPayroll}, e2Seen, "update PY_ADPayrollDtl set Amount_ = 90000000 where EmpID = 'E2'"},
    {"AnADLineAdded",
     {adPayroll},
     secondComponent,
     "insert into PY_ADPayrollDtl (EmpID, PmtID, AD_, ADNo, Amount_) values ('E2', 1, 'A', 2, 500000)"},
    {"AnADLineTakenAway",
     {adPayroll},
     secondLineOfE2,
     "delete from PY_ADPayrollDtl where (EmpID, AD_, ADNo) = ('E2', 'A', 2)"},
    {"LeaveOfWhichTheListShowsNothingChanged",
     {leave},
     e2Seen,
     "update PY_Leave set Remarks = 'Family' where DocNo = 'LV2'"},
    {"LeaveOfMoreDays", {leave}, e2Seen, "update PY_Leave set LeaveProposed = 3 where DocNo = 'LV2'"},
    {"ALoanRaised", {loan}, e2Seen, "update PY_Loan set LoanAmt = 50000000 where EmpID = 'E2'"},
    // The loan's deduction is shown in the employee's currency.
    {"ALoanOfAnEmployeeInAnotherCurrency",
     {loan},
     e2SeenAndDollars,
     "update PY_Employee set Ccy = 'USD' where EmpID = 'E2'"},
};

/// January 2026: E1 and E2 each have a payroll, an A/D payroll, leave (LV1, LV2) and a loan, which wait for ANI, of the
/// first group, then for BUDI. ANI signs in.
class ShownList : public WindowTest, public testing::WithParamInterface<Case> {
protected:
    ShownList() {
        givenCompany();
        givenComponent("A", 1);
        givenTwoApprovers("GroupApproval = 1");
        givenEmployee("E1", 4'000'000);
        givenHiddenEmployee("E2", 5'000'000);
        given("update PY_SecurityLvl set AppSetID = 'TWO' where ID = 2;"
              "insert into PY_SecurityLvlDtl values (2, 'CLERK')");
        for (const auto& [employee, leave, day] : {std::tuple{"E1", "LV1", 5}, {"E2", "LV2", 6}})
            givenDocumentsOf(employee, leave, day, 10 + day);
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
    }

    /// Opens the kind's list as ANI, once the change's `before` is done.
    Clerk& open() {
        const Case& row = GetParam();
        given(row.change.before);
        signInAs("ANI");
        grant(row.kind.window == TPYApproval ? "TPYApproval" : "TPYApprovalLoanLeave");
        Glo.SiteID1 = "HQ";
        Glo.SiteID2 = "HQ";
        Glo.Entity1 = "MAIN";
        Glo.Entity2 = "MAIN";
        clerk_.emplace(row.kind.window);
        clerk_->openTab(row.kind.tab);
        if (*row.change.sortedBy) {
            clerk_->clickHeader(row.change.sortedBy);
            clerk_->type("Search:", row.change.search);
        }
        return *clerk_;
    }

    /// The approver rows that are approved, of the kind, as "E1 ANI, E2 ANI".
    static std::string approvals() {
        return textOf({R"(
            select string_agg(concat_ws(' ', document, ApproverID), ', ' order by document, ApproverID)
            from (select 'PY' kind, EmpID document, ApproverID, Approved from PY_PayrollApproval union all
                  select 'PA', EmpID, ApproverID, Approved from PY_ADPayrollApproval union all
                  select 'PL', DocNo, ApproverID, Approved from PY_LeaveApproval union all
                  select 'PN', EmpID, ApproverID, Approved from PY_LoanApproval) approver
            where Approved = 1 and kind = ?)",
                       GetParam().kind.code});
    }

    /// After the change, Approve All approves E1's document alone, and tells of the row that came in, which the list
    /// then shows.
    void approveAllAfterTheChange() {
        const Kind& kind = GetParam().kind;
        given(GetParam().change.change);
        clerk_->press(kind.button);
        EXPECT_EQ(clerk_->title(), "Information");
        EXPECT_EQ(clerk_->answer(), "1 more row came in after the list was read, and was not approved.");
        EXPECT_EQ(approvals(), std::string{kind.first} + " ANI");
        EXPECT_THAT(clerk_->rows(),
                    ElementsAre(HasSubstr(*GetParam().change.newcomer ? GetParam().change.newcomer : kind.second)));
    }

    std::optional<Clerk> clerk_;
};

using BroughtIn = ShownList;

TEST_P(BroughtIn, StaysWaitingAndIsToldOf) {
    EXPECT_THAT(open().rows(), ElementsAre(HasSubstr(GetParam().kind.first)));
    approveAllAfterTheChange();
}

INSTANTIATE_TEST_SUITE_P(, BroughtIn, testing::ValuesIn(casesOf(bringingIn)), nameOf);

using Changed = ShownList;

TEST_P(Changed, StaysWaitingAndIsToldOf) {
    EXPECT_EQ(open().rows().size(), 2);
    approveAllAfterTheChange();
}

// The press reads the list again, and a press on the document as now shown approves it.
TEST_P(Changed, IsRefusedByTheRowsOwnPress) {
    const Kind& kind = GetParam().kind;
    Clerk& clerk = open();
    clerk.selectRow(kind.second);
    given(GetParam().change.change);
    clerk.press(kind.approve);
    EXPECT_EQ(clerk.answer(), "This document changed after the list was read, so it was not approved.|The list is "
                              "read again to show it as it is now: approve it again if it should be.");
    EXPECT_EQ(approvals(), "");
    EXPECT_THAT(clerk.currentRow(), HasSubstr(kind.second));
    clerk.press(kind.approve);
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(approvals(), std::string{kind.second} + " ANI");
}

INSTANTIATE_TEST_SUITE_P(, Changed, testing::ValuesIn(casesOf(changing)), nameOf);

using NothingCameIn = ShownList;

TEST_P(NothingCameIn, IsApprovedWithoutAWord) {
    const Kind& kind = GetParam().kind;
    Clerk& clerk = open();
    EXPECT_EQ(clerk.rows().size(), 2);
    given(GetParam().change.change);
    clerk.press(kind.button);
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(approvals(), fmt::format("{} ANI, {} ANI", kind.first, kind.second));
}

INSTANTIATE_TEST_SUITE_P(, NothingCameIn, testing::ValuesIn(casesOf(bringingNone)), nameOf);

} // namespace
} // namespace qarmo

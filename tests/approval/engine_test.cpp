/*
 * Drives the approval tab in a small window on leave LV1, which waits for ANI of the first group
 * and then for BUDI. The fixture creates the leave with its approval rows, a Clerk presses the
 * window's buttons, and the tests compare the messages shown with the marks left in
 * PY_LeaveApproval. Rows are changed, and database functions replaced, around the window, to show
 * that order, ownership and the kind's checks are judged at the press and not only when the window
 * opens.
 */
#include "approval/approval_tab.h"
#include "frame/dialog.h"
#include "leave_loans/approval_rules.h"
#include "support/company.h"
#include "support/window_test.h"
#include "tables/leave_loans/PY_Leave.h"

namespace qarmo {
namespace {

/// Leave is the kind whose key and functions differ from the payroll's.
class LeaveWindow : public Dialog {
public:
    // approval_ is initialised before the body fetches LV1, so approvalOptions() must not rely on
    // what LEA holds.
    LeaveWindow() : Dialog{"Leave"}, approval_{approvalOptions()} {
        LEA.fetch("LV1");
        setContent({sheet({approval_.tab()})});
    }

private:
    static ApprovalOptions approvalOptions() {
        ApprovalOptions options = leaveApproval();
        // These two settings let a test tell which step spoke: a failed follow-up reads "Leave -
        // division by zero", and an approval out of turn has a caption other than "Warning".
        options.followUpFails = showBehind("Leave - ");
        options.outOfTurnCaption = "Out of turn";
        return options;
    }

    bool takeOk() override { return true; }

    ApprovalTab approval_;
};

class ApprovalEngine : public WindowTest {
protected:
    ApprovalEngine() {
        givenCompany();
        givenTwoApprovers("GroupApproval = 1");
        givenEmployee("E1", 5'000'000);
        given("insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveDate) "
              "values ('LV1', 'E1', 313, 2, '2026-01-05'); call PY_CreateLeaveApproval('E1', 'LV1')");
    }

    static void window() { runWindow<LeaveWindow>("Test"); }
    // One line for each approver in the order of ApproverNo: "1\n0" means that ANI has approved
    // and BUDI has not.
    static std::string marks() { return textOf({"select Approved from PY_LeaveApproval order by ApproverNo"}); }
};

TEST_F(ApprovalEngine, GroupsApproveInOrderAndUnapproveInReverse) {
    signInAs("BUDI");
    Clerk clerk{window};
    EXPECT_FALSE(clerk.canUse("Approve"));
    clerk.selectRow("BUDI");
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Access denied !|Another group must approve first.");
    // Approved behind the open window: BUDI's second press succeeds without reopening it, so the
    // order is judged at the press.
    given("update PY_LeaveApproval set Approved = 1 where ApproverID = 'ANI'");
    clerk.press("Approve");
    EXPECT_TRUE(clerk.sees("Approved"));

    // The login changes while the window stays open. The supervisor may unapprove other users'
    // rows, but still in reverse order: BUDI's before ANI's.
    signInAs("boss");
    clerk.selectRow("ANI");
    clerk.press("Unapprove");
    EXPECT_EQ(clerk.answer(), "Access denied !|Another group must unapprove first.");
    clerk.selectRow("BUDI");
    clerk.press("Unapprove");
    EXPECT_EQ(clerk.currentRow(), "|2|2|BUDI|");
    // Exactly one line is expected, so the refused attempt on ANI's row must log nothing.
    EXPECT_EQ(textOf({"select Message, SubMenu from KVExceptionLog"}),
              "Supervisor (boss) unapproves A/D Payroll Employee E1 at Leave No LV1|Leave");
}

TEST_F(ApprovalEngine, AFailedFollowUpLeavesTheRowUnapproved) {
    // One approval is now enough, so ANI's press goes on to the follow-up. Its division fails when
    // the procedure is called, not when it is created, and ANI's mark must be undone with it.
    given("update KVAPPROVALSETDTL set Partial = 1, Minimal = 1; update PY_Leave set Transcode = 1;"
          "create or replace procedure PY_RecalpayrollLeave(document text) language sql as 'select 1 / 0'");
    signInAs("ANI");
    Clerk clerk{window};
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Leave - division by zero");
    EXPECT_EQ(marks(), "0\n0");
}

TEST_F(ApprovalEngine, ARowThatHasBecomeAnotherUsersIsLeftAlone) {
    signInAs("ANI");
    Clerk clerk{window};
    given("update PY_LeaveApproval set ApproverID = 'CLERK' where ApproverNo = 1");
    clerk.press("Approve");
    EXPECT_FALSE(clerk.canUse("Approve"));
    EXPECT_EQ(marks(), "0\n0");
}

/// A refusal that the kind's routine alone gives: the check answers so only within the routine's call, and the window
/// cannot have asked it beforehand.
struct RoutineRefusal {
    const char* name;
    const char* planted;
    // Runs before the check is replaced, to give the button a row it can act on: Unapprove needs
    // ANI's row approved.
    const char* before;
    const char* button;
    const char* caption;
    const char* marks;
};

void PrintTo(const RoutineRefusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// current_query() gives the statement as the client sent it, even inside nested functions. The
// check therefore refuses only when that text names PY_DecideLeave; for another statement the case
// yields null, and the button stays usable.
constexpr const char* plantedChecks = R"(
    create or replace function PY_LeaveRefusal(own PY_LeaveApproval, approving boolean) returns text
    language sql stable as
    $$select case when current_query() ilike '%py_decideleave%' then 'Planted|Asked by the routine alone.' end$$)";
constexpr const char* plantedOrder = R"(
    create or replace function PY_TurnRefusal(docKind text, employee text, pmt integer, document text, ownNo integer,
                                              ownGroup integer, approving boolean, firstGroupPasses boolean)
    returns text language sql stable as
    $$select case when current_query() ilike '%py_decideleave%' then 'Planted|Asked by the routine alone.' end$$)";

class RoutineRefusals : public ApprovalEngine, public testing::WithParamInterface<RoutineRefusal> {};

TEST_P(RoutineRefusals, ReachTheUserWithTheCaptionOfTheirStep) {
    const RoutineRefusal& refusal = GetParam();
    given(refusal.before);
    given(refusal.planted);
    signInAs("ANI");
    Clerk clerk{window};
    clerk.selectRow("ANI");
    clerk.press(refusal.button);
    EXPECT_EQ(clerk.title(), refusal.caption);
    EXPECT_EQ(clerk.answer(), "Planted|Asked by the routine alone.");
    EXPECT_EQ(marks(), refusal.marks);
}

// The same order check is captioned "Out of turn" on approving but "Warning" on unapproving, where
// ANI's earlier mark stays. The names become parts of the test names, so they can hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    , RoutineRefusals,
    testing::Values(RoutineRefusal{"TheKindsChecks", plantedChecks, "", "Approve", "Warning", "0\n0"},
                    RoutineRefusal{"TheOrder", plantedOrder, "", "Approve", "Out of turn", "0\n0"},
                    RoutineRefusal{"TheOrderOfAnUnapproval", plantedOrder,
                                   "update PY_LeaveApproval set Approved = 1 where ApproverID = 'ANI'", "Unapprove",
                                   "Warning", "1\n0"}),
    [](const testing::TestParamInfo<RoutineRefusal>& info) { return info.param.name; });

} // namespace
} // namespace qarmo

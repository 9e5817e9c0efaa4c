/*
 * Drives the leave type list and its form as a user would, checking which fields show, what is
 * stored and what a leave that uses a type forbids. Each test inserts its rows before the Clerk
 * opens the list.
 */
#include "leave_loans/leave_loans.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

using LeaveTypes = WindowTest;

TEST_F(LeaveTypes, ShowOnlyTheRulesThatApplyAndKeepTheHiddenOnes) {
    // Takes ID 12, so that the type entered below gets 13, the number its row and the query look
    // for.
    given("insert into PY_LeaveType (LeaveTypeID, Description, Transcode) values (12, 'Accrual', 2)");
    Clerk clerk{TPYLeaveType};
    clerk.press("Insert");
    clerk.type("Description:", "Annual leave");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Transcode:");
    EXPECT_FALSE(clerk.sees("Leave Time"));

    clerk.choose("Transcode:", "Leave Taken");
    clerk.tick("Leave Time");
    EXPECT_FALSE(clerk.sees("Max Lost Time:"));
    EXPECT_FALSE(clerk.sees("Fixed Leave:"));
    clerk.choose("After Max Leave Time:", "Fixed Leave");
    clerk.type("Fixed Leave:", "0.5");
    clerk.choose("Transcode:", "Leave Begin");
    EXPECT_FALSE(clerk.sees("Fixed Leave:"));
    // Saved while Fixed Leave is hidden: the 0.5 typed under Leave Taken must reach the table all
    // the same.
    clerk.press("OK");
    EXPECT_EQ(clerk.currentRow(), "|1|13|Annual leave");
    EXPECT_EQ(textOf({"select Transcode, FixedLeave_ from PY_LeaveType where LeaveTypeID = 13"}), "3|0.5");
}

TEST_F(LeaveTypes, OneInUseIsNeitherSavedNorDeleted) {
    // Leave LV1 refers to type 1 alone, so 'Unused' can go and 'Used' must stay, with OK disabled
    // in its form.
    given(R"(insert into PY_LeaveType (LeaveTypeID, Description, Transcode) values (1, 'Used', 1), (2, 'Unused', 1);
             insert into PY_Leave (DocNo, LeaveTypeID) values ('LV1', 1))");
    Clerk clerk{TPYLeaveType};
    clerk.press("Delete");
    EXPECT_THAT(clerk.answer(), HasSubstr("cannot be deleted"));
    clerk.selectRow("Unused");
    clerk.press("Delete");
    clerk.answer("Yes");
    EXPECT_EQ(clerk.rows(), Lines{"||1|Used"});
    clerk.press("Change");
    EXPECT_FALSE(clerk.canUse("OK"));
}

} // namespace
} // namespace qarmo

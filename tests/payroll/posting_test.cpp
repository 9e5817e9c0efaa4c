/*
 * Tests posting a payroll period to the ledger and taking it back, from the period list, through
 * an exported routine and through the two batch windows. The fixture creates the payroll of period
 * 1, which must be approved before it can be posted. counts() reads four totals from the database:
 * a posted period gives "1|2|1|2", and "0|0|0|0" means that nothing is posted. Setup, approvals
 * and rights are changed while windows are open, so that one window meets a refusal, sees it
 * mended and goes on.
 */
#include "library/library.h"
#include "payroll/payroll_window_test.h"

namespace qarmo {
namespace {

class PostingWindows : public PayrollWindowTest {
protected:
    PostingWindows() { createPayroll(1); }

    // Approves and then posts by the stored routine, without a window. The order matters, since
    // unapproved payroll is refused.
    static void givenPosted() {
        approvePayroll(1);
        callRoutine("PY_Posting", 1, "PAYROLL", "HQ", "MAIN");
    }

    /// Posted periods, posted payrolls, journals and payables.
    static std::string counts() {
        return textOf(R"(select (select sum(Posted_) from PY_PmtPeriod), (select sum(Posted) from PY_Payroll),
                                (select count(*) from GLTRHdr), (select count(*) from RPTransHdr))");
    }
};

TEST_F(PostingWindows, PostChecksTheSetUpInOrderAndThenPosts) {
    // Breaks everything that posting needs at once. The prefixed X makes each setting wrong but
    // still recognisable, so that the loop can mend them one at a time.
    given(R"(update KVEntity set SystemErrorAcc = null; update PY_Setup set PYNumbering = 0;
             update GLJournalType set SystemType = 'PYX';
             update KVCONFIG set ConfigValue = 'X' || ConfigValue where ConfigName like 'PY\_RP%';
             insert into GLBATCH values ('OTHER', 'Not for this user'))");
    Clerk clerk{TPYPaymentPeriod};
    EXPECT_FALSE(clerk.canUse("Unpost"));
    // Each pass expects one refusal and then mends only its cause, so the order of this table is
    // the order of the checks. Moving a row would make the test fail.
    for (const auto& [refusal, mend] : std::vector<std::pair<const char*, const char*>>{
             {"System Error Account", "update KVEntity set SystemErrorAcc = 10"},
             {"unapprove payroll(s)|Approve it first!", "update PY_PayrollApproval set Approved = 1"},
             {"TrType GL has not", "update PY_Setup set PYNumbering = 2"},
             {"TrType GL Payroll has not", "update GLJournalType set SystemType = 'PY '"},
             {"TrType AP Credit Note", "update KVCONFIG set ConfigValue = 'PYCR' where ConfigValue = 'XPYCR'"},
             {"Salary Payable", "update KVCONFIG set ConfigValue = 'SALARY' where ConfigValue = 'XSALARY'"},
             {"Tax Income Payable", "update KVCONFIG set ConfigValue = 'TAX' where ConfigValue = 'XTAX'"}}) {
        clerk.press("Post");
        EXPECT_THAT(clerk.answer(), HasSubstr(refusal));
        given(mend);
    }
    clerk.press("Post");
    clerk.press("OK");
    // The first OK without a batch leaves the window open. Batch OTHER exists but is not offered
    // to this user.
    EXPECT_EQ(clerk.choices("Batch ID:"), Lines{"Payroll"});
    clerk.choose("Batch ID:", "Payroll");
    clerk.press("OK");
    EXPECT_THAT(clerk.currentRow(), testing::EndsWith("|PY000001"));
    EXPECT_FALSE(clerk.canUse("Post") || clerk.canUse("Delete"));
    // One period, the payrolls of E1 and E2, one journal and two payables.
    EXPECT_EQ(counts(), "1|2|1|2");
    clerk.press("Unpost");
    EXPECT_EQ(counts(), "0|0|0|0");
    EXPECT_TRUE(clerk.canUse("Delete"));
}

TEST_F(PostingWindows, UnpostRespectsTheOtherModules) {
    givenPosted();
    // Only unposting takes a payroll's journal out of the ledger.
    EXPECT_THROW(given("delete from GLTRHdr"), DatabaseError);
    Clerk clerk{TPYPaymentPeriod};
    // The second statement clears the journal's mark before it marks the payable, so each pass has
    // a single reason to refuse.
    for (const char* posted :
         {"update GLTRHdr set Posted = 1",
          "update GLTRHdr set Posted = 0; update RPTransHdr set Posted = 1 where SuppID = 'TAX'"}) {
        given(posted);
        clerk.press("Unpost");
        EXPECT_THAT(clerk.answer(), StartsWith("Error : Cannot unpost because"));
    }
    EXPECT_EQ(counts(), "1|2|1|2");
    given("update RPTransHdr set Note = 'By hand' where SuppID = 'TAX'");
    clerk.press("Unpost");
    // The payable with the changed note is left behind, while the journal and the other payable
    // are removed.
    EXPECT_EQ(counts(), "0|0|0|1");
}

// With E2 in a second entity one posting makes a journal and two payables for each, hence
// "1|2|2|4".
TEST_F(PostingWindows, UnpostTakesBackTheJournalOfEachEntity) {
    givenEntityNorth();
    given("update PY_Payroll set EntityID = 'NORTH' where EmpID = 'E2'; update PY_PayrollApproval set Approved = 1");
    callRoutine("PY_Posting", 1, "PAYROLL", "HQ", "MAIN");
    Clerk clerk{TPYPaymentPeriod};
    EXPECT_THAT(clerk.currentRow(), testing::EndsWith("|PY000001"));
    EXPECT_EQ(counts(), "1|2|2|4");

    given("update GLTRHdr set Posted = 1 where EntityID = 'NORTH'");
    // Only NORTH's journal is posted in the ledger, but nothing is taken back for the other entity
    // either: unposting is all or nothing.
    clerk.press("Unpost");
    EXPECT_THAT(clerk.answer(), StartsWith("Error : Cannot unpost because"));
    EXPECT_EQ(counts(), "1|2|2|4");
    given("update GLTRHdr set Posted = 0");
    clerk.press("Unpost");
    EXPECT_EQ(counts(), "0|0|0|0");
    // The payrolls must lose their journal number too, or the list would go on showing it.
    EXPECT_EQ(textOf("select count(*) from PY_Payroll where GLTRno is not null"), "0");
    EXPECT_THAT(clerk.currentRow(), testing::Not(testing::HasSubstr("PY0")));
}

TEST_F(PostingWindows, ButtonsFollowRightsAndStandAlone) {
    signInAs("ANI");
    grant("TPYPaymentPeriod", {"Unpost"});
    Clerk clerk{TPYPaymentPeriod};
    EXPECT_FALSE(clerk.sees("Post"));
    EXPECT_TRUE(clerk.sees("Unpost"));
    givenSetting("PY_StandAlone", "1");
    // ANI still has the Unpost right; the stand-alone setting hides the button regardless.
    EXPECT_FALSE(Clerk{TPYPaymentPeriod}.sees("Unpost"));
}

TEST_F(PostingWindows, AHostThatPostsAPeriodDirectlyNeedsThePostRightOfThePeriodList) {
    approvePayroll(1);
    given("insert into GLBATCHUSERS (BatchID, LoginID) values ('PAYROLL', 'ANI')");
    signInAs("ANI");
    // The export as a host calls it, past the payment-period list and its Post button.
    const auto postJanuary = [] { QARMO::find("PY_POST@Fl")->call({Value{std::int32_t{1}}}); };
    // A copy of the gate's rights, from which Post is then removed. Taking the full list shows
    // that no other right of the period list can stand in for Post.
    std::vector<std::string_view> allButPost = Gate::of("TPYPaymentPeriod")->rights;
    std::erase(allButPost, "Post");
    grant("TPYPaymentPeriod", allButPost);
    {
        Clerk refused{postJanuary};
        EXPECT_EQ(refused.title(), "Access Restricted");
        refused.answer();
        EXPECT_EQ(refused.response(), Response::Cancelled);
    }
    // The refusal comes before anything is written.
    EXPECT_EQ(counts(), "0|0|0|0");

    grant("TPYPaymentPeriod", {"Post"});
    Clerk granted{postJanuary};
    granted.choose("Batch ID:", "Payroll");
    granted.press("OK");
    EXPECT_EQ(granted.response(), Response::Completed);
    EXPECT_EQ(counts(), "1|2|1|2");
}

// The settings write 0 or 1. Any other value reads as integrated, as the buttons that it leaves shown say.
TEST_F(PostingWindows, AStandAloneValueOtherThanOneIsIntegrated) {
    // Approved first because unapproved payroll is refused earlier than a missing TrType. The
    // TrType message then proves that posting went on to the ledger checks.
    approvePayroll(1);
    given("update PY_Setup set PYNumbering = 0");
    givenSetting("PY_StandAlone", "2");
    Clerk clerk{TPYPaymentPeriod};
    clerk.press("Post");
    EXPECT_EQ(clerk.answer(), "Error : TrType GL has not been set");
}

TEST_F(PostingWindows, BatchesStayOpenAfterARefusal) {
    Clerk post{TPY_BatchPost};
    post.choose("Batch ID:", "Payroll");
    // Period 2 has no payroll. The window keeps the chosen batch after each refusal, so only what
    // was wrong is put right before the next OK.
    post.type("From:", "2");
    post.press("OK");
    EXPECT_EQ(post.answer(), "Error : There is no payroll to posting to GL");
    post.type("From:", "1");
    post.press("OK");
    EXPECT_THAT(post.answer(), StartsWith("Error: !There are one or more unapprove"));
    approvePayroll(1);
    post.press("OK");
    EXPECT_EQ(post.response(), Response::Completed);

    // A journal already posted in the ledger blocks the batch too. The same window succeeds once
    // the mark is gone.
    given("update GLTRHdr set Posted = 1");
    Clerk unpost{TPY_BatchUnPost};
    unpost.press("OK");
    EXPECT_EQ(unpost.title(), "File Error");
    EXPECT_THAT(unpost.answer(), HasSubstr("cannot be unposted"));
    given("update GLTRHdr set Posted = 0");
    unpost.press("OK");
    EXPECT_EQ(counts(), "0|0|0|0");
}

} // namespace
} // namespace qarmo

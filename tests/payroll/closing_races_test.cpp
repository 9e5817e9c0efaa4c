#include "payroll_window_test.h"
#include "support/two_connections.h"
#include "tables/payroll/PY_Payroll.h"

namespace qarmo {
namespace {

/// January's two payrolls are approved by ANI and BUDI. One desk closes the period or takes back BUDI's approval of
/// E1 while the other does the other, just before or just after it.
class ClosingRace : public PayrollWindowTest {
protected:
    ClosingRace() {
        createPayroll(1);
        approvePayroll(1);
    }

    static void closeJanuary(Connection& connection) { connection.runScript("update PY_PmtPeriod set Closed_ = 1"); }

    static void unapproveE1(Connection& connection) {
        connection.runScript("update PY_PayrollApproval set Approved = 0, ApprovedDate = null "
                             "where EmpID = 'E1' and ApproverID = 'BUDI'");
    }

    /// What the statements are answered, or "" when they went through.
    static Statements refusalOf(void (*statements)(Connection&), std::string& refusal) {
        return [statements, &refusal](Connection& connection) {
            try {
                statements(connection);
            } catch (const DatabaseError& error) {
                refusal = error.what();
            }
        };
    }

    /// Whether January is closed, and who has approved which payroll.
    static std::string state() {
        return textOf({"select Closed_ from PY_PmtPeriod where PmtID = 1"}) + " " + approvals();
    }

    static void formOfE1() {
        PYR.fetch("E1", 1);
        FPYPayroll(payrollFromList);
    }

    /// Closes January in the payment-period form, whose list is in front.
    static void closeInForm(Clerk& clerk) {
        clerk.doubleClick("January 2026");
        clerk.type("Description:", "January, closed");
        clerk.tick("Closed");
    }

    /// A supervisor takes back BUDI's approval, which came last, in E1's form.
    static void unapproveInForm(Clerk& clerk) {
        clerk.openTab("Approved");
        clerk.selectRow("BUDI");
    }

    static constexpr const char* allApproved = "E1 ANI, E1 BUDI, E2 ANI, E2 BUDI";
    static constexpr const char* butE1ByBudi = "E1 ANI, E2 ANI, E2 BUDI";
};

TEST_F(ClosingRace, AnUnapprovalWrittenFirstKeepsThePeriodOpenAndWhatWasTyped) {
    Clerk clerk{TPYPaymentPeriod};
    closeInForm(clerk);
    pressAfter(clerk, "OK", unapproveE1);
    EXPECT_EQ(clerk.answer(), "There are one or more unapprove payroll(s)|Approve it first!");
    EXPECT_EQ(clerk.focus() + clerk.text("Closed") + " " + clerk.text("Description:"), "Closed1 January, closed");
    EXPECT_EQ(state(), std::string{"0 "} + butE1ByBudi);
    clerk.tick("Closed", false);
    clerk.press("OK");
    EXPECT_EQ(textOf({"select Closed_, Description from PY_PmtPeriod where PmtID = 1"}), "0|January, closed");
}

TEST_F(ClosingRace, AClosingWrittenFirstKeepsEveryApproval) {
    Clerk clerk{TPYPaymentPeriod};
    closeInForm(clerk);
    std::string refusal;
    pressBefore(clerk, "OK", "PY_PmtPeriod", refusalOf(unapproveE1, refusal));
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(clerk.focus(), "list");
    EXPECT_EQ(refusal, "Payment period 1 is closed: the approval of its payroll cannot be taken back");
    EXPECT_EQ(state(), std::string{"1 "} + allApproved);
}

TEST_F(ClosingRace, AClosingWrittenFirstRefusesTheUnapprovalAsAClosedPeriodDoes) {
    Clerk clerk{formOfE1, Request::Change};
    unapproveInForm(clerk);
    pressAfter(clerk, "Unapprove", closeJanuary);
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_FALSE(clerk.canUse("Unapprove"));
    EXPECT_EQ(state(), std::string{"1 "} + allApproved);
}

TEST_F(ClosingRace, AnUnapprovalWrittenFirstKeepsThePeriodOpen) {
    Clerk clerk{formOfE1, Request::Change};
    unapproveInForm(clerk);
    std::string refusal;
    pressBefore(clerk, "Unapprove", "PY_PayrollApproval", refusalOf(closeJanuary, refusal));
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(refusal, "Payment period 1 has payroll that is not approved, and cannot be closed");
    EXPECT_EQ(state(), std::string{"0 "} + butE1ByBudi);
}

TEST_F(ClosingRace, ACorrectionOvertakenByApprovalAndClosingKeepsWhatWasTyped) {
    given("update PY_PayrollApproval set Approved = 0, ApprovedDate = null where EmpID = 'E1'");
    Clerk clerk{formOfE1, Request::Change};
    approvePayroll(1);
    given("update PY_PmtPeriod set Closed_ = 1");
    clerk.type("Days Present:", "18");
    EXPECT_EQ(clerk.answer(),
              "Error - FPYPayroll The payroll of employee E1 in payment period 1 is approved and cannot be changed");
    EXPECT_FALSE(clerk.finished());
    EXPECT_EQ(clerk.text("Days Present:"), "18");
    EXPECT_FALSE(clerk.canUse("Days Present:"));
    EXPECT_EQ(payrollOf("E1", 1, "Days_Present"), "20");
}

/// A clerk saves January while another desk changes its payroll, as Create Payroll does: it holds the turn and the
/// period's row. The desk is named as our program names a connection, or otherwise.
struct TurnHolder {
    const char* name;
    bool closes; ///< or only a new description
    const char* told;
};

void PrintTo(const TurnHolder& holder, std::ostream* out) {
    *out << holder.name << (holder.closes ? ", closing" : "");
}

class WaitingForTheTurn : public ClosingRace, public testing::WithParamInterface<TurnHolder> {
protected:
    static void eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (!done())
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error{"It did not come to pass"};
    }
};

/// The press is busy and says whose turn it waits for; that goes once the turn is taken, while the press goes on.
TEST_P(WaitingForTheTurn, ThePressSaysWhoseTurnItWaitsForUntilItHasIt) {
    Clerk clerk{TPYPaymentPeriod};
    closeInForm(clerk);
    if (!GetParam().closes)
        clerk.tick("Closed", false);
    Connection other{databaseInUse()};
    other.send({"select set_config('application_name', ?, false)", GetParam().name});
    other.begin();
    other.runScript("select PY_LockPeriod(1)");
    HoldAfterUpdate hold{"PY_PmtPeriod"};

    clerk.pressAhead("OK");
    awaitWaiting(1);
    eventually([&] { return !clerk.waitingFor().empty(); });
    EXPECT_EQ(clerk.waitingFor(), GetParam().told);
    EXPECT_TRUE(clerk.busy());

    other.rollBack();
    eventually([&] { return clerk.waitingFor().empty(); });
    EXPECT_TRUE(clerk.busy()) << "held after its update";
    hold.release();
    clerk.wait();
    EXPECT_EQ(clerk.waitingFor(), "");
    EXPECT_EQ(state(), (GetParam().closes ? "1 " : "0 ") + std::string{allApproved});
    EXPECT_EQ(textOf({"select Description from PY_PmtPeriod where PmtID = 1"}), "January, closed");
}

constexpr const char* toldOfClerk = "Waiting for CLERK's payroll process to finish...";

INSTANTIATE_TEST_SUITE_P(
    Holders, WaitingForTheTurn,
    testing::Values(TurnHolder{"qarmo CLERK", true, toldOfClerk}, TurnHolder{"qarmo CLERK", false, toldOfClerk},
                    TurnHolder{"psql", true, "Waiting for another user's payroll process to finish..."}),
    [](const auto& holder) {
        return std::string{holder.param.name == std::string{"psql"} ? "Other" : "Ours"} +
               (holder.param.closes ? "Closing" : "Saving");
    });

} // namespace
} // namespace qarmo

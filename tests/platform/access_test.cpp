#include "frame/gates.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

using FirstStart = DatabaseTest;
using Access = WindowTest;

TEST_F(FirstStart, AsksForASupervisorWhosePasswordThenOpensTheProgram) {
    Clerk first{signIn};
    first.type("Login:", "Sari");
    first.type("Password:", "rahasia ");
    first.type("Repeat Password:", "rahasia");
    first.press("OK");
    EXPECT_THAT(first.answer(), HasSubstr("differ"));
    first.type("Password:", "rahasia");
    first.type("Repeat Password:", "rahasia");
    first.press("OK");
    EXPECT_EQ(textOf({"select LoginID, Level, left(PasswordHash, 9) from SEC_User"}), "Sari|3|$argon2id");
    EXPECT_EQ(textOf({"select LoginID from PY_SecurityLvlDtl"}), "Sari");

    Glo.CurrentLogin = "";
    Clerk next{signIn};
    next.type("Login:", "sari");
    next.type("Password:", "wrong");
    next.press("OK");
    EXPECT_THAT(next.answer(), HasSubstr("is wrong"));
    EXPECT_EQ(Glo.CurrentLogin.get(), "");
    next.type("Password:", "rahasia");
    next.press("OK");
    EXPECT_EQ(Glo.CurrentLogin.get(), "Sari");
}

TEST_F(Access, ASupervisorKeepsUsersAndGrantsRights) {
    registerGates();
    Clerk clerk{keepUsersAndRights};
    clerk.press("Delete");
    clerk.answer("Yes");
    EXPECT_THAT(clerk.answer(), HasSubstr("only supervisor"));

    clerk.press("Insert");
    clerk.type("Login:", "ani");
    clerk.type("Password:", "x");
    clerk.type("Repeat Password:", "x");
    clerk.press("OK");
    clerk.type("Search:", "FPYPayroll");
    clerk.press("Grant");
    clerk.doubleClick("Tax Amount", "Right");
    EXPECT_EQ(clerk.rows("Right"), (Lines{"1|FPYPayroll|Access", "|FPYPayroll|Base Pay", "1|FPYPayroll|Tax Amount"}));

    signInAs("ani");
    ds_SetAccess("FPYPayroll", Gate::of("FPYAnnualBonus")->rightsList());
    EXPECT_EQ(ds_Allowed("FPYPayroll"), 5U);
    Clerk refused{keepUsersAndRights};
    EXPECT_THAT(refused.answer(), HasSubstr("no access"));
}

} // namespace
} // namespace qarmo

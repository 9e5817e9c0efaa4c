/*
 * Signs in and keeps users through the windows, then checks the stored users, rights and failed
 * tries. Tests on an empty user table begin with the creation of the first supervisor, while the
 * SignIn fixture adds one beforehand. The sign-in tests pass their own SignInWork, which replaces
 * the password check, the pause and the clock, so that waits can be measured without being sat
 * through. Failed tries are kept in the database and thus count across windows.
 */
#include "frame/gates.h"
#include "platform/access/passwords.h"
#include "support/window_test.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace qarmo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;

using FirstStart = DatabaseTest;
using Access = WindowTest;

TEST_F(FirstStart, AsksForASupervisorWhosePasswordThenOpensTheProgram) {
    Clerk first{signIn};
    first.type("Login:", "Sari");
    // The trailing space makes the two entries differ, so passwords are compared as typed and not
    // trimmed.
    first.type("Password:", "rahasia1 ");
    first.type("Repeat Password:", "rahasia1");
    first.press("OK");
    EXPECT_THAT(first.answer(), HasSubstr("differ"));
    first.type("Password:", "rahasia1");
    first.type("Repeat Password:", "rahasia1");
    first.press("OK");
    EXPECT_EQ(textOf({"select LoginID, Level, left(PasswordHash, 9) from SEC_User"}), "Sari|3|$argon2id");
    // The first supervisor is also entered for a security level, without which the employees
    // filtered by level would stay hidden.
    EXPECT_EQ(textOf({"select LoginID from PY_SecurityLvlDtl"}), "Sari");

    Glo.CurrentLogin = "";
    Clerk next{signIn};
    // The login is found whatever its case, and CurrentLogin takes the stored spelling "Sari" and
    // not the typed one.
    next.type("Login:", "sari");
    next.type("Password:", "wrong one");
    next.press("OK");
    EXPECT_THAT(next.answer(), HasSubstr("is wrong"));
    EXPECT_EQ(Glo.CurrentLogin.get(), "");
    next.type("Password:", "rahasia1");
    next.press("OK");
    EXPECT_EQ(Glo.CurrentLogin.get(), "Sari");
}

TEST_F(Access, ASupervisorKeepsUsersAndGrantsRights) {
    registerGates();
    Clerk clerk{keepUsersAndRights};
    // The one supervisor there is cannot be deleted, as nobody would be left to keep the users.
    clerk.press("Delete");
    clerk.answer("Yes");
    EXPECT_THAT(clerk.answer(), HasSubstr("only supervisor"));

    clerk.press("Insert");
    clerk.type("Login:", "ani");
    clerk.type("Password:", "kunci 2026");
    clerk.type("Repeat Password:", "kunci 2026");
    clerk.press("OK");
    clerk.type("Search:", "FPYPayroll");
    clerk.press("Grant");
    clerk.doubleClick("Tax Amount", "Right");
    // A leading 1 marks a granted right. Base Pay stays without one between the two that were
    // granted.
    EXPECT_EQ(clerk.rows("Right"), (Lines{"1|FPYPayroll|Access", "|FPYPayroll|Base Pay", "1|FPYPayroll|Tax Amount"}));

    signInAs("ani");
    ds_SetAccess("FPYPayroll", Gate::of("FPYAnnualBonus")->rightsList());
    // 5 is 1 + 4, the first and the third right. Base Pay, the second, would have added 2.
    EXPECT_EQ(ds_Allowed("FPYPayroll"), 5U);
    Clerk refused{keepUsersAndRights};
    EXPECT_THAT(refused.answer(), HasSubstr("no access"));
}

TEST_F(FirstStart, RefusesEveryNewPasswordOfFewerThanEightCharacters) {
    // The refused password has seven characters but eight bytes in UTF-8, because the accented
    // letter takes two. A check that counted bytes would let it through.
    const auto setsPassword = [](Clerk& clerk) {
        clerk.type("Password:", "rahasiá");
        clerk.type("Repeat Password:", "rahasiá");
        clerk.press("OK");
        EXPECT_EQ(clerk.answer(), "A password has at least 8 characters.");
        EXPECT_EQ(clerk.focus(), "Password:");
        clerk.type("Password:", "rahasiá1");
        clerk.type("Repeat Password:", "rahasiá1");
        clerk.press("OK");
    };
    // The same rule is tried wherever a password is set: at the first start, for a new user, at a
    // change, and in addUser itself, which throws because it has no window to answer in.
    Clerk first{signIn};
    first.type("Login:", "Sari");
    setsPassword(first);
    EXPECT_TRUE(first.finished());

    Clerk users{keepUsersAndRights};
    users.press("Insert");
    users.type("Login:", "ani");
    setsPassword(users);
    users.selectRow("ani");
    users.press("Change");
    setsPassword(users);
    EXPECT_EQ(users.title(), "Users and Rights");
    EXPECT_EQ(textOf("select count(*) from SEC_User"), "2");
    EXPECT_THROW(addUser({"budi", "Budi"}, UserLevel::Operator, "budi123"), std::invalid_argument);
}

class SignIn : public DatabaseTest {
protected:
    SignIn() { addUser({"Sari", "Sari"}, UserLevel::Supervisor, "rahasia1"); }

    static void tryToSignIn(Clerk& clerk, const char* login, const char* password) {
        clerk.type("Login:", login);
        clerk.type("Password:", password);
        clerk.press("OK");
    }
};

/// The costs that a hash states before its salt.
std::string costsOf(const std::string& hash) {
    // Searches for the "$" that follows "p=", the last cost, and cuts there:
    // "$argon2id$v=19$m=1,t=2,p=1$salt$hash" gives "$argon2id$v=19$m=1,t=2,p=1". Salt and hash
    // differ between users and must stay out of the comparison.
    return hash.substr(0, hash.find('$', hash.find("p=")));
}

TEST_F(SignIn, ChecksAPasswordOfAnUnknownLoginAsHardAsOfAKnownOne) {
    std::vector<std::string> checked;
    // The check is still carried out by matchesPassword; only the costs are noted on the way. The
    // empty pause skips the waits.
    const SignInWork work{.verify =
                              [&](const std::string& hash, const std::string& password) {
                                  checked.push_back(costsOf(hash));
                                  return matchesPassword(hash, password);
                              },
                          .pause = [](std::chrono::milliseconds) {}};
    Clerk clerk{[&] { signInWith(work); }};
    for (const char* login : {"sari", "nobody"}) {
        tryToSignIn(clerk, login, "wrong one");
        EXPECT_THAT(clerk.answer(), HasSubstr("is wrong"));
    }
    // Two entries mean one check for each try, also for the login that does not exist. With equal
    // costs, the time taken does not tell whether a login is known.
    EXPECT_THAT(checked, ElementsAre(StartsWith("$argon2id$v=19$m="), checked.front()));
}

TEST_F(SignIn, WaitsLongerAfterEachFailedTryOfALoginUntilItSucceeds) {
    std::vector<std::chrono::seconds> waits;
    // Time passes only in the waits, however long the hashes and the windows take.
    auto now = std::chrono::system_clock::now();
    const SignInWork work{.verify = matchesPassword,
                          .pause =
                              [&](std::chrono::milliseconds wait) {
                                  // Overwrites the 0 that the try has just added, so a try without
                                  // a pause keeps its 0. Fractions are rounded up to whole
                                  // seconds.
                                  waits.back() = std::chrono::ceil<std::chrono::seconds>(wait);
                                  // Moves the test's clock on by the wait, so that the next try
                                  // finds it served.
                                  now += wait;
                              },
                          .now = [&] { return now; }};
    const auto tries = [&](Clerk& clerk, const char* login, const char* password) {
        // Has to come before the try, because the pause writes into the last entry.
        waits.push_back(0s);
        tryToSignIn(clerk, login, password);
        return clerk.finished() ? "signed in" : clerk.answer();
    };
    {
        Clerk first{[&] { signInWith(work); }};
        EXPECT_EQ(tries(first, "sari", "wrong one"),
                  "The login or the password is wrong.|The next try is answered after 1 second.");
        EXPECT_EQ(tries(first, "SARI", "wrong one"),
                  "The login or the password is wrong.|The next try is answered after 2 seconds.");
        tries(first, "sari", "wrong one");
        tries(first, "nobody", "wrong one");
    }
    // A new window, as after a restart of the program, waits as long.
    Clerk second{[&] { signInWith(work); }};
    for (int more = 0; more < 4; ++more)
        tries(second, "sari", "wrong one");
    EXPECT_EQ(tries(second, "Sari", "rahasia1"), "signed in");
    // The waits double from 1 second and stop at 30, where doubling would give 32. The 0 in the
    // middle belongs to "nobody", whose tries are counted apart. The last 30 shows that the right
    // password waits as well.
    EXPECT_EQ(waits, (std::vector{0s, 1s, 2s, 0s, 4s, 8s, 16s, 30s, 30s}));

    Clerk third{[&] { signInWith(work); }};
    tries(third, "sari", "wrong one");
    // The successful sign-in has cleared the count, so the next failure starts again without a
    // wait.
    EXPECT_EQ(waits.back(), 0s);
}

TEST_F(SignIn, QueuesTriesSideBySideAsIfEachCameAfterTheOthers) {
    constexpr std::size_t sideBySide = 4;
    std::mutex mutex;
    std::condition_variable allWaiting;
    std::vector<std::chrono::seconds> waits;
    // Each try is held at its wait until every one has been given its own, so that none is answered before the last.
    const SignInWork work{.verify = matchesPassword, .pause = [&](std::chrono::milliseconds wait) {
                              std::unique_lock lock{mutex};
                              waits.push_back(std::chrono::round<std::chrono::seconds>(wait));
                              allWaiting.notify_all();
                              allWaiting.wait_for(lock, 30s, [&] { return waits.size() == sideBySide; });
                          }};
    // A deque leaves its elements where they are when it grows, so the references to earlier
    // windows stay valid.
    std::deque<Clerk> windows;
    for (std::size_t window = 0; window < sideBySide; ++window) {
        Clerk& clerk = windows.emplace_back([&] { signInWith(work); });
        clerk.type("Login:", "sari");
        clerk.type("Password:", "wrong one");
    }
    // One failure is entered just before the presses, after the slow opening of the windows, so
    // that almost all of its one-second wait is still to come.
    given("insert into SEC_SignInFailure values ('sari', 1, clock_timestamp())");
    for (Clerk& clerk : windows)
        clerk.pressAhead("OK");
    std::vector<std::string> answers;
    for (Clerk& clerk : windows) {
        clerk.wait();
        answers.push_back(clerk.answer());
    }
    std::ranges::sort(answers);
    std::ranges::sort(waits);
    EXPECT_THAT(answers, ElementsAre(EndsWith("after 16 seconds."), EndsWith("after 2 seconds."),
                                     EndsWith("after 4 seconds."), EndsWith("after 8 seconds.")));
    // One after another they would wait 1, 2, 4 and 8 seconds.
    EXPECT_EQ(waits, (std::vector{1s, 3s, 7s, 15s}));
    // The failure entered by hand and the four tries; none is lost although they ran at the same
    // time.
    EXPECT_EQ(textOf("select Failures from SEC_SignInFailure"), "5");
}

} // namespace
} // namespace qarmo

#include "platform/access/kit.h"
#include "platform/access/user_dialog.h"
#include "platform/framework/errors.h"
#include "platform/tenvi/session.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"
#include "platform/window/screen.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

bool createFirstSupervisor() {
    SEC_User user;
    user.Level = UserLevel::Supervisor;
    UserDialog dialog{"First Supervisor",
                      "This company has no users yet. Choose the login and password of its first supervisor.", user,
                      [&] {
                          Transaction transaction;
                          // Whoever comes second must not become a supervisor unasked.
                          execute({"lock table SEC_User"});
                          if (countRows(user) > 0)
                              throw DatabaseError{"A supervisor has been created meanwhile. Start again and sign in."};
                          user.insert();
                          callRoutine("PY_EnrolSupervisor", user.LoginID);
                          transaction.commit();
                      }};
    dialog.control(user.Level).disable();
    if (dialog.run() != Response::Completed)
        return false;
    Glo.CurrentLogin = user.LoginID.get();
    return true;
}

using namespace std::chrono_literals;

/// The wait before the answer that follows so many failed tries: it doubles from a second, up to half a minute.
std::chrono::seconds waitAfter(int failures) {
    constexpr auto longest = 30s;
    constexpr int lastDoubling = 5;
    return failures == 0 ? 0s : std::min(longest, std::chrono::seconds{1 << std::min(failures - 1, lastDoubling)});
}

std::string secondsText(std::chrono::seconds wait) {
    return wait == 1s ? "1 second" : fmt::format("{} seconds", wait.count());
}

// The tries are counted for the login as it is typed, known or not, so that the waits do not tell which exist.

/// The row of the tries of the login.
Sql triesOf(const std::string& login) {
    return {"Login = lower(? collate \"C\")", login};
}

/// A try's place among the tries of its login.
struct Turn {
    std::chrono::milliseconds wait; ///< before its answer
    int failures;                   ///< with this one, which counts as failed until it succeeds
};

/// A moment as the statements bind it.
std::int64_t millisecondsOf(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

/// Counted under the login's row lock, a try waits for what the tries before it have earned, from the answer of the
/// last of them: tries side by side so queue as if each came after the others.
Turn takeTurn(const std::string& login, const SignInWork& work) {
    Transaction transaction;
    // A first failure waits for nothing, so its row's moment is set only below.
    const Row tries = selectRows({"insert into SEC_SignInFailure as Tries values (lower(? collate \"C\"), 1, 'epoch') "
                                  "on conflict (Login) do update set Failures = Tries.Failures + 1 "
                                  "returning Failures, (extract(epoch from LastFailure) * 1000)::bigint",
                                  login})
                          .at(0);
    const int failures = tries[0].as<int>();
    // Read once the lock is held, after the tries before this one have set their answers.
    const std::int64_t now = millisecondsOf(work.now());
    const std::chrono::milliseconds passed{now - tries[1].as<std::int64_t>()};
    const auto wait = std::max(0ms, waitAfter(failures - 1) - passed);
    // Until it is answered, it is the last answer that the next try waits for.
    execute({"update SEC_SignInFailure set LastFailure = to_timestamp(? / 1000.0) where ?", now + wait.count(),
             triesOf(login)});
    transaction.commit();
    return {wait, failures};
}

/// The next wait counts from now, unless another try has queued meanwhile.
void noteAnswer(const std::string& login, const Turn& turn, const SignInWork& work) {
    execute({"update SEC_SignInFailure set LastFailure = to_timestamp(? / 1000.0) where ? and Failures = ?",
             millisecondsOf(work.now()), triesOf(login), turn.failures});
}

/// Takes back the failures up to this try, which succeeded; those that queued after it stand.
void forgetFailures(const std::string& login, const Turn& turn) {
    Transaction transaction;
    execute({"delete from SEC_SignInFailure where ? and Failures <= ?", triesOf(login), turn.failures});
    execute({"update SEC_SignInFailure set Failures = Failures - ? where ?", turn.failures, triesOf(login)});
    transaction.commit();
}

class SignInDialog : public KitWindow {
public:
    explicit SignInDialog(const SignInWork& work) : KitWindow{"SignIn", "Sign In"}, work_{work} {
        unknownUsersHash(); // now, so that the first try of an unknown login costs no more than any other
        const Control ok = button("OK", [this] { takeOk(); });
        setLayout(column({
            entry("&Login:", login_).width(24),
            entry("&Password:", password_).secret().width(24),
            row({spring(), ok, exitButton("Cancel")}),
        }));
        setDefaultButton(ok);
    }

private:
    void takeOk() {
        if (password_.empty())
            return control(password_).focus();
        const std::string login = trimmed(login_.get());
        const Turn turn = takeTurn(login, work_);
        if (turn.wait > 0ms)
            work_.pause(turn.wait);

        SEC_User user;
        const bool hasPassword =
            user.fetchWhere({"lower(LoginID) = lower(? collate \"C\")", login}) && !user.PasswordHash.empty();
        // Checked against some hash in any case, so that the time of the answer does not tell whether the login exists.
        if (work_.verify(hasPassword ? user.PasswordHash.get() : unknownUsersHash(), password_.get()) && hasPassword) {
            forgetFailures(login, turn);
            Glo.CurrentLogin = user.LoginID.get();
            return finish(Response::Completed);
        }
        noteAnswer(login, turn, work_);
        message("The login or the password is wrong.|The next try is answered after " +
                    secondsText(waitAfter(turn.failures)) + ".",
                "Warning", Icon::Stop);
        password_.clear();
        control(password_).focus();
    }

    SignInWork work_;
    TextField login_{12};
    TextField password_;
};

} // namespace

std::chrono::system_clock::time_point serverTime() {
    return std::chrono::system_clock::time_point{std::chrono::milliseconds{
        selectValue<std::int64_t>("select (extract(epoch from clock_timestamp()) * 1000)::bigint")}};
}

bool signIn() {
    return signInWith({.verify = matchesPassword,
                       .pause = [](std::chrono::milliseconds length) { Screen::current().pause(length); }});
}

bool signInWith(const SignInWork& work) {
    bool signedIn = false;
    reportingErrors([&] {
        signedIn =
            countRows(SEC_User{}) == 0 ? createFirstSupervisor() : SignInDialog{work}.run() == Response::Completed;
    });
    return signedIn;
}

} // namespace qarmo

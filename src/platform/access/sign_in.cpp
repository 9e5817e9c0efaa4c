#include "platform/access/kit.h"
#include "platform/access/user_dialog.h"
#include "platform/framework/errors.h"
#include "platform/tenvi/session.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"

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

class SignInDialog : public KitWindow {
public:
    SignInDialog() : KitWindow{"SignIn", "Sign In"} {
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
        SEC_User user;
        user.fetchWhere({"lower(LoginID) = lower(? collate \"C\")", trimmed(login_.get())});
        if (matchesPassword(user.PasswordHash, password_)) {
            Glo.CurrentLogin = user.LoginID.get();
            return finish(Response::Completed);
        }
        message("The login or the password is wrong.", "Warning", Icon::Stop);
        password_.clear();
        control(password_).focus();
    }

    TextField login_{12};
    TextField password_;
};

} // namespace

bool signIn() {
    bool signedIn = false;
    reportingErrors([&] {
        signedIn = countRows(SEC_User{}) == 0 ? createFirstSupervisor() : SignInDialog{}.run() == Response::Completed;
    });
    return signedIn;
}

} // namespace qarmo

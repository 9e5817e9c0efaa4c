/*
 * Edits a user in the caller's own buffer and leaves the writing to the caller's handler. OK
 * checks the login, then the password, and only then calls that handler.
 */
#include "platform/access/user_dialog.h"

#include "platform/access/kit.h"
#include "platform/framework/errors.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"

namespace qarmo {

// The entries are bound to `user`, which must therefore outlive the dialog.
UserDialog::UserDialog(std::string caption, std::string explanation, SEC_User& user, Handler store)
    : KitWindow{"User", std::move(caption)}, user_{user}, store_{std::move(store)} {
    const Control ok = button("OK", [this] { takeOk(); });
    setLayout(column({
        label(std::move(explanation)),
        entry("&Login:", user_.LoginID).enable(!user_.isLoaded()),
        entry("Full &Name:", user_.FullName).width(36),
        drop("Le&vel:", user_.Level, {{"Operator", UserLevel::Operator}, {"Supervisor", UserLevel::Supervisor}}),
        password_.firstEntry(),
        password_.secondEntry(),
        row({spring(), ok, exitButton("Cancel")}),
    }));
    setDefaultButton(ok);
}

void UserDialog::takeOk() {
    user_.LoginID = trimmed(user_.LoginID.get());
    if (user_.LoginID.empty()) {
        message("Enter a login.", "Warning", Icon::Stop);
        return control(user_.LoginID).focus();
    }
    // A new user must get a password. For a loaded one, text in either entry asks for a change;
    // with both empty the old hash stays in the buffer.
    if (!user_.isLoaded() || password_.wasTyped()) {
        if (!password_.check())
            return;
        user_.PasswordHash = hashPassword(password_.text());
    }
    // If storing fails, the dialog stays open with what was typed.
    if (reportingErrors(store_))
        finish(Response::Completed);
}

} // namespace qarmo

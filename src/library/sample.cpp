/*
 * Fills a database that has no users with a sample company, on request and in one transaction.
 * offerSampleCompany() asks for the password and hands it to installSampleCompany(), which does
 * the work and can also be called alone.
 */
#include "library/sample.h"

#include "frame/gates.h"
#include "platform/access/passwords.h"
#include "platform/database/database.h"
#include "platform/database/schema.h"
#include "platform/framework/window_manager.h"

namespace qarmo {

void installSampleCompany(const std::string& password) {
    Transaction transaction;
    registerGates();
    runScripts(connection(), "sample");
    // Must follow the script, which brings in the users that this loop reads. The password is
    // stored as a hash.
    for (const KitUser& user : ds_UsersEx())
        execute({"update SEC_User set PasswordHash = ? where LoginID = ?", hashPassword(password), user.login});
    transaction.commit();
}

bool offerSampleCompany() {
    // A single existing user is enough to skip the offer; true lets the caller go on.
    if (!ds_UsersEx().empty())
        return true;
    WindowManager window{"SampleCompany", "Sample Company", Request::None};
    NewPassword password;
    const Control ok = button("OK", [&] {
        if (password.check())
            window.finish(Response::Completed);
    });
    window.setLayout(column({
        label("The sample company has three users: CLERK, and the approvers ANI and BUDI."),
        label("Choose the password with which they all sign in."),
        password.firstEntry(),
        password.secondEntry(),
        row({spring(), ok, window.exitButton("Cancel")}),
    }));
    window.setDefaultButton(ok);
    if (window.run() != Response::Completed)
        return false;
    installSampleCompany(password.text());
    return true;
}

} // namespace qarmo

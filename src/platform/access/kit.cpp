/*
 * Answers what the signed-in user may do, and keeps the users, rights and grants behind that
 * answer. Questions about the current user go by the session's login and are put to the database
 * at each call, so a changed level or grant counts from the next call on. A right has to be made
 * known by ds_SetAccess() before the rights window can offer it; grants then refer to it by key
 * and slot.
 */
#include "platform/access/kit.h"

#include "platform/access/passwords.h"
#include "platform/access/store.h"
#include "platform/tenvi/report.h"
#include "platform/tenvi/session.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"

namespace qarmo {
namespace {

// Without its trailing blanks the login matches LoginID, which addUser() and the user dialog store
// trimmed.
std::string currentLogin() {
    return trimmedRight(Glo.CurrentLogin.get());
}

} // namespace

Rights ds_Allowed(std::string_view accessKey) {
    if (isSupervisorSignedIn())
        return ~Rights{};
    // Each grant adds its own bit: slots 1 and 3 give 1 + 4 = 5. The shift is done in bigint
    // because slot 32 gives 2147483648, too large for a signed four-byte integer.
    return selectValue<Rights>(
        {"select sum(1::bigint << (Slot - 1)) from SEC_Grant where LoginID = ? and AccessKey = ?", currentLogin(),
         accessKey});
}

void ds_SetAccess(std::string_view accessKey, std::string_view rightsList) {
    // The slots are numbered before the empty names are dropped, so a gap keeps its place:
    // "Access||Delete" gives slots 1 and 3. Rows that conflict with stored ones are skipped, so
    // the same list can be sent again.
    execute({"insert into SEC_Right (AccessKey, Slot, Name) "
             "select ?, slot, name from string_to_table(?, '|') with ordinality as listed (name, slot) "
             "where name <> '' on conflict do nothing",
             accessKey, rightsList});
}

// Only "AccessRestricted" stands for a longer text; another name is shown as it is.
void ds_KitMessage(std::string_view name) {
    message(name == "AccessRestricted" ? "You have no access to this window.|A supervisor can grant it." : name,
            "Access Restricted", Icon::Stop);
}

void ds_RefuseAccess(std::string_view window, std::string_view accessKey,
                     const std::vector<std::string_view>& missing) {
    std::string rights{missing.size() == 1 ? "right " : "rights "};
    // Three missing rights read "Access, Insert and Delete", two read "Access and Insert".
    for (std::size_t i = 0; i < missing.size(); ++i)
        rights.append(i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ").append(missing[i]);
    message("You have no access to the window " + std::string{window} + " (" + std::string{accessKey} +
                ").|A supervisor can grant you its " + rights + " in Users and Rights.",
            "Access Restricted", Icon::Stop);
}

std::string ds_CurrentName() {
    return selectValue<std::string>({"select FullName from SEC_User where LoginID = ?", currentLogin()});
}

namespace {

/// Loading the kit tells the reports how it names the user.
[[maybe_unused]] const bool namesUsersOnPrints = (nameUsersBy(ds_CurrentName), true);

} // namespace

UserLevel ds_CurrentLevel() {
    return selectValue<UserLevel>({"select Level from SEC_User where LoginID = ?", currentLogin()});
}

bool isSupervisorSignedIn() {
    return ds_CurrentLevel() == UserLevel::Supervisor;
}

std::vector<KitUser> ds_UsersEx() {
    std::vector<KitUser> users;
    for (const Row& row : selectRows({"select LoginID, FullName from SEC_User order by LoginID"}))
        users.push_back({row[0].text(), row[1].text()});
    return users;
}

void addUser(const KitUser& user, UserLevel level, const std::string& password) {
    SEC_User row;
    row.LoginID = trimmed(user.login);
    row.FullName = user.fullName;
    row.Level = level;
    // A password that is too short throws here, before anything is inserted.
    row.PasswordHash = hashPassword(password);
    row.insert();
}

// Granting a right already held, or revoking one not held, changes nothing and is no error.
void grantRight(std::string_view login, std::string_view accessKey, int slot, bool granted) {
    if (granted)
        execute({"insert into SEC_Grant values (?, ?, ?) on conflict do nothing", login, accessKey, slot});
    else
        execute({"delete from SEC_Grant where LoginID = ? and AccessKey = ? and Slot = ?", login, accessKey, slot});
}

} // namespace qarmo

// A security level lists the logins that see its employees.
#include "frame/form.h"
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "tables/organisation/PY_SecurityLvl.h"
#include "tables/organisation/PY_SecurityLvlDtl.h"
#include "tables/suite/KVApprovalSet.h"

#include <algorithm>

namespace qarmo {
namespace {

// The list, the form that it opens and the copy dialog share the buffer SCL, whose row tells them
// which level is meant.
class LevelList : public ListWindow {
public:
    LevelList()
        : ListWindow{"Security Level",
                     {.table = SCL,
                      .columns = {{"Security Level ID", SCL.ID},
                                  {"Description", SCL.Description},
                                  {"Approval Set ID", SCL.AppSetID}},
                      .form = FPYSecurityLvl}} {
        const Control copy = list.rowButton("Copy Security Level Users", [] { DPYCopySecurityLvlDtl(SCL.ID); });
        // Copying depends on the right CopyUsers as well as on a row, since the handler reads the
        // source level from SCL.ID.
        setContent({.buttons = {copy.needs("CopyUsers").enabledWhen([this] { return list.hasRow(); })}});
    }
};

// The Users tab is disabled while a level is being inserted, because its login rows refer to the
// level by an ID that is not stored yet.
class LevelForm : public Form {
public:
    LevelForm()
        : Form{{.table = SCL, .caption = "Update Security Level", .identifiedBy = &SCL.Description, .primeFields = [] {
                    SCL.ID = nextNumber(SCL.ID);
                }}} {
        setContent(
            {sheet({tab("General", {entry("Security ID:", SCL.ID).required(), entry("Description:", SCL.Description),
                                    fileDrop("Approval Set:", SCL.AppSetID, KVA.Description, KVA.AppSetID)}),
                    tab("Users", {logins_.panel()}).enable(!inserting())})});
    }

private:
    // The filter is a function, so it compares with the SCL.ID that is in the buffer when it is
    // called, not with the one at construction.
    SqlList logins_{{.table = SLD,
                     .columns = {{"Login ID", SLD.LoginID}},
                     .liveFilter = [] { return equals(SLD.ID, SCL.ID); },
                     .form = FPYSecurityLvlDtl,
                     .buttons = {"ADD", "Edit", "Delete"}}};
};

// A new login row takes its level from SCL, so that buffer must hold the level when this form
// opens.
class LoginForm : public Form {
public:
    LoginForm()
        : Form{{.table = SLD,
                .caption = "Security Level Users",
                .title = FormTitle::Mode,
                .keyEditable = true,
                .primeFields = [] { SLD.ID = SCL.ID.get(); }}} {
        Choices logins;
        for (const KitUser& user : users_)
            logins.push_back({user.login, user.login});
        setContent({group("", {drop("Login ID:", SLD.LoginID, logins).required(),
                               display("", [this] { return fullName(); }).width(40)})});
    }

private:
    // A login that is not among the users shows an empty name.
    [[nodiscard]] std::string fullName() const {
        const auto user = std::ranges::find(users_, SLD.LoginID.get(), &KitUser::login);
        return user == users_.end() ? "" : user->fullName;
    }

    // Read once for each form, so the drop list and the name beside it work from the same users.
    const std::vector<KitUser> users_ = ds_UsersEx();
};

// Only adds logins: with A and B on the source and B and C on the target, the target ends with A,
// B and C. Skipping B relies on a unique key over level and login. The cast gives the placeholder
// in the select list its type, and the target comes first because its question mark does.
void copyLogins(int fromLevel, int toLevel) {
    execute({"insert into PY_SecurityLvlDtl (ID, LoginID)"
             " select ?::integer, LoginID from PY_SecurityLvlDtl where ID = ? on conflict do nothing",
             toLevel, fromLevel});
}

} // namespace

void TPYSecurityLvl() {
    runWindow<LevelList>("TPYSecurityLvl");
}

void FPYSecurityLvl() {
    runWindow<LevelForm>("FPYSecurityLvl");
}

void FPYSecurityLvlDtl() {
    runWindow<LoginForm>("FPYSecurityLvlDtl");
}

// The source level is passed by value, so a later change of the SCL buffer does not alter it. The
// drop list leaves it out as a target.
void DPYCopySecurityLvlDtl(std::int32_t fromLevel) {
    Int32Field toLevel;
    runDialog({"DPYCopySecurityLvlDtl", ""},
              {.caption = "Copy Security Level",
               .content = {group(
                   "", {display("From ID:", [fromLevel] { return fromLevel; }).width(5),
                        fileDrop("To ID:", toLevel, SCL.ID, SCL.ID, differs(SCL.ID, fromLevel)).tip("Security ID")})},
               .ok = [&] {
                   // Without a target nothing is copied and the result is false.
                   if (!toLevel.empty())
                       copyLogins(fromLevel, toLevel);
                   return !toLevel.empty();
               }});
}

} // namespace qarmo

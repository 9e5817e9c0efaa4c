/*
 * Shows the users beside the rights of the selected one, and lets a supervisor change both. The
 * lists read through the buffers user_ and right_, on which the buttons and the user dialog act as
 * well. Grants are written straight to SEC_Grant while the rights list reads SEC_UserRight, so
 * each change is followed by a reload.
 */
#include "platform/access/kit.h"
#include "platform/access/user_dialog.h"
#include "platform/framework/errors.h"
#include "platform/framework/sql_list.h"

namespace qarmo {
namespace {

class UsersAndRights : public KitWindow {
public:
    UsersAndRights() : KitWindow{"UsersAndRights", "Users and Rights"} {
        // Activating a row toggles it: a right not held is granted, a held one revoked.
        rights_.onActivate([this] { grant(right_.Held == 0); });
        const Control grants = row({
            rights_.rowButton("&Grant", [this] { grant(true); }),
            rights_.rowButton("&Revoke", [this] { grant(false); }),
            rights_.rowButton("Grant &All", [this] { grantAll(true); }),
            rights_.rowButton("Revoke A&ll", [this] { grantAll(false); }),
            spring(),
        });
        setLayout(column({
            row({group("Users", {users_.panel()}),
                 group("Rights", {rights_.searchEntry("&Search:"), rights_.panel(), grants})}),
            row({label("A supervisor holds every right."), spring(), exitButton()}),
        }));
    }

private:
    /// The level may have been taken away while the window was covered.
    void gainFocus() override {
        if (!isSupervisorSignedIn())
            close();
    }

    // The form of the users list: it takes the request from GlobalRequest and answers in
    // GlobalResponse. A delete that is declined or fails leaves GlobalResponse as it was.
    void updateUser() {
        const Request request = GlobalRequest;
        if (request == Request::Delete) {
            if (confirmDelete() && reportingErrors([this] { user_.remove(); }))
                GlobalResponse = Response::Completed;
            return;
        }
        if (request == Request::Insert) {
            // The buffer may still hold the selected user. It has to count as not loaded from here
            // on, since isLoaded() decides the explanation, whether the login can be typed, and
            // insert or update.
            user_.clear();
            user_.Level = UserLevel::Operator;
        }
        GlobalResponse = UserDialog{
            "User", user_.isLoaded() ? "Leave the password empty to keep it." : "A new user holds no rights yet.",
            user_, [this] {
                user_.isLoaded() ? user_.update() : user_.insert();
            }}.run();
    }

    // A grant to a supervisor is stored, but matters only once the level drops, as ds_Allowed()
    // gives a supervisor every bit without reading the grants.
    void grant(bool granted) {
        grantRight(user_.LoginID.get(), right_.AccessKey.get(), right_.Slot, granted);
        rights_.reload();
    }

    void grantAll(bool granted) {
        // Copies the rights known at this moment and skips those already held. A right made known
        // later is not included and needs a grant of its own.
        if (granted)
            execute({"insert into SEC_Grant select ?, AccessKey, Slot from SEC_Right on conflict do nothing",
                     user_.LoginID});
        else
            execute({"delete from SEC_Grant where LoginID = ?", user_.LoginID});
        rights_.reload();
    }

    // The buffers come before the lists, and users_ before rights_, because members are
    // initialised in this order and the later ones refer to the earlier.
    SEC_User user_;
    SEC_UserRight right_;
    SqlList users_{{.table = user_,
                    .columns = {{"Login", user_.LoginID},
                                {"Full Name", user_.FullName, "@s30"},
                                Column{"Supervisor", user_.Level}.tick(UserLevel::Supervisor)},
                    .form = [this] { updateUser(); },
                    .viewable = false,
                    .buttons = {"&Insert", "&Change", "&Delete"}}};
    // Bound to users_ as its parent and filtered by the login in user_, so it shows the rights of
    // the selected user alone.
    SqlList rights_{{.table = right_,
                     .columns = {Column{"Granted", right_.Held}.tick(),
                                 {"Window", right_.AccessKey, "@s28"},
                                 {"Right", right_.Name, "@s16"}},
                     .parent = &users_,
                     .liveFilter = [this] { return equals(right_.LoginID, user_.LoginID); }}};
};

} // namespace

void keepUsersAndRights() {
    // The level is read from the database too, so a failure there is reported like one in the
    // window.
    reportingErrors([] {
        if (isSupervisorSignedIn())
            UsersAndRights{}.run();
        else
            ds_KitMessage("AccessRestricted");
    });
}

} // namespace qarmo

#pragma once

#include "platform/window/view.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The access-control kit: users, their levels and their rights. The current user is the session's login.
namespace qarmo {

enum class UserLevel { Operator = 1, Supervisor = 3 };

/// Slot n of a rights list is the bit of value 2 to the power n - 1.
using Rights = std::uint32_t;

/// The current user's rights under a key. A supervisor holds them all.
Rights ds_Allowed(std::string_view accessKey);
/// Makes a key and its rights ("Access|Insert|...") known, so that they can be granted. It drops no slot or grant.
void ds_SetAccess(std::string_view accessKey, std::string_view rightsList);
/// For the windows in which users sign in and are kept.
void ds_SetDefaultFont(Font font);
void ds_KitMessage(std::string_view name);
/// Refuses a window: names it, its key as Users and Rights lists it, and the rights under that key that are missing.
void ds_RefuseAccess(std::string_view window, std::string_view accessKey, const std::vector<std::string_view>& missing);
std::string ds_CurrentName();
UserLevel ds_CurrentLevel();
/// The signed-in user is a supervisor, as the store says now.
bool isSupervisorSignedIn();

struct KitUser {
    std::string login;
    std::string fullName;
};
/// In the order of their logins.
std::vector<KitUser> ds_UsersEx();

/// For setting a company up; a supervisor does the same in keepUsersAndRights().
void addUser(const KitUser& user, UserLevel level, const std::string& password);
void grantRight(std::string_view login, std::string_view accessKey, int slot, bool granted = true);

/// Asks for a login and its password, or for the first supervisor when there is no user yet.
/// On success it sets the session's login.
///
/// An unknown login costs the same work as a known one. After failed tries of a login, known or not, the next answer
/// waits: a second after the first, twice as long after each further one, at most half a minute. The tries are
/// counted in the database, so that neither another window nor a restart escapes the wait; a success clears them.
/// Tries side by side queue, as if each came after the others.
bool signIn();

/// The database server's clock, which every copy of the program shares.
std::chrono::system_clock::time_point serverTime();

/// What the sign-in does besides asking the user and counting the tries in the database.
struct SignInWork {
    /// Whether the password is the one of the hash.
    std::function<bool(const std::string& hash, const std::string& password)> verify;
    /// Sits out the wait before an answer.
    std::function<void(std::chrono::milliseconds)> pause;
    /// The time that the waits count from, and to.
    std::function<std::chrono::system_clock::time_point()> now = serverTime;
};
/// signIn(), with that work done by the caller's functions.
bool signInWith(const SignInWork& work);
/// The window in which a supervisor keeps users and grants rights.
void keepUsersAndRights();

} // namespace qarmo

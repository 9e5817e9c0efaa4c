#pragma once

#include <functional>
#include <string>

struct pg_result;

// Whoever changes payroll waits for the turn of another user's process (PY_WaitTurn), which may be long in coming.
namespace qarmo {

/// The name that each connection made from now on gives the server, by which a user who waits for its turn learns
/// whose it is: "qarmo LOGIN". Before a sign-in it is "qarmo".
void nameConnectionsFor(const std::string& login);
[[nodiscard]] std::string connectionName();

/// `watcher` is called on this thread, inside the statement, with what it waits for in words ("Waiting for ANI's
/// payroll process to finish..."), and with "" once it has the turn.
void watchTurns(std::function<void(const std::string& waitingFor)> watcher);

/// The notice receiver of each connection: the server tells of a wait for a turn in notices of our own class QW.
void receiveNotice(void* unused, const pg_result* notice);

} // namespace qarmo

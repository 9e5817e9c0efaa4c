/*
 * Turns notices of the server into words about whose process a thread is waiting for. A connection
 * carries its user's login in its name; the notice of a wait brings the holder's name in its
 * detail and the turn in its primary message. receiveNotice() picks notices by SQLSTATE and hands
 * the text to the watcher of the calling thread.
 */
#include "platform/database/turns.h"

#include <libpq-fe.h>
#include <mutex>

namespace qarmo {
namespace {

constexpr std::string_view waitingForTurn = "QW001";
constexpr std::string_view turnTaken = "QW000";
constexpr std::string_view ownName = "qarmo";

std::mutex nameMutex;
std::string nameOfConnections{ownName};

thread_local std::function<void(const std::string&)> turnWatcher;

std::string field(const PGresult* notice, int code) {
    // libpq gives null for a field that the notice lacks, and a string cannot be made from that.
    const char* text = PQresultErrorField(notice, code);
    return text ? text : "";
}

/// The connection's name that the holder gave, "qarmo LOGIN"; empty when it is not one of ours or has no login.
std::string loginIn(const std::string& holder) {
    const std::string prefix = std::string{ownName} + ' ';
    return holder.starts_with(prefix) ? holder.substr(prefix.size()) : "";
}

std::string whatTurnIsFor(const std::string& turn) {
    return turn == "qarmo payroll" ? "payroll process" : "process";
}

// A holder named just "qarmo" and a turn other than payroll give "Waiting for another user's
// process to finish...".
std::string waitingText(const std::string& turn, const std::string& holder) {
    const std::string login = loginIn(holder);
    return "Waiting for " + (login.empty() ? std::string{"another user"} : login) + "'s " + whatTurnIsFor(turn) +
           " to finish...";
}

} // namespace

void nameConnectionsFor(const std::string& login) {
    const std::lock_guard lock{nameMutex};
    nameOfConnections = login.empty() ? std::string{ownName} : std::string{ownName} + ' ' + login;
}

std::string connectionName() {
    const std::lock_guard lock{nameMutex};
    return nameOfConnections;
}

void watchTurns(std::function<void(const std::string& waitingFor)> watcher) {
    turnWatcher = std::move(watcher);
}

void receiveNotice(void*, const PGresult* notice) {
    const std::string code = field(notice, PG_DIAG_SQLSTATE);
    // The watcher belongs to one thread; where none was set the notice is dropped, as calling an
    // empty function would throw.
    if (!turnWatcher)
        return;
    if (code == waitingForTurn)
        turnWatcher(waitingText(field(notice, PG_DIAG_MESSAGE_PRIMARY), field(notice, PG_DIAG_MESSAGE_DETAIL)));
    else if (code == turnTaken)
        turnWatcher("");
}

} // namespace qarmo

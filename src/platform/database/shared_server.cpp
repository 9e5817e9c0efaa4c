/*
 * Holds one idle connection and reports to a listener as it breaks and comes back. Each turn of
 * the loop proves the connection with a trivial query, then either waits to try again or sits idle
 * until the connection ends, asking meanwhile about unknown commits. The flag for a lost
 * connection carries the state from one turn to the next.
 */
#include "platform/database/shared_server.h"

#include "platform/database/connection.h"
#include "platform/database/pause.h"
#include "platform/database/unknown_commits.h"

#include <utility>

namespace qarmo {

using namespace std::chrono_literals;

namespace {

constexpr auto checkEvery = 100ms;

/// False when `stop` is requested first.
bool awaitRequest(std::atomic<bool>& request, const std::stop_token& stop) {
    // The exchange uses the request up, so that one request gives one new attempt.
    while (!request.exchange(false))
        if (!pauseUnlessStopped(checkEvery, stop))
            return false;
    return true;
}

} // namespace

void watchSharedServer(const std::string& conninfo, const std::stop_token& stop, const ReachListener& tell,
                       std::atomic<bool>& tryAgain) {
    constexpr auto retryAfter = 1s;
    Connection own{conninfo};
    // Of its own connection, so that a question never makes the watched connection again unseen.
    UnknownCommitsWatch unknownCommits{conninfo};
    bool lost = false;
    while (!stop.stop_requested()) {
        std::string failure;
        bool refused = false;
        try {
            own.send({"select"}); // connects again, once it was lost
        } catch (const DatabaseError& error) {
            failure = error.what();
            refused = true;
        } catch (const ServerUnreachable& unreachable) {
            failure = unreachable.what();
            refused = unreachable.refused();
        }
        if (!failure.empty()) {
            // The loss is told once per outage: further failed attempts, or a loss already seen in
            // the idle wait below, find the flag set.
            if (!std::exchange(lost, true))
                tell(Reach::Lost, "");
            // Cleared before the listener is told, so that a request made from within that call is
            // kept.
            tryAgain = false;
            tell(refused ? Reach::Refused : Reach::Unreachable, failure);
            if (!refused)
                pauseUnlessStopped(retryAfter, stop);
            else if (!awaitRequest(tryAgain, stop))
                return;
            continue;
        }
        // When the very first attempt succeeds nothing was lost, so nothing is told.
        if (std::exchange(lost, false)) {
            serverStartedAgain();
            tell(Reach::MadeAgain, "");
        }
        for (unknownCommits.askAtOnce(); !own.endsWithin(checkEvery);) {
            if (stop.stop_requested())
                return;
            unknownCommits.askNowAndThen();
        }
        lost = true;
        tell(Reach::Lost, "");
    }
}

} // namespace qarmo

#include "platform/database/shared_server.h"

#include "platform/database/connection.h"
#include "platform/database/pause.h"

#include <utility>

namespace qarmo {

using namespace std::chrono_literals;

void watchSharedServer(const std::string& conninfo, const std::stop_token& stop, const ReachListener& tell) {
    constexpr auto checkEvery = 100ms;
    constexpr auto retryAfter = 1s;
    Connection own{conninfo};
    bool lost = false;
    while (!stop.stop_requested()) {
        std::string failure;
        try {
            own.send({"select"}); // connects again, once it was lost
        } catch (const DatabaseError& error) {
            failure = error.what();
        } catch (const ServerUnreachable& unreachable) {
            failure = unreachable.what();
        }
        if (!failure.empty()) {
            if (!std::exchange(lost, true))
                tell(Reach::Lost, "");
            tell(Reach::Unreachable, failure);
            pauseUnlessStopped(retryAfter, stop);
            continue;
        }
        if (std::exchange(lost, false)) {
            serverStartedAgain();
            tell(Reach::MadeAgain, "");
        }
        while (!own.endsWithin(checkEvery))
            if (stop.stop_requested())
                return;
        lost = true;
        tell(Reach::Lost, "");
    }
}

} // namespace qarmo

/*
 * Runs a step and turns either kind of failure into one call of `tell`; anything else thrown
 * passes through.
 */
#include "platform/database/failure.h"

#include "platform/database/connection.h"

namespace qarmo {

void tellingFailure(const std::function<void()>& step, const FailureTeller& tell) {
    try {
        step();
    } catch (const std::exception& error) {
        tell(error.what(), Failure::Error);
    } catch (const ServerUnreachable& unreachable) {
        tell(unreachable.what(), Failure::Outage);
    }
}

} // namespace qarmo

/*
 * Sleeps for a given time, cut short by a stop request.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace qarmo {

/// False when `stop` is requested.
inline bool pauseUnlessStopped(std::chrono::milliseconds length, const std::stop_token& stop) {
    std::mutex unshared;
    std::unique_lock lock{unshared};
    // The predicate stays false, so only the timeout or a stop ends the wait.
    return !std::condition_variable_any{}.wait_for(lock, stop, length, [] { return false; }) && !stop.stop_requested();
}

} // namespace qarmo

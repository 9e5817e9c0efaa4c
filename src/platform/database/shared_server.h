#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>

namespace qarmo {

/// What watchSharedServer tells of the connection to a server that others run.
enum class Reach { Lost, Unreachable, Refused, MadeAgain };
using ReachListener = std::function<void(Reach, const std::string& reason)>;

/// Until `stop` is requested, holds an idle connection of its own, which the server ends when it stops, and tells
/// `tell` on the calling thread when it is lost, each time it cannot be made again, and when it is made again. Then
/// every connection outside a transaction connects afresh at its next statement. A server that answers and refuses the
/// connection has said why, and waiting would not mend it: then it tries again only once `tryAgain` is set.
void watchSharedServer(const std::string& conninfo, const std::stop_token& stop, const ReachListener& tell,
                       std::atomic<bool>& tryAgain);

} // namespace qarmo

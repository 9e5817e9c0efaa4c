#pragma once

#include <functional>
#include <stop_token>
#include <string>

namespace qarmo {

/// What watchSharedServer tells of the connection to a server that others run.
enum class Reach { Lost, Unreachable, MadeAgain };
using ReachListener = std::function<void(Reach, const std::string& reason)>;

/// Until `stop` is requested, holds an idle connection of its own, which the server ends when it stops, and tells
/// `tell` on the calling thread when it is lost, each time it cannot be made again, and when it is made again. Then
/// every connection outside a transaction connects afresh at its next statement.
void watchSharedServer(const std::string& conninfo, const std::stop_token& stop, const ReachListener& tell);

} // namespace qarmo

#pragma once

#include <functional>

namespace qarmo {

/// What left a step: an error (any std::exception), or the server's going away (ServerUnreachable).
enum class Failure { Error, Outage };
using FailureTeller = std::function<void(const char* text, Failure failure)>;

/// Runs `step`, and hands what leaves it to `tell`, with its text. As ServerUnreachable is no std::exception, a handler
/// that words whatever ends a step names both: this is that handler.
void tellingFailure(const std::function<void()>& step, const FailureTeller& tell);

} // namespace qarmo

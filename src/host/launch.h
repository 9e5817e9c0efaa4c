#pragma once

#include "platform/framework/request.h"
#include "platform/values/value.h"

#include <functional>
#include <optional>
#include <vector>

namespace qarmo::host {

using Arguments = std::vector<Value>;

/// How the host calls one of the library's procedures.
struct Launch {
    std::string procedure;
    Request request = Request::None;
    /// Runs first, on the procedure's thread: loads what it expects, and gives its arguments or nothing to give up.
    std::function<std::optional<Arguments>()> prepare = [] { return Arguments{}; };

    /// On a thread with a screen. An error that no procedure has handled is shown.
    void operator()() const;
};

/// Runs the step on a thread with a screen, and shows an error that escapes it.
void showingErrors(const std::function<void()>& step);

} // namespace qarmo::host

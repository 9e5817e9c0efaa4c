#pragma once

#include <cstdint>
#include <utility>

namespace qarmo {

enum class Request : std::uint8_t { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };
enum class Response : std::uint8_t { None = 0, Completed = 1, Cancelled = 2 };

/// How one procedure asks another on the same thread, and how that one answers.
inline thread_local Request GlobalRequest = Request::None;
inline thread_local Response GlobalResponse = Response::None;

/// Calls a window procedure with a request; true when it answered completed.
template <class Procedure, class... Arguments>
bool callWith(Request request, Procedure&& procedure, Arguments&&... arguments) {
    GlobalRequest = request;
    GlobalResponse = Response::None;
    procedure(std::forward<Arguments>(arguments)...);
    GlobalRequest = Request::None;
    return GlobalResponse == Response::Completed;
}

} // namespace qarmo

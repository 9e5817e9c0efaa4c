#pragma once

#include <optional>
#include <string>

namespace qarmo {

/// A value as a window shows it to the user, under the name of its control or the heading of its column. Without a
/// value when the user may not see it.
struct ShownValue {
    std::string name;
    std::optional<std::string> value;

    /// Of a check box or a tick.
    static ShownValue tick(std::string name, bool ticked) {
        return {std::move(name), ticked ? "ticked" : "not ticked"};
    }
};

} // namespace qarmo

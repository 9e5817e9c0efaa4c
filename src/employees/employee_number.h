#pragma once

#include <optional>
#include <string>

namespace qarmo {

/// The identifier of a new employee: the company's prefix and the next free number.
class EmployeeNumber {
public:
    /// Advances the counter. Nothing, after a message, when there is no prefix or no free number.
    static std::optional<EmployeeNumber> take();
    /// Lets the next new employee have it, unless someone has taken a later one.
    void giveBack() const;

    [[nodiscard]] const std::string& id() const { return id_; }

private:
    EmployeeNumber(std::string id, int number) : id_{std::move(id)}, number_{number} {}
    static std::optional<EmployeeNumber> firstFree(const std::string& prefix);

    std::string id_;
    int number_;
};

} // namespace qarmo

#pragma once

#include "platform/values/value.h"

#include <string>
#include <vector>

namespace qarmo {

/// A statement, or a piece of one. Each ? takes the next argument: a value is bound, another Sql is put in its place.
///
///     Sql{"select count(*) from PY_Leave where EmpID = ? and LeaveDate >= ?", LEA.EmpID, firstDay}
///
/// The text must be a literal, so that nothing a user typed can become part of it.
class Sql {
public:
    Sql() = default;

    template <std::size_t Length, class... Arguments>
    Sql(const char (&text)[Length], const Arguments&... arguments) : Sql{text, {piece(arguments)...}, Spliced{}} {}

    /// The name of a table or column, quoted. Names match in any case.
    static Sql name(std::string_view identifier);
    /// Text from a file that is shipped with the program, such as a report. It may hold no ?.
    static Sql shipped(std::string_view text) { return {text, {}, Spliced{}}; }
    static Sql joined(const std::vector<Sql>& pieces, std::string_view separator = ", ");

    template <class Argument>
    static Sql piece(const Argument& argument) {
        if constexpr (std::is_same_v<Argument, Sql>)
            return argument;
        else
            return bound(argument);
    }

    [[nodiscard]] bool empty() const { return text_.empty(); }
    /// With $1, $2... for the parameters.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] const std::vector<Value>& parameters() const { return parameters_; }

    bool operator==(const Sql&) const = default;

private:
    struct Spliced {};
    Sql(std::string_view text, std::initializer_list<Sql> pieces, Spliced);
    static Sql bound(const Value& value);
    void append(const Sql& other);

    std::string text_;
    std::vector<Value> parameters_;
};

/// Conditions combine; an empty one is left out.
Sql operator&&(const Sql& left, const Sql& right);
Sql operator||(const Sql& left, const Sql& right);

} // namespace qarmo

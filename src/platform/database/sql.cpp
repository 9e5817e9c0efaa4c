/*
 * Builds statements whose values travel apart from their text. A piece keeps a plain ? for each
 * bound value, and the values in the same order, so that pieces can be nested and joined; the
 * marks are numbered only when text() is asked for.
 */
#include "platform/database/sql.h"

#include "platform/values/text.h"

#include <algorithm>
#include <stdexcept>

namespace qarmo {

// Splicing "a = ? and ?" with a bound 5 and a piece "b = ?" that holds 7 gives "a = ? and b = ?"
// with the parameters 5 and 7.
Sql::Sql(std::string_view text, std::initializer_list<Sql> pieces, Spliced) {
    if (std::ranges::count(text, '?') != std::ssize(pieces))
        throw std::logic_error{"The arguments do not match the marks of: " + std::string{text}};
    const Sql* next = pieces.begin();
    for (const char c : text) {
        if (c == '?')
            append(*next++);
        else
            text_ += c;
    }
}

Sql Sql::bound(const Value& value) {
    Sql parameter;
    parameter.text_ = "?";
    parameter.parameters_.push_back(value);
    return parameter;
}

// PostgreSQL folds unquoted names to lower case, so PY_Leave has to become "py_leave" once it is
// quoted.
Sql Sql::name(std::string_view identifier) {
    Sql quoted;
    quoted.text_ = '"' + replaced(lower(identifier), "\"", "\"\"") + '"';
    return quoted;
}

Sql Sql::joined(const std::vector<Sql>& pieces, std::string_view separator) {
    Sql result;
    for (const Sql& piece : pieces) {
        if (!result.empty() && !piece.empty())
            result.text_ += separator;
        result.append(piece);
    }
    return result;
}

void Sql::append(const Sql& other) {
    text_ += other.text_;
    parameters_.insert(parameters_.end(), other.parameters_.begin(), other.parameters_.end());
}

std::string Sql::text() const {
    std::string numbered;
    int count = 0;
    for (const char c : text_) {
        if (c == '?')
            numbered += '$' + std::to_string(++count);
        else
            numbered += c;
    }
    return numbered;
}

// The parentheses keep an "or" inside one side from regrouping with the "and".
Sql operator&&(const Sql& left, const Sql& right) {
    return left.empty() ? right : right.empty() ? left : Sql{"(?) and (?)", left, right};
}

Sql operator||(const Sql& left, const Sql& right) {
    return left.empty() ? right : right.empty() ? left : Sql{"(?) or (?)", left, right};
}

} // namespace qarmo

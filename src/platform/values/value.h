#pragma once

#include "platform/values/calendar.h"
#include "platform/values/decimal.h"

#include <string>
#include <type_traits>

namespace qarmo {

/// A named code, such as PayMethod::BankTransfer. It is stored as its number.
template <class T>
concept Code = std::is_enum_v<T>;

/// A text, number, date or time, or null. Each reads as any other kind, as 0 or empty where it is none of that kind.
class Value {
public:
    Value() = default;
    Value(std::string text) : text_{std::move(text)}, null_{false} {}
    Value(std::string_view text) : Value{std::string{text}} {}
    Value(const char* text) : Value{std::string{text}} {}
    Value(Decimal number) : Value{number.text()} {}
    Value(Date date) : text_{date.iso()}, null_{date.empty()} {}
    Value(Time time) : text_{time.iso()}, null_{time.empty()} {}
    template <std::integral Whole>
    Value(Whole number) : Value{Decimal{number}} {}
    template <Code Named>
    Value(Named code) : Value{static_cast<int>(code)} {}

    [[nodiscard]] bool isNull() const { return null_; }
    /// As the database reads and writes it.
    [[nodiscard]] const std::string& text() const { return text_; }

    /// T is std::string, Decimal, Date, Time, bool, a whole-number type or a named code.
    template <class T>
    [[nodiscard]] T as() const {
        if constexpr (std::is_same_v<T, std::string>)
            return text_;
        else if constexpr (std::is_same_v<T, bool>)
            return text_ == "t" || as<Decimal>() != 0;
        else if constexpr (std::is_integral_v<T> || Code<T>)
            return static_cast<T>(as<Decimal>().whole());
        else
            return T::parse(text_).value_or(T{});
    }

    bool operator==(const Value&) const = default;

private:
    std::string text_;
    bool null_ = true;
};

} // namespace qarmo

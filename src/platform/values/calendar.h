#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace qarmo {

/// A day of the calendar, or no date. No date sorts before every day.
class Date {
public:
    constexpr Date() = default;
    /// A day that does not exist gives no date.
    Date(int year, int month, int day);

    static Date today();
    /// Reads yyyy-mm-dd.
    static std::optional<Date> parse(std::string_view iso);

    [[nodiscard]] bool empty() const { return number_ == 0; }
    /// Counts days, so that two numbers differ by the days between; 0 for no date.
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] int year() const;
    [[nodiscard]] int month() const;
    [[nodiscard]] int day() const;
    /// 1 is Monday, 7 Sunday.
    [[nodiscard]] int weekday() const;
    [[nodiscard]] Date plusDays(int days) const;
    /// The same day of another month, or that month's last.
    [[nodiscard]] Date plusMonths(int months) const;
    [[nodiscard]] Date endOfMonth() const;
    /// yyyy-mm-dd.
    [[nodiscard]] std::string iso() const;
    /// dd-mm-yyyy, as windows and messages show it.
    [[nodiscard]] std::string text() const;

private:
    int number_ = 0;
};

inline bool operator==(Date left, Date right) {
    return left.number() == right.number();
}
inline std::strong_ordering operator<=>(Date left, Date right) {
    return left.number() <=> right.number();
}

/// A time of day, or no time. Midnight is a time.
class Time {
public:
    constexpr Time() = default;
    constexpr Time(int hour, int minute, int second = 0) : seconds_{hour * 3600 + minute * 60 + second} {}

    static Time now();
    /// Reads "17:30", "17:30:15", "1730", "17.30", "5:30PM" and "5pm".
    static std::optional<Time> parse(std::string_view text);

    [[nodiscard]] bool empty() const { return seconds_ < 0; }
    /// Since midnight; -1 for no time.
    [[nodiscard]] int seconds() const { return seconds_; }
    [[nodiscard]] int hour() const { return seconds_ / 3600; }
    [[nodiscard]] int minute() const { return seconds_ / 60 % 60; }
    /// hh:mm:ss.
    [[nodiscard]] std::string iso() const;

private:
    int seconds_ = -1;
};

inline bool operator==(Time left, Time right) {
    return left.seconds() == right.seconds();
}
inline std::strong_ordering operator<=>(Time left, Time right) {
    return left.seconds() <=> right.seconds();
}

} // namespace qarmo

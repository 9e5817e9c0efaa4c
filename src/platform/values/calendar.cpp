/*
 * Implements Date as a count of days and Time as seconds since midnight, so that comparing and
 * adding are plain integer work. Year, month and day are worked out from the count through
 * std::chrono when asked for. Input that names no real day or time ends in the empty value or in
 * no result, not in an exception.
 */
#include "platform/values/calendar.h"

#include "platform/values/text.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/core.h>

namespace qarmo {
namespace {

namespace chrono = std::chrono;

// Day 1 is thus 1 January of year 1, a Monday, and 0 stays free for no date.
constexpr chrono::sys_days dayZero = chrono::year{0} / 12 / 31;

chrono::year_month_day civil(int number) {
    return dayZero + chrono::days{number};
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

Date::Date(int year, int month, int day) {
    // Checked first, as the chrono types hold small ranges; date.ok() then refuses days such as 30
    // February, and number_ stays 0.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return;
    if (const auto date = chrono::year{year} / month / day; date.ok())
        number_ = static_cast<int>((chrono::sys_days{date} - dayZero).count());
}

Date Date::today() {
    const std::tm now = localNow();
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

std::optional<Date> Date::parse(std::string_view iso) {
    const auto parts = splitNumbers(iso, "-");
    if (parts.size() != 3)
        return std::nullopt;
    const Date date{parts[0], parts[1], parts[2]};
    return date.empty() ? std::nullopt : std::optional{date};
}

int Date::year() const {
    return empty() ? 0 : static_cast<int>(civil(number_).year());
}

int Date::month() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil(number_).month()));
}

int Date::day() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil(number_).day()));
}

int Date::weekday() const {
    return empty() ? 0 : (number_ - 1) % 7 + 1;
}

Date Date::plusDays(int days) const {
    if (empty())
        return {};
    Date later;
    // A step back past day 1 gives no date, not a negative number.
    later.number_ = std::max(number_ + days, 0);
    return later;
}

Date Date::plusMonths(int months) const {
    if (empty())
        return {};
    // Counted in months: 31-01-2024 plus 1 is 24289, which is month 2 of 2024, and the day shrinks
    // to 29. A target outside the years 1 to 9999 makes last empty, and with it the result.
    const int target = year() * 12 + month() - 1 + months;
    const Date last = Date{target / 12, target % 12 + 1, 1}.endOfMonth();
    return {last.year(), last.month(), std::min(day(), last.day())};
}

Date Date::endOfMonth() const {
    if (empty())
        return {};
    const auto last = chrono::year{year()} / month() / chrono::last;
    return {year(), month(), static_cast<int>(static_cast<unsigned>(last.day()))};
}

std::string Date::iso() const {
    return empty() ? "" : fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

std::string Date::text() const {
    return empty() ? "" : fmt::format("{:02}-{:02}-{:04}", day(), month(), year());
}

Time Time::now() {
    const std::tm now = localNow();
    // tm_sec may be 60 in a leap second, which would reach into the next minute.
    return {now.tm_hour, now.tm_min, std::min(now.tm_sec, 59)};
}

std::optional<Time> Time::parse(std::string_view text) {
    std::string clock = upper(trimmed(text));
    const bool afternoon = clock.ends_with("PM");
    const bool twelveHour = afternoon || clock.ends_with("AM");
    if (twelveHour)
        clock = trimmed(clock.substr(0, clock.size() - 2));

    auto parts = splitNumbers(clock, ":.");
    // "1730" arrives as one number and splits into 17 and 30; "5" stays an hour.
    if (parts.size() == 1 && clock.size() > 2)
        parts = {parts[0] / 100, parts[0] % 100};
    if (parts.empty() || parts.size() > 3)
        return std::nullopt;
    parts.resize(3);
    if (twelveHour) {
        if (parts[0] < 1 || parts[0] > 12)
            return std::nullopt;
        // 12AM becomes 0, 12PM stays 12 and 5PM becomes 17.
        parts[0] = parts[0] % 12 + (afternoon ? 12 : 0);
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return Time{parts[0], parts[1], parts[2]};
}

std::string Time::iso() const {
    return empty() ? "" : fmt::format("{:02}:{:02}:{:02}", hour(), minute(), seconds_ % 60);
}

} // namespace qarmo

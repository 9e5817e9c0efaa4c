/*
 * Reads picture strings such as @n-10.2 and uses them both to show values and to read what users
 * type. The constructor turns the string into a kind and its settings once; format() and parse()
 * then choose by kind. An unknown picture throws std::invalid_argument, while a bad entry throws
 * InvalidEntry with a text for the user.
 */
#include "platform/values/picture.h"

#include "platform/values/text.h"

#include <algorithm>
#include <fmt/core.h>

namespace qarmo {
namespace {

// The first two are styles of @d, the next two of @t: @d10 puts the year first, @t4 shows the
// seconds.
constexpr int yearFirst = 10;
constexpr int slashedDate = 6;
constexpr int twelveHour = 3;
constexpr int withSeconds = 4;
constexpr int earliestYear = 1801;

// Reads up to the first other character: "25.2" gives 25, and no digit gives 0.
int leadingNumber(std::string_view text) {
    const auto numbers = splitNumbers(text.substr(0, text.find_first_not_of("0123456789")), "");
    return numbers.empty() ? 0 : numbers.front();
}

/// A comma only ever stands before three whole digits. "1,5" must not be taken for 15.
bool isWellGrouped(std::string_view typed) {
    const auto point = std::min(typed.find('.'), typed.size());
    // The distance from a comma to the point, or to the end, must be a multiple of 4: it is 4 in
    // "1,500" but 2 in "1,5". The test against point comes first, as the unsigned difference would
    // wrap.
    for (std::size_t at = typed.find(','); at != std::string_view::npos; at = typed.find(',', at + 1))
        if (at == 0 || at > point || (point - at) % 4 != 0)
            return false;
    return true;
}

/// The decimal places of a number as it is typed, less the zeros at its end: "1.50" has one. They are counted in the
/// text, as a Decimal keeps no more than its own places and rounds away those beyond.
int placesTyped(std::string_view number) {
    const auto point = number.find('.');
    if (point == std::string_view::npos)
        return 0;
    const auto lastDigit = number.find_last_not_of('0');
    return lastDigit <= point ? 0 : static_cast<int>(lastDigit - point);
}

/// A year typed with one or two digits lies at most twenty years ahead; one typed with more digits is as typed.
int fullYear(int year, std::size_t digits) {
    if (digits > 2)
        return year;
    // With 2045 as the latest, 46 gives 2045 - 99 = 1946, and 45 gives 2045.
    const int latest = Date::today().year() + 20;
    return latest - (latest - year) % 100;
}

/// The characters of each part between the separators.
std::vector<std::size_t> partLengths(std::string_view text, std::string_view separators) {
    // Counted because numbers lose their leading zeros: fullYear() must tell 24 from 0024. A
    // trailing separator adds a part of length 0.
    std::vector<std::size_t> lengths;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        lengths.push_back(end - start);
        if (end == text.size())
            return lengths;
        start = end + 1;
    }
}

} // namespace

Picture::Picture(std::string_view picture) {
    std::string rest = lower(picture);
    if (rest.size() < 2 || rest[0] != '@' || std::string_view{"sndt"}.find(rest[1]) == std::string_view::npos)
        throw std::invalid_argument{"Unknown picture " + rest};
    kind_ = rest[1];
    rest.erase(0, 2);
    if (kind_ == 's') {
        width_ = leadingNumber(rest);
    } else if (kind_ == 'n') {
        readNumberPicture(rest);
    } else {
        style_ = leadingNumber(rest);
        width_ = kind_ == 'd' ? 10 : 8;
        // @d6 uses slashes; @d6- and the other styles use dashes.
        separator_ = style_ == slashedDate && rest.find('-') == std::string::npos ? '/' : '-';
    }
}

// Marks are consumed from the front in a fixed order, so the minus, 0 and _ must stand before the
// width.
void Picture::readNumberPicture(std::string_view rest) {
    const auto take = [&](char mark) {
        const bool marked = rest.starts_with(mark);
        rest.remove_prefix(marked ? 1 : 0);
        return marked;
    };
    signed_ = take('-');
    zeroFilled_ = take('0');
    // take() comes first in the condition so that a _ is consumed even after a 0; left standing,
    // it would hide the width.
    grouped_ = !take('_') && !zeroFilled_;
    width_ = leadingNumber(rest);
    if (const auto point = rest.find('.'); point != std::string_view::npos)
        places_ = leadingNumber(rest.substr(point + 1));
    blankZero_ = rest.ends_with('b');
}

std::string Picture::format(const Value& value) const {
    switch (kind_) {
    case 'n':
        return formatNumber(value.as<Decimal>());
    case 'd':
        return replaced(style_ == yearFirst ? value.as<Date>().iso() : value.as<Date>().text(), "-", {&separator_, 1});
    case 't':
        return formatTime(value.as<Time>());
    default:
        return value.text();
    }
}

std::string Picture::formatNumber(Decimal number) const {
    // Rounded before the tests for zero and sign, so 0.004 at two places can be blank and -0.004
    // shows no minus.
    number = number.rounded(places_);
    if (blankZero_ && number == 0)
        return {};
    std::string digits = number.abs().text(places_);
    // Works leftwards from the point: 1500000.50 becomes 1500,000.50, then 1,500,000.50. Stopping
    // at 3 avoids a leading comma.
    if (grouped_)
        for (auto at = std::min(digits.find('.'), digits.size()); at > 3; at -= 3)
            digits.insert(at - 3, ",");
    // The sign is added afterwards, on top of the width: -42 in @n-05 is -00042.
    if (zeroFilled_ && std::ssize(digits) < width_)
        digits.insert(0, width_ - digits.size(), '0');
    return number < 0 ? '-' + digits : digits;
}

std::string Picture::formatTime(Time time) const {
    if (time.empty())
        return {};
    // Hour 0 shows as 12 with AM, 12 as 12 with PM and 13 as 01 with PM.
    if (style_ == twelveHour)
        return fmt::format("{:02}:{:02}{}", (time.hour() + 11) % 12 + 1, time.minute(), time.hour() < 12 ? "AM" : "PM");
    return style_ == withSeconds ? time.iso() : time.iso().substr(0, 5);
}

Value Picture::parse(std::string_view typed) const {
    if (isText())
        return parseText(typed);
    const std::string text = trimmed(typed);
    if (isNumber())
        return parseNumber(text);
    // A blank date or time is a valid entry and gives an empty value; a blank number has become 0
    // by now.
    if (text.empty())
        return {};
    if (kind_ == 'd')
        return parseDate(text);
    if (const auto time = Time::parse(text))
        return *time;
    throw InvalidEntry{fmt::format("\"{}\" is not a time. Type it as 08:30, 17:00 or 5:00PM.", text)};
}

Value Picture::parseText(std::string_view typed) const {
    std::string text = trimmedRight(typed);
    std::erase(text, '\0');
    if (width_ > 0 && characterCount(text) > width_)
        throw InvalidEntry{fmt::format("This field holds at most {} characters.", width_)};
    return text;
}

Value Picture::parseNumber(const std::string& typed) const {
    if (typed.empty())
        return 0;
    const std::string plain = replaced(typed, ",", "");
    // The grouping is judged on the text as typed, since plain has lost its commas.
    const auto number = isWellGrouped(typed) ? Decimal::parse(plain) : std::nullopt;
    if (!number)
        throw InvalidEntry{fmt::format("\"{}\" is not a number. Type it as {}.", typed,
                                       places_ == 0 ? "1500 or 1,500" : "1500000.50 or 1,500,000.50")};
    if (*number < 0 && !signed_)
        throw InvalidEntry{"This number cannot be negative."};
    // Never rounded: that would hide a point that was meant as a thousands separator, as in 1.250, or a digit typed
    // by mistake, as in 5.000000001.
    if (placesTyped(plain) > places_)
        throw InvalidEntry{places_ == 0 ? "Type a whole number."
                                        : fmt::format("This number has at most {} decimal places.", places_)};
    // The point counts, the sign and commas do not: @n-7.2 takes up to 9999.99.
    if (width_ > 0 && std::ssize(number->abs().text(places_)) > width_)
        throw InvalidEntry{"This number is too large for the field."};
    return *number;
}

Value Picture::parseDate(const std::string& typed) const {
    constexpr std::string_view separators = "-/. ";
    auto parts = splitNumbers(typed, separators);
    auto digits = partLengths(typed, separators);
    // Eight digits without separators: 17082024 splits into 17, 8 and 2024, or 20240817 into 2024,
    // 8 and 17 when the year comes first. The lengths are reset to match.
    if (parts.size() == 1 && typed.size() == 8) {
        const int number = parts[0];
        parts = style_ == yearFirst ? std::vector{number / 10000, number / 100 % 100, number % 100}
                                    : std::vector{number / 1000000, number / 10000 % 100, number % 10000};
        digits = style_ == yearFirst ? std::vector<std::size_t>{4, 2, 2} : std::vector<std::size_t>{2, 2, 4};
    }
    if (parts.size() == 3) {
        // The entry decides the order, whatever the style. A first part above 31 is a year as
        // typed, so 45-1-2 means the year 45 and is refused below.
        const bool startsWithYear = parts[0] > 31 || digits[0] > 2;
        const Date date = startsWithYear ? Date{parts[0], parts[1], parts[2]}
                                         : Date{fullYear(parts[2], digits[2]), parts[1], parts[0]};
        // An impossible day is empty and has year 0, so it must skip this test to get the general
        // message.
        if (!date.empty() && date.year() < earliestYear)
            throw InvalidEntry{
                fmt::format("\"{}\" lies before {}, the earliest year that a date can hold.", typed, earliestYear)};
        if (!date.empty())
            return date;
    }
    // Today in this picture serves as the example, so it shows the order and separator in use.
    throw InvalidEntry{fmt::format("\"{}\" is not a date. Type it as {}.", typed, format(Date::today()))};
}

} // namespace qarmo

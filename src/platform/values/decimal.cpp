/*
 * Does exact decimal arithmetic on a 128-bit integer that counts hundred-millionths. Rounding,
 * products and quotients share roundedQuotient, so they treat halves alike, and parse() follows
 * the same rule for digits beyond the eighth place. Multiplication and division check for overflow
 * and throw.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <stdexcept>

namespace qarmo {
namespace {

// With 8 places this makes 30 digits, far below the 128-bit limit of about 1.7e38, so parse()
// cannot overflow.
constexpr std::size_t maxWholeDigits = 22;

// True for empty text, so that "5." and ".5" pass.
bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Decimal Decimal::fromUnits(Units units) {
    Decimal result;
    result.units_ = units;
    return result;
}

Decimal::Units Decimal::roundedQuotient(Units dividend, Units divisor) {
    // Integer division cuts towards zero, so the signs are set aside and half the divisor is
    // added: -5 by 2 is (5 + 1) / 2 = 3, then -3. The divisor must not be 0.
    const bool negative = (dividend < 0) != (divisor < 0);
    const Units top = dividend < 0 ? -dividend : dividend;
    const Units bottom = divisor < 0 ? -divisor : divisor;
    const Units quotient = (top + bottom / 2) / bottom;
    return negative ? -quotient : quotient;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || whole.size() > maxWholeDigits || !allDigits(whole) ||
        !allDigits(fraction))
        return std::nullopt;

    Units units = 0;
    for (const char digit : whole)
        units = units * 10 + (digit - '0');
    // Pads or cuts the fraction to eight places: 2.5 becomes 250000000.
    for (std::size_t place = 0; place < maxPlaces; ++place)
        units = units * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    if (fraction.size() > maxPlaces && fraction[maxPlaces] >= '5')
        ++units;
    return fromUnits(negative ? -units : units);
}

Decimal Decimal::rounded(int places) const {
    // For 2 places the step is 1000000, so 2.345 becomes 235 steps, which is 2.35. From 8 places
    // on nothing changes.
    Units step = 1;
    for (int place = places; place < maxPlaces; ++place)
        step *= 10;
    return fromUnits(roundedQuotient(units_, step) * step);
}

std::string Decimal::text(int places) const {
    places = std::clamp(places, 0, maxPlaces);
    const Decimal shown = rounded(places);
    std::string digits;
    // Yields at least nine digits, so that 0.05 keeps a 0 before its point.
    for (Units rest = shown.abs().units_; rest != 0 || digits.size() <= maxPlaces; rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
    const auto wholeDigits = digits.size() - maxPlaces;
    // The sign comes from the rounded number, so -0.001 at two places is 0.00.
    std::string result = (shown.units_ < 0 ? "-" : "") + digits.substr(0, wholeDigits);
    if (places > 0)
        result += '.' + digits.substr(wholeDigits, places);
    return result;
}

std::string Decimal::text() const {
    std::string result = text(maxPlaces);
    // The point stops the trimming, so the zeros of 1500000 stay.
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.')
        result.pop_back();
    return result;
}

Decimal& Decimal::operator*=(Decimal other) {
    // Whole part and fraction are multiplied apart, so that only a result out of range overflows.
    Units byWhole = 0;
    Units byFraction = 0;
    if (__builtin_mul_overflow(units_, other.units_ / unitsInOne, &byWhole) ||
        __builtin_mul_overflow(units_, other.units_ % unitsInOne, &byFraction) ||
        __builtin_add_overflow(byWhole, roundedQuotient(byFraction, unitsInOne), &units_))
        throw std::overflow_error{"The number is too large."};
    return *this;
}

Decimal& Decimal::operator/=(Decimal other) {
    if (other.units_ == 0)
        throw std::domain_error{"Division by zero."};
    Units scaled = 0;
    // Scaled before dividing to keep eight places: 1 / 3 gives 0.33333333.
    if (__builtin_mul_overflow(units_, unitsInOne, &scaled))
        throw std::overflow_error{"The number is too large."};
    units_ = roundedQuotient(scaled, other.units_);
    return *this;
}

Decimal operator""_dec(const char* digits) {
    // A raw literal arrives as it is spelt, separators included, and does not pass through a
    // double.
    std::string plain{digits};
    std::erase(plain, '\'');
    return Decimal::parse(plain).value();
}

} // namespace qarmo

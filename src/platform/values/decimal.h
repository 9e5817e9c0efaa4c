#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qarmo {

/// An exact number with eight decimal places, for money, hours and rates. It rounds half away from zero.
class Decimal {
public:
    static constexpr int maxPlaces = 8;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_{static_cast<Units>(whole) * unitsInOne} {}

    /// Reads "-1234.5"; nothing for any other shape or for more than 22 whole digits.
    static std::optional<Decimal> parse(std::string_view text);

    [[nodiscard]] Decimal rounded(int places) const;
    [[nodiscard]] Decimal abs() const { return units_ < 0 ? -*this : *this; }
    /// The whole part; the fraction is dropped.
    [[nodiscard]] std::int64_t whole() const { return static_cast<std::int64_t>(units_ / unitsInOne); }
    /// Plain digits without trailing zeros: "1500000", "2.5".
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::string text(int places) const;

    Decimal operator-() const { return fromUnits(-units_); }
    Decimal& operator+=(Decimal other) { return *this = fromUnits(units_ + other.units_); }
    Decimal& operator-=(Decimal other) { return *this += -other; }
    /// Throws std::overflow_error when the product is out of range.
    Decimal& operator*=(Decimal other);
    /// Throws std::domain_error for a divisor of 0.
    Decimal& operator/=(Decimal other);

    [[nodiscard]] std::strong_ordering compare(Decimal other) const { return units_ <=> other.units_; }

private:
    __extension__ using Units = __int128;
    static constexpr Units unitsInOne = 100'000'000;

    static Decimal fromUnits(Units units);
    static Units roundedQuotient(Units dividend, Units divisor);

    Units units_ = 0;
};

// Free functions, so that fields and whole numbers convert on either side.
inline Decimal operator+(Decimal left, Decimal right) {
    return left += right;
}
inline Decimal operator-(Decimal left, Decimal right) {
    return left -= right;
}
inline Decimal operator*(Decimal left, Decimal right) {
    return left *= right;
}
inline Decimal operator/(Decimal left, Decimal right) {
    return left /= right;
}
inline bool operator==(Decimal left, Decimal right) {
    return left.compare(right) == 0;
}
inline std::strong_ordering operator<=>(Decimal left, Decimal right) {
    return left.compare(right);
}

/// An exact literal: 2.5_dec.
Decimal operator""_dec(const char* digits);

} // namespace qarmo

#pragma once

#include "platform/values/value.h"

#include <stdexcept>

namespace qarmo {

/// Typed text that its field cannot take. The text tells the user what is expected.
struct InvalidEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a value is shown and typed.
///
///     @s40       text of 40 characters           @d6-, @d17   dd-mm-yyyy
///     @n-25.2    grouped, signed, two decimals   @d6          dd/mm/yyyy
///     @n7        grouped, unsigned               @d10-        yyyy-mm-dd
///     @n_7       not grouped                     @t3          hh:mmAM
///     @n05       zero-filled                     @t1, @t4     hh:mm, hh:mm:ss
///
/// A trailing b shows 0 as blank. A number is never cut to fit.
class Picture {
public:
    Picture(const char* picture) : Picture{std::string_view{picture}} {}
    Picture(const std::string& picture) : Picture{std::string_view{picture}} {}
    explicit Picture(std::string_view picture);

    [[nodiscard]] std::string format(const Value& value) const;
    /// Throws InvalidEntry.
    [[nodiscard]] Value parse(std::string_view typed) const;

    /// In characters; 0 for a text without limit.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] bool isText() const { return kind_ == 's'; }
    [[nodiscard]] bool isNumber() const { return kind_ == 'n'; }

private:
    void readNumberPicture(std::string_view rest);
    [[nodiscard]] std::string formatNumber(Decimal number) const;
    [[nodiscard]] std::string formatTime(Time time) const;
    [[nodiscard]] Value parseText(std::string_view typed) const;
    [[nodiscard]] Value parseNumber(const std::string& typed) const;
    [[nodiscard]] Value parseDate(const std::string& typed) const;

    char kind_ = 's';
    int width_ = 0;
    int style_ = 0; ///< the number of a date or time picture
    int places_ = 0;
    char separator_ = '-';
    bool signed_ = false;
    bool grouped_ = true;
    bool zeroFilled_ = false;
    bool blankZero_ = false;
};

} // namespace qarmo

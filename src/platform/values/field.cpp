/*
 * Gives fields their behaviour by type: converting values, checking what a user typed and choosing
 * a picture. Typed text passes through the picture, then the checks for length and range, then the
 * conversion, and an entry that fails leaves the field as it was. A field made with a record
 * enters that record's list; one without is a variable.
 */
#include "platform/values/field.h"

#include "platform/values/text.h"

#include <fmt/core.h>
#include <limits>

namespace qarmo {
namespace {

template <class Whole>
bool inRangeOf(Decimal number) {
    return number >= std::numeric_limits<Whole>::min() && number <= std::numeric_limits<Whole>::max();
}

bool fits(const Field& field, const Value& value) {
    const auto number = value.as<Decimal>();
    switch (field.type()) {
    case Field::Type::Int16:
        return inRangeOf<std::int16_t>(number);
    case Field::Type::Int32:
        return inRangeOf<std::int32_t>(number);
    case Field::Type::Decimal:
    case Field::Type::Amount:
        // Where the point stands is the count of whole digits; at least one place is printed, so
        // that there is a point. With size 5 and scale 2, 999.995 prints as 1000.00 and is
        // refused, 4 being more than 3.
        return static_cast<int>(number.abs().text(std::max(field.scale(), 1)).find('.')) <=
               std::max(field.size() - field.scale(), 1);
    default:
        return true;
    }
}

} // namespace

// converted() reads type_ and scale_, which are declared, and so set, before value_.
Field::Field(Record* record, const char* name, Type type, int size, int scale, unsigned roles)
    : record_{record}, name_{name}, type_{type}, size_{size}, scale_{scale}, roles_{roles}, value_{converted({})} {
    // The record keeps a bare pointer, so a field must stay where it was built.
    if (record)
        record->fields_.push_back(this);
}

Field& Field::operator=(const Field& other) {
    if (this != &other)
        set(other.value_);
    return *this;
}

Value Field::converted(const Value& value) const {
    switch (type_) {
    case Type::Text:
        return value.text();
    case Type::Date:
        return value.as<Date>();
    case Type::Time:
        return value.as<Time>();
    default:
        // Whole-number types have scale 0, so 2.5 becomes 3.
        return value.as<Decimal>().rounded(scale_);
    }
}

Value Field::typedValue(std::string_view typed, const Picture& picture) const {
    const Value value = picture.parse(typed);
    // Checked besides the picture, which may allow more characters than the field.
    if (type_ == Type::Text && size_ > 0 && characterCount(value.text()) > size_)
        throw InvalidEntry{fmt::format("This field holds at most {} characters.", size_)};
    if (!fits(*this, value))
        throw InvalidEntry{"This number is too large for the field."};
    return converted(value);
}

Picture Field::picture(int amountPlaces) const {
    switch (type_) {
    case Type::Text:
        return fmt::format("@s{}", size_);
    case Type::Int16:
        return "@n-7";
    case Type::Int32:
        return "@n-14";
    case Type::Decimal:
        // Hours and factors are stored finer than anyone reads them.
        return scale_ > 4 ? "@n-10.2" : fmt::format("@n-{}.{}", size_ + 2, scale_);
    case Type::Amount:
        return fmt::format("@n-25.{}", amountPlaces);
    case Type::Date:
        return "@d6-";
    case Type::Time:
        break;
    }
    return "@t3";
}

std::string Field::label() const {
    return record_ ? fmt::format("{}:{}", record_->prefix(), name_) : "";
}

} // namespace qarmo

#pragma once

#include "platform/values/picture.h"

#include <vector>

namespace qarmo {

class Field;

/// The fields of one row, which enter it as they are constructed.
class Record {
public:
    explicit Record(const char* prefix) : prefix_{prefix} {}
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    [[nodiscard]] const char* prefix() const { return prefix_; }
    [[nodiscard]] const std::vector<Field*>& fields() const { return fields_; }

protected:
    ~Record() = default;

private:
    friend class Field;

    const char* prefix_;
    std::vector<Field*> fields_;
};

enum FieldRole : unsigned {
    Key = 1,    ///< part of the primary key
    Refers = 2, ///< names a row of another table; "none" is 0 or empty here and NULL in the database
    Stamp = 4,  ///< says who changed the row last: written over another user's, never a reason to refuse a change
};

/// A column of a record buffer or a variable of a window: something that a control can be bound to.
/// Assigning one field to another copies the value only.
class Field {
public:
    enum class Type { Text, Int16, Int32, Decimal, Amount, Date, Time };

    Field(const Field&) = delete;

    [[nodiscard]] const Value& value() const { return value_; }
    operator const Value&() const { return value_; }
    /// Converts to the field's type; a number is rounded to the field's places.
    void set(const Value& value) { value_ = converted(value); }
    void clear() { set({}); }
    /// Empty, 0, no date or no time.
    [[nodiscard]] bool empty() const { return value_ == converted({}); }
    [[nodiscard]] Value converted(const Value& value) const;

    /// Takes what a user typed, or throws InvalidEntry and keeps the value.
    void setTyped(std::string_view typed, const Picture& picture) { set(typedValue(typed, picture)); }
    /// What the field would take of what a user typed; throws InvalidEntry.
    [[nodiscard]] Value typedValue(std::string_view typed, const Picture& picture) const;
    [[nodiscard]] Picture picture(int amountPlaces) const;

    [[nodiscard]] Type type() const { return type_; }
    /// The characters of a text, the digits of a decimal.
    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] int scale() const { return scale_; }
    [[nodiscard]] bool is(FieldRole role) const { return (roles_ & role) != 0; }
    /// Null for a variable.
    [[nodiscard]] Record* record() const { return record_; }
    [[nodiscard]] const char* name() const { return name_; }
    /// "GRD:GradeID"; empty for a variable.
    [[nodiscard]] std::string label() const;

protected:
    Field(Record* record, const char* name, Type type, int size, int scale, unsigned roles);
    ~Field() = default;
    Field& operator=(const Field& other);

private:
    Record* record_;
    const char* name_;
    Type type_;
    int size_;
    int scale_;
    unsigned roles_;
    Value value_;
};

template <class T>
class TypedField : public Field {
public:
    [[nodiscard]] T get() const { return value().template as<T>(); }
    operator T() const { return get(); }
    TypedField& operator=(const T& value) {
        set(value);
        return *this;
    }

protected:
    using Field::Field;
};

class TextField : public TypedField<std::string> {
public:
    /// A width of 0 is no limit.
    explicit TextField(int width = 0) : TextField{nullptr, "", width} {}
    TextField(Record* record, const char* name, int width, unsigned roles = 0)
        : TypedField{record, name, Type::Text, width, 0, roles} {}
    using TypedField::operator=;

    bool operator==(std::string_view text) const { return value().text() == text; }
    bool operator==(const TextField& other) const { return value() == other.value(); }
};

class IntegerField : public TypedField<int> {
public:
    using TypedField::operator=;

    template <Code Named>
    IntegerField& operator=(Named code) {
        set(code);
        return *this;
    }
    template <Code Named>
    bool operator==(Named code) const {
        return get() == static_cast<int>(code);
    }
    template <Code Named>
    [[nodiscard]] Named as() const {
        return static_cast<Named>(get());
    }

protected:
    using TypedField::TypedField;
};

class Int16Field : public IntegerField {
public:
    Int16Field() : Int16Field{nullptr, ""} {}
    Int16Field(Record* record, const char* name, unsigned roles = 0)
        : IntegerField{record, name, Type::Int16, 0, 0, roles} {}
    using IntegerField::operator=;
};

class Int32Field : public IntegerField {
public:
    Int32Field() : Int32Field{nullptr, ""} {}
    Int32Field(Record* record, const char* name, unsigned roles = 0)
        : IntegerField{record, name, Type::Int32, 0, 0, roles} {}
    using IntegerField::operator=;
};

class DecimalField : public TypedField<Decimal> {
public:
    DecimalField(int precision, int scale) : DecimalField{nullptr, "", precision, scale} {}
    DecimalField(Record* record, const char* name, int precision, int scale, unsigned roles = 0)
        : TypedField{record, name, Type::Decimal, precision, scale, roles} {}
    using TypedField::operator=;

protected:
    DecimalField(Record* record, const char* name, Type type, unsigned roles)
        : TypedField{record, name, type, 19, 4, roles} {}
};

/// Money: 19 digits with 4 places, shown with as many places as the company's settings ask.
class AmountField : public DecimalField {
public:
    AmountField() : AmountField{nullptr, ""} {}
    AmountField(Record* record, const char* name, unsigned roles = 0)
        : DecimalField{record, name, Type::Amount, roles} {}
    using DecimalField::operator=;
};

class DateField : public TypedField<Date> {
public:
    DateField() : DateField{nullptr, ""} {}
    DateField(Record* record, const char* name, unsigned roles = 0)
        : TypedField{record, name, Type::Date, 0, 0, roles} {}
    using TypedField::operator=;
};

class TimeField : public TypedField<Time> {
public:
    TimeField() : TimeField{nullptr, ""} {}
    TimeField(Record* record, const char* name, unsigned roles = 0)
        : TypedField{record, name, Type::Time, 0, 0, roles} {}
    using TypedField::operator=;
};

} // namespace qarmo

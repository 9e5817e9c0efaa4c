#pragma once

#include "platform/database/database.h"
#include "platform/tenvi/config.h"
#include "platform/values/field.h"

#include <deque>

namespace qarmo {

/// The configuration keys that a window edits. Each is read into a variable as it is declared.
class SettingKeys {
public:
    TextField& text(const char* key, int width, const char* otherwise = "") {
        return read(key, texts_.emplace_back(width), otherwise);
    }
    Int32Field& number(const char* key, const char* otherwise = "0") {
        return read(key, numbers_.emplace_back(), otherwise);
    }

    /// All or none, in the order in which they were declared.
    void write() const {
        Transaction transaction;
        for (const auto& [key, variable] : keys_)
            setConfig(key, variable->value());
        transaction.commit();
    }

private:
    template <class Variable>
    Variable& read(const char* key, Variable& variable, const char* otherwise) {
        variable.set(getConfig(key, otherwise));
        keys_.emplace_back(key, &variable);
        return variable;
    }

    std::deque<TextField> texts_;
    std::deque<Int32Field> numbers_;
    std::vector<std::pair<const char*, const Field*>> keys_;
};

} // namespace qarmo

#pragma once

#include "platform/database/connection.h"
#include "platform/values/field.h"

#include <functional>
#include <optional>

namespace qarmo {

/// Since the row was loaded, another user has stored other values in columns that a write would change, so nothing
/// of that write was stored. Its text names those columns by the entries of the window in front, with what they now
/// hold.
class ChangedMeanwhile : public DatabaseError {
public:
    struct Change {
        const Field* column;
        Value stored;
    };
    /// A column as a window shows it. Without a value when the user may not see it.
    struct Shown {
        std::string name;
        std::optional<std::string> value;

        /// Of a check box.
        static Shown tick(std::string name, bool ticked);
    };
    /// Nothing for a column that the window does not show.
    using ShowColumn = std::function<std::optional<Shown>(const Field& column, const Value& value)>;

    /// `stored` is the whole row as it now stands, a value for each field of `row`.
    ChangedMeanwhile(const Record& row, std::vector<Change> changes, Row stored);

    [[nodiscard]] const Record& row() const { return *row_; }
    [[nodiscard]] const Row& stored() const { return stored_; }
    /// The same message, naming the columns as `show` does.
    [[nodiscard]] std::string text(const ShowColumn& show) const;

private:
    const Record* row_;
    std::vector<Change> changes_;
    Row stored_;
};

} // namespace qarmo

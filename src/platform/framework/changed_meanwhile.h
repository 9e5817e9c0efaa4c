#pragma once

#include "platform/database/connection.h"
#include "platform/values/field.h"
#include "platform/window/shown_value.h"

#include <functional>
#include <optional>

namespace qarmo {

/// Since the row was loaded, another user has stored other values in columns that a write, a delete or an approval
/// would go by, so nothing of it was stored, deleted or approved. Its text names those columns as the window in front
/// shows them, with what they now hold.
class ChangedMeanwhile : public DatabaseError {
public:
    struct Change {
        const Field* column;
        Value stored;
    };
    /// A column as a window shows it. Without a value when the user may not see it.
    using Shown = ShownValue;
    /// Nothing for a column that the window does not show.
    using ShowColumn = std::function<std::optional<Shown>(const Field& column, const Value& value)>;
    /// What was not done.
    enum class Act : std::uint8_t { Save, Delete, Approve };

    /// `stored` is the whole row as it now stands, a value for each field of `row`.
    ChangedMeanwhile(const Record& row, std::vector<Change> changes, Row stored, Act act = Act::Save);

    [[nodiscard]] const Record& row() const { return *row_; }
    [[nodiscard]] const Row& stored() const { return stored_; }
    [[nodiscard]] Act act() const { return act_; }
    /// The same message, naming the columns as `show` does.
    [[nodiscard]] std::string text(const ShowColumn& show) const;

private:
    const Record* row_;
    std::vector<Change> changes_;
    Row stored_;
    Act act_;
};

/// The refusal of an approval where what the window showed of the document is no longer so, naming what it shows now
/// of `changes`; without them, only that it changed.
std::string notApprovedAsShown(const std::vector<ChangedMeanwhile::Change>& changes = {});

} // namespace qarmo

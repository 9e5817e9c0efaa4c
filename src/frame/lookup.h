#pragma once

#include "platform/framework/table.h"
#include "platform/window/control.h"

namespace qarmo {

/// What a lookup does with a typed value that names no row.
enum class Unknown {
    Pick,         ///< opens the picker; if that is cancelled, the value and the focus stay in the entry
    Clear,        ///< empties the entry
    ClearAndStay, ///< empties it and keeps the focus there
    Keep,         ///< takes it as typed
};

/// How an entry names a row of another table.
struct Lookup {
    /// The column that the entry's value is looked up by, and that is copied from a picked row.
    Field& key;
    /// Called with the select request, with the entry's value preset in `key`.
    Handler picker;
    /// A column of the same table to show beside the entry. It follows the entry's value by itself.
    const Field* description = nullptr;
    /// A further condition that a typed value's row must meet.
    std::function<Sql()> filter;
    Unknown unknown = Unknown::Pick;
    /// OK's accept-all pass looks the value up too.
    bool inAcceptAll = false;
};

/// An entry with its "..." button (or F4) and description. The entry's further accept handlers run when the value
/// is empty, or is known and its row stands in the table's buffer, or is unknown and kept.
///
///     lookupEntry("Shift ID:", EMP.ShiftID, {SHF.ShiftID, SelectPYShift, &SHF.ShiftName})
Control lookupEntry(std::string prompt, Field& field, const Lookup& lookup);

/// An entry with a "..." that does whatever the handler does.
Control entryWithButton(std::string prompt, Field& field, Handler pressed);
/// The "..." of such an entry.
Control lookupButton(const Control& entry);

/// Opens the picker on the field's value; when a row is chosen, the field takes its key.
bool pickInto(Field& field, Field& key, const Handler& picker);

/// Shows a column of the row whose `key` has the field's value, and follows that value. It touches no buffer.
Control descriptionOf(const Field& field, const Field& key, const Field& description, std::function<Sql()> filter = {});

/// A read-only code with its description beside it.
Control describedCode(std::string prompt, Field& code, const Field& key, const Field& description);

} // namespace qarmo

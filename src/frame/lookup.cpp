/*
 * Ties an entry to a row of another table, found by typing or through a picker. A typed value goes
 * to lookUpTyped(), which fetches its row into the table's buffer or follows the Unknown case; the
 * button goes through pickInto() and then posts the entry as accepted. The handlers keep
 * references to the fields, which must outlive the controls.
 */
#include "frame/lookup.h"

#include "platform/framework/request.h"
#include "platform/window/control_state.h"
#include "platform/window/window.h"

namespace qarmo {
namespace {

Sql namedRow(const Field& field, const Field& key, const std::function<Sql()>& filter) {
    return equals(key, field) && (filter ? filter() : Sql{});
}

void lookUpTyped(const Control& entry, Field& field, const Lookup& lookup) {
    Table& table = tableOf(lookup.key);
    // An optional entry left empty names no row, so the row of an earlier value must not stay in
    // the buffer.
    if (field.empty() && !entry.state().required)
        return table.clear();
    if (table.fetchWhere(namedRow(field, lookup.key, lookup.filter)) || lookup.unknown == Unknown::Keep)
        return;
    if (lookup.unknown == Unknown::Pick) {
        if (!pickInto(field, lookup.key, lookup.picker))
            entry.focus();
        return;
    }
    field.clear();
    if (lookup.unknown == Unknown::ClearAndStay)
        entry.focus();
    // Keeps the entry's further handlers from running on a value that was just cleared.
    Window::current().endAccept();
}

} // namespace

bool pickInto(Field& field, Field& key, const Handler& picker) {
    // Copied first, because clearing the table would also empty a field that belongs to it.
    const Value preset = field.value();
    tableOf(key).clear();
    key.set(preset);
    if (!callWith(Request::Select, picker))
        return false;
    field.set(key);
    return true;
}

Control entryWithButton(std::string prompt, Field& field, Handler pressed) {
    const Control dots = button("...", std::move(pressed)).tip("Choose from a list (F4)");
    dots.state().isLookupButton = true;
    return entry(std::move(prompt), field).beside(dots);
}

Control lookupButton(const Control& entry) {
    // The button must stay the first child, so a description is added after it.
    return entry.state().children.at(0);
}

Control lookupEntry(std::string prompt, Field& field, const Lookup& lookup) {
    const Control entry = entryWithButton(std::move(prompt), field, {});
    // The handlers find the entry through the field, so that it does not own itself.
    lookupButton(entry).onAccept([&field, lookup] {
        // After a cancelled pick, a value still in the entry is posted too, so that its row is
        // looked up again.
        if (pickInto(field, lookup.key, lookup.picker) || !field.empty())
            control(field).postAccepted();
    });
    const Handler accept = [&field, lookup] { lookUpTyped(control(field), field, lookup); };
    lookup.inAcceptAll ? entry.onEveryAccept(accept) : entry.onAccept(accept);
    if (lookup.description)
        entry.beside(descriptionOf(field, lookup.key, *lookup.description, lookup.filter));
    return entry;
}

Control descriptionOf(const Field& field, const Field& key, const Field& description, std::function<Sql()> filter) {
    // The last condition and its result are kept between calls, so the database is asked only when
    // the value or the filter's condition changes. Going from 5 to 6 asks once, and redrawing 6
    // does not ask again.
    auto described = [&field, &key, &description, filter = std::move(filter), asked = Sql{}, text = Value{}]() mutable {
        if (Sql row = namedRow(field, key, filter); row != asked) {
            text = field.empty() ? Value{} : lookUp(description, row);
            asked = std::move(row);
        }
        return text;
    };
    const Control shown = display("", std::move(described));
    // Text of size 50 is shown 30 wide and text of size 12 is shown 12 wide.
    return description.type() == Field::Type::Text ? shown.width(std::min(description.size(), 30))
                                                   : shown.picture(description.picture(2));
}

Control describedCode(std::string prompt, Field& code, const Field& key, const Field& description) {
    return entry(std::move(prompt), code).width(10).readOnly().beside(descriptionOf(code, key, description));
}

} // namespace qarmo

/*
 * Edits one row of a list inside the list itself, cell by cell. begin() prepares the edit and
 * picks a cell; what is typed waits as text in the control's state until acceptCell() converts it
 * into the field and applies the column's rule. Tabbing past the last cell, pressing Enter or
 * going to another row leads to store(), which writes the row and tells the list. A refused cell
 * or a failed write keeps the editor open. draw() lays the edited values over the list's view.
 */
#include "platform/framework/edit_in_place.h"

#include "platform/framework/errors.h"
#include "platform/window/messages.h"

#include <utility>

namespace qarmo {

// The search leaves out the starting column itself, so -1 with direction 1 finds the first
// editable column; -1 comes back when there is none.
int EipManager::nextEditable(int from, int direction) const {
    const auto& columns = list_.list_.columns;
    for (int column = from + direction; column >= 0 && column < std::ssize(columns); column += direction)
        if (columns[column].isEditable && !list_.isCollapsed(columns[column]))
            return column;
    return -1;
}

void EipManager::begin(Request request) {
    // Taken even when the request is a delete, so that it does not carry over to a later edit.
    const int preferred = std::exchange(preferred_, -1);
    if (request == Request::Delete)
        return remove();
    request_ = request;
    if (request == Request::Insert) {
        list_.list_.table.clear();
        if (list_.list_.prime)
            list_.list_.prime();
        primed_ = list_.list_.table.snapshot().values;
    }
    // A search from just before the preferred column returns that column only if it is editable:
    // for 2 it starts from 1 and looks at 2 first. Without a preference both sides are -1, which
    // the second test rules out.
    column_ = nextEditable(preferred - 1, 1) == preferred && preferred >= 0 ? preferred : nextEditable(-1, 1);
    list_.control_.focus();
}

void EipManager::remove() {
    if (!confirmDelete())
        return;
    if (reportingErrors([this] { byHeadings([this] { list_.list_.table.remove(); }); }))
        list_.completed(Request::Delete);
    else
        list_.reload();
}

bool EipManager::takeKey(Keystroke key) {
    if (key == Keystroke::Escape) {
        stop();
        list_.reload();
    } else if (key == Keystroke::Enter) {
        finish();
    } else if (key == Keystroke::Lookup && cell().pick) {
        lookUp();
    } else if ((key == Keystroke::Tab || key == Keystroke::BackTab) && acceptCell()) {
        // Tab from the last editable cell stores the row, and so does BackTab from the first.
        if (const int next = nextEditable(column_, key == Keystroke::Tab ? 1 : -1); next >= 0)
            column_ = next;
        else
            store();
    }
    return true;
}

bool EipManager::goTo(int row, int column) {
    const int edited = std::max(list_.current_, 0);
    if (row == edited) {
        const bool editable = column >= 0 && nextEditable(column - 1, 1) == column;
        if (editable && acceptCell())
            column_ = column;
        return editable;
    }
    // During an insert the rows below the new one are drawn one lower than they are held: with the
    // new row at 3, going to row 5 means row 4 of the list.
    const int onPage = row - (request_ == Request::Insert && row > edited ? 1 : 0) - list_.pageStart_;
    if (onPage < 0 || onPage >= std::ssize(list_.page_))
        return false;
    // Once written, the edited row may sort elsewhere and shift the others.
    const Sql chosen = list_.query_.keyOf(list_.page_[onPage]);
    if (finish())
        list_.locate(chosen);
    return true;
}

bool EipManager::finish() {
    return acceptCell() && store();
}

void EipManager::takeTyped(const std::string& typed) {
    if (cell().look.tick)
        cell().field->set(typed == "1" ? cell().tickedValue : Value{});
    else
        cell().field->setTyped(typed, list_.pictureOf(cell()));
}

void EipManager::lookUp() {
    auto& typed = list_.control_.state().typed;
    try {
        // The picker opens on what was typed, and leaves that when it is cancelled.
        if (typed)
            takeTyped(*typed);
    } catch (const InvalidEntry&) {
        // It opens on the value before.
    }
    typed.reset();
    cell().pick();
    // acceptCell() passes a cell without typed text unjudged, so the picked value is put there for
    // the rule to see.
    typed = text();
}

bool EipManager::acceptCell() {
    auto& typed = list_.control_.state().typed;
    if (!typed)
        return true;
    try {
        takeTyped(*typed);
    } catch (const InvalidEntry& invalid) {
        plainMessage(invalid.what(), "Warning", Icon::Stop);
        return false;
    }
    typed.reset();
    // The rule takes no argument, so the field is given the new value before it runs.
    if (!cell().rule || cell().rule())
        return true;
    // Still to be corrected: it is judged again when the cell is next left.
    typed = text();
    return false;
}

bool EipManager::keyIsFilled() {
    for (int column = nextEditable(-1, 1); column >= 0; column = nextEditable(column, 1)) {
        const Column& part = list_.list_.columns[column];
        if (part.field->is(Key) && part.field->value().text().empty()) {
            column_ = column;
            plainMessage(part.look.heading + " must be filled in.", "Warning", Icon::Stop);
            return false;
        }
    }
    return true;
}

bool EipManager::store() {
    Table& table = list_.list_.table;
    // A new row that still equals its primed values is dropped without a write and counts as done,
    // so that going to another row can proceed.
    if (request_ == Request::Insert && table.snapshot().values == primed_) {
        stop();
        list_.reload();
        return true;
    }
    if (!keyIsFilled() || !reportingErrors([&] { write(); }))
        return false;
    stop();
    list_.completed(request_);
    return true;
}

void EipManager::write() {
    // The row keeps what was typed on top of what is stored, so that the next Enter stores it.
    Table& table = list_.list_.table;
    byHeadings([&] { request_ == Request::Insert ? table.insert() : table.update(); });
}

// Replaces the message, which was worded from the window, by one that names the columns as this
// list does. Both callers run it inside reportingErrors().
void EipManager::byHeadings(const std::function<void()>& writeOrDelete) const {
    try {
        writeOrDelete();
    } catch (const ChangedMeanwhile& changed) {
        throw DatabaseError{
            changed.text([this](const Field& column, const Value& value) { return list_.shownValue(column, value); })};
    }
}

void EipManager::stop() {
    column_ = -1;
    list_.control_.state().typed.reset();
}

std::string EipManager::text() const {
    const Value& value = cell().field->value();
    if (cell().look.tick)
        return value == cell().tickedValue ? "1" : "0";
    return list_.pictureOf(cell()).format(value);
}

void EipManager::draw(ListView& view) const {
    const auto& columns = list_.list_.columns;
    if (request_ == Request::Insert) {
        // The new row stands above the current one until it is written.
        view.current = std::max(view.current, 0);
        ++view.rowCount;
        // With the current row above the page, the whole page moves down by one. Otherwise an
        // empty row is put in, at the latest right after the page's last row.
        if (view.current < view.pageStart)
            ++view.pageStart;
        else if (view.current - view.pageStart <= std::ssize(view.page))
            view.page.emplace(view.page.begin() + view.current - view.pageStart, columns.size());
    }
    // Drawn from the fields, so that accepted cells show their new values before the row is
    // written.
    if (const int row = view.current - view.pageStart; row >= 0 && row < std::ssize(view.page))
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].isEditable && !view.columns[i].hidden)
                view.page[row][i] = list_.cellText(columns[i], columns[i].field->value());
    view.editColumn = column_;
    view.editorHasLookup = static_cast<bool>(cell().pick);
}

} // namespace qarmo

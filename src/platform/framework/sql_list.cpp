// A list's controls and actions. Its rows are in sql_list_rows.cpp.
#include "platform/framework/sql_list.h"

#include "platform/framework/edit_in_place.h"
#include "platform/framework/window_manager.h"
#include "platform/window/messages.h"

#include <algorithm>

namespace qarmo {
namespace {

// Builds a list's buttons, search and sort controls from its declaration and turns the user's
// input into actions on the current row. Buttons, toolbar actions and keys that ask to insert,
// change or delete end in callUpdate, which tests the request, reads the row afresh and then
// starts the in-place editor or calls the form through callWith. A form that answers completed
// leads to completed, which reads the rows again. For these three requests allows asks the
// buttons, and the buttons ask isOffered, so that mouse, keys and toolbar agree on what can be
// done.
constexpr int rowsToPage = 15;

} // namespace

// Members are initialised in the order in which the header declares them: list_ and window_ stand
// before the buttons because actionButton reads both, and panel_ follows the buttons because it
// lays them out.
SqlList::SqlList(ListDeclaration declaration)
    : list_{std::move(declaration)}, window_{WindowManager::current()}, insert_{actionButton(Request::Insert,
                                                                                             list_.insert, "&Insert",
                                                                                             "Insert new record.")},
      change_{actionButton(Request::Change, list_.change, "&Change", "Change current record.")},
      delete_{actionButton(Request::Delete, list_.remove, "&Delete", "Delete current record.")},
      panel_{qarmo::column({control_, row({insert_, change_, delete_, spring()}).show(!list_.buttons.empty())})} {
    control_.state().list = this;
    control_.state().look.status = list_.status;
    // In-place editing stands in for a missing form and needs at least one editable column. With
    // neither form nor editor, isOffered turns down Insert, Change and Delete.
    if (!list_.form && std::ranges::any_of(list_.columns, &Column::isEditable))
        editor_ = std::make_unique<EipManager>(*this);
    // Declared sorts win. Otherwise they are made from the columns at this point, because the
    // choice of the first order below may fall back on the first of them.
    if (list_.sorts.empty())
        for (const Column& column : list_.columns)
            if (column.field && !column.look.tick && !column.sortCaption.empty())
                list_.sorts.emplace_back(column.sortCaption, *column.field);

    const Field& first = !list_.order.empty()   ? *list_.order.front()
                         : !list_.sorts.empty() ? *list_.sorts.front().field
                                                : *list_.table.keyFields().at(0);
    // With a declared order of A, B, C the rows sort by A, and B and C go into the further fields.
    // sortedField then answers A alone.
    query_.order = {.expression = storedColumn(first), .field = &first, .descending = list_.descending};
    if (!list_.order.empty())
        query_.order.then.assign(list_.order.begin() + 1, list_.order.end());
    // Since open leaves a list with a parent alone, its rows come through this handler. The key is
    // taken before the read clears currentRow_, so the same row is found again if it is still
    // there. The parent keeps a pointer to this list, which must therefore live as long as the
    // parent's row can change.
    if (list_.parent)
        list_.parent->onRow([this] { readKeepingSight(0, currentKey()); });
}

// Defined here and not in the header, because unique_ptr needs the complete EipManager to delete
// it.
SqlList::~SqlList() = default;

Control SqlList::actionButton(Request request, const ListAction& action, const char* caption, const char* tip) {
    // Insert, Change and Delete are 1, 2 and 3, so they take captions 0, 1 and 2. With the
    // captions {"&New", ""} Insert reads "&New", Change is hidden by its empty caption, and
    // Delete, beyond the end, keeps its default.
    const auto index = static_cast<std::size_t>(request) - 1;
    const std::string shown = index < list_.buttons.size() ? list_.buttons[index] : caption;
    const Control result = button(shown, [this, request] { callUpdate(request); }).tip(tip).show(!shown.empty());
    result.enabledWhen([this, request] { return isOffered(request); });
    return window_.guards(action.right) ? result.needs(action.right) : result;
}

bool SqlList::isOffered(Request request) const {
    if (request == Request::View)
        return hasRow() && list_.form && list_.viewable && list_.change.offered && control_.isEnabled();
    // In a window opened for viewing, a change shows the row and the other two do not exist.
    const bool possible =
        window_.isViewOnly() ? request == Request::Change && list_.form && list_.viewable : list_.form || editor_;
    // Insert works in an empty list but needs a row in the parent, if there is one; the other
    // requests need a current row. The user's rights are left out, so that isRefusedByRight can
    // tell a missing right from an action that is not there.
    return actionOf(request).offered && possible && control_.isEnabled() &&
           (request == Request::Insert ? !list_.parent || list_.parent->hasRow() : hasRow());
}

const ListAction& SqlList::actionOf(Request request) const {
    switch (request) {
    case Request::Insert:
        return list_.insert;
    case Request::Delete:
        return list_.remove;
    default:
        return list_.change; // which a view takes too
    }
}

bool SqlList::isRefusedByRight(Request request) const {
    const std::string& right = actionOf(request).right;
    // Select is ruled out by name because actionOf answers it with the right for a change.
    return request != Request::Select && isOffered(request) && window_.guards(right) && !window_.holds(right);
}

Control SqlList::searchEntry(std::string prompt) {
    return entry(std::move(prompt), search_)
        .width(25)
        .tip("Enter search data and press tab...")
        .harmless()
        .onAccept([this] { search(); });
}

Control SqlList::searchBar() {
    const Control locator = searchEntry("&Search:");
    // Clearing goes through the entry's own acceptance, whose handler runs search, so the rows are
    // read again without the old text.
    const Control clear = button("", [this, locator] {
        search_.clear();
        locator.postAccepted();
    });

    Choices choices;
    // Choices count from 1: the sort at index 2 is choice 3, and the sort button takes the 1 off
    // again.
    for (int i = 0; i < std::ssize(list_.sorts); ++i) {
        choices.push_back({list_.sorts[i].caption, i + 1});
        if (list_.sorts[i].field == sortedField() && sortChoice_.empty())
            sortChoice_ = i + 1;
    }
    const Control sort = button("", [this] {
        if (!sortChoice_.empty())
            forceHeaderClick(*list_.sorts[sortChoice_ - 1].field);
    });
    return row({locator, clear.icon(Icon::Clear).tip("Clear Locator"), spring(),
                drop("Sort By:", sortChoice_, std::move(choices)).harmless().show(list_.sortDrop),
                sort.icon(Icon::Sort)
                    .tip("Click again for reverse sorting,\r\nwithout changing the sort by.")
                    .show(list_.sortDrop)});
}

Control SqlList::selectButton() {
    // Until this has run, selecting_ is false: allows refuses Select, and open does not look for
    // the row that the caller has preset. It must therefore be called before the list opens.
    selecting_ = window_.request() == Request::Select;
    return button("&Select", [this] { select(); }).show(selecting_).enabledWhen([this] { return hasRow(); });
}

Control SqlList::rowButton(std::string caption, Handler action) {
    return button(std::move(caption), [this, action = std::move(action)] {
        // If the row has gone, update reloads the list and answers false, so the action does not
        // run on the neighbour that took its place.
        if (!update())
            return;
        action();
        // What it called may have left other rows in the buffers.
        update();
    });
}

// The field is matched by address, not by name. The caller gets the list's own column, so what he
// changes in it shows at the next draw.
Column& SqlList::column(const Field& field) {
    const auto found = std::ranges::find(list_.columns, &field, &Column::field);
    if (found == list_.columns.end())
        throw std::logic_error{"The list has no column " + field.label()};
    return *found;
}

bool SqlList::allows(Request request) const {
    switch (request) {
    case Request::Insert:
        return insert_.isEnabled();
    case Request::Change:
        return change_.isEnabled();
    case Request::Delete:
        return delete_.isEnabled();
    case Request::View:
        // A form shows more than its list, so viewing takes the right that opens the form for a change.
        return isOffered(Request::View) && (!window_.guards(list_.change.right) || window_.holds(list_.change.right));
    default:
        return selecting_ && hasRow();
    }
}

std::set<Action> SqlList::actions() const {
    std::set<Action> available;
    // Movement is offered on the first and last row too; moveToRow keeps the target within the
    // rows.
    if (hasRow())
        available = {Action::First, Action::PageUp, Action::Up, Action::Down, Action::PageDown, Action::Last};
    for (const auto& [request, action] : {std::pair{Request::Insert, Action::Insert},
                                          {Request::Change, Action::Change},
                                          {Request::Delete, Action::Delete},
                                          {Request::View, Action::View},
                                          {Request::Select, Action::Select}})
        if (allows(request))
            available.insert(action);
    return available;
}

void SqlList::take(const Input& input) {
    switch (input.kind) {
    case Input::Kind::Choose:
        moveKeepingSight(input.index);
        // The move comes first, so that whoever handles the acceptance finds the chosen row in the
        // buffers.
        window_.accept(control_.state());
        return;
    case Input::Kind::DoubleClick:
        moveKeepingSight(input.index);
        return selecting_ ? select() : activate(input.column);
    case Input::Kind::RightClick:
        moveKeepingSight(input.index);
        if (onRightClick_ && update())
            onRightClick_(input.column);
        return;
    case Input::Kind::Header:
        // The index counts hidden columns too, as draw puts them into the view with the others.
        if (const Column& clicked = list_.columns.at(input.column); !list_.fixedOrder && !isCollapsed(clicked))
            sortBy(clicked.expression, clicked.field);
        return;
    case Input::Kind::Scroll:
        // Scrolling reads another page but leaves current_ and the buffers alone, so the current
        // row may lie outside page_.
        return readPageKeepingSight(input.index);
    case Input::Kind::Character:
        return stepTo(input.character);
    case Input::Kind::Toolbar:
        return takeAction(input.action);
    default:
        return;
    }
}

void SqlList::takeAction(Action action) {
    switch (action) {
    case Action::First:
        return moveKeepingSight(0);
    case Action::PageUp:
        // From row 7 this asks for row -8, which moveToRow turns into row 0.
        return moveKeepingSight(current_ - rowsToPage);
    case Action::Up:
        return moveKeepingSight(current_ - 1);
    case Action::Down:
        return moveKeepingSight(current_ + 1);
    case Action::PageDown:
        return moveKeepingSight(current_ + rowsToPage);
    case Action::Last:
        return moveKeepingSight(rowCount_ - 1);
    case Action::Select:
        return select();
    case Action::Insert:
        return callUpdate(Request::Insert);
    case Action::Change:
        return callUpdate(Request::Change);
    case Action::Delete:
        return callUpdate(Request::Delete);
    case Action::View:
        return callUpdate(Request::View);
    case Action::History:
        return;
    }
}

bool SqlList::takeKey(Keystroke key) {
    // During an edit the editor gets the key first and last: its answer is final, and the list's
    // own keys are not tried.
    if (isEditing())
        return editor_->takeKey(key);
    // Insert and Delete count as taken even when callUpdate does nothing. Enter selects only where
    // a change is not allowed; in a list that allows both, it starts the change, while a double
    // click selects.
    if (key == Keystroke::Insert || key == Keystroke::Delete)
        callUpdate(key == Keystroke::Insert ? Request::Insert : Request::Delete);
    else if (key == Keystroke::Enter && selecting_ && !allows(Request::Change))
        select();
    else if (key == Keystroke::Enter && (onActivate_ || allows(Request::Change) || isRefusedByRight(Request::Change)))
        activate(-1);
    else
        return false;
    return true;
}

void SqlList::activate(int column) {
    if (onActivate_) {
        if (update())
            onActivate_();
        return;
    }
    // The clicked column must be passed on before callUpdate, which starts the editor. Enter
    // passes -1, as it has no column.
    if (editor_)
        editor_->prefer(column);
    callUpdate(Request::Change);
}

void SqlList::select() {
    // The fresh read puts the chosen row into the buffers before the window finishes; if the row
    // has gone, the window stays open.
    if (allows(Request::Select) && update())
        window_.finish(Response::Completed);
}

void SqlList::callUpdate(Request request) {
    // A row that the user may not open says why, so that he can ask for the right.
    if (isRefusedByRight(request))
        return window_.refuseWithout(actionOf(request).right);
    // The parent's row is read again as well. If it has gone, the parent reloads and nothing is
    // called for a row that no longer exists.
    if (!allows(request) || (list_.parent && !list_.parent->update()))
        return;
    // An insert goes on without a current row, as in an empty list; a change, a view or a delete
    // stops here.
    if (!update() && request != Request::Insert)
        return;
    // This comes after the test, since in such a window isOffered answers for Change, and ahead of
    // the before hook, which thus sees the request that the form will get.
    if (window_.isViewOnly())
        request = Request::View;
    // The row is deleted only as the list showed it, or else the user is told what another user changed meanwhile.
    if (request == Request::Delete)
        list_.table.listedAs(cellsOfRow());
    if (list_.before && !list_.before(request))
        return;

    // callWith resets the response first, so a form that returns without answering counts as not
    // completed. After a change or view that was not completed, update loads the row again over
    // whatever the form left in the buffers.
    if (editor_)
        editor_->begin(request);
    else if (callWith(request, list_.form))
        completed(request);
    else if (request == Request::Insert || request == Request::Delete)
        reload(); // a form with details may have stored its row all the same; a delete may have met another's change
    else
        update();
}

/// With the row just read again, what the list showed of it: the row that the user chose.
std::vector<std::pair<const Field*, Value>> SqlList::cellsOfRow() const {
    // The values come from currentRow_, which was filled from the page, and not from the table's
    // buffer, which update has just loaded. Columns that are computed or belong to a joined table
    // are left out.
    std::vector<std::pair<const Field*, Value>> shown;
    for (std::size_t i = 0; i < list_.columns.size(); ++i)
        if (const Field* field = list_.columns[i].field; field && field->record() == &list_.table)
            shown.emplace_back(field, currentRow_.at(i));
    return shown;
}

std::optional<ShownValue> SqlList::shownValue(const Field& column, const Value& value) const {
    // A field may stand in several columns; the first that is not collapsed decides, and if there
    // is none the value is not given away.
    for (const Column& cell : list_.columns)
        if (cell.field == &column && !isCollapsed(cell))
            return cell.look.tick ? ShownValue::tick(cell.look.heading, column.converted(value) == cell.tickedValue)
                                  : ShownValue{cell.look.heading, cellText(cell, value)};
    return std::nullopt;
}

// A new row is looked for by its key in the buffer, because currentRow_ still holds the row that
// was current before. After a form's delete the position stays: deleting row 4 of 10 makes the
// former row 5 current, and deleting the last moves up by one.
void SqlList::completed(Request request) {
    // After a change the position stays, wherever the row now sorts.
    readKeepingSight(current_, request == Request::Insert || editor_ ? bufferKey() : Sql{});
    // The hook runs once the rows are read, so it finds the list up to date; if the read throws,
    // it does not run.
    if (list_.after)
        list_.after(request);
}

bool SqlList::takeWhileEditing(const Input& input) {
    return isEditing() && input.kind == Input::Kind::Choose && editor_->goTo(input.index, input.column);
}

bool SqlList::finishEditing() {
    // With no edit under way there is nothing to finish, and the answer is true.
    return !isEditing() || editor_->finish();
}

bool SqlList::isEditing() const {
    return editor_ && editor_->isEditing();
}

std::string SqlList::editorText() const {
    return isEditing() ? editor_->text() : "";
}

} // namespace qarmo

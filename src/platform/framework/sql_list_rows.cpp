// How a list reads, orders and shows its rows.
#include "platform/framework/edit_in_place.h"
#include "platform/framework/errors.h"
#include "platform/framework/sql_list.h"
#include "platform/framework/window_manager.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"

#include <algorithm>
#include <tuple>

namespace qarmo {
namespace {

// Reads the rows in pages of at most this many and keeps the page, the count, the current row and
// the table buffers in step. Steps that read run within keepingSight, which notes the state
// beforehand and puts it back if the step throws. readRows starts afresh with the first page and
// then calls moveToRow, which fetches another page if need be, loads the buffers and runs the
// onRow handlers. When moveToRow finds that rows have gone, it goes back to readRows. draw turns
// the same state into the view.
constexpr int pageSize = 200;

} // namespace

void SqlList::open() {
    if (opened_ || list_.parent)
        return;
    // The list takes the focus only if nothing else has it and no table is being edited.
    if (!window_.focused() && !window_.editedTable() && control_.isWorkable() && control_.state().isInFront())
        control_.focus();
    // The preset is collected before the read, which replaces the buffers that it comes from.
    readKeepingSight(0, selecting_ ? presetRow() : Sql{});
}

Sql SqlList::currentKey() const {
    return hasRow() ? query_.keyOf(currentRow_) : Sql{};
}

// Unlike currentKey, which uses the row as listed, this takes the key from the table's buffer,
// where a row just stored stands before the list has read it.
Sql SqlList::bufferKey() const {
    Sql key;
    for (const Field* field : list_.table.keyFields())
        key = key && equals(*field, field->value());
    return key;
}

/// The caller of a picker presets the key, or the code that it knows in place of the key.
Sql SqlList::presetRow() const {
    Sql preset;
    // Filled key fields count in any case, other fields only while the buffer holds no loaded row.
    // If nothing is filled, the condition stays empty and the list opens on its first row.
    for (const Field* field : list_.table.fields())
        if (!field->empty() && (field->is(Key) || !list_.table.isLoaded()))
            preset = preset && equals(*field, field->value());
    return preset;
}

void SqlList::reload() {
    // Until it opens, the list has nothing to read again.
    if (opened_)
        readKeepingSight(current_, currentKey());
}

void SqlList::locate(const Sql& condition) {
    // The condition picks a row and does not filter. If no row meets it, the list stays at its
    // position.
    readKeepingSight(current_, condition);
}

SqlList::Sight SqlList::sight() const {
    Sight now{.query = query_,
              .page = page_,
              .currentRow = currentRow_,
              .pageStart = pageStart_,
              .rowCount = rowCount_,
              .current = current_,
              .sortChoice = sortChoice_.value(),
              .buffers = {},
              .serverSnapshot = serverSnapshot_};
    // The table comes first and the joins follow in their declared order; showAgain restores them
    // by that order alone, so the two must change together.
    now.buffers.push_back(list_.table.snapshot());
    for (const Join& join : list_.joins)
        now.buffers.push_back(join.table->snapshot());
    return now;
}

void SqlList::showAgain(const Sight& sight) {
    query_.filter = sight.query.filter;
    query_.search = sight.query.search;
    query_.order = sight.query.order;
    page_ = sight.page;
    currentRow_ = sight.currentRow;
    pageStart_ = sight.pageStart;
    rowCount_ = sight.rowCount;
    current_ = sight.current;
    sortChoice_.set(sight.sortChoice);
    serverSnapshot_ = sight.serverSnapshot;
    auto buffer = sight.buffers.begin();
    list_.table.restore(*buffer++);
    for (const Join& join : list_.joins)
        join.table->restore(*buffer++);
}

void SqlList::keepingSight(const Handler& step) {
    // The handlers of onRow run within the step too, so an exception from one of them also brings
    // the old state back. It is thrown on afterwards, for the caller to deal with.
    const Sight before = sight();
    try {
        step();
    } catch (...) {
        showAgain(before);
        throw;
    }
}

void SqlList::readKeepingSight(int position, const Sql& wanted, int countedBefore) {
    keepingSight([&] { readRows(position, wanted, countedBefore); });
}

void SqlList::readRows(int position, const Sql& wanted, int countedBefore) {
    // Set even when the parent has no row and nothing is read, so that a later reload does its
    // work.
    opened_ = true;
    page_.clear();
    pageStart_ = rowCount_ = 0;
    if (!list_.parent || list_.parent->hasRow()) {
        // The live filter is asked again at each read, so it may depend on values that change
        // between reads.
        query_.filter = list_.filter && (list_.liveFilter ? list_.liveFilter() : Sql{});
        try {
            query_.search = query_.matching(search_.get());
        } catch (const InvalidEntry&) {
            // A search text that does not fit the column matches no row, rather than showing the
            // list as if nothing had been typed.
            query_.search = {"false"};
        }
        try {
            // In one statement, so that the snapshot sees the rows that are shown and no others.
            if (list_.keepsSnapshot)
                std::tie(page_, serverSnapshot_) = query_.firstPageAndSnapshot(pageSize);
            else
                page_ = query_.page(0, pageSize);
            rowCount_ = static_cast<int>(page_.size());
            // A page that is not full is the whole list: 37 rows read means a count of 37, without
            // asking the server. A full page of 200 takes the earlier count if that is 200 or
            // more, and otherwise has the rows counted.
            if (rowCount_ == pageSize)
                rowCount_ = countedBefore >= pageSize ? countedBefore : query_.count();
            if (const int found = wanted.empty() ? -1 : query_.position(wanted); found >= 0)
                position = found;
        } catch (const DatabaseError& error) {
            page_.clear();
            rowCount_ = 0;
            current_ = -1;
            currentErrors().throwMessage(error.what());
        }
    }
    // Without this, moveToRow would take an unchanged position for the current row and return
    // before it loaded the buffers and ran the handlers.
    current_ = -1;
    currentRow_.clear();
    moveToRow(position);
}

Sql SqlList::selectingRows(const Sql& columns) const {
    return rowCount_ > 0 ? query_.selecting(columns) : Sql{"select ? where false", columns};
}

void SqlList::readPageKeepingSight(int row) {
    keepingSight([&] { readPage(row); });
}

void SqlList::readPage(int row) {
    // The page is centred on the row and kept within the list. Of 1000 rows, row 650 gives a start
    // of 550 with 250 rows after the page; as 250 is less than 550, the page is read from the end.
    // Row 300 gives 200 and 600, and is read from the front.
    const int start = std::clamp(row - pageSize / 2, 0, std::max(rowCount_ - pageSize, 0));
    const int after = rowCount_ - start - pageSize;
    // A read that fails leaves the page where it was, with its rows.
    page_ = after >= 0 && after < start ? query_.pageBeforeLast(after, pageSize) : query_.page(start, pageSize);
    pageStart_ = start;
}

void SqlList::moveKeepingSight(int row) {
    keepingSight([&] { moveToRow(row); });
}

void SqlList::moveToRow(int row) {
    // With no rows the upper bound is -1 and wins, which means no current row. std::clamp would
    // not do, as its bounds must not cross.
    row = std::min(std::max(row, 0), rowCount_ - 1);
    if (row == current_ && hasRow())
        return;
    if (row >= 0 && (row < pageStart_ || row >= pageStart_ + std::ssize(page_)))
        readPage(row);
    // readRows calls this method again and that call runs the handlers, so returning here keeps
    // them from running twice.
    if (row >= 0 && row >= pageStart_ + std::ssize(page_))
        return readRows(row, {}, 0); // others have deleted rows since they were counted
    current_ = row;
    if (hasRow())
        currentRow_ = page_[row - pageStart_];
    if (!hasRow() || !query_.load(currentRow_, window_.editedTable())) {
        if (hasRow())
            return readRows(row, {}, 0);
        // A table that the window is editing keeps its buffer, which holds the user's entries.
        if (&list_.table != window_.editedTable())
            list_.table.clear();
    }
    rowChanged();
}

void SqlList::rowChanged() {
    for (const Handler& handler : onRow_)
        handler();
}

bool SqlList::update() {
    if (!hasRow())
        return false;
    // A successful load does not run the onRow handlers, since the same row stays current.
    if (query_.load(currentRow_, window_.editedTable()))
        return true;
    // Gone since it was read: show what there is now, and do not act on a row that the user did not choose.
    reload();
    return false;
}

void SqlList::forceHeaderClick(const Field& field) {
    // Sorting or searching by a collapsed amount would give it away.
    const auto shown = std::ranges::find(list_.columns, &field, &Column::field);
    if (shown == list_.columns.end() ? !window_.hides(field) : !isCollapsed(*shown))
        sortBy(storedColumn(field), &field);
}

void SqlList::sortBy(const Sql& expression, const Field* field) {
    // Compared before the order is replaced. Another column starts ascending, the same one turns
    // round; the further fields of a declared order are dropped either way.
    const bool again = query_.order.expression == expression;
    query_.order = {.expression = expression, .field = field, .descending = again && !query_.order.descending};
    if (const auto sort = std::ranges::find(list_.sorts, field, &Sort::field); sort != list_.sorts.end())
        sortChoice_ = static_cast<int>(sort - list_.sorts.begin()) + 1;
    // They are the same rows in another order, unless a search now applies to another column.
    if (opened_)
        readKeepingSight(0, {}, search_.empty() ? rowCount_ : 0);
    if (onSort_)
        onSort_();
}

void SqlList::searchFor(const std::string& text) {
    search_ = text;
    search();
}

void SqlList::search() {
    try {
        // Tried here first so that the user is told of a bad entry. Its text is then cleared, and
        // readRows, which builds the search again from search_, shows the rows without one.
        query_.search = query_.matching(search_.get());
    } catch (const InvalidEntry& invalid) {
        plainMessage(invalid.what(), "Warning", Icon::Stop);
        search_.clear();
    }
    readKeepingSight(0);
}

void SqlList::stepTo(const std::string& initial) {
    if (!list_.stepLocator || !hasRow())
        return;
    // Looking from the row after the current one lets the same character, typed again, step on to
    // the next match. Without a match the list stays where it is.
    if (const int found = query_.position(query_.beginningWith(initial), current_ + 1); found >= 0)
        moveKeepingSight(found);
}

bool SqlList::isCollapsed(const Column& column) const {
    return column.look.hidden || (!column.right.empty() && !window_.holds(column.right)) ||
           (column.field && window_.hides(*column.field));
}

Picture SqlList::pictureOf(const Column& column) const {
    // A computed column has no field to ask, so it must bring its own picture.
    return column.picture ? *column.picture : column.field->picture(window_.amountPlaces());
}

std::string SqlList::cellText(const Column& column, const Value& stored) const {
    // Converted first, because the ticked value, the codes and the picture all apply to the
    // converted form.
    const Value value = column.field ? column.field->converted(stored) : stored;
    if (column.look.tick)
        return value == column.tickedValue ? "1" : "";
    return column.codes.empty() ? pictureOf(column).format(value) : captionOf(column.codes, value);
}

ListView SqlList::draw() {
    ListView view{.rowCount = rowCount_, .pageStart = pageStart_, .current = current_};
    view.descending = query_.order.descending;
    for (Column& column : list_.columns) {
        ColumnView look = column.look;
        look.hidden = isCollapsed(column);
        // With collapseLasts the result is written back into the declaration, where isCollapsed
        // reads it first: once hidden, the column stays hidden even if the reason passes.
        column.look.hidden = column.collapseLasts ? look.hidden : column.look.hidden;
        look.width = pictureOf(column).width();
        look.number = pictureOf(column).isNumber() && !look.tick && column.codes.empty();
        // The column must hold its longest caption: a picture 3 wide with a caption of 9
        // characters gives 9.
        for (const Choice& code : column.codes)
            look.width = std::max(look.width, characterCount(code.caption));
        if (view.sortColumn < 0 && column.expression == query_.order.expression)
            view.sortColumn = static_cast<int>(view.columns.size());
        view.columns.push_back(std::move(look));
    }
    for (const Row& row : page_) {
        auto& cells = view.page.emplace_back(view.columns.size());
        // Cells of hidden columns stay empty, so their values do not reach the view, while the
        // indexes still match the declared columns.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!view.columns[i].hidden)
                cells[i] = cellText(list_.columns[i], row[i]);
    }
    view.menu = actions();
    // Drops what comes before Select in Action, so the menu depends on the order of that
    // enumeration.
    std::erase_if(view.menu, [](Action action) { return action < Action::Select; });
    if (isEditing())
        editor_->draw(view);
    return view;
}

} // namespace qarmo

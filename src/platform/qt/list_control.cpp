/*
 * Shows a list as a grid that holds one page of rows at a time, and turns keys and clicks into
 * inputs for the procedure. The current row is not changed here: a key only sends an input, and a
 * later show() brings the row to mark. Frozen columns are drawn by a second grid on the same rows,
 * and one editor is moved between the two grids. followGrid(), called by the main grid's layout
 * callback and scroll bars, keeps these parts in step and asks for rows that are not on the page.
 */
#include "platform/qt/cell_editor.h"
#include "platform/qt/control.h"
#include "platform/qt/icons.h"
#include "platform/qt/list_grid.h"
#include "platform/qt/look.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

namespace qarmo::qt {
namespace {

// The wider of heading and contents. Contents count at most 32 characters, or 15 for a number, and
// a column without a width counts as the widest: a number of width 20 gets room for 15 characters.
// A tick needs only 30 pixels.
int naturalWidth(const QWidget& grid, const ColumnView& column) {
    constexpr int forSortArrow = 28;
    const int heading = grid.fontMetrics().horizontalAdvance(toQt(column.heading)) + forSortArrow;
    const int characters = std::min(column.width > 0 ? column.width : 32, column.number ? 15 : 32);
    return std::max(heading, column.tick ? 30 : widthOf(grid, characters) + 12);
}

/// The frozen columns are a second grid, which lies over the left edge of the first.
class List : public Control {
public:
    List(Place place, ListRows* rows, int rowsWanted)
        : Control{place, new ListGrid{*rows}}, rows_{*rows}, grid_{static_cast<ListGrid&>(*widget())},
          frozen_{*new ListGrid{*rows, &grid_}},
          rowsWanted_{rowsWanted}, editor_{*new CellEditor{&grid_, [this] { owner_.noteTyping(number_); },
                                                           [this] { send(Keystroke::Lookup); }}} {
        // The grid owns the rows from here on; the frozen grid, its child, only shares them.
        rows->setParent(&grid_);
        grid_.columnsDragged = frozen_.columnsDragged = [this] { owner_.noteColumns(number_, columnLayout()); };
        grid_.clicked = frozen_.clicked = [this](Input::Kind kind, int row, int column) { click(kind, row, column); };
        grid_.laidOut = [this] { followGrid(); };
        for (const QScrollBar* bar : {grid_.verticalScrollBar(), grid_.horizontalScrollBar()})
            QObject::connect(bar, &QScrollBar::valueChanged, &grid_, [this] { followGrid(); });
        joinFrozenGrid();
    }

    void show(const ControlView& view) override {
        if (!view.list)
            return;
        if (view.width > 0)
            grid_.setMinimumWidth(widthOf(grid_, view.width));
        const ListView& before = list();
        // A copy, because the list that `before` refers to is replaced by rows_.show(). For the
        // same reason the comparisons below come before that call.
        const auto columnsBefore = before.columns;
        const bool moved = before.current != view.list->current || before.editColumn != view.list->editColumn;
        // When the page has moved for another reason than a scroll request, rows that could not be
        // had before may be asked for again.
        if (before.pageStart != view.list->pageStart && !std::exchange(scrolling_, false))
            askedFor_ = -1;
        rows_.show(view.list);
        if (columnsBefore != list().columns)
            setUpColumns(columnsBefore);
        showEditor(view);
        // Only ever added to here, so that a reveal still waiting for its layout is not lost to a
        // second show().
        revealPending_ |= moved;
        grid_.updateGeometries();
        grid_.redraw();
        frozen_.redraw();
        // The place is used up by the first show() after the right click, even if there is no
        // menu, so that no later answer opens one unexpectedly.
        if (const auto place = std::exchange(menuPlace_, std::nullopt); place && !list().menu.empty())
            showMenu(*place);
    }

    [[nodiscard]] QWidget* keyTarget() const override { return isEditing() ? editor_.keyTarget() : &grid_; }
    [[nodiscard]] std::string typedText() const override { return editor_.text(); }
    void enter() override { editor_.selectAll(); }

    // Reads what columnLayout() writes. With three columns, "2:80,0:120,1:60" puts column 2
    // leftmost with 80 pixels, then column 0, then column 1. A layout for another number of
    // columns is ignored.
    void arrangeColumns(const QString& layout) override {
        QHeaderView& header = *grid_.horizontalHeader();
        const QStringList columns = layout.split(',');
        for (int place = 0; columns.size() == header.count() && place < header.count(); ++place) {
            const int column = std::clamp(columns[place].section(':', 0, 0).toInt(), 0, header.count() - 1);
            // Places are filled from the left, so when each column is named once, a move does not
            // disturb those already filled.
            header.moveSection(header.visualIndex(column), place);
            // A hidden column is written with width 0, which must not become its width when it is
            // shown again.
            if (const int width = columns[place].section(':', 1).toInt(); width > 0)
                header.resizeSection(column, width);
        }
    }

    // Up and Down change the row even while a cell is edited. The other browsing keys are left to
    // the editor then, so that Home or Left can move within the text.
    bool takeKey(const QKeyEvent& key) override {
        switch (key.key()) {
        case Qt::Key_Up:
            return moveTo(list().current - 1);
        case Qt::Key_Down:
            return moveTo(list().current + 1);
        case Qt::Key_Space:
            return isEditing() && editor_.toggle();
        default:
            return !isEditing() && takeBrowsingKey(key);
        }
    }

private:
    using Control::send;

    [[nodiscard]] const ListView& list() const { return rows_.list(); }
    [[nodiscard]] bool isEditing() const { return list().editColumn >= 0; }
    void send(Keystroke key) const { owner_.send({.kind = Input::Kind::Key, .key = key}); }
    void send(Action action) const {
        owner_.send({.kind = Input::Kind::Toolbar, .control = number_, .action = action});
    }

    /// "column:width" for each place from left to right.
    [[nodiscard]] QString columnLayout() const {
        const QHeaderView& header = *grid_.horizontalHeader();
        QStringList columns;
        for (int place = 0; place < header.count(); ++place)
            columns
                << QString{"%1:%2"}.arg(header.logicalIndex(place)).arg(header.sectionSize(header.logicalIndex(place)));
        return columns.join(',');
    }

    bool takeBrowsingKey(const QKeyEvent& key) {
        const bool control = key.modifiers().testFlag(Qt::ControlModifier);
        switch (key.key()) {
        case Qt::Key_PageUp:
            // False with Control held, which leaves the key to the window.
            return !control && moveTo(list().current - grid_.rowsInSight());
        case Qt::Key_PageDown:
            return !control && moveTo(list().current + grid_.rowsInSight());
        case Qt::Key_Home:
            return moveTo(0);
        case Qt::Key_End:
            return moveTo(list().rowCount - 1);
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Without an editor there is no current column to move, so the arrows scroll sideways
            // by the width of 15 characters.
            grid_.horizontalScrollBar()->setValue(grid_.horizontalScrollBar()->value() +
                                                  widthOf(grid_, key.key() == Qt::Key_Left ? -15 : 15));
            return true;
        case Qt::Key_Insert:
        case Qt::Key_Delete:
            send(key.key() == Qt::Key_Insert ? Keystroke::Insert : Keystroke::Delete);
            return true;
        case Qt::Key_F2:
            send(Action::Change);
            return true;
        case Qt::Key_Menu:
            // When another row follows, the menu opens at its top edge and leaves the current row
            // uncovered.
            showMenu(grid_.viewport()->mapToGlobal(QPoint{30, grid_.rowViewportPosition(list().current + 1)}));
            return true;
        default:
            return takeCharacter(key);
        }
    }

    bool takeCharacter(const QKeyEvent& key) {
        const QString typed = key.text();
        if (typed.isEmpty() || !typed.front().isLetterOrNumber() ||
            key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
            return false;
        owner_.send({.kind = Input::Kind::Character, .control = number_, .character = typed.toStdString()});
        return true;
    }

    // Rows out of range go to the nearest end: Page Down from row 95 of 100 with 10 in sight asks
    // for row 99. The key counts as taken even when the list is empty.
    bool moveTo(int row) {
        if (list().rowCount > 0) {
            // Set here as well as in show(), because the answer may name the same row again after
            // the user has scrolled it out of sight.
            revealPending_ = true;
            send(Input::Kind::Choose, std::clamp(row, 0, list().rowCount - 1));
        }
        return true;
    }

    // The menu does not open here: only the place is kept, and show() opens the menu from the list
    // that the procedure sends back.
    void click(Input::Kind kind, int row, int column) {
        const bool onTick = row >= 0 && column >= 0 && list().columns[column].tick;
        if (kind == Input::Kind::RightClick && !onTick)
            menuPlace_ = QCursor::pos();
        const bool needsRow = kind == Input::Kind::Choose || kind == Input::Kind::DoubleClick;
        // Beneath the last row, a right click counts for the current row, and a choice or double
        // click only brings the focus. In an empty list a choice is passed on without a row.
        if (row >= 0 || (kind == Input::Kind::Choose && list().rowCount == 0))
            send(kind, row, column);
        else if (kind == Input::Kind::RightClick)
            send(kind, list().current);
        else
            send(needsRow ? Input::Kind::Focus : kind, row, column);
    }

    void showMenu(QPoint place) {
        auto* menu = new QMenu{&grid_};
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const Action action : list().menu)
            menu->addAction(iconOf(action), '&' + captionOf(action), [this, action] { send(action); });
        menu->popup(place);
    }

    void joinFrozenGrid() {
        frozen_.hide();
        frozen_.setFrameShape(QFrame::NoFrame);
        frozen_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_.horizontalHeader()->setSectionsMovable(false);
        // Scrolling over the frozen columns moves the main grid, whose own signal then runs
        // followGrid(). While that function scrolls the frozen grid, following_ stops the echo.
        QObject::connect(frozen_.verticalScrollBar(), &QScrollBar::valueChanged, &grid_, [this](int top) {
            if (!following_)
                grid_.verticalScrollBar()->setValue(top);
        });
        QObject::connect(frozen_.horizontalHeader(), &QHeaderView::sectionResized, &grid_,
                         [this](int column, int, int width) {
                             // Hiding a column is reported as a resize to 0, which must not reach
                             // the main grid.
                             if (column < frozenCount_ && width > 0 && !following_)
                                 grid_.setColumnWidth(column, width);
                         });
        // Keeps other columns from being dropped among the frozen ones. With two frozen, a column
        // dragged from place 4 to place 1 is moved on to place 2, the first free one. That second
        // move does not meet the condition, so it ends there.
        QObject::connect(grid_.horizontalHeader(), &QHeaderView::sectionMoved, &grid_, [this](int, int from, int to) {
            if (to < frozenCount_ && from >= frozenCount_)
                grid_.horizontalHeader()->moveSection(to, frozenCount_);
        });
    }

    void setUpColumns(const std::vector<ColumnView>& before) {
        const auto& columns = list().columns;
        frozenCount_ = 0;
        int total = 0;
        for (int index = 0; index < std::ssize(columns); ++index) {
            const int width = std::max(naturalWidth(grid_, columns[index]), shareOfGroupHeading(columns[index]));
            grid_.setColumnHidden(index, columns[index].hidden);
            // Columns that are unchanged keep the width the user has dragged them to.
            if (before.size() != columns.size() || before[index] != columns[index])
                grid_.setColumnWidth(index, width);
            total += columns[index].hidden ? 0 : width;
            // Spare room goes to a last column of text; it would tear a number from its neighbours.
            if (!columns[index].hidden)
                grid_.horizontalHeader()->setStretchLastSection(!columns[index].number && !columns[index].tick);
            // Counts up to the last frozen column, so one that is not frozen but stands to its
            // left is included: columns 0 and 2 frozen give a count of 3.
            if (columns[index].frozen)
                frozenCount_ = index + 1;
        }
        const int scrollBar = grid_.verticalScrollBar()->sizeHint().width();
        const int whole = total + scrollBar + 4;
        const int width = std::min(whole, widthOf(grid_, 160));
        // When the columns do not fit into the width of 160 characters, a horizontal scroll bar
        // appears, and its height is added so that it covers no row.
        grid_.wanted = {width, grid_.heightFor(rowsWanted_) + (width < whole ? scrollBar : 0)};
        grid_.updateGeometry();
    }

    // Columns of one group share its heading evenly: 120 pixels over three columns ask for 40
    // each. The column itself is among those counted, so the divisor is at least 1.
    [[nodiscard]] int shareOfGroupHeading(const ColumnView& column) const {
        const auto members = std::ranges::count(list().columns, column.group, &ColumnView::group);
        const int heading = grid_.fontMetrics().horizontalAdvance(toQt(column.group)) + 12;
        return std::min(heading / static_cast<int>(members), widthOf(grid_, 32));
    }

    void showEditor(const ControlView& view) {
        if (!isEditing())
            return;
        editor_.setUp(list().columns[list().editColumn], view);
        // What the user is typing must not be overwritten by the older text of the view.
        if (!owner_.isBeingTypedIn(number_))
            editor_.setText(view.text);
    }

    /// Keeps everything in step with the grid's size and scroll position.
    void followGrid() {
        // The steps below move scroll bars, whose signals call this function again.
        if (std::exchange(following_, true))
            return;
        // Until the event loop has run, the list may not have its final size.
        if (revealPending_ && grid_.isVisible())
            revealCurrentCell();
        placeFrozenGrid();
        placeEditor();
        following_ = false;
        // Runs once the present layout or show() is over. The reveal stays pending while the grid
        // is hidden or the procedure has yet to answer.
        QTimer::singleShot(0, &grid_, [this] {
            revealPending_ &= !grid_.isVisible() || owner_.isWaiting();
            askForMissingRows();
        });
    }

    void revealCurrentCell() {
        QScrollBar& rows = *grid_.verticalScrollBar();
        if (const int row = list().current; row >= 0)
            rows.setValue(std::clamp(rows.value(), row - grid_.rowsInSight() + 1, row));
        if (const int column = list().editColumn; column >= frozenCount_) {
            QScrollBar& across = *grid_.horizontalScrollBar();
            const int left = grid_.horizontalHeader()->sectionPosition(column);
            const int toShowRightEdge = left + grid_.columnWidth(column) - grid_.viewport()->width();
            // If the column is wider than the room beside the frozen ones, its left edge wins over
            // its right.
            across.setValue(std::min(std::max(across.value(), toShowRightEdge), left - frozenWidth()));
        }
    }

    [[nodiscard]] int frozenWidth() const {
        int width = 0;
        for (int column = 0; column < frozenCount_; ++column)
            width += grid_.columnWidth(column);
        return width;
    }

    void placeFrozenGrid() {
        frozen_.setVisible(frozenCount_ > 0);
        if (frozenCount_ == 0)
            return;
        for (int column = 0; column < rows_.columnCount(); ++column) {
            // The frozen grid has all the columns of the shared rows, so those that belong to the
            // main grid are hidden in it.
            frozen_.setColumnHidden(column, column >= frozenCount_ || grid_.isColumnHidden(column));
            frozen_.setColumnWidth(column, grid_.columnWidth(column));
        }
        const QRect inside = grid_.viewport()->geometry().united(grid_.horizontalHeader()->geometry());
        frozen_.setGeometry({inside.topLeft(), QSize{std::min(frozenWidth(), inside.width()), inside.height()}});
        frozen_.updateGeometries();
        // Last, because the range of the scroll bar depends on the geometry set above.
        frozen_.verticalScrollBar()->setValue(grid_.verticalScrollBar()->value());
    }

    void placeEditor() {
        if (isEditing()) {
            const ListGrid& under = list().editColumn < frozenCount_ ? frozen_ : grid_;
            // setParent() hides a widget, so it is called only when the editor changes grids, and
            // setVisible() comes after it.
            if (editor_.parentWidget() != under.viewport())
                editor_.setParent(under.viewport());
            editor_.setGeometry(under.visualRect(rows_.index(list().current, list().editColumn)));
        }
        editor_.setVisible(isEditing());
    }

    void askForMissingRows() {
        if (owner_.isWaiting() || list().rowCount == 0 || !grid_.isVisible())
            return;
        const int first = std::max(grid_.rowAt(0), 0);
        const int last = std::min(first + grid_.rowsInSight(), list().rowCount - 1);
        // The middle row stands for the whole view: rows 40 to 59 in sight ask for row 49. The
        // same middle is not asked for twice in a row unless askedFor_ has been reset.
        const int middle = (first + last) / 2;
        if (rows_.isOnPage(first) && rows_.isOnPage(last))
            askedFor_ = -1;
        else if (std::exchange(askedFor_, middle) != middle) {
            scrolling_ = true;
            send(Input::Kind::Scroll, middle);
        }
    }

    ListRows& rows_;
    // Must stay ahead of frozen_ and editor_, which are created with it as their parent.
    ListGrid& grid_;
    ListGrid& frozen_;
    int rowsWanted_;
    CellEditor& editor_;
    int frozenCount_ = 0;
    int askedFor_ = -1; ///< so that rows which cannot be had are not asked for again and again
    // Set when rows have been asked for, so that show() can tell the page that answers from one
    // that moved by itself.
    bool scrolling_ = false;
    bool revealPending_ = false;
    bool following_ = false;
    std::optional<QPoint> menuPlace_; ///< the menu opens once the procedure has answered the right click
};

} // namespace

std::unique_ptr<Control> makeListControl(Control::Place place, int rowsWanted) {
    return std::make_unique<List>(place, new ListRows, rowsWanted);
}

} // namespace qarmo::qt

#include "platform/qt/list_grid.h"

#include "platform/qt/icons.h"
#include "platform/qt/look.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace qarmo::qt {
namespace {

class GroupedHeader : public QHeaderView {
public:
    explicit GroupedHeader(const ListRows& rows) : QHeaderView{Qt::Horizontal}, rows_{rows} {
        setSectionsClickable(true);
        setSectionsMovable(true);
    }

    [[nodiscard]] QSize sizeHint() const override {
        const bool grouped = std::ranges::any_of(
            rows_.list().columns, [](const ColumnView& column) { return !column.hidden && !column.group.empty(); });
        return {0, lineHeight() * (grouped ? 2 : 1)};
    }

protected:
    void paintSection(QPainter* painter, const QRect& area, int column) const override {
        const std::string& group = rows_.list().columns[column].group;
        const int upper = std::max(area.height() - lineHeight(), 0);
        painter->save();
        QHeaderView::paintSection(painter, area.adjusted(0, upper, 0, 0), column);
        painter->restore();
        if (upper == 0)
            return;

        // Each column paints its own share of the heading that spans the group.
        QStyleOptionHeader heading;
        initStyleOption(&heading);
        heading.rect = area.adjusted(-widthBeside(column, -1), 0, widthBeside(column, +1), upper - area.height());
        // ... and its caption stands in the part that is in sight.
        heading.rect &= viewport()->rect();
        heading.text = fontMetrics().elidedText(toQt(group), Qt::ElideRight, heading.rect.width() - 8);
        heading.textAlignment = Qt::AlignCenter;
        heading.position = QStyleOptionHeader::Middle;
        painter->save();
        painter->setClipRect(area);
        style()->drawControl(QStyle::CE_Header, &heading, painter, this);
        painter->restore();
    }

private:
    [[nodiscard]] int lineHeight() const { return fontMetrics().height() + 9; }

    /// Of the columns of the same group on one side.
    [[nodiscard]] int widthBeside(int column, int step) const {
        const auto& columns = rows_.list().columns;
        int width = 0;
        for (int place = visualIndex(column) + step; place >= 0 && place < count(); place += step) {
            const int other = logicalIndex(place);
            if (!isSectionHidden(other) && columns[other].group != columns[column].group)
                break;
            width += sectionSize(other);
        }
        return width;
    }

    const ListRows& rows_;
};

class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(const ListRows& rows, QObject* parent) : QStyledItemDelegate{parent}, rows_{rows} {}

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& cell) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, cell);
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (cell.row() == rows_.list().current)
            painter->fillRect(option.rect, hasFocus() ? QColor{0xb9d6f7} : QColor{0xdbe3ee});

        const ColumnView& column = rows_.list().columns[cell.column()];
        if (column.tick) {
            if (option.text == "1")
                tickIcon().paint(painter, option.rect.adjusted(0, 3, 0, -3));
            return;
        }
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);
    }

private:
    /// The grid of the frozen columns lies inside the one that takes the focus.
    [[nodiscard]] bool hasFocus() const {
        const QObject* focus = QApplication::focusWidget();
        return focus == parent() || focus == parent()->parent();
    }

    const ListRows& rows_;
};

} // namespace

ListGrid::ListGrid(ListRows& rows, QWidget* parent) : QTableView{parent}, rows_{rows} {
    setHorizontalHeader(new GroupedHeader{rows});
    setItemDelegate(new CellPainter{rows, this});
    setModel(&rows);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    horizontalHeader()->setSortIndicatorShown(true);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    connect(horizontalHeader(), &QHeaderView::sectionClicked,
            [this](int column) { clicked(Input::Kind::Header, -1, column); });
    const auto dragged = [this] {
        if (horizontalHeader()->underMouse() && columnsDragged)
            columnsDragged();
    };
    // Queued, so that the grid under frozen columns has followed by then.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, dragged, Qt::QueuedConnection);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, dragged, Qt::QueuedConnection);
}

void ListGrid::redraw() {
    const ListView& list = rows_.list();
    // Qt's arrow for "descending" is the one that points up.
    horizontalHeader()->setSortIndicator(list.sortColumn, list.descending ? Qt::AscendingOrder : Qt::DescendingOrder);
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

int ListGrid::rowsInSight() const {
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

int ListGrid::heightFor(int rows) const {
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

void ListGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (laidOut)
        laidOut();
}

void ListGrid::mousePressEvent(QMouseEvent* event) {
    report(event->button() == Qt::RightButton ? Input::Kind::RightClick : Input::Kind::Choose, *event);
}

void ListGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    report(event->button() == Qt::RightButton ? Input::Kind::RightClick : Input::Kind::DoubleClick, *event);
}

void ListGrid::report(Input::Kind kind, const QMouseEvent& event) const {
    clicked(kind, rowAt(event.pos().y()), columnAt(event.pos().x()));
}

} // namespace qarmo::qt

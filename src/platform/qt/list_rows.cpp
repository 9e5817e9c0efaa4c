#include "platform/qt/list_rows.h"

#include "platform/qt/look.h"

namespace qarmo::qt {
namespace {

QVariant alignmentOf(const ColumnView& column) {
    return (Qt::AlignVCenter | (column.tick     ? Qt::AlignHCenter
                                : column.number ? Qt::AlignRight
                                                : Qt::AlignLeft))
        .toInt();
}

} // namespace

void ListRows::show(std::shared_ptr<const ListView> list) {
    const int before = list_->rowCount;
    const int after = list->rowCount;
    // Only other columns reset the model, because a reset loses the scroll position.
    if (list->columns.size() != list_->columns.size()) {
        beginResetModel();
        list_ = std::move(list);
        endResetModel();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        list_ = std::move(list);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        list_ = std::move(list);
        endRemoveRows();
    } else {
        list_ = std::move(list);
    }
}

bool ListRows::isOnPage(int row) const {
    return row >= list_->pageStart && row < list_->pageStart + std::ssize(list_->page);
}

int ListRows::columnCount(const QModelIndex&) const {
    return static_cast<int>(list_->columns.size());
}

QVariant ListRows::data(const QModelIndex& cell, int role) const {
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(list_->columns[cell.column()]);
    if (role != Qt::DisplayRole || !isOnPage(cell.row()))
        return {};
    const auto& row = list_->page[cell.row() - list_->pageStart];
    return cell.column() < std::ssize(row) ? toQt(row[cell.column()]).replace('\n', ' ') : QVariant{};
}

QVariant ListRows::headerData(int column, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || column >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(list_->columns[column]);
    return role == Qt::DisplayRole ? QString{' ' + toQt(list_->columns[column].heading) + ' '} : QVariant{};
}

} // namespace qarmo::qt

#pragma once

#include "platform/window/view.h"

#include <QAbstractTableModel>

namespace qarmo::qt {

/// All the rows of a list for Qt's views, of which only those on the page have any text.
class ListRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(std::shared_ptr<const ListView> list);
    [[nodiscard]] const ListView& list() const { return *list_; }
    [[nodiscard]] bool isOnPage(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& = {}) const override { return list_->rowCount; }
    [[nodiscard]] int columnCount(const QModelIndex& = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& cell, int role) const override;
    [[nodiscard]] QVariant headerData(int column, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const ListView> list_ = std::make_shared<ListView>();
};

} // namespace qarmo::qt

#pragma once

#include "platform/qt/list_rows.h"
#include "platform/window/input.h"

#include <QTableView>

namespace qarmo::qt {

/// Draws a list's rows under their grouped headings, and reports clicks. It keeps no selection of its own.
class ListGrid : public QTableView {
public:
    explicit ListGrid(ListRows& rows, QWidget* parent = nullptr);

    /// The kind is Choose, DoubleClick, RightClick or Header. Below the last row, the row is -1.
    std::function<void(Input::Kind kind, int row, int column)> clicked;
    std::function<void()> laidOut;
    std::function<void()> columnsDragged;
    /// The size that the window opens with.
    QSize wanted;

    void redraw();
    [[nodiscard]] int rowsInSight() const;
    [[nodiscard]] int heightFor(int rows) const;

    [[nodiscard]] QSize sizeHint() const override { return wanted; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {200, heightFor(3)}; }
    void updateGeometries() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent*) override {}

private:
    void report(Input::Kind kind, const QMouseEvent& event) const;

    ListRows& rows_;
};

} // namespace qarmo::qt

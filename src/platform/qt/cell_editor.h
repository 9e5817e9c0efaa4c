#pragma once

#include "platform/window/view.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace qarmo::qt {

/// Lies over the cell of a list that is being edited: an entry, perhaps with a lookup button, or a check box.
class CellEditor : public QWidget {
public:
    CellEditor(QWidget* parent, const std::function<void()>& typed, const std::function<void()>& lookUp);

    void setUp(const ColumnView& column, const ControlView& list);
    void setText(const std::string& text);
    [[nodiscard]] std::string text() const;
    [[nodiscard]] QWidget* keyTarget() const;
    void selectAll();
    /// False when it is no check box.
    bool toggle();

private:
    QLineEdit* entry_;
    QCheckBox* check_;
    QToolButton* lookup_;
    bool isTick_ = false;
};

} // namespace qarmo::qt

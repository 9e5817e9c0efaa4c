#pragma once

#include "platform/qt/control.h"

class QBoxLayout;
class QGridLayout;
class QLabel;

namespace qarmo::qt {

/// The controls of one window, laid out. They live as long as this widget.
class Content : public QWidget {
public:
    /// The closing buttons go into `footer`, which stays in sight when the rest must scroll.
    Content(ControlOwner& owner, const WindowView& view, QWidget& footer);
    ~Content() override;

    void show(const WindowView& view);
    /// Every control that may come into sight, until the next show(): to measure the room they may take.
    void showAll(const WindowView& view);
    /// Null for a column that was merged into the one around it.
    [[nodiscard]] Control* control(int number) const { return parts_[number].control.get(); }

private:
    struct Part {
        std::unique_ptr<Control> control;
        QLabel* prompt = nullptr;
        QWidget* cell = nullptr; ///< the control with what stands to its right
    };

    QWidget* build(const WindowView& view, int number);
    std::unique_ptr<Control> makeControl(const WindowView& view, int number);
    QWidget* withCompanions(const WindowView& view, int number);
    QLabel* buildPrompt(const WindowView& view, int number);
    void fillColumn(const WindowView& view, int number, QWidget& column);
    void addLine(const WindowView& view, int number, QGridLayout& grid, bool hasPrompts);
    void fillRow(const WindowView& view, int number, QWidget& row);
    void addToRow(const WindowView& view, int number, QBoxLayout& row);
    void showPart(const WindowView& view, int number);

    ControlOwner& owner_;
    std::vector<Part> parts_;
};

} // namespace qarmo::qt

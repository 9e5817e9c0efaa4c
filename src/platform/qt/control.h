#pragma once

#include "platform/window/input.h"

#include <QWidget>

class QKeyEvent;

namespace qarmo::qt {

/// What a control needs of its window.
class ControlOwner {
public:
    /// Adds the window's number and what was typed, and posts the input.
    virtual void send(Input input) = 0;
    virtual void noteTyping(int control) = 0;
    /// The user has moved or resized a list's columns.
    virtual void noteColumns(int control, const QString& layout) = 0;
    [[nodiscard]] virtual bool isBeingTypedIn(int control) const = 0;
    /// The procedure has not yet answered the last input.
    [[nodiscard]] virtual bool isWaiting() const = 0;

protected:
    ~ControlOwner() = default;
};

/// Mirrors one ControlView in a widget, and tells its window what the user does with it.
class Control {
public:
    struct Place {
        ControlOwner& owner;
        int number;
    };

    Control(Place place, QWidget* widget) : owner_{place.owner}, number_{place.number}, widget_{widget} {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    /// The window's layout owns it.
    [[nodiscard]] QWidget* widget() const { return widget_; }
    /// Where keys go while the control has the focus.
    [[nodiscard]] virtual QWidget* keyTarget() const { return widget_; }

    virtual void show(const ControlView&) {}
    /// Sees a key before the window does; true when that is the end of it.
    virtual bool takeKey(const QKeyEvent&) { return false; }
    /// The focus has arrived by keyboard.
    virtual void enter() {}
    /// Takes back what noteColumns() was given.
    virtual void arrangeColumns(const QString&) {}
    [[nodiscard]] virtual std::string typedText() const { return {}; }

protected:
    void send(Input::Kind kind, int index = -1, int column = -1) const {
        owner_.send({.kind = kind, .control = number_, .index = index, .column = column});
    }

    ControlOwner& owner_;
    const int number_;

private:
    QWidget* widget_;
};

/// A control whose widget is a new Widget.
template <class Widget>
class ControlOf : public Control {
public:
    explicit ControlOf(Place place) : Control{place, new Widget} {}

protected:
    [[nodiscard]] Widget& own() const { return *static_cast<Widget*>(widget()); }
};

std::unique_ptr<Control> makeShownControl(Control::Place place, const ControlView& view, WindowStyle style);
std::unique_ptr<Control> makeTextControl(Control::Place place, const ControlView& view);
std::unique_ptr<Control> makeChoiceControl(Control::Place place, const ControlView& view);
std::unique_ptr<Control> makeListControl(Control::Place place, int rowsWanted);
std::unique_ptr<Control> makePreviewControl(Control::Place place, const ControlView& view);

/// In pixels, of an entry or display for that value.
int fieldWidth(const QWidget& widget, const ControlView& view);

} // namespace qarmo::qt

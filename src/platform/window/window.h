#pragma once

#include "platform/window/control.h"
#include "platform/window/input.h"

#include <deque>
#include <memory>

namespace qarmo {

class ServerUnreachable;
struct Commit;

/// A window's controls, its focus and its event loop. It never touches a widget: it shows itself on the thread's
/// Screen and takes input from there. The rules of its events:
///
/// - "Accepted" comes when a changed entry is left, "selected" when a control gets the focus.
/// - The entry being typed in is accepted before anything else that the user asks. If it is refused, the rest is
///   dropped; so is a button's press if the accept opened another window. Only Cancel does not wait for it.
/// - A posted event runs in its own window, after the present one.
/// - A hidden, disabled or read-only control takes no input.
/// - Esc and the close box press the cancel button, and obey it when it is disabled.
/// - An event whose statement finds the server unreachable is undone, and the window stays as it was and says so
///   once; a reading of its own (a refresh, its coming to the front, rows coming into sight) says nothing. What the
///   event committed before stays, and is told; a commit that the server did not answer is asked of it then, and
///   while the server cannot tell, whoever watches the server asks again, never an input: the window in front tells
///   what became of each, once it is known, or that it never can be. A window whose opening fails so closes, as after
///   any other error.
class Window {
public:
    explicit Window(WindowView frame);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// The innermost window of this thread, whether already open or still being built.
    static Window& current();
    /// The same, or null when the thread has none.
    static Window* currentOrNone();
    /// The innermost window that the user sees, or null. A form that deletes a row without opening is not.
    static Window* inFrontOrNone();

    /// Given once, before the window opens.
    void setLayout(const Control& content);
    void setTitle(std::string title) { frame_.title = std::move(title); }
    [[nodiscard]] const std::string& title() const { return frame_.title; }
    /// Before the window opens.
    void setFont(Font font) { frame_.font = std::move(font); }
    /// Enter presses it.
    void setDefaultButton(const Control& button);
    void setCancelButton(const Control& button);
    /// No bound control can be changed.
    void setViewOnly(bool viewOnly) { viewOnly_ = viewOnly; }
    [[nodiscard]] bool isViewOnly() const { return viewOnly_; }

    /// The control bound to the field: the one that edits it, if there is one.
    [[nodiscard]] Control control(const Field& field) const;
    [[nodiscard]] const Controls& controls() const { return controls_; }

    /// Shows the window and handles its events until it is closed. Returns where it last stood.
    Placement runLoop(Placement placement = {});
    /// The window closes when the present event is done.
    void close() { closing_ = true; }
    void post(Handler event) { posted_.push_back(std::move(event)); }
    /// Reads all its lists again.
    void refresh();

    /// Runs the every-accept handlers of all workable fields, in order. False when one of them refused.
    bool acceptAll();
    [[nodiscard]] bool acceptingAll() const { return acceptingAll_; }
    /// The remaining handlers of the control being accepted do not run.
    void endAccept() { acceptEnded_ = true; }

    /// Whether the user holds a right that guards some of its controls.
    [[nodiscard]] virtual bool holds(std::string_view right) const;
    /// Whether it keeps the field's value from the user, whichever control or column shows it.
    [[nodiscard]] virtual bool hides(const Field&) const { return false; }
    [[nodiscard]] virtual int amountPlaces() const { return 2; }

    // For Control and the framework.
    /// False when a handler refused by moving the focus.
    bool accept(ControlState& control);
    void sendFocus(ControlState& control);
    [[nodiscard]] ControlState* focused() const { return focus_; }

protected:
    /// Takes the window off the screen, after an exception has left its loop.
    void withdraw();
    /// Its drop lists and lists are filled, and it is about to be drawn for the first time.
    virtual void opened() {}
    /// It is in front again, after a window that it called or that of another thread.
    virtual void gainFocus() {}
    /// A key that neither the window nor its lists use.
    virtual void takeAlertKey(Keystroke) {}
    [[nodiscard]] virtual std::set<Action> toolbarActions() const;

private:
    enum class Left { Quietly, AfterAnotherWindow, Refused };

    void keepAfterOutage(const ServerUnreachable& unreachable, const Input& input, std::vector<Commit> committed);
    void tellWhatBecameKnown();

    void attach(const Control& control);
    void draw();
    void settle();
    void runPosted();

    void take(const Input& input);
    void takeFinishedInput(const Input& input, ControlState* target);
    void takeKey(Keystroke key);
    void takeEnter();
    void takeChoice(ControlState& control, int index);
    void takeToolbar(const Input& input, ControlState* target);
    void press(ControlState& button);
    void cancel();
    Left leaveField();
    bool acceptTyped(ControlState& entry);

    void moveFocus(ControlState& control);
    void stepFocus(int direction);
    void stepTab(int direction);
    void bringToFront(ControlState& control);
    void keepTabsAndFocusUsable();
    [[nodiscard]] ControlState* numbered(int number) const;
    [[nodiscard]] ControlState* activeList() const;

    WindowView frame_;
    Window* outer_;
    Controls controls_;
    std::deque<Handler> posted_;
    ControlState* focus_ = nullptr;
    ControlState* lastList_ = nullptr;
    ControlState* defaultButton_ = nullptr;
    ControlState* cancelButton_ = nullptr;
    int focusRequests_ = 0;
    int windowsCalled_ = 0;
    int windowsSeen_ = 0;
    bool open_ = false;
    bool closing_ = false;
    bool viewOnly_ = false;
    bool acceptingAll_ = false;
    bool acceptEnded_ = false;
};

/// Shows the text, unless the user has been told of the server since the last input.
void tellOfOutage(std::string text);

/// For rules written as plain functions: the control of the current window that is bound to the field.
inline Control control(const Field& field) {
    return Window::current().control(field);
}

} // namespace qarmo

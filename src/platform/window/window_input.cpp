// What each input means to a window.
#include "platform/database/connection.h"
#include "platform/window/control_state.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

#include <utility>

namespace qarmo {
namespace {

using Kind = Input::Kind;

bool takesText(const ControlState& control) {
    if (control.list)
        return control.list->isEditing();
    const ControlKind kind = control.look.kind;
    return (kind == ControlKind::Entry || kind == ControlKind::TextBox) && control.isWorkable();
}

bool onlyMovesOn(const Input& input) {
    return input.kind == Kind::Focus ||
           (input.kind == Kind::Key && (input.key == Keystroke::Tab || input.key == Keystroke::BackTab));
}

} // namespace

ControlState* Window::numbered(int number) const {
    return number >= 0 && number < std::ssize(controls_) ? &controls_[number].state() : nullptr;
}

void Window::take(const Input& input) {
    if (ControlState* edited = input.edit ? numbered(input.edit->control) : nullptr; edited && takesText(*edited)) {
        edited->typed = input.edit->text;
        focus_ = edited;
    }
    ControlState* target = numbered(input.control);

    if (input.kind == Kind::News)
        return; // the loop tells it
    if (input.kind == Kind::Refresh)
        return refresh();
    if (input.kind == Kind::Activate)
        return gainFocus();
    if (input.kind == Kind::Scroll) {
        if (target && target->list)
            target->list->take(input);
        return;
    }
    if (input.kind == Kind::Key && focus_ && focus_->list && focus_->list->takeKey(input.key))
        return;
    if (target && target == focus_ && target->list && target->list->takeWhileEditing(input))
        return;
    if (input.kind == Kind::Close || (input.kind == Kind::Key && input.key == Keystroke::Escape) ||
        (input.kind == Kind::Press && target && target == cancelButton_))
        return cancel();
    if (input.kind == Kind::Focus && target == focus_)
        return;

    const Left left = leaveField();
    if (!closing_ && (left == Left::Quietly || (left == Left::AfterAnotherWindow && onlyMovesOn(input))))
        takeFinishedInput(input, target);
}

void Window::takeFinishedInput(const Input& input, ControlState* target) {
    if (input.kind == Kind::Key)
        return takeKey(input.key);
    if (input.kind == Kind::Toolbar)
        return takeToolbar(input, target);
    if (!target || !target->isWorkable())
        return;
    if (target->isInput() || target->look.kind == ControlKind::Sheet)
        moveFocus(*target);

    if (target->list)
        target->list->take(input);
    else if (input.kind == Kind::Press && target->look.kind == ControlKind::Button)
        press(*target);
    else if (input.kind == Kind::Choose)
        takeChoice(*target, input.index);
}

Window::Left Window::leaveField() {
    const int requests = focusRequests_;
    const int calls = windowsCalled_;
    if (focus_ && focus_->list && !focus_->list->finishEditing())
        return Left::Refused;
    if (focus_ && focus_->field && focus_->typed && !acceptTyped(*focus_))
        return Left::Refused;
    runPosted();
    if (focusRequests_ != requests)
        return Left::Refused;
    return windowsCalled_ == calls ? Left::Quietly : Left::AfterAnotherWindow;
}

bool Window::acceptTyped(ControlState& entry) {
    std::string refusal;
    const Value before = entry.field->value();
    try {
        const Value value =
            entry.look.secret ? Value{*entry.typed} : entry.field->typedValue(*entry.typed, entry.shownPicture());
        refusal = entry.refusalOf(value);
        if (refusal.empty())
            entry.field->set(value);
    } catch (const InvalidEntry& invalid) {
        refusal = entry.name().empty() ? invalid.what() : entry.name() + ": " + invalid.what();
    }
    if (!refusal.empty()) {
        plainMessage(refusal, "Warning", Icon::Stop);
        return false;
    }
    const std::string typed = *std::exchange(entry.typed, std::nullopt);
    try {
        return accept(entry);
    } catch (const ServerUnreachable&) {
        // Not accepted: it is still typed, and judged again when it is next left.
        entry.field->set(before);
        entry.typed = typed;
        throw;
    }
}

void Window::takeKey(Keystroke key) {
    switch (key) {
    case Keystroke::Tab:
    case Keystroke::BackTab:
        return stepFocus(key == Keystroke::Tab ? 1 : -1);
    case Keystroke::NextTab:
    case Keystroke::PreviousTab:
        return stepTab(key == Keystroke::NextTab ? 1 : -1);
    case Keystroke::Enter:
        return takeEnter();
    case Keystroke::Lookup:
        for (const Control& neighbour : focus_ ? focus_->children : Controls{})
            if (neighbour.state().isLookupButton)
                return press(neighbour.state());
        return;
    default:
        return takeAlertKey(key);
    }
}

void Window::takeEnter() {
    if (focus_ && focus_->look.kind == ControlKind::Button)
        press(*focus_);
    else if (focus_ && focus_->harmless && activeList())
        moveFocus(*activeList()); // from the search to what it found
    else if (defaultButton_)
        press(*defaultButton_);
    else
        stepFocus(1);
}

void Window::takeChoice(ControlState& control, int index) {
    const ControlKind kind = control.look.kind;
    if (kind == ControlKind::Sheet) {
        if (index >= 0 && index < std::ssize(control.children) && control.children[index].isWorkable())
            bringToFront(control.children[index].state());
        return;
    }
    if (kind == ControlKind::Check)
        control.field->set(index == 1 ? control.ticked : control.unticked);
    else if (control.field && index >= 0 && index < std::ssize(control.choices))
        control.field->set(control.choices[index].value);
    else
        return;
    accept(control);
}

void Window::takeToolbar(const Input& input, ControlState* target) {
    if (input.action == Action::History)
        return takeAlertKey(Keystroke::History);
    if (ControlState* list = target && target->list ? target : activeList(); list && list->isWorkable()) {
        moveFocus(*list);
        list->list->take(input);
    }
}

void Window::press(ControlState& button) {
    if (!button.isWorkable())
        return;
    // The lookup is part of its entry, so the next Tab goes on from there.
    if (button.isLookupButton)
        focus_ = button.parent;
    accept(button);
}

void Window::cancel() {
    if (focus_ && focus_->list && !focus_->list->finishEditing())
        return;
    if (cancelButton_)
        press(*cancelButton_);
    else
        close();
}

} // namespace qarmo

// Where the focus and the tabs of a window go.
#include "platform/window/control_state.h"
#include "platform/window/window.h"

#include <algorithm>

namespace qarmo {
namespace {

bool canHoldFocus(const ControlState& control) {
    const bool offersTabs = control.look.kind == ControlKind::Sheet && control.children.size() > 1;
    return (control.isInput() || offersTabs) && control.isWorkable() && control.isInFront();
}

int wrapped(int index, int count) {
    return (index % count + count) % count;
}

} // namespace

void Window::sendFocus(ControlState& control) {
    ++focusRequests_;
    moveFocus(control);
}

void Window::moveFocus(ControlState& control) {
    bringToFront(control);
    if (focus_ == &control)
        return;
    if (focus_)
        focus_->typed.reset();
    focus_ = &control;
    if (control.list)
        lastList_ = &control;
    if (control.look.kind != ControlKind::Tab)
        for (const Handler& handler : control.onSelected)
            post(handler);
}

void Window::bringToFront(ControlState& control) {
    ControlState* parent = control.parent;
    if (!parent)
        return;
    bringToFront(*parent);
    if (control.look.kind != ControlKind::Tab || control.isInFront())
        return;
    const auto isIt = [&](const Control& tab) { return &tab.state() == &control; };
    parent->look.chosen = static_cast<int>(std::ranges::find_if(parent->children, isIt) - parent->children.begin());
    for (const Handler& handler : control.onSelected)
        post(handler);
}

void Window::stepFocus(int direction) {
    const int count = static_cast<int>(controls_.size());
    const int from = focus_ ? focus_->number : -1;
    for (int step = 1; step <= count; ++step) {
        ControlState& next = *numbered(wrapped(from + direction * step, count));
        // A window opens on its first field, not on its tabs. Lookups have a key of their own.
        const bool passedOver = next.isLookupButton || (!focus_ && !next.isInput());
        if (!passedOver && canHoldFocus(next))
            return moveFocus(next);
    }
}

void Window::stepTab(int direction) {
    const auto isSheet = [](const Control& control) { return control.state().look.kind == ControlKind::Sheet; };
    const auto found = std::ranges::find_if(controls_, isSheet);
    if (found == controls_.end())
        return;
    const ControlState& sheet = found->state();
    const int count = static_cast<int>(sheet.children.size());
    for (int step = 1; step < count; ++step)
        if (ControlState& tab = sheet.children[wrapped(sheet.look.chosen + direction * step, count)].state();
            tab.isWorkable())
            return moveFocus(tab);
}

void Window::keepTabsAndFocusUsable() {
    for (const Control& control : controls_) {
        ControlState& sheet = control.state();
        if (sheet.look.kind != ControlKind::Sheet || sheet.children.at(sheet.look.chosen).isWorkable())
            continue;
        if (const auto usable = std::ranges::find_if(sheet.children, &Control::isWorkable);
            usable != sheet.children.end())
            sheet.look.chosen = static_cast<int>(usable - sheet.children.begin());
    }
    if (!focus_ || !canHoldFocus(*focus_))
        stepFocus(1);
}

ControlState* Window::activeList() const {
    const auto usable = [](const ControlState& control) {
        return control.list && control.isWorkable() && control.isInFront();
    };
    if (lastList_ && usable(*lastList_))
        return lastList_;
    for (const Control& control : controls_)
        if (usable(control.state()))
            return &control.state();
    return nullptr;
}

} // namespace qarmo

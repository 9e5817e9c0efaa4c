// A window's life: its controls, its loop and the accepting of fields. Input and focus have files of their own.
#include "platform/window/window.h"

#include "platform/database/database.h"
#include "platform/database/event_commits.h"
#include "platform/window/control_state.h"
#include "platform/window/messages.h"
#include "platform/window/outage.h"
#include "platform/window/screen.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace qarmo {
namespace {

thread_local Window* innermost = nullptr;
std::atomic<int> lastWindowId;
/// Since the user's last input, the user has been told that the server cannot be reached.
thread_local bool outageTold = false;
/// The commits of this thread's events whose answers were lost, until whoever watches the server has learned what
/// became of them; the window in front tells it.
thread_local std::optional<UnknownCommits> unknownCommits;

UnknownCommits& unknownOfThisThread() {
    if (!unknownCommits)
        unknownCommits.emplace([&screen = Screen::current()] { screen.postNews(); });
    return *unknownCommits;
}

/// What the window reads of its own accord, rather than because the user asked for something.
bool readsOfItsOwn(const Input& input) {
    using enum Input::Kind;
    return input.kind == Refresh || input.kind == Activate || input.kind == Scroll || input.kind == News;
}

} // namespace

Window::Window(WindowView frame) : frame_{std::move(frame)}, outer_{std::exchange(innermost, this)} {
    frame_.id = ++lastWindowId;
}

Window::~Window() {
    withdraw();
    // A handler may hold on to its own control.
    for (const Control& control : controls_)
        control.state() = {};
    innermost = outer_;
}

void Window::withdraw() {
    if (std::exchange(open_, false))
        Screen::current().close(frame_.id);
}

Window& Window::current() {
    if (!innermost)
        throw std::logic_error{"This thread has no window."};
    return *innermost;
}

Window* Window::currentOrNone() {
    return innermost;
}

Window* Window::inFrontOrNone() {
    Window* window = innermost;
    while (window && !window->open_)
        window = window->outer_;
    return window;
}

void Window::setLayout(const Control& content) {
    if (!controls_.empty())
        throw std::logic_error{"The window has its layout already."};
    attach(content);
}

void Window::attach(const Control& control) {
    ControlState& state = control.state();
    if (state.window)
        throw std::logic_error{"A control stands twice in the layout."};
    state.window = this;
    state.number = static_cast<int>(controls_.size());
    controls_.push_back(control);
    for (const Control& child : state.children)
        attach(child);
}

void Window::setDefaultButton(const Control& button) {
    defaultButton_ = &button.state();
    defaultButton_->look.isDefault = true;
}

void Window::setCancelButton(const Control& button) {
    cancelButton_ = &button.state();
}

Control Window::control(const Field& field) const {
    const Control* shownOnly = nullptr;
    for (const Control& control : controls_) {
        if (control.state().field != &field)
            continue;
        if (control.state().isInput())
            return control;
        if (!shownOnly)
            shownOnly = &control;
    }
    if (!shownOnly)
        throw std::logic_error{"No control is bound to the field " + field.label()};
    return *shownOnly;
}

bool Window::holds(std::string_view right) const {
    throw std::logic_error{"The window has no gate with the right " + std::string{right}};
}

Placement Window::runLoop(Placement placement) {
    Screen& screen = Screen::current();
    frame_.placement = std::move(placement);
    if (outer_) {
        ++outer_->windowsCalled_;
        // What the caller changed before the call shows behind this window.
        if (outer_->open_)
            outer_->draw();
    }
    for (const Control& control : controls_)
        control.reloadChoices();
    for (const Control& control : controls_)
        if (ListBehaviour* list = control.state().list)
            list->open();
    opened();

    for (settle(); !closing_;) {
        open_ = true;
        if (frame_.style != WindowStyle::Message)
            tellWhatBecameKnown();
        draw();
        const Input input = screen.take(frame_.id);
        if (frame_.style != WindowStyle::Message && input.kind != Input::Kind::News)
            outageTold = false;
        // What the event commits, in this window and those that it calls, is told of if the server goes away.
        EventCommits event;
        try {
            take(input);
            settle();
        } catch (const ServerUnreachable& unreachable) {
            // A caller's transaction is undone whole, by the caller.
            if (connection().inTransaction())
                throw;
            keepAfterOutage(unreachable, input, event.take());
        }
    }
    return std::exchange(open_, false) ? screen.close(frame_.id) : frame_.placement;
}

void Window::keepAfterOutage(const ServerUnreachable& unreachable, const Input& input, std::vector<Commit> committed) {
    // The event's open transactions are rolled back by now. The rest of the event is dropped, as after a refusal, and
    // the window stays as it was: another window's reading of its own is left to the status bar, which tells of the
    // server, so that a desk of windows does not raise a box each.
    closing_ = false;
    posted_.clear();
    keepTabsAndFocusUsable();
    if (readsOfItsOwn(input) && committed.empty())
        return;
    std::vector<Commit> unknown;
    const bool committedAny = !committed.empty();
    // What a commit stored is seen in the window that the procedure opened first: the list of a form that saves a row.
    const Window* first = this;
    while (first->outer_)
        first = first->outer_;
    const std::string report = outageReport(std::move(committed), first->frame_.title, unreachable, unknown);
    for (Commit& commit : unknown)
        unknownOfThisThread().add(std::move(commit));
    // What was done in part, or is not known, is told even where the server's going away was told already.
    if (!committedAny)
        tellOfOutage(report);
    else
        plainMessage(report, "Error", Icon::Stop);
    outageTold = true;
}

void Window::tellWhatBecameKnown() {
    // More may become known while a message is shown.
    while (unknownCommits)
        if (const std::vector<Learned> learned = unknownCommits->takeLearned(); !learned.empty())
            for (const Learned& each : learned)
                plainMessage(laterReport(each), "Information", Icon::Information);
        else
            return;
}

void tellOfOutage(std::string text) {
    if (!std::exchange(outageTold, true))
        plainMessage(std::move(text), "Error", Icon::Stop);
}

void Window::settle() {
    do {
        runPosted();
        if (closing_)
            return;
        if (std::exchange(windowsSeen_, windowsCalled_) != windowsCalled_)
            gainFocus();
        keepTabsAndFocusUsable();
    } while (!posted_.empty());
}

void Window::runPosted() {
    while (!posted_.empty() && !closing_) {
        const Handler event = std::move(posted_.front());
        posted_.pop_front();
        event();
    }
}

void Window::draw() {
    WindowView view = frame_;
    for (const Control& control : controls_)
        view.controls.push_back(control.state().draw());
    view.focus = focus_ ? focus_->number : -1;
    view.toolbar = toolbarActions();
    Screen::current().show(std::move(view));
}

std::set<Action> Window::toolbarActions() const {
    const ControlState* list = activeList();
    return list ? list->list->actions() : std::set<Action>{};
}

void Window::refresh() {
    for (const Control& control : controls_)
        if (ListBehaviour* list = control.state().list; list && !list->isEditing())
            list->reload();
}

bool Window::accept(ControlState& control) {
    const int before = focusRequests_;
    acceptEnded_ = false;
    // By index: a handler may add another.
    for (std::size_t i = 0; i < control.onAccept.size() && focusRequests_ == before && !acceptEnded_; ++i)
        if (const auto handler = control.onAccept[i]; handler.inAcceptAll || !acceptingAll_)
            handler.run();
    acceptEnded_ = false;
    return focusRequests_ == before;
}

bool Window::acceptAll() {
    struct Pass {
        bool& running;
        ~Pass() { running = false; }
    } pass{acceptingAll_ = true};

    for (const Control& control : controls_) {
        ControlState& state = control.state();
        if (!state.field || !state.isWorkable())
            continue;
        if (const std::string refusal = state.refusalOf(state.field->value()); !refusal.empty()) {
            plainMessage(refusal, "Warning", Icon::Stop);
            control.focus();
            return false;
        }
        if (!accept(state))
            return false;
    }
    return true;
}

} // namespace qarmo

/*
 * Runs a window procedure on its own thread and exchanges input and window views with the showing
 * side under one mutex. That side posts input and reads copies of the state; the procedure draws
 * with show, then calls take, which marks the screen idle and blocks while nothing is queued.
 * Destruction sets a flag that makes take and pause throw, so that the procedure unwinds and the
 * thread can be joined.
 */
#include "platform/window/screen.h"

#include "platform/database/turns.h"

#include <stdexcept>
#include <utility>

namespace qarmo {
namespace {

thread_local Screen* ownScreen = nullptr;

} // namespace

// The new thread uses the other members at once, so thread_ must stay the last one declared.
Screen::Screen(std::function<void()> procedure, std::function<void()> changed)
    : changed_{std::move(changed)}, thread_{[this, procedure = std::move(procedure)] { run(procedure); }} {}

Screen::~Screen() {
    {
        const std::lock_guard lock{mutex_};
        hungUp_ = true;
    }
    signal_.notify_all();
    thread_.join();
}

void Screen::run(const std::function<void()>& procedure) {
    ownScreen = this;
    watchTurns([this](const std::string& waitingFor) {
        std::unique_lock lock{mutex_};
        state_.waitingFor = waitingFor;
        announce(lock);
    });
    try {
        procedure();
    } catch (const HungUp&) {
        // Nobody is left to tell.
    }
    // Once finished is set, post and postNews drop what they get: with no take to follow, busy
    // would stay set.
    std::unique_lock lock{mutex_};
    state_.windows.clear();
    state_.busy = false;
    state_.waitingFor.clear();
    state_.finished = true;
    announce(lock);
}

// Takes and returns the lock held, but releases it in between so that `changed` can call state().
// The state may have moved on by the return.
void Screen::announce(std::unique_lock<std::mutex>& lock) {
    const bool watched = changed_ && !hungUp_;
    lock.unlock();
    signal_.notify_all();
    if (watched)
        changed_();
    lock.lock();
}

Screen::State Screen::state() const {
    const std::lock_guard lock{mutex_};
    return state_;
}

bool Screen::waitUntilIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock{mutex_};
    return signal_.wait_for(lock, limit, [this] { return !state_.busy; });
}

void Screen::post(Input input) {
    {
        const std::lock_guard lock{mutex_};
        if (state_.finished)
            return;
        inputs_.push_back(std::move(input));
        // Set under the same lock as the push, so a waitUntilIdle right after a post cannot still
        // find the screen idle.
        state_.busy = true;
    }
    signal_.notify_all();
}

void Screen::postNews() {
    {
        const std::lock_guard lock{mutex_};
        if (state_.finished)
            return;
        news_ = true;
        state_.busy = true;
    }
    signal_.notify_all();
}

void Screen::setPlacement(int window, Placement placement) {
    const std::lock_guard lock{mutex_};
    placements_[window] = std::move(placement);
}

Screen& Screen::current() {
    if (!ownScreen)
        throw std::logic_error{"A window was opened on a thread without a screen."};
    return *ownScreen;
}

void Screen::show(WindowView window) {
    auto view = std::make_shared<const WindowView>(std::move(window));
    const std::lock_guard lock{mutex_};
    for (auto& shown : state_.windows) {
        if (shown->id == view->id) {
            shown = std::move(view);
            return;
        }
    }
    // Only the first show stores the placement; a redraw returns above and leaves what
    // setPlacement has stored since.
    placements_[view->id] = view->placement;
    state_.windows.push_back(std::move(view));
}

Placement Screen::close(int window) {
    std::unique_lock lock{mutex_};
    std::erase_if(state_.windows, [&](const auto& shown) { return shown->id == window; });
    refreshWanted_.erase(window);
    const Placement last = placements_[window];
    placements_.erase(window);
    announce(lock);
    return last;
}

// News goes first, then a refresh held back, then the queue. Input for another window is dropped,
// except a Refresh, which is kept once per window: if 2 covers 1, a Refresh for 1 waits until
// take(1) runs again.
Input Screen::take(int window) {
    std::unique_lock lock{mutex_};
    while (true) {
        if (hungUp_)
            throw HungUp{};
        if (std::exchange(news_, false))
            return {.kind = Input::Kind::News, .window = window};
        if (refreshWanted_.erase(window) > 0)
            return {.kind = Input::Kind::Refresh, .window = window};
        if (inputs_.empty()) {
            // Also when the statement that waited failed before its turn came.
            state_.busy = false;
            state_.waitingFor.clear();
            announce(lock);
            // Input posted while announce had released the lock is not missed, as the condition is
            // tested before sleeping.
            signal_.wait(lock, [this] { return hungUp_ || news_ || !inputs_.empty(); });
            continue;
        }
        Input input = std::move(inputs_.front());
        inputs_.pop_front();
        if (input.window == window)
            return input;
        if (input.kind == Input::Kind::Refresh)
            refreshWanted_.insert(input.window);
    }
}

void Screen::pause(std::chrono::milliseconds length) {
    std::unique_lock lock{mutex_};
    // A post wakes this wait too, but only hanging up ends it early.
    if (signal_.wait_for(lock, length, [this] { return hungUp_; }))
        throw HungUp{};
}

void Screen::beep() {
    const std::lock_guard lock{mutex_};
    ++state_.beeps;
}

} // namespace qarmo

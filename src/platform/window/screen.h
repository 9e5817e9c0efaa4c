#pragma once

#include "platform/window/input.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace qarmo {

/// Unwinds a procedure whose screen has gone away. It is no std::exception, so that no handler swallows it.
struct HungUp {};

/// One thread of window procedures, and the only place where it meets whoever shows its windows.
class Screen {
public:
    struct State {
        /// From the first opened to the one in front, which alone takes input.
        std::vector<std::shared_ptr<const WindowView>> windows;
        /// There is input that the procedure has not finished with.
        bool busy = true;
        /// While busy, the turn of another user's process that it waits for, in words; else empty.
        std::string waitingFor;
        bool finished = false;
        int beeps = 0;
    };

    /// Starts `procedure` on a thread of its own, which calls `changed` whenever it has a new state.
    explicit Screen(std::function<void()> procedure, std::function<void()> changed = {});
    /// Unwinds the procedure at its next wait for input, and waits for that.
    ~Screen();

    // For whoever shows the windows.
    [[nodiscard]] State state() const;
    /// Waits until the procedure wants input or has returned; false when the time runs out first.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;
    void post(Input input);
    /// The window that takes the next input, whichever it is, takes News first; from any thread.
    void postNews();
    void setPlacement(int window, Placement placement);

    // For the procedure's thread.
    static Screen& current();
    /// Opens the window in front of the others, or draws it anew.
    void show(WindowView window);
    /// Returns where the window last stood.
    Placement close(int window);
    /// The next input for that window. Throws HungUp.
    Input take(int window);
    /// Lets the time pass before the procedure goes on; what the user does meanwhile waits. Throws HungUp.
    void pause(std::chrono::milliseconds length);
    void beep();

private:
    void run(const std::function<void()>& procedure);
    void announce(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    mutable std::condition_variable signal_;
    State state_;
    std::deque<Input> inputs_;
    std::set<int> refreshWanted_;
    bool news_ = false;
    std::map<int, Placement> placements_;
    bool hungUp_ = false;
    std::function<void()> changed_;
    std::thread thread_;
};

} // namespace qarmo

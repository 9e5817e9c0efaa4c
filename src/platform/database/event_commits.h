#pragma once

#include "platform/database/connection.h"

#include <vector>

namespace qarmo {

/// What one event of a window committed, from its start to its end, so that the window can tell what was stored
/// before the server went away. Events nest: an event of a window that another's event opened is part of that one, and
/// what it committed passes on to it when it ends, unless it was told already. Each commit of a transaction that wrote,
/// on any connection of the thread, goes to the innermost event under way; one outside every event is told by nobody.
class EventCommits {
public:
    EventCommits();
    EventCommits(const EventCommits&) = delete;
    EventCommits& operator=(const EventCommits&) = delete;
    ~EventCommits();

    /// Those of this event and the events within it, in the order of their commits, taken away by whoever tells them.
    [[nodiscard]] std::vector<Commit> take();

    /// For the connection: a commit of the thread.
    static void keep(Commit commit);

private:
    void add(Commit commit);

    EventCommits* outer_;
    std::vector<Commit> commits_;
};

} // namespace qarmo

#pragma once

#include "platform/database/connection.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// Commits whose answers were lost, until the server can tell what became of them. Whoever watches the server asks it,
// on a thread of its own, so that no input to a window waits for the question.
namespace qarmo {

/// What the server told of a commit that was not known.
struct Learned {
    Commit commit;
    Outcome outcome;
};

/// The commits of one thread that are not yet known. Once the server tells what became of one, `learned` is called on
/// the thread that asked, and the thread takes what was learned.
class UnknownCommits {
public:
    explicit UnknownCommits(std::function<void()> learned);
    UnknownCommits(const UnknownCommits&) = delete;
    UnknownCommits& operator=(const UnknownCommits&) = delete;
    ~UnknownCommits();

    void add(Commit commit);
    [[nodiscard]] std::vector<Learned> takeLearned();

private:
    struct Unknown {
        std::uint64_t number;
        Commit commit;
    };
    friend void askAboutUnknownCommits(Connection& asking);

    std::function<void()> learned_;
    std::vector<Unknown> unknown_;
    std::vector<Learned> known_;
};

/// Asks the server of `asking`, once, about each commit of any thread that is not yet known and went to its
/// database. It does nothing while there is none.
void askAboutUnknownCommits(Connection& asking);

/// How whoever watches a server asks it, on a connection of its own, about the commits not yet known: at most once a
/// second while it answers, and at once when it is back.
class UnknownCommitsWatch {
public:
    explicit UnknownCommitsWatch(std::string conninfo) : asking_{std::move(conninfo)} {}

    /// Asks, unless it asked within the last second.
    void askNowAndThen();
    /// The server is back: the next askNowAndThen() asks, however lately it asked.
    void askAtOnce() { askedAt_ = {}; }

private:
    Connection asking_;
    std::chrono::steady_clock::time_point askedAt_;
};

} // namespace qarmo

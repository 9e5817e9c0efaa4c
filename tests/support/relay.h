#pragma once

#include "platform/database/temporary_folder.h"

#include <atomic>
#include <string>
#include <thread>

// The line between the program and its server, ended or held at a chosen moment.
namespace qarmo {

/// Passes each connection to a database through a socket of its own, which `conninfo()` names, and ends it, or holds
/// back what the server sends on it, at the moment that the test arms. Each moment, once armed, meets the first
/// connection that comes to it.
class Relay {
public:
    /// To the server on a local socket that `conninfo` names, or else on the test's own.
    explicit Relay(const std::string& conninfo);
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay();

    [[nodiscard]] std::string conninfo() const { return conninfo_; }

    /// Ends the connection on which the server answers a commit, before the answer goes on: the server has committed,
    /// and the program cannot know it.
    void endAtTheCommitsAnswer() { endAtCommitsAnswer_ = true; }
    /// From the id of a transaction that wrote on, nothing that the server sends goes on, until cut().
    void holdBackFromTheId() { holdFromId_ = true; }
    /// Once the program has sent a commit, which goes on, the program's side of the line ends, and the server's stays
    /// until cut(): the server goes on with the commit, as behind a line that was cut.
    void endOnceACommitIsSent() { endAfterCommit_ = true; }
    /// Each transaction's id that the server sends goes on as one far in its future, as from a server that was
    /// restored meanwhile from an older backup.
    void giveIdsFromTheFuture() { futureIds_ = true; }
    /// The line goes dead: the program's side of every connection ends, and the server's stays, to take what the
    /// server sends, until cut().
    void loseTheLine();
    /// Ends every connection that it passes, on both sides.
    void cut();
    /// Whether it holds back what the server sends, or has ended a program's side, on a connection that is not yet cut.
    [[nodiscard]] bool holds() const { return holding_; }
    /// Until the server has done what it was sent: none of its processes of the database is at work, unless it waits
    /// for more of its program. Throws after 30 s.
    void awaitTheServer() const;
    /// Once a moment armed has met a connection, and the server has done what it was sent, cuts.
    void cutOnceTheServerIsDone();

private:
    struct Pair;

    void pass(const std::stop_token& stop);
    bool passRequests(Pair& pair);
    bool passAnswers(Pair& pair);

    std::string direct_;
    std::string target_;
    TemporaryFolder folder_;
    std::string conninfo_;
    int listener_;
    std::atomic<bool> endAtCommitsAnswer_ = false;
    std::atomic<bool> holdFromId_ = false;
    std::atomic<bool> endAfterCommit_ = false;
    std::atomic<bool> futureIds_ = false;
    /// Each asks the relay for a step, and waits until it is taken.
    std::atomic<int> cuts_ = 0;
    std::atomic<int> cutsDone_ = 0;
    std::atomic<int> losses_ = 0;
    std::atomic<int> lossesDone_ = 0;
    std::atomic<bool> holding_ = false;
    std::jthread relay_;
};

} // namespace qarmo

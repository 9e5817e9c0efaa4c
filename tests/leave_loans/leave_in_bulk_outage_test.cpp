// The connection ends while Group Leave stores its documents: the clerk is told what was stored, so that nothing is
// entered twice.
#include "leave_loans_test.h"
#include "platform/database/temporary_folder.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace qarmo {
namespace {

using testing::AllOf;

sockaddr_un socketAt(const std::string& folder) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = folder + "/.s.PGSQL." + std::getenv("PGPORT");
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

/// Passes the connections to the database through a socket of its own. Once armed, it ends the first connection on
/// which the server answers a commit, before the answer goes on: the server has committed, and the program cannot
/// know it.
class CommitAnswerLoss {
public:
    CommitAnswerLoss() {
        const sockaddr_un address = socketAt(folder_.path().string());
        bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        relay_ = std::jthread{[this](const std::stop_token& stop) { pass(stop); }};
    }
    CommitAnswerLoss(const CommitAnswerLoss&) = delete;
    CommitAnswerLoss& operator=(const CommitAnswerLoss&) = delete;
    ~CommitAnswerLoss() {
        relay_.request_stop();
        relay_.join();
        close(listener_);
    }

    [[nodiscard]] std::string conninfo() const { return databaseInUse() + " host=" + folder_.path().string(); }
    void arm() { armed_ = true; }

private:
    struct Pair {
        int program;
        int server;
        std::string fromServer; ///< what is not yet a whole message
    };

    void pass(const std::stop_token& stop) {
        std::vector<Pair> pairs;
        while (!stop.stop_requested()) {
            std::vector<pollfd> ready{{.fd = listener_, .events = POLLIN, .revents = 0}};
            for (const Pair& pair : pairs) {
                ready.push_back({.fd = pair.program, .events = POLLIN, .revents = 0});
                ready.push_back({.fd = pair.server, .events = POLLIN, .revents = 0});
            }
            if (poll(ready.data(), ready.size(), 20) <= 0)
                continue;
            std::erase_if(pairs, [&, at = std::size_t{1}](Pair& pair) mutable {
                const bool fromProgram = ready[at++].revents != 0;
                const bool fromServer = ready[at++].revents != 0;
                const bool open =
                    (!fromProgram || forward(pair.program, pair.server)) && (!fromServer || passAnswers(pair));
                if (!open) {
                    close(pair.program);
                    close(pair.server);
                }
                return !open;
            });
            if (ready[0].revents != 0) {
                const int server = socket(AF_UNIX, SOCK_STREAM, 0);
                const sockaddr_un address = socketAt(std::getenv("PGHOST"));
                connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
                pairs.push_back({.program = accept(listener_, nullptr, nullptr), .server = server, .fromServer = {}});
            }
        }
        for (const Pair& pair : pairs) {
            close(pair.program);
            close(pair.server);
        }
    }

    static bool forward(int from, int to) {
        std::array<char, 65536> buffer{};
        const ssize_t count = read(from, buffer.data(), buffer.size());
        return count > 0 && write(to, buffer.data(), static_cast<std::size_t>(count)) == count;
    }

    /// The server's answer to a commit: a letter, a length that counts itself, and the tag.
    static constexpr std::string_view commitAnswered{"C\0\0\0\x0b"
                                                     "COMMIT",
                                                     12};

    /// Whole messages go on, each a letter and a length that counts itself.
    bool passAnswers(Pair& pair) {
        std::array<char, 65536> buffer{};
        const ssize_t count = read(pair.server, buffer.data(), buffer.size());
        if (count <= 0)
            return false;
        pair.fromServer.append(buffer.data(), static_cast<std::size_t>(count));
        while (pair.fromServer.size() >= 5) {
            std::uint32_t length = 0;
            std::memcpy(&length, pair.fromServer.data() + 1, sizeof length);
            const std::size_t size = 1 + ntohl(length);
            if (pair.fromServer.size() < size)
                break;
            if (std::string_view{pair.fromServer}.substr(0, size) == commitAnswered && armed_.exchange(false))
                return false;
            if (write(pair.program, pair.fromServer.data(), size) != static_cast<ssize_t>(size))
                return false;
            pair.fromServer.erase(0, size);
        }
        return true;
    }

    TemporaryFolder folder_;
    int listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    std::atomic<bool> armed_ = false;
    std::jthread relay_;
};

class GroupLeaveOutage : public LeaveLoansTest {
protected:
    static std::string documents() { return textOf("select EmpID from PY_Leave order by EmpID"); }

    /// The process of this database that waits for a lock so.
    static int waiting(const char* lock) {
        const Sql waits{"select pid from pg_locks join pg_database on pg_database.oid = pg_locks.database "
                        "where not granted and datname = current_database() and ?",
                        Sql::shipped(lock)};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (std::chrono::steady_clock::now() < deadline)
            if (const int pid = selectValue<int>(waits); pid != 0)
                return pid;
        throw std::runtime_error{std::string{"Nothing waits: "} + lock};
    }

    /// Ends the connection of the process that stores the documents, at the commit or before it.
    static void cutOffAtInsert(bool atCommit) {
        given(R"(
            create or replace function cut_off() returns trigger language plpgsql as
                'begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30); return null; end')");
        given(atCommit ? "create constraint trigger cut_off after insert on PY_Leave deferrable initially deferred "
                         "for each row execute function cut_off()"
                       : "create trigger cut_off after insert on PY_Leave for each row execute function cut_off()");
    }

    static void allowConnections(bool allowed) {
        static const std::string name = selectValue<std::string>("select current_database()");
        Connection{"dbname=postgres"}.send(
            {"alter database ? allow_connections ?", Sql::name(name), Sql::shipped(allowed ? "true" : "false")});
    }
};

// Ended before the commit, or in it before the server committed: the server is asked, and nothing was stored.
TEST_F(GroupLeaveOutage, EndedBeforeTheCommitIsToldAsNotDone) {
    for (const bool atCommit : {false, true}) {
        SCOPED_TRACE(atCommit ? "in the commit" : "before it");
        cutOffAtInsert(atCommit);
        Clerk clerk{PPYGroupLeave};
        fillGroupLeave(clerk);
        clerk.press("OK");
        EXPECT_THAT(clerk.answer(), StartsWith("The database server cannot be reached, so this was not done."));
        EXPECT_EQ(documents(), "");
        given("drop trigger cut_off on PY_Leave");
        clerk.press("OK");
        EXPECT_EQ(clerk.answer(), "Process 2 Transaction Leave(s)");
        EXPECT_EQ(documents(), "E1\nE2");
        given("delete from PY_LeaveApproval; delete from PY_Leave");
    }
}

// Ended in the commit, while the server cannot be asked what became of it: the clerk is told where to look, and the
// window says what it was at the next step once the server answers again.
TEST_F(GroupLeaveOutage, EndedInTheCommitWhileTheServerCannotBeAskedIsToldOnceItCan) {
    cutOffAtInsert(true);
    Clerk clerk{PPYGroupLeave};
    fillGroupLeave(clerk);
    allowConnections(false);
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(),
                AllOf(StartsWith("The database server cannot be reached, and it is not yet known whether this was "
                                 "saved: the leave of E1, E2."),
                      HasSubstr("look then in the Leave list whether it is there.")));
    allowConnections(true);
    clerk.activate();
    EXPECT_EQ(clerk.answer(), "The database server is back, and what was not known was not saved: the leave of E1, "
                              "E2.|Enter it again.");
    given("drop trigger cut_off on PY_Leave");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Process 2 Transaction Leave(s)");
}

// Ended after the server committed, before its answer came: the server is asked, and what was stored is told.
TEST_F(GroupLeaveOutage, EndedBeforeTheCommitWasAnsweredIsAskedOfTheServer) {
    CommitAnswerLoss loss;
    useDatabase(loss.conninfo());
    Clerk clerk{PPYGroupLeave};
    fillGroupLeave(clerk);
    loss.arm();
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(),
                AllOf(StartsWith("The database server cannot be reached, so this was done only in part."),
                      HasSubstr("Saved before the server went away: the leave of E1, E2.")));
    EXPECT_EQ(documents(), "E1\nE2");
}

// Ended just after the commit, while the documents are counted: what was stored is told.
TEST_F(GroupLeaveOutage, EndedAfterTheCommitSaysWhoseLeaveWasStored) {
    Clerk clerk{PPYGroupLeave};
    fillGroupLeave(clerk);
    // The commit lets a lock on the documents through, for which the count that follows it waits.
    Connection holder{databaseInUse()};
    holder.runScript(R"(
        create function wait_at_barrier() returns trigger language plpgsql as
            'begin perform pg_advisory_xact_lock(1); return null; end';
        create trigger barrier after insert on PY_Leave execute function wait_at_barrier();
        select pg_advisory_lock(1))");
    clerk.pressAhead("OK");
    waiting("locktype = 'advisory'");
    auto locker = std::async(std::launch::async, [] {
        Connection own{databaseInUse()};
        own.begin();
        own.send({"lock table PY_Leave in access exclusive mode"});
        own.send({"select pg_terminate_backend(?)", waiting("mode = 'AccessShareLock'")});
    });
    waiting("mode = 'AccessExclusiveLock'");
    holder.runScript("select pg_advisory_unlock(1)");
    locker.get();
    clerk.wait();
    EXPECT_THAT(clerk.answer(),
                AllOf(StartsWith("The database server cannot be reached, so this was done only in part."),
                      HasSubstr("Saved before the server went away: the leave of E1, E2.")));
    EXPECT_EQ(documents(), "E1\nE2");
}

} // namespace
} // namespace qarmo

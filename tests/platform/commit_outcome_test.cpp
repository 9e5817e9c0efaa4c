// What the server tells of a commit whose answer was lost, asked by the id that the program holds of it.
#include "platform/database/event_commits.h"
#include "platform/database/private_server.h"
#include "platform/window/outage.h"
#include "support/database_test.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <thread>

namespace qarmo {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Known = Outcome::Known;

class CommitOutcome : public DatabaseTest {
protected:
    CommitOutcome() { given("create table written (a int)"); }

    /// The id of a transaction that wrote, and was committed or rolled back.
    Commit writtenAndEnded(bool committed) {
        own.begin();
        own.send({"insert into written values (1)"});
        Commit commit{.doubtfulId = own.send({"select pg_current_xact_id()"}).rows.at(0).at(0).text(),
                      .conninfo = own.conninfo(),
                      .database = own.identity(),
                      .recoveredAt = own.recoveredAt()};
        if (committed)
            own.commit();
        else
            own.rollBack();
        return commit;
    }

    Connection own{databaseInUse()};
};

TEST_F(CommitOutcome, IsWhatTheServerOfItsDatabaseTells) {
    const Commit committed = writtenAndEnded(true);
    Commit fromTheFuture = committed;
    fromTheFuture.doubtfulId = std::to_string(std::stoull(committed.doubtfulId) + 1'000'000'000'000ULL);
    Commit elsewhere = committed;
    elsewhere.database = "1." + committed.database;
    const struct {
        const char* what;
        Commit commit;
        Known known;
        const char* why;
    } cases[] = {
        {"committed", committed, Known::Committed, ""},
        {"rolled back", writtenAndEnded(false), Known::NotCommitted, ""},
        {"of an id from the future, as after a restore", fromTheFuture, Known::Never, "is in the future"},
        {"of another database at the same address", elsewhere, Known::Never, "another database"},
    };
    for (const auto& [what, commit, known, why] : cases) {
        SCOPED_TRACE(what);
        const Outcome outcome = own.outcomeOf(commit);
        EXPECT_EQ(outcome.known, known);
        EXPECT_THAT(outcome.why, HasSubstr(why));
    }
    // Nothing is known while the server cannot be reached, nor within a transaction, which a failed question would end.
    Connection away{databaseInUse() + " host=/no/such/folder"};
    EXPECT_EQ(away.outcomeOf(committed).known, Known::NotYet);
    own.begin();
    EXPECT_EQ(own.outcomeOf(committed).known, Known::NotYet);
    own.rollBack();
}

/// A server of the test's own, which stops abruptly while a desk's commit waits in it.
class CommitOutcomeAfterACrash : public testing::Test {
protected:
    CommitOutcomeAfterACrash() {
        home.allowPassage();
        startServer();
        // The desk's row waits in its commit for a minute.
        Connection{server->conninfo()}.runScript(R"(
            create table public.written (by text);
            create function public.linger() returns trigger language plpgsql as
                'begin perform pg_sleep(60); return null; end';
            create constraint trigger linger after insert on written deferrable initially deferred
                for each row when (new.by = 'desk') execute function linger())");
    }

    void startServer() { server.emplace(home.path() / "qarmo", PrivateServer::Durability::Throwaway); }

    /// The desk's commit, whose answer is lost as `stop` stops the server while the commit waits.
    Commit unansweredCommit(const std::function<void(pid_t desk)>& stop) {
        Commit unanswered;
        std::jthread desk{[&] {
            EventCommits event;
            Connection connection{server->conninfo()};
            connection.begin();
            connection.send({"insert into written values ('desk')"});
            try {
                connection.commit();
            } catch (const ServerUnreachable&) {
            }
            for (Commit& commit : event.take())
                unanswered = std::move(commit);
        }};
        Connection watching{server->conninfo()};
        std::string process;
        while ((process = valueOf(watching, "select string_agg(pid::text, '') from pg_stat_activity "
                                            "where wait_event = 'PgSleep'"))
                   .empty())
            std::this_thread::sleep_for(10ms);
        stop(std::stoi(process));
        desk.join();
        return unanswered;
    }

    [[nodiscard]] pid_t postmaster() const {
        pid_t process = 0;
        std::ifstream{home.path() / "qarmo/cluster/postmaster.pid"} >> process;
        return process;
    }
    /// Until the server answers again.
    void awaitServer() const {
        for (;; std::this_thread::sleep_for(50ms)) {
            try {
                Connection{server->conninfo()}.send("select");
                return;
            } catch (const ServerUnreachable&) {
            }
        }
    }
    static std::string valueOf(Connection& connection, const Sql& query) {
        return connection.send(query).rows.at(0).at(0).text();
    }

    TemporaryFolder home;
    std::optional<PrivateServer> server;
};

// A server that stops before a transaction's records reach its disk gives its id out again once it has started again,
// and what it tells of the id is then of another user's transaction: one that is still open, and then committed.
TEST_F(CommitOutcomeAfterACrash, IsNotKnownWhereTheServerMayHaveGivenItsIdToAnother) {
    const struct {
        const char* what;
        std::function<void(pid_t desk)> stop;
    } stops[] = {
        {"an immediate shutdown, and a start",
         [&](pid_t) {
             kill(postmaster(), SIGQUIT);
             server.reset();
             startServer();
         }},
        // The server ends every other process too, and starts afresh from its disk without stopping.
        {"the desk's server process killed",
         [&](pid_t desk) {
             kill(desk, SIGKILL);
             awaitServer();
         }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        UnknownCommits unknown{[] {}};
        const Commit commit = unansweredCommit(stop);
        ASSERT_FALSE(commit.doubtfulId.empty());
        unknown.add(commit);

        Connection other{server->conninfo()};
        Connection asking{server->conninfo()};
        bool holdsTheId = false;
        for (int taken = 0; taken < 10 && !holdsTheId; ++taken) {
            if (taken > 0)
                other.commit();
            other.begin();
            other.send("insert into written values ('other')");
            holdsTheId = valueOf(other, "select pg_current_xact_id()") == commit.doubtfulId;
        }
        ASSERT_TRUE(holdsTheId) << "the server did not give the id " << commit.doubtfulId << " out again";
        // The watcher asks while the other's transaction is open, and once it is committed.
        askAboutUnknownCommits(asking);
        other.commit();
        askAboutUnknownCommits(asking);

        const std::vector<Learned> learned = unknown.takeLearned();
        ASSERT_EQ(learned.size(), 1U);
        EXPECT_EQ(learned[0].outcome.known, Known::Never);
        EXPECT_THAT(laterReport(learned[0]),
                    AllOf(HasSubstr("It cannot be known whether this was saved"), Not(HasSubstr("Do not enter"))));
        EXPECT_EQ(valueOf(asking, "select count(*) from written where by = 'desk'"), "0");
    }
}

} // namespace
} // namespace qarmo

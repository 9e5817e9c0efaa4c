// The connection ends while Group Leave stores its documents: the clerk is told what was stored, so that nothing is
// entered twice.
#include "leave_loans_test.h"
#include "platform/database/unknown_commits.h"
#include "support/relay.h"

#include <chrono>
#include <future>

namespace qarmo {
namespace {

using testing::AllOf;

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

    void allowConnections(bool allowed) const {
        Connection{"dbname=postgres"}.send(
            {"alter database ? allow_connections ?", Sql::name(database_), Sql::shipped(allowed ? "true" : "false")});
    }

    /// Read while the connection stands, as a test may end it before it allows connections again.
    const std::string database_ = selectValue<std::string>("select current_database()");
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
// window says what it was once the server answers again.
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
    // Whoever watches the server asks it, and the window tells.
    Connection watching{databaseInUse()};
    askAboutUnknownCommits(watching);
    clerk.wait();
    EXPECT_EQ(clerk.answer(), "The database server is back, and what was not known was not saved: the leave of E1, "
                              "E2.|Enter it again.");
    given("drop trigger cut_off on PY_Leave");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Process 2 Transaction Leave(s)");
}

// Where the server cannot tell what became of the commit (an id from its future, as after a restore from an older
// backup), the clerk is told so once, with where to look, and it is not asked again.
TEST_F(GroupLeaveOutage, WhoseCommitCannotBeKnownIsToldSoOnceWithWhereToLook) {
    Relay relay{databaseInUse()};
    useDatabase(relay.conninfo());
    Clerk clerk{PPYGroupLeave};
    fillGroupLeave(clerk);
    relay.giveIdsFromTheFuture();
    relay.endAtTheCommitsAnswer();
    allowConnections(false);
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), StartsWith("The database server cannot be reached, and it is not yet known whether "
                                           "this was saved: the leave of E1, E2."));
    allowConnections(true);
    Connection watching{relay.conninfo()};
    askAboutUnknownCommits(watching);
    clerk.wait();
    EXPECT_THAT(clerk.answer(),
                AllOf(StartsWith("The database server is back. It cannot be known whether this was saved: the leave of "
                                 "E1, E2."),
                      HasSubstr("is in the future"),
                      HasSubstr("Look in the Leave list whether it is there, and enter it again only if it is not.")));
    askAboutUnknownCommits(watching);
    clerk.activate();
    EXPECT_FALSE(clerk.hasMessage());
}

// Ended after the server committed, before its answer came: the server is asked, and what was stored is told.
TEST_F(GroupLeaveOutage, EndedBeforeTheCommitWasAnsweredIsAskedOfTheServer) {
    Relay relay{databaseInUse()};
    useDatabase(relay.conninfo());
    Clerk clerk{PPYGroupLeave};
    fillGroupLeave(clerk);
    relay.endAtTheCommitsAnswer();
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(),
                AllOf(StartsWith("The database server cannot be reached, so this was done only in part."),
                      HasSubstr("Saved before the server went away: the leave of E1, E2.")));
    EXPECT_EQ(documents(), "E1\nE2");
}

// The id of the transaction is lost with all that the server sends after it, and the line is then cut: the leave was
// not stored, as the clerk is told, since the commit waits for the id.
TEST_F(GroupLeaveOutage, WhoseIdIsLostIsNotStored) {
    Relay relay{databaseInUse()};
    useDatabase(relay.conninfo());
    Clerk clerk{PPYGroupLeave};
    fillGroupLeave(clerk);
    relay.holdBackFromTheId();
    clerk.pressAhead("OK");
    relay.cutOnceTheServerIsDone();
    clerk.wait();
    EXPECT_THAT(clerk.answer(), StartsWith("The database server cannot be reached, so this was not done."));
    EXPECT_EQ(documents(), "");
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

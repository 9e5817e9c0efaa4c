// What the server tells of a commit whose answer was lost, asked by the id that the program holds of it.
#include "support/database_test.h"

#include <gmock/gmock.h>

namespace qarmo {
namespace {

using testing::HasSubstr;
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
                      .database = own.identity()};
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

} // namespace
} // namespace qarmo

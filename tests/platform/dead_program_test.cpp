// A program that dies in the middle of a long statement, as a clerk's QARMO killed during a process.

#include "platform/database/connection.h"
#include "platform/database/database.h"
#include "support/database_test.h"
#include "support/two_connections.h"

#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qarmo {
namespace {

using namespace std::chrono_literals;

using DeadProgram = DatabaseTest;

// The server notices a dead client during a long statement only by checking its connection, so the
// two seconds rest on the interval of one second that the next test reads.
TEST_F(DeadProgram, FreesTheTurnOfItsProcessForTheDeskThatWaitsWithinTwoSeconds) {
    const pid_t program = fork();
    if (program == 0) {
        // Another desk's program, which takes the turn of whoever changes payroll and works on.
        try {
            Connection{databaseInUse()}.send("do $$ begin call PY_TakeTurn(); perform pg_sleep(600); end $$");
        } catch (...) {
        }
        // The child leaves by _exit, and no exception gets past the catch above, so that it never
        // runs on into the test or its copy of the parent's fixture.
        _exit(0);
    }
    const Sql working{
        "select count(*) from pg_stat_activity where wait_event = 'PgSleep' and datname = current_database()"};
    // A session asleep in pg_sleep has already returned from PY_TakeTurn, so the program holds the
    // turn before the desk asks for it.
    for (const auto giveUp = std::chrono::steady_clock::now() + 30s; selectValue<int>(working) == 0;) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
        std::this_thread::sleep_for(50ms);
    }
    Connection desk{databaseInUse()};
    auto taken = std::async(std::launch::async, [&] { desk.send("call PY_TakeTurn()"); });
    awaitWaiting(1);

    // SIGKILL leaves the program no chance to cancel its statement or to sign off.
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    const bool tookIt = taken.wait_for(2s) == std::future_status::ready;
    EXPECT_TRUE(tookIt);
    // Without this, taken.get() would wait until the sleep of ten minutes ends.
    if (!tookIt)
        execute({"select pg_terminate_backend(pid) from pg_stat_activity where wait_event = 'PgSleep'"});
    taken.get();
}

TEST_F(DeadProgram, IsLookedForEverySecondUnlessTheConnectionStringSaysOtherwise) {
    // From what is added to the connection string to what the server shows: 5000 milliseconds come
    // back as "5s".
    const std::map<std::string, std::string> checks{
        {"", "1s"},
        {" options='-c client_connection_check_interval=5000'", "5s"},
    };
    for (const auto& [own, every] : checks)
        EXPECT_EQ(
            Connection{databaseInUse() + own}.send("show client_connection_check_interval").rows.at(0).at(0).text(),
            every)
            << own;
}

} // namespace
} // namespace qarmo

/*
 * Puts a press in a window and statements on another connection into a fixed order, using
 * PostgreSQL's locks instead of pauses. Each side is started only when pg_locks shows that the one
 * before it waits, or once it has run.
 */
#include "support/two_connections.h"

#include "platform/database/database.h"

#include <chrono>
#include <future>
#include <stdexcept>

namespace qarmo {
void awaitWaiting(int statements) {
    // A process waits for one lock at a time, so the locks not granted count the waiting
    // statements.
    const Sql waiting{"select count(*) from pg_locks join pg_database on pg_database.oid = pg_locks.database "
                      "where not granted and datname = current_database()"};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (selectValue<int>(waiting) < statements)
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error{"Nothing waits for its turn"};
}

HoldAfterUpdate::HoldAfterUpdate(std::string_view table) {
    // The session holds lock 1, so the trigger's request for it waits. The trigger's own lock ends
    // with its transaction, and thus lets the next one through.
    holder_.runScript(R"(
        create or replace function wait_at_barrier() returns trigger language plpgsql as
            'begin perform pg_advisory_xact_lock(1); return null; end';
        select pg_advisory_lock(1))");
    holder_.send({"create trigger barrier after update on ? execute function wait_at_barrier()", Sql::name(table)});
}

void HoldAfterUpdate::release() {
    holder_.runScript("select pg_advisory_unlock(1)");
}

void pressAfter(Clerk& clerk, std::string_view button, const Statements& first) {
    Connection other{databaseInUse()};
    other.begin();
    first(other);
    clerk.pressAhead(button);
    awaitWaiting(1);
    other.commit();
    clerk.wait();
}

void pressBefore(Clerk& clerk, std::string_view button, std::string_view table, const Statements& then) {
    HoldAfterUpdate hold{table};
    clerk.pressAhead(button);
    awaitWaiting(1);
    // On a thread and a connection of its own, since these statements are to block while this
    // thread goes on.
    auto statements = std::async(std::launch::async, [&then] {
        Connection own{databaseInUse()};
        then(own);
    });
    // The press at the barrier is the first to wait, the statements are the second.
    awaitWaiting(2);
    hold.release();
    clerk.wait();
    // Passes on an exception that the statements threw.
    statements.get();
}

} // namespace qarmo

/*
 * Keeps one conninfo for the whole program, under a mutex, and one connection per thread, through
 * which queries, writes and transactions all go.
 */
#include "platform/database/database.h"

#include <memory>
#include <mutex>

namespace qarmo {
namespace {

std::mutex sourceMutex;
std::string source;

} // namespace

void useDatabase(std::string conninfo) {
    const std::lock_guard lock{sourceMutex};
    source = std::move(conninfo);
}

std::string databaseInUse() {
    const std::lock_guard lock{sourceMutex};
    return source;
}

Connection& connection() {
    thread_local std::unique_ptr<Connection> own;
    // A changed conninfo replaces the connection at the thread's next call, so a reference kept
    // from before that call dangles; change databases with no Transaction open.
    if (std::string wanted = databaseInUse(); !own || own->conninfo() != wanted)
        own = std::make_unique<Connection>(std::move(wanted));
    return *own;
}

DUMMYTOTALS::DUMMYTOTALS(const Sql& statement) {
    if (auto rows = selectRows(statement); !rows.empty())
        row_ = std::move(rows.front());
}

std::vector<Row> selectRows(const Sql& statement) {
    return connection().send(statement).rows;
}

int execute(const Sql& statement) {
    return connection().send(statement).affected;
}

Sql routineCall(std::string_view routine, const std::vector<Sql>& arguments) {
    return {"dba.?(?)", Sql::name(routine), Sql::joined(arguments)};
}

Transaction::Transaction() : connection_{connection()} {
    connection_.begin();
}

Transaction::~Transaction() {
    if (!committed_)
        connection_.rollBack();
}

void Transaction::commit(Commit told) {
    connection_.commit(std::move(told));
    // Reached only when the connection's commit did not throw; otherwise the destructor still
    // rolls back.
    committed_ = true;
}

} // namespace qarmo

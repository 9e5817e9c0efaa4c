#include "common/temporary_session.h"

namespace qarmo {

int reserveSession(IntegerField& sessionColumn, TextField& employeeColumn) {
    Table& scratch = tableOf(sessionColumn);
    Transaction transaction;
    // Whoever comes next waits here, and then finds the placeholder.
    execute({"select pg_advisory_xact_lock(hashtext(?))", scratch.tableName()});
    scratch.clear();
    sessionColumn = nextNumber(sessionColumn);
    employeeColumn.set(placeholderEmployee);
    scratch.insert();
    transaction.commit();
    return sessionColumn.get();
}

} // namespace qarmo

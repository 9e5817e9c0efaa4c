#include "common/temporary_session.h"

#include "frame/procedure.h"

namespace qarmo {

std::optional<int> reserveSession(IntegerField& sessionColumn, TextField& employeeColumn) {
    Table& scratch = tableOf(sessionColumn);
    const bool reserved = attemptOrFileError([&] {
        Transaction transaction;
        // Whoever comes next waits here, and then finds the placeholder.
        execute({"select pg_advisory_xact_lock(hashtext(?))", scratch.tableName()});
        scratch.clear();
        sessionColumn = nextNumber(sessionColumn);
        employeeColumn.set(placeholderEmployee);
        scratch.insert();
        transaction.commit();
    });
    return reserved ? std::optional{sessionColumn.get()} : std::nullopt;
}

} // namespace qarmo

#pragma once

#include "platform/database/connection.h"
#include "platform/database/resources.h"

namespace qarmo {

/// Of the tables in database/schema. A database that holds another version is refused.
inline constexpr int schemaVersion = 1;

/// Gives an empty database its tables, routines and first rows. Another gets the routines anew, all of them in place
/// of all it had, when they have changed.
/// It is all or nothing, and several programs may call it at once. Throws DatabaseError.
void installSchema(Connection& database, const std::filesystem::path& folder = resource("database"));

/// Runs the SQL files of a subfolder of database/, in path order.
void runScripts(Connection& database, const char* subfolder);

} // namespace qarmo

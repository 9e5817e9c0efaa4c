#pragma once

#include "platform/database/connection.h"
#include "platform/database/resources.h"

namespace qarmo {

/// Of the tables in database/schema. A database of an earlier version is upgraded, one of a later version refused.
/// 2: GLTRno refers to the journal, and is null while there is none; failed sign-ins are counted.
/// 3: each approver row keeps whether it waits for an earlier group.
/// 4: each approver row keeps the transaction in which it last came to wait.
inline constexpr int schemaVersion = 4;

/// Gives an empty database its tables, routines and first rows; upgrades an older one by the steps in
/// database/upgrade; and gives any other the routines anew, all of them in place of all it had, when they have changed.
/// It is all or nothing, and several programs may call it at once. Throws DatabaseError.
void installSchema(Connection& database, const std::filesystem::path& folder = resource("database"));

/// Runs the SQL files of a subfolder of database/, in path order.
void runScripts(Connection& database, const char* subfolder);

} // namespace qarmo

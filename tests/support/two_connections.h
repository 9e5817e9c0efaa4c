#pragma once

#include "platform/database/connection.h"
#include "platform/database/database.h"
#include "support/clerk.h"

// A press in a window and statements on another connection, in a chosen order. Each waits until both are done.
namespace qarmo {

using Statements = std::function<void(Connection&)>;

/// Until so many statements of this database wait for a lock that another holds. Throws after 30 s.
void awaitWaiting(int statements);

/// Holds each transaction that updates the table, just after the update, until it is released.
class HoldAfterUpdate {
public:
    explicit HoldAfterUpdate(std::string_view table);
    void release();

private:
    Connection holder_{databaseInUse()};
};

/// The statements run first, in a transaction that is committed once the press waits for its turn.
void pressAfter(Clerk& clerk, std::string_view button, const Statements& first);

/// The press runs first: it is held just after it updates the table, until the statements wait for their turn.
void pressBefore(Clerk& clerk, std::string_view button, std::string_view table, const Statements& then);

} // namespace qarmo

#pragma once

#include "platform/database/sql.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

struct pg_conn;

namespace qarmo {

/// A statement failed, or the server refused it. The text is fit to show to the user.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    DatabaseError(const std::string& text, std::string code) : std::runtime_error{text}, code_{std::move(code)} {}

    /// The error code (SQLSTATE) as the server raised it, by which a routine may say where it failed. Empty where the
    /// server did not answer.
    [[nodiscard]] const std::string& code() const { return code_; }

private:
    std::string code_;
};

/// The server cannot be reached: the connection was lost, or a new one cannot be made because the server does not
/// answer, answers that it is starting or shutting down, or has no room for another connection. The same statement
/// may succeed once the server is back. A server that answers and refuses a first connection (no such database or
/// role, no line of its pg_hba.conf, a password) raises a plain DatabaseError with its reason, as waiting would not
/// mend it; one that refuses to connect again a connection that it had taken is `refused()` here, so that the windows
/// that stood on it keep what they hold until the server's administrator has mended it.
/// It is no DatabaseError, nor any std::exception, so that a handler that words an error catches it only where it
/// names it: it passes them all to the window's loop, which keeps the window as it was.
class ServerUnreachable {
public:
    enum class Why { Unreachable, Refused };
    explicit ServerUnreachable(std::string text, Why why = Why::Unreachable) : text_{std::move(text)}, why_{why} {}

    [[nodiscard]] const char* what() const noexcept { return text_.c_str(); }
    [[nodiscard]] bool refused() const { return why_ == Why::Refused; }

private:
    std::string text_;
    Why why_;
};

using Row = std::vector<Value>;

/// A transaction that wrote, and whose commit was sent. The event of a window under way keeps each (EventCommits).
struct Commit {
    /// What it stored, in the user's words, as "the leave of E1, E2"; empty where nobody said.
    std::string stored;
    /// The window that shows it, as "the Leave list"; empty for the window that stored it.
    std::string shownIn;
    /// The transaction's id, while it is not known whether the server committed it: the connection ended before the
    /// commit was answered. Empty once it is known to be committed.
    std::string doubtfulId;
    /// The database that it went to: as the connection string names it, and its identity (Connection::identity()).
    std::string conninfo;
    std::string database;
    /// When that server last started from a crash, as the commit went out (Connection::recoveredAt()).
    std::string recoveredAt;
};

/// What became of a commit whose answer was lost, as far as the server can tell.
struct Outcome {
    enum class Known { NotYet, Committed, NotCommitted, Never };
    Known known = Known::NotYet;
    /// Why it can never be known, in the server's words or ours.
    std::string why;
};

struct Result {
    std::vector<std::string> columns; ///< in lower case, unless the statement quotes them
    std::vector<Row> rows;
    int affected = 0;
};

bool holdsPassword(const std::string& conninfo);

/// Where the server that listens in `socketFolder` keeps its data, so that a full disk is told by that folder.
/// An empty folder forgets it.
void nameDataFolder(const std::filesystem::path& socketFolder, const std::filesystem::path& dataFolder);

/// Every connection outside a transaction connects afresh at its next statement, because the one it has was ended.
void serverStartedAgain();

/// How long a connection over TCP waits for a server that stopped answering at all, as behind a cut network line,
/// before it counts as lost: half a minute, unless the connection string sets keepalives and tcp_user_timeout. The
/// server's session waits as long for the program, and then ends with what it held.
void findDeadLinksWithin(std::chrono::seconds limit);

/// What the user is told of a new row whose key, "E1, 2026-01-05", another row already has.
std::string repeatedKeyText(const std::string& key);

/// One connection to the server, for one thread. It connects on first use, and again after it was lost. Outside a
/// transaction that includes a connection that the server ended while it was idle, as a restart of the server does.
class Connection {
public:
    explicit Connection(std::string conninfo) : conninfo_{std::move(conninfo)} {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    Result send(const Sql& statement);
    /// Runs the statements of one of the project's own SQL files.
    void runScript(const std::string& script);

    /// Transactions nest; Transaction is the way to use them. The outermost commit says what it stores.
    void begin();
    void commit(Commit told = {});
    void rollBack() noexcept;

    /// Asks the server once what became of the commit: not yet known while the server cannot be reached or still
    /// commits, and never where it cannot tell, as of a database restored since, or another database than the commit's.
    [[nodiscard]] Outcome outcomeOf(const Commit& commit);
    /// The database's identity, by which the program's settings for it are kept: the cluster that keeps it, and its
    /// number there, which stay as long as it lives however it is reached, while a copy of it is another database.
    [[nodiscard]] const std::string& identity();
    /// When the server last started from a crash, after which it gives out again the ids of transactions whose records
    /// had not reached its disk: what it then tells of such an id may be of another transaction.
    [[nodiscard]] const std::string& recoveredAt();

    /// Waits that long, at most, for the server to end the idle connection. True also when there is none.
    bool endsWithin(std::chrono::milliseconds wait);
    [[nodiscard]] bool inTransaction() const { return depth_ > 0; }

    [[nodiscard]] const std::string& conninfo() const { return conninfo_; }

private:
    pg_conn* open();
    Result sendCommitting(const Sql* statement, Commit told);

    std::string conninfo_;
    pg_conn* handle_ = nullptr;
    int depth_ = 0;
    bool connectedOnce_ = false;
    int startsSeen_ = 0;
    std::string identity_;
    std::string recoveredAt_;
};

} // namespace qarmo

#include "platform/database/connection.h"

#include "platform/database/event_commits.h"
#include "platform/database/session_settings.h"
#include "platform/database/turns.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fmt/format.h>
#include <iterator>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <utility>
#include <vector>

namespace qarmo {
namespace {

using Answer = std::unique_ptr<PGresult, decltype(&PQclear)>;

constexpr const char* diskFull = "53100";
/// The cluster's own number and the database's there.
constexpr const char* identityOfDatabase = "(select system_identifier || '.' || (select oid from pg_database where "
                                           "datname = current_database()) from pg_control_system())";
/// The moment of the server's statistics' last reset: it discards them as it starts from a crash, keeps them over a
/// clean restart, and loses them otherwise only to its administrator's reset. Its start's moment would not do, as a
/// server starts its processes afresh from its disk, without a start of its own, when one of them was killed.
constexpr const char* lastRecovery = "(select coalesce(stats_reset::text, '') from pg_stat_archiver)";
/// The classes of the server's codes that say the connection is gone or cannot be had: a connection exception, and
/// a server that shuts down, has crashed or is starting.
constexpr std::array<std::string_view, 2> unreachableStates{"08", "57P0"};

std::atomic<int> startsAgain;

namespace fs = std::filesystem;

std::mutex dataFoldersMutex;
std::map<std::string, std::filesystem::path> dataFolders; ///< by socket folder

/// A write to the log of changes may also fail so, and then ends the server's process.
bool isDiskFull(const std::string& state, const std::string& text) {
    return state == diskFull || text.find("No space left on device") != std::string::npos;
}

std::string diskFullText(PGconn* connection) {
    const char* host = PQhost(connection);
    const std::lock_guard lock{dataFoldersMutex};
    const auto folder = dataFolders.find(host ? host : "");
    if (folder == dataFolders.end())
        return "The database server's disk is full, so nothing was saved.\n"
               "Ask whoever looks after the server to make room on it.";
    return fmt::format("The disk of the data folder {} is full, so nothing was saved.\nMake room on that disk, then "
                       "try again.",
                       folder->second.string());
}

std::string errorField(const PGresult* answer, int code) {
    const char* text = answer ? PQresultErrorField(answer, code) : nullptr;
    return text ? text : "";
}

std::string firstLine(std::string_view text) {
    return std::string{text.substr(0, text.find('\n'))};
}

/// "Key (empid, dateid)=(E1, 2026-01-05) already exists." gives "E1, 2026-01-05".
std::string keyValues(const std::string& detail) {
    const auto first = detail.find(")=(");
    return first == std::string::npos ? "" : detail.substr(first + 3, detail.rfind(')') - first - 3);
}

/// An approval routine raises the error of a step again under the step's code, of our own class QA, and passes the
/// server's own code on with it (PY_FailInStep, database/routines/approval/05_steps.sql). An error has no field for a
/// second code, so it travels in the one that no error of ours fills otherwise: the column's name. This is the only
/// place that reads it there.
constexpr std::string_view stepClass = "QA";
constexpr int passedOnCodeField = PG_DIAG_COLUMN_NAME;

/// The code that the server gave the error, also under a step's: by it the error is worded as the server's would be.
std::string serversOwnCode(const PGresult* failure, const std::string& code) {
    const std::string passedOn = code.starts_with(stepClass) ? errorField(failure, passedOnCodeField) : "";
    return passedOn.empty() ? code : passedOn;
}

/// The server words broken keys and ranges for programmers; a clerk gets a plain sentence.
std::string plainText(const PGresult* failure, const std::string& state, const std::string& text) {
    const std::string key = keyValues(errorField(failure, PG_DIAG_MESSAGE_DETAIL));
    if (state == "23505")
        return repeatedKeyText(key);
    if (state == "23503" && text.starts_with("insert"))
        return "This record refers to one that does not exist.\nKey: " + key;
    if (state == "23503" || state == "23001")
        return "This record is in use, so it cannot be deleted or renumbered.\nUsed by: " +
               errorField(failure, PG_DIAG_TABLE_NAME);
    if (state == "22003")
        return "A number is too large to be stored.";
    return text;
}

Answer checked(PGconn* connection, PGresult* result) {
    Answer answer{result, PQclear};
    const auto status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return answer;
    const std::string code = errorField(result, PG_DIAG_SQLSTATE);
    const std::string state = serversOwnCode(result, code);
    const std::string text = errorField(result, PG_DIAG_MESSAGE_PRIMARY);
    if (isDiskFull(state, text + PQerrorMessage(connection)))
        throw DatabaseError{diskFullText(connection)};
    if (PQstatus(connection) == CONNECTION_BAD ||
        std::ranges::any_of(unreachableStates, [&](std::string_view kind) { return state.starts_with(kind); }))
        throw ServerUnreachable{"The connection to the database was lost: " + firstLine(PQerrorMessage(connection))};
    throw DatabaseError{text.empty() ? firstLine(PQerrorMessage(connection)) : plainText(result, state, text), code};
}

/// Between statements the server sends nothing of its own, unless it ends the connection: then it says why and closes
/// it. (QARMO listens to no channel.)
bool endedByServer(PGconn* connection, std::chrono::milliseconds wait = {}) {
    pollfd socket{.fd = PQsocket(connection), .events = POLLIN, .revents = 0};
    const int ready = poll(&socket, 1, static_cast<int>(wait.count()));
    return ready > 0 || (ready < 0 && errno != EINTR);
}

std::string optionOf(PGconn* connection, std::string_view keyword) {
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options{PQconninfo(connection), PQconninfoFree};
    for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
        if (option->keyword == keyword)
            return option->val ? option->val : "";
    return "";
}

/// As the password file names it: a server on the default socket is "localhost", and a colon is escaped.
std::string passwordFileHost(PGconn* connection) {
    std::string host;
    for (const char letter : optionOf(connection, "host").empty() ? std::string{"localhost"} : PQhost(connection)) {
        if (letter == ':' || letter == '\\')
            host += '\\';
        host += letter;
    }
    return host;
}

/// Where the password goes, when the server asked for one that was not found.
std::string passwordAdvice(PGconn* connection) {
    if (!PQconnectionNeedsPassword(connection))
        return "";
    const std::string file = optionOf(connection, "passfile");
    const std::string chmod = "chmod 600 " + file;
    // The library passes over a file that others may read.
    std::error_code unknown;
    if (const auto status = fs::status(file, unknown);
        fs::exists(status) &&
        (status.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
        return fmt::format("\nThe password file {} is readable by others, so it is not used. Make it readable by its "
                           "owner alone: {}",
                           file, chmod);
    return fmt::format("\nThe password of {0} goes in {1}, on the line\n    {2}:{3}:*:{0}:PASSWORD\nand that file must "
                       "be readable by its owner alone: {4}",
                       PQuser(connection), file, passwordFileHost(connection), PQport(connection), chmod);
}

std::atomic<int> deadLinkSeconds{30};

using Parameter = std::pair<std::string, std::string>;

/// The parameters of a new connection, in the form that libpq takes.
class Parameters {
public:
    explicit Parameters(std::vector<Parameter> all) : all_{std::move(all)} {
        for (const auto& [key, value] : all_) {
            keys_.push_back(key.c_str());
            values_.push_back(value.c_str());
        }
        keys_.push_back(nullptr);
        values_.push_back(nullptr);
    }
    Parameters(const Parameters&) = delete;
    Parameters& operator=(const Parameters&) = delete;

    [[nodiscard]] const char* const* keys() const { return keys_.data(); }
    [[nodiscard]] const char* const* values() const { return values_.data(); }

private:
    std::vector<Parameter> all_;
    std::vector<const char*> keys_;
    std::vector<const char*> values_;
};

/// How either side of a connection over TCP finds a line that passes nothing, as a cut one: once it has been quiet
/// for `idleSeconds`, a probe every `intervalSeconds`, of which `probes` go unanswered; and data that goes
/// unacknowledged for `userTimeoutMs`. Either comes to deadLinkSeconds.
struct DeadLinkWatch {
    int idleSeconds;
    int intervalSeconds;
    int probes;
    int userTimeoutMs;
};

/// The probes that go unanswered before the line counts as dead, and the quiet before the first, in their intervals.
constexpr int unansweredProbes = 4;
constexpr int quietIntervals = 2;

DeadLinkWatch deadLinkWatch() {
    const int limit = deadLinkSeconds;
    const int interval = std::max(1, limit / (quietIntervals + unansweredProbes));
    return {.idleSeconds = std::max(1, limit - unansweredProbes * interval),
            .intervalSeconds = interval,
            .probes = unansweredProbes,
            .userTimeoutMs = limit * 1000};
}

/// The connection string may set those before it otherwise, but neither those after it nor `after`. The keepalives
/// and TCP's user timeout find a server that stopped answering at all, as behind a cut network line, within
/// deadLinkSeconds; libpq does not use them on a local socket.
Parameters parametersOf(const std::string& conninfo, const std::vector<Parameter>& after = {}) {
    const DeadLinkWatch watch = deadLinkWatch();
    std::vector<Parameter> all{{"connect_timeout", "10"},
                               {"keepalives", "1"},
                               {"keepalives_idle", std::to_string(watch.idleSeconds)},
                               {"keepalives_interval", std::to_string(watch.intervalSeconds)},
                               {"keepalives_count", std::to_string(watch.probes)},
                               {"tcp_user_timeout", std::to_string(watch.userTimeoutMs)},
                               {"dbname", conninfo},
                               {"client_encoding", "UTF8"},
                               {"application_name", connectionName()}};
    all.insert(all.end(), after.begin(), after.end());
    return Parameters{std::move(all)};
}

/// How often the server's process looks, in the middle of a statement, whether its program is still there: one that
/// died, or whose line the keepalives found dead, would otherwise hold its locks and the turn until the statement ends.
constexpr int checkProgramEveryMs = 1000;

/// The server's side of deadLinkWatch, and its look for a program that died, for each session.
std::string sessionWatchSettings() {
    const DeadLinkWatch watch = deadLinkWatch();
    return sessionSettingsStatement({{"tcp_keepalives_idle", std::to_string(watch.idleSeconds)},
                                     {"tcp_keepalives_interval", std::to_string(watch.intervalSeconds)},
                                     {"tcp_keepalives_count", std::to_string(watch.probes)},
                                     {"tcp_user_timeout", std::to_string(watch.userTimeoutMs)},
                                     {"client_connection_check_interval", std::to_string(checkProgramEveryMs)}});
}

PGconn* connect(const std::string& conninfo) {
    const Parameters parameters = parametersOf(conninfo);
    return PQconnectdbParams(parameters.keys(), parameters.values(), 1);
}

constexpr const char* refusedText = "The database server refused the connection: ";

/// The last address tried tells why; a line that begins with a tab is a hint.
std::string failureOf(PGconn* connection) {
    std::string_view message = PQerrorMessage(connection);
    while (message.ends_with('\n'))
        message.remove_suffix(1);
    std::string_view last = message;
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        if (message[start] != '\t')
            last = message.substr(start, end - start);
        start = end + 1;
    }
    return std::string{last};
}

using Handle = std::unique_ptr<PGconn, decltype(&PQfinish)>;

/// Refusals of a new connection that pass by themselves: the server is starting or shutting down, or it has no room
/// for another connection (max_connections, the slots kept for superusers, a role's or a database's connection
/// limit), which it has once another ends.
constexpr std::string_view starting = "57P03";
constexpr std::string_view tooManyConnections = "53300";

/// A connection tried again as `connect` tries it, but for a moment only, and whose error ends with the server's code
/// in place of its text ("FATAL:  53300").
Handle triedAgain(const std::string& conninfo) {
    using namespace std::chrono;
    const Parameters parameters = parametersOf(conninfo);
    Handle connection{PQconnectStartParams(parameters.keys(), parameters.values(), 1), PQfinish};
    PQsetErrorVerbosity(connection.get(), PQERRORS_SQLSTATE);
    const auto giveUp = steady_clock::now() + 2s;
    auto step = PQstatus(connection.get()) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (step == PGRES_POLLING_READING || step == PGRES_POLLING_WRITING) {
        pollfd socket{.fd = PQsocket(connection.get()),
                      .events = static_cast<short>(step == PGRES_POLLING_READING ? POLLIN : POLLOUT),
                      .revents = 0};
        const auto left = duration_cast<milliseconds>(giveUp - steady_clock::now()).count();
        if (left <= 0 || (poll(&socket, 1, static_cast<int>(left)) < 0 && errno != EINTR))
            break;
        step = PQconnectPoll(connection.get());
    }
    PQsetErrorVerbosity(connection.get(), PQERRORS_DEFAULT);
    return connection;
}

/// The server's code of its refusal of a connection tried again; empty where no server answered.
std::string refusalCode(PGconn* triedAgain) {
    constexpr std::size_t length = 5;
    std::string_view message = PQerrorMessage(triedAgain);
    while (message.ends_with('\n'))
        message.remove_suffix(1);
    const bool endsWithCode = message.size() > length + 3 && message.substr(message.size() - length - 3, 3) == ":  " &&
                              std::ranges::all_of(message.substr(message.size() - length), [](char letter) {
                                  return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z');
                              });
    return endsWithCode ? std::string{message.substr(message.size() - length)} : "";
}

/// Waiting helps a connection only where the server does not answer, answers that it is starting or shutting down, or
/// has no room for another connection. One that refused this one otherwise (a password, no such database or role, no
/// line of its pg_hba.conf) has said why.
Handle connected(const std::string& conninfo) {
    Handle connection{connect(conninfo), PQfinish};
    if (PQstatus(connection.get()) == CONNECTION_OK)
        return connection;
    // A server that asked for a password that was not found was reached. One that took the password may still have
    // no room for the connection.
    if (PQconnectionNeedsPassword(connection.get()))
        throw DatabaseError{refusedText + failureOf(connection.get()) + passwordAdvice(connection.get())};
    Handle again = triedAgain(conninfo);
    if (PQstatus(again.get()) == CONNECTION_OK)
        return again;
    const std::string code = refusalCode(again.get());
    const bool answered = !code.empty() || PQconnectionNeedsPassword(again.get());
    if (code == tooManyConnections)
        throw ServerUnreachable{"The database server has no room for another connection yet: " +
                                failureOf(connection.get())};
    if (!answered || code == starting)
        throw ServerUnreachable{"The database cannot be reached: " + failureOf(connection.get())};
    // It refused this one; as it was tried again, in its own words.
    connection.reset(connect(conninfo));
    if (PQstatus(connection.get()) != CONNECTION_OK)
        throw DatabaseError{refusedText + failureOf(connection.get()) + passwordAdvice(connection.get())};
    return connection;
}

/// As libpq takes the statement's parameters: a null for NULL.
std::vector<const char*> valuesOf(const Sql& statement) {
    std::vector<const char*> values;
    for (const Value& parameter : statement.parameters())
        values.push_back(parameter.isNull() ? nullptr : parameter.text().c_str());
    return values;
}

/// The answers of the pipeline's next `queries` queries, in order; fewer where the connection ended.
std::vector<Answer> answersOf(PGconn* connection, int queries) {
    std::vector<Answer> answers;
    // Each query's answer is followed by a null.
    for (int query = 0; query < queries && PQstatus(connection) == CONNECTION_OK; ++query)
        while (PGresult* answer = PQgetResult(connection))
            answers.emplace_back(answer, PQclear);
    return answers;
}

/// The answers of the pipeline up to its sync, and the sync's, which ends it; fewer where the connection ended.
std::vector<Answer> answersUpToSync(PGconn* connection) {
    std::vector<Answer> answers;
    for (int nulls = 0; nulls < 2 && PQstatus(connection) == CONNECTION_OK;) {
        PGresult* answer = PQgetResult(connection);
        nulls = answer ? 0 : nulls + 1;
        if (answer)
            answers.emplace_back(answer, PQclear);
        if (answer && PQresultStatus(answer) == PGRES_PIPELINE_SYNC)
            break;
    }
    PQexitPipelineMode(connection);
    return answers;
}

void sendQuery(PGconn* connection, const char* text, const std::vector<const char*>& values = {}) {
    PQsendQueryParams(connection, text, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
}

/// The transaction's id, as its query answered it; empty for one that did not write, or if it did not answer.
std::string idIn(const std::vector<Answer>& answers, std::size_t at) {
    const PGresult* answer = answers.size() > at ? answers[at].get() : nullptr;
    return answer && PQresultStatus(answer) == PGRES_TUPLES_OK && !PQgetisnull(answer, 0, 0) ? PQgetvalue(answer, 0, 0)
                                                                                             : "";
}

bool isFailure(const PGresult* answer) {
    const auto status = PQresultStatus(answer);
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY &&
           status != PGRES_PIPELINE_SYNC && status != PGRES_PIPELINE_ABORTED;
}

Result read(PGresult* answer) {
    Result result;
    const int width = PQnfields(answer);
    for (int column = 0; column < width; ++column)
        result.columns.emplace_back(PQfname(answer, column));
    result.rows.resize(PQntuples(answer));
    for (int row = 0; row < std::ssize(result.rows); ++row) {
        result.rows[row].reserve(width);
        for (int column = 0; column < width; ++column)
            result.rows[row].push_back(PQgetisnull(answer, row, column) ? Value{}
                                                                        : Value{PQgetvalue(answer, row, column)});
    }
    result.affected = Value{PQcmdTuples(answer)}.as<int>();
    return result;
}

} // namespace

std::string repeatedKeyText(const std::string& key) {
    return "A record with this key already exists.\nKey: " + key;
}

bool holdsPassword(const std::string& conninfo) {
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options{
        PQconninfoParse(conninfo.c_str(), nullptr), PQconninfoFree};
    for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
        if (option->val && std::string_view{option->keyword}.ends_with("password"))
            return true;
    return false;
}

void nameDataFolder(const std::filesystem::path& socketFolder, const std::filesystem::path& dataFolder) {
    const std::lock_guard lock{dataFoldersMutex};
    if (dataFolder.empty())
        dataFolders.erase(socketFolder);
    else
        dataFolders[socketFolder] = dataFolder;
}

void serverStartedAgain() {
    ++startsAgain;
}

void findDeadLinksWithin(std::chrono::seconds limit) {
    deadLinkSeconds = static_cast<int>(limit.count());
}

Connection::~Connection() {
    PQfinish(handle_);
}

pg_conn* Connection::open() {
    // Within a transaction the statement fails on its own, if the connection is gone.
    if (PQstatus(handle_) == CONNECTION_OK && (depth_ > 0 || (startsSeen_ == startsAgain && !endedByServer(handle_))))
        return handle_;
    // A new connection would run the rest of the transaction on its own.
    if (depth_ > 0)
        throw ServerUnreachable{"The connection to the database was lost."};

    PQfinish(std::exchange(handle_, nullptr));
    startsSeen_ = startsAgain;
    try {
        handle_ = connected(conninfo_).release();
    } catch (const DatabaseError& refusal) {
        if (connectedOnce_)
            throw ServerUnreachable{refusal.what(), ServerUnreachable::Why::Refused};
        throw;
    }
    connectedOnce_ = true;
    PQsetNoticeReceiver(handle_, receiveNotice, nullptr);
    // A list's statement is done sooner than it could be compiled, or than parallel workers could be started.
    const std::string settings = sessionWatchSettings() +
                                 "set search_path = dba, public; set datestyle = iso; set jit = off;"
                                 "set max_parallel_workers_per_gather = 0; set work_mem = '32MB';"
                                 "set client_min_messages = error; select " +
                                 identityOfDatabase + ", " + lastRecovery;
    const Answer identity = checked(handle_, PQexec(handle_, settings.c_str()));
    identity_ = PQgetvalue(identity.get(), 0, 0);
    recoveredAt_ = PQgetvalue(identity.get(), 0, 1);
    return handle_;
}

bool Connection::endsWithin(std::chrono::milliseconds wait) {
    return PQstatus(handle_) != CONNECTION_OK || endedByServer(handle_, wait);
}

Result Connection::send(const Sql& statement) {
    if (depth_ == 0)
        return sendCommitting(&statement, {});
    const std::vector<const char*> values = valuesOf(statement);
    PGconn* connection = open();
    return read(checked(connection, PQexecParams(connection, statement.text().c_str(), static_cast<int>(values.size()),
                                                 nullptr, values.data(), nullptr, nullptr, 0))
                    .get());
}

/// The statement, if any, and the transaction's id; then, once the id has come back, the commit of the open
/// transaction, or else the sync that commits the statement's own. So the server cannot commit before the program holds
/// the id, by which it can ask later what became of the transaction when the commit's answer is lost; and where the
/// connection ends before the commit is sent, the server undoes the transaction. A transaction that did not write has
/// no id.
Result Connection::sendCommitting(const Sql* statement, Commit told) {
    PGconn* connection = open();
    PQenterPipelineMode(connection);
    if (statement)
        sendQuery(connection, statement->text().c_str(), valuesOf(*statement));
    sendQuery(connection, "select pg_current_xact_id_if_assigned()");
    PQsendFlushRequest(connection);
    PQflush(connection);
    const int queries = statement ? 2 : 1;
    std::vector<Answer> answers = answersOf(connection, queries);
    const std::string id = idIn(answers, queries - 1);
    const auto failed = [](const Answer& answer) { return isFailure(answer.get()); };
    // After a failure the sync undoes the transaction of the statement, and a caller's is undone by the caller.
    const bool mayCommit = std::ssize(answers) == queries && std::ranges::none_of(answers, failed);
    bool commitSent = false;
    if (PQstatus(connection) == CONNECTION_OK) {
        if (mayCommit && !statement)
            sendQuery(connection, "commit");
        PQpipelineSync(connection);
        commitSent = mayCommit;
        std::ranges::move(answersUpToSync(connection), std::back_inserter(answers));
    }
    const bool answered = !answers.empty() && PQresultStatus(answers.back().get()) == PGRES_PIPELINE_SYNC;
    // A connection that could not leave the pipeline is made again.
    if (PQpipelineStatus(connection) != PQ_PIPELINE_OFF)
        startsSeen_ = -1;
    const auto failure = std::ranges::find_if(answers, failed);
    // Unanswered, the commit may have been made or not; answered with a failure, it was not.
    if (commitSent && !id.empty() && (!answered || failure == answers.end()))
        EventCommits::keep({.stored = std::move(told.stored),
                            .shownIn = std::move(told.shownIn),
                            .doubtfulId = answered ? "" : id,
                            .conninfo = conninfo_,
                            .database = identity_,
                            .recoveredAt = recoveredAt_});
    if (failure != answers.end())
        checked(connection, failure->release());
    if (!answered)
        throw ServerUnreachable{"The connection to the database was lost: " + firstLine(PQerrorMessage(connection))};
    return statement ? read(answers.front().get()) : Result{};
}

void Connection::runScript(const std::string& script) {
    PGconn* connection = open();
    checked(connection, PQexec(connection, script.c_str()));
}

void Connection::begin() {
    runScript(depth_ == 0 ? "begin" : "savepoint nested");
    ++depth_;
}

void Connection::commit(Commit told) {
    // The server would answer the commit of a failed transaction with a quiet rollback.
    if (PQtransactionStatus(handle_) == PQTRANS_INERROR)
        throw DatabaseError{"An earlier statement failed, so nothing was saved."};
    if (depth_ == 1)
        sendCommitting(nullptr, std::move(told));
    else
        runScript("release savepoint nested");
    --depth_;
}

const std::string& Connection::identity() {
    open();
    return identity_;
}

const std::string& Connection::recoveredAt() {
    open();
    return recoveredAt_;
}

Outcome Connection::outcomeOf(const Commit& commit) {
    using enum Outcome::Known;
    // A failed question would end the caller's transaction.
    if (depth_ > 0)
        return {};
    try {
        const Row answer =
            send({"select case when ? = ? then coalesce(pg_xact_status(?::xid8), 'forgotten') else 'elsewhere' end, ?",
                  Sql::shipped(identityOfDatabase), commit.database, commit.doubtfulId, Sql::shipped(lastRecovery)})
                .rows.at(0);
        const std::string status = answer.at(0).text();
        // After a crash the id may be another's, whose commit would answer for this one. An id that was not committed
        // tells the truth, whoever's it is: had this transaction been committed, its id would not have been reused.
        if ((status == "committed" || status == "in progress") && answer.at(1).text() != commit.recoveredAt)
            return {.known = Never,
                    .why = "The database server stopped abruptly meanwhile, so what it says of this now may be of "
                           "another user's work."};
        if (status == "committed")
            return {.known = Committed};
        if (status == "aborted")
            return {.known = NotCommitted};
        if (status == "forgotten")
            return {.known = Never, .why = "The server no longer keeps what became of so old a transaction."};
        if (status == "elsewhere")
            return {.known = Never, .why = "The server now holds another database than the one that it went to."};
        // The process of the connection that ended is still at its commit.
        return {};
    } catch (const DatabaseError& error) {
        // As of an id from the future, where the database was restored from an older backup meanwhile.
        return {.known = Never, .why = error.what()};
    } catch (const ServerUnreachable&) {
        return {};
    }
}

void Connection::rollBack() noexcept {
    --depth_;
    if (PQstatus(handle_) == CONNECTION_OK)
        PQclear(PQexec(handle_, depth_ == 0 ? "rollback" : "rollback to savepoint nested; release savepoint nested"));
}

} // namespace qarmo

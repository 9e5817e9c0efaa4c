/*
 * Stands between a database client and a PostgreSQL server on local sockets, and breaks or alters
 * the traffic at points that a test has armed. One thread runs pass(), which alone owns the pairs
 * of sockets; the test's threads reach it only through atomics. Requests go on as raw bytes, while
 * answers are first put together into whole protocol messages, so that a single one can be
 * recognised, changed or withheld. The flags for single moments are cleared as they are met, and
 * loseTheLine() and cut() wait until the thread has acted.
 */
#include "support/relay.h"

#include "platform/database/connection.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qarmo {
namespace {

/// The keywords of a connection string and their values, which may be quoted as 'value'.
std::map<std::string, std::string> keywordsOf(const std::string& conninfo) {
    std::map<std::string, std::string> keywords;
    std::istringstream in{conninfo};
    std::string pair;
    while (in >> pair) {
        const auto equals = pair.find('=');
        std::string value = pair.substr(equals + 1);
        if (value.starts_with('\'')) {
            std::string rest;
            // Reading by blanks splits a quoted value: 'my folder' arrives as two words and is
            // joined again here, with one blank between them.
            while (!value.ends_with('\'') && in >> rest)
                value += ' ' + rest;
            value = value.substr(1, value.size() - 2);
        }
        keywords[pair.substr(0, equals)] = value;
    }
    return keywords;
}

// The connection string goes before the environment, as in libpq; with neither, the result is
// empty.
std::string valueOr(const std::map<std::string, std::string>& keywords, const std::string& key, const char* variable) {
    if (const auto found = keywords.find(key); found != keywords.end())
        return found->second;
    const char* value = std::getenv(variable);
    return value ? value : "";
}

sockaddr_un socketAt(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // The array starts out zeroed and its last byte is never written, so the path stays
    // terminated. A longer path is cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

std::uint32_t lengthAt(const std::string& bytes, std::size_t at) {
    std::uint32_t length = 0;
    // Copied, since the four bytes may lie at any alignment; they come in network byte order.
    std::memcpy(&length, bytes.data() + at, sizeof length);
    return ntohl(length);
}

void appendNumber(std::string& bytes, std::uint32_t number, std::size_t size) {
    // The highest byte goes first: 300 in four bytes is 0, 0, 1, 44. The test comes before the
    // decrement, so the unsigned counter ends properly at zero.
    for (std::size_t byte = size; byte-- > 0;)
        bytes += static_cast<char>((number >> (8 * byte)) & 0xff);
}

/// In a data row of one column: a letter, its length, the count of columns and the value's length, or -1 for a null.
constexpr std::size_t valueAt = 11;

/// A data row of one column whose value, a transaction's id, is taken far into the future.
std::string withFutureId(const std::string& row) {
    const std::string id = row.substr(valueAt);
    const std::string future = std::to_string(std::stoull(id) + 1'000'000'000'000ULL);
    std::string changed{"D"};
    // The length counts itself, the column count, the value's length and the digits, but not the
    // letter. The id 750 becomes 1000000000750, of 13 digits, which gives a length of 23 and a
    // message of 24 bytes.
    appendNumber(changed, 4 + 2 + 4 + future.size(), 4);
    appendNumber(changed, 1, 2);
    appendNumber(changed, future.size(), 4);
    return changed + future;
}

/// The server's answer to a commit: a letter, a length that counts itself, and the tag.
constexpr std::string_view commitAnswered{"C\0\0\0\x0b"
                                          "COMMIT",
                                          12};
/// The program's query of a commit, as it parses it: an unnamed statement, and the text.
constexpr std::string_view commitSent{"\0commit\0", 8};
// Looked for in the description that precedes the rows, so a query is known by the name of its
// column.
constexpr std::string_view idColumn = "pg_current_xact_id_if_assigned";

} // namespace

struct Relay::Pair {
    int program; ///< -1 once that side has ended
    int server;
    std::string fromServer; ///< what is not yet a whole message
    // Never reset: what the server sends from then on is read and dropped until the pair is
    // closed.
    bool holding = false;
    // Set by a row description and used up by the next data row.
    bool idFollows = false;
};

Relay::Relay(const std::string& conninfo) : direct_{conninfo}, listener_{socket(AF_UNIX, SOCK_STREAM, 0)} {
    const auto keywords = keywordsOf(conninfo);
    std::string port = valueOr(keywords, "port", "PGPORT");
    if (port.empty())
        port = "5432";
    target_ = valueOr(keywords, "host", "PGHOST") + "/.s.PGSQL." + port;
    // libpq lets the last of a repeated keyword win, so the relay's host and port override those
    // given before.
    conninfo_ = conninfo + " host='" + folder_.path().string() + "' port=" + port;
    // libpq builds the socket's name from the folder and the port, so the file must have exactly
    // this name.
    const sockaddr_un address = socketAt(folder_.path().string() + "/.s.PGSQL." + port);
    bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    // Started last, when all that pass() uses is in place. The socket already listens, so a client
    // can connect as soon as the constructor returns.
    relay_ = std::jthread{[this](const std::stop_token& stop) { pass(stop); }};
}

Relay::~Relay() {
    relay_.request_stop();
    // The thread still polls the listener until it ends, so the socket is closed only after the
    // join. A request to stop is noticed within one poll, about 20 ms.
    relay_.join();
    close(listener_);
}

void Relay::loseTheLine() {
    // The call takes a number and waits until the relay has come that far. If two calls take 1 and
    // 2 before the relay looks, a single step answers both.
    const int loss = ++losses_;
    while (lossesDone_ < loss)
        std::this_thread::yield();
}

void Relay::cut() {
    const int cut = ++cuts_;
    while (cutsDone_ < cut)
        std::this_thread::yield();
}

void Relay::awaitTheServer() const {
    // A process that waits for the rest of a pipeline is active, and reads from its program.
    Connection own{direct_};
    // A process at work without waiting has a null wait_event. "is distinct from" counts it as
    // busy, where a plain <> would leave it out.
    const Sql busy{"select count(*) from pg_stat_activity where datname = current_database() and pid <> "
                   "pg_backend_pid() and state = 'active' and wait_event is distinct from 'ClientRead'"};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (own.send(busy).rows.at(0).at(0).as<int>() > 0)
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error{"The server is still busy."};
}

void Relay::cutOnceTheServerIsDone() {
    // Without this wait, the server could look idle merely because the request had not reached it
    // yet. A moment must be armed beforehand, as this loop has no time limit.
    while (!holding_)
        std::this_thread::yield();
    awaitTheServer();
    cut();
}

void Relay::pass(const std::stop_token& stop) {
    std::vector<Pair> pairs;
    const auto end = [](const Pair& pair) {
        if (pair.program >= 0)
            close(pair.program);
        close(pair.server);
    };
    while (!stop.stop_requested()) {
        // Read once, so that a request made during the step is not marked as done and gets a round
        // of its own.
        if (const int losses = losses_; losses != lossesDone_) {
            for (Pair& pair : pairs)
                if (pair.program >= 0)
                    close(std::exchange(pair.program, -1));
            holding_ = !pairs.empty();
            lossesDone_ = losses;
        }
        if (const int cuts = cuts_; cuts != cutsDone_) {
            for (const Pair& pair : pairs)
                end(pair);
            pairs.clear();
            // Cleared before the cut is reported as done, so holds() is already false for the
            // pairs cut when cut() returns.
            holding_ = false;
            cutsDone_ = cuts;
        }
        // The listener is at 0, and the pairs follow with two places each: the first at 1 and 2,
        // the second at 3 and 4. poll() skips a negative descriptor and reports nothing for it,
        // which suits a program's side that has ended.
        std::vector<pollfd> ready{{.fd = listener_, .events = POLLIN, .revents = 0}};
        for (const Pair& pair : pairs) {
            ready.push_back({.fd = pair.program, .events = POLLIN, .revents = 0});
            ready.push_back({.fd = pair.server, .events = POLLIN, .revents = 0});
        }
        // The time limit lets the loop look at cuts, losses and the stop request even when no data
        // comes.
        if (poll(ready.data(), ready.size(), 20) <= 0)
            continue;
        std::erase_if(pairs, [&, at = std::size_t{1}](Pair& pair) mutable {
            const bool fromProgram = ready[at++].revents != 0;
            const bool fromServer = ready[at++].revents != 0;
            // If the requests end the program's side here, answers read in the same round are
            // already dropped.
            const bool open = (!fromProgram || passRequests(pair)) && (!fromServer || passAnswers(pair));
            if (!open)
                end(pair);
            return !open;
        });
        // New pairs join only after the walk above, whose places in `ready` must match the pairs
        // that were polled.
        if (ready[0].revents != 0) {
            const int server = socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = socketAt(target_);
            connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            pairs.push_back({.program = accept(listener_, nullptr, nullptr), .server = server, .fromServer = {}});
        }
    }
    for (const Pair& pair : pairs)
        end(pair);
}

bool Relay::passRequests(Pair& pair) {
    std::array<char, 65536> buffer{};
    const ssize_t count = read(pair.program, buffer.data(), buffer.size());
    if (count <= 0 || write(pair.server, buffer.data(), static_cast<std::size_t>(count)) != count)
        return false;
    // The commit has already gone to the server at this point. The flag is tested last, so that
    // other requests do not use it up.
    if (std::string_view{buffer.data(), static_cast<std::size_t>(count)}.find(commitSent) != std::string_view::npos &&
        endAfterCommit_.exchange(false)) {
        holding_ = true;
        close(std::exchange(pair.program, -1));
    }
    return true;
}

/// Whole messages go on, each a letter and a length that counts itself.
bool Relay::passAnswers(Pair& pair) {
    std::array<char, 65536> buffer{};
    const ssize_t count = read(pair.server, buffer.data(), buffer.size());
    if (count <= 0)
        return false;
    // A read may end anywhere in a message; the rest waits here for the next one.
    pair.fromServer.append(buffer.data(), static_cast<std::size_t>(count));
    while (pair.fromServer.size() >= 5) {
        // The length leaves out the letter: a commit's answer has length 11 and takes 12 bytes.
        const std::size_t size = 1 + lengthAt(pair.fromServer, 1);
        if (pair.fromServer.size() < size)
            break;
        std::string message = pair.fromServer.substr(0, size);
        pair.fromServer.erase(0, size);
        if (message[0] == 'T')
            pair.idFollows = message.find(idColumn) != std::string::npos;
        // Only the id of a transaction that wrote has a value.
        if (message[0] == 'D' && std::exchange(pair.idFollows, false) && message.size() > valueAt) {
            // Marked before the message is passed on, so the id itself is held back too.
            if (holdFromId_.exchange(false)) {
                pair.holding = true;
                holding_ = true;
            }
            if (futureIds_)
                message = withFutureId(message);
        }
        // Returning false makes pass() close both sides, and the answer is never written.
        if (message == commitAnswered && endAtCommitsAnswer_.exchange(false))
            return false;
        // Still read, though dropped: a server whose socket is full would block and not finish its
        // work.
        if (pair.holding || pair.program < 0)
            continue;
        if (write(pair.program, message.data(), message.size()) != static_cast<ssize_t>(message.size()))
            return false;
    }
    return true;
}

} // namespace qarmo

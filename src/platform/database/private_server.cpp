#include "platform/database/private_server.h"

#include "platform/database/connection.h"
#include "platform/database/pause.h"
#include "platform/database/resources.h"
#include "platform/database/temporary_folder.h"
#include "platform/database/unknown_commits.h"
#include "platform/values/text.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <libpq-fe.h>
#include <sys/file.h>
#include <unistd.h>

namespace qarmo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Long enough for the recovery of a large database.
constexpr auto patience = 5min;

template <class Condition>
bool waitFor(Condition condition, const std::stop_token& stop = {}) {
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit || !pauseUnlessStopped(10ms, stop))
            return false;
    }
    return true;
}

/// A socket's whole path has at most 107 bytes, and the server reads its folder from a list.
bool canHoldSocket(const fs::path& folder) {
    return folder.native().size() < 90 && folder.native().find_first_of(",\"'\\") == std::string::npos;
}

/// The number in a lock file may have gone to another program since.
bool isServerOf(pid_t process, const fs::path& cluster) {
    std::ifstream commandLine{fmt::format("/proc/{}/cmdline", process)};
    for (std::string argument; std::getline(commandLine, argument, '\0');)
        if (argument == "--data_directory=" + cluster.string())
            return true;
    return false;
}

} // namespace

PrivateServer::PrivateServer(const fs::path& dataFolder, Durability durability) : durability_{durability} {
    std::error_code error;
    // It holds the pay of everyone.
    if (createPrivateFolder(dataFolder, error); error)
        throw DatabaseError{
            fmt::format("The data folder {} cannot be made private: {}.", dataFolder.string(), error.message())};
    folder_ = fs::weakly_canonical(fs::absolute(dataFolder), error);
    cluster_ = folder_ / "cluster";
    log_ = folder_ / "server.log";
    ServerProcess::letPass(folder_);

    lockDataFolder();
    fs::rename(log_, folder_ / "server.old.log", error);
    if (!fs::exists(cluster_))
        createCluster(durability);
    else
        keepClusterClosed();
    startAfterEarlierServer({}, "cannot be started");
    createDatabase();
    nameDataFolder(socketFolder(), folder_);
}

PrivateServer::~PrivateServer() {
    nameDataFolder(socketFolder(), {});
}

fs::path PrivateServer::defaultDataFolder() {
    if (geteuid() == 0)
        return "/var/lib/qarmo";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path{data} / "qarmo";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / ".local/share/qarmo";
}

std::string PrivateServer::conninfo(const std::string& name) const {
    return fmt::format("host='{}' port=5432 user={} dbname={}", socketFolder().string(), user, name);
}

fs::path PrivateServer::socketFolder() const {
    return shortSocketFolder_ ? shortSocketFolder_->path() : cluster_;
}

void PrivateServer::lockDataFolder() {
    lock_.reset(std::fopen((folder_ / "lock").c_str(), "ae"));
    if (!lock_)
        throw DatabaseError{fmt::format("The data folder {} cannot be written to.", folder_.string())};
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0)
        throw DatabaseError{fmt::format("QARMO is already running on the data folder {}.", folder_.string())};
}

void PrivateServer::createCluster(Durability durability) const {
    // Made under another name, so that an interrupted first start leaves nothing that looks like a database.
    const fs::path unfinished = folder_ / "cluster.new";
    fs::remove_all(unfinished);
    ServerProcess::createOwnFolder(unfinished);
    ServerProcess initdb{"initdb",
                         {"--pgdata", unfinished, "--username", user, "--auth=trust", "--encoding=UTF8", "--locale=C",
                          "--lc-ctype=C.UTF-8", durability == Durability::Throwaway ? "--no-sync" : "--data-checksums"},
                         log_};
    if (!initdb.wait())
        fail("cannot be created");
    fs::rename(unfinished, cluster_);
}

/// The server refuses a cluster that its group may write to or others may open, as a restored copy may be.
void PrivateServer::keepClusterClosed() const {
    fs::permissions(cluster_, fs::perms::group_write | fs::perms::others_all, fs::perm_options::remove);
}

void PrivateServer::startAfterEarlierServer(const std::stop_token& stop, const std::string& failure) {
    clearEarlierServer();
    // When only the head of a server was killed, a process in mid-statement outlives it for a while.
    if (!waitFor([&] { return start(stop) || !isHeldByOrphan(); }, stop) || !process_->running())
        fail(failure);
}

/// We hold the folder's lock, so a server that still runs in it was left by a program that was killed.
void PrivateServer::clearEarlierServer() const {
    pid_t earlier = 0;
    std::ifstream{cluster_ / "postmaster.pid"} >> earlier;
    if (isServerOf(earlier, cluster_)) {
        kill(earlier, SIGINT);
        if (!waitFor([&] { return !isServerOf(earlier, cluster_); }))
            fail("is still held by an earlier server");
    }
    fs::remove(cluster_ / "postmaster.pid");
    fs::remove(cluster_ / ".s.PGSQL.5432.lock");
}

bool PrivateServer::start(const std::stop_token& stop) {
    if (!canHoldSocket(cluster_) && !shortSocketFolder_)
        ServerProcess::createOwnFolder(shortSocketFolder_.emplace().path());
    std::vector<std::string> settings{"--data_directory=" + cluster_.string(),
                                      "-D",
                                      cluster_,
                                      "--listen_addresses=",
                                      "--port=5432",
                                      "--unix_socket_directories=" + socketFolder().string(),
                                      "--log_min_error_statement=panic"};
    // Tests install whole schemas side by side, and each installation holds a lock on every object it makes or drops.
    if (durability_ == Durability::Throwaway)
        settings.insert(settings.end(),
                        {"--fsync=off", "--full_page_writes=off", "--autovacuum=off", "--shared_buffers=32MB",
                         "--max_wal_size=128MB", "--max_locks_per_transaction=512"});
    fs::remove(log_);
    process_.emplace("postgres", settings, log_);

    const std::string maintenance = conninfo("postgres");
    if (!waitFor([&] { return !process_->running() || PQping(maintenance.c_str()) == PQPING_OK; }, stop))
        fail("cannot be started");
    return process_->running();
}

void PrivateServer::keepRunning(const std::stop_token& stop, const Listener& tell) {
    constexpr auto checkEvery = 100ms;
    constexpr auto retryAfter = 5s;
    UnknownCommitsWatch unknownCommits{conninfo()};
    while (pauseUnlessStopped(checkEvery, stop)) {
        if (process_->running()) {
            unknownCommits.askNowAndThen();
            continue;
        }
        tell(Health::Stopped, "");
        std::error_code error; // the log of the server that stopped is kept
        fs::rename(log_, folder_ / "server.old.log", error);
        for (bool started = false; !started && !stop.stop_requested();) {
            try {
                startAfterEarlierServer(stop, "cannot be started again");
                serverStartedAgain();
                started = true;
                tell(Health::Running, "");
                unknownCommits.askAtOnce();
            } catch (const DatabaseError& error) {
                if (!stop.stop_requested())
                    tell(isDiskFull() ? Health::DiskFull : Health::CannotStart, error.what());
                pauseUnlessStopped(retryAfter, stop);
            }
        }
    }
}

bool PrivateServer::isHeldByOrphan() const {
    return fs::exists(log_) && readFile(log_).find("pre-existing shared memory block") != std::string::npos;
}

bool PrivateServer::isDiskFull() const {
    // A full disk may leave no room for the log that would tell it.
    std::error_code unknown;
    return (fs::exists(log_) && readFile(log_).find("No space left on device") != std::string::npos) ||
           fs::space(folder_, unknown).available == 0;
}

void PrivateServer::createDatabase() const {
    Connection server{conninfo("postgres")};
    if (server.send({"select from pg_database where datname = ?", database}).rows.empty())
        server.send({"create database ?", Sql::name(database)});
}

void PrivateServer::fail(const std::string& what) const {
    constexpr std::size_t shown = 600;
    const std::string log = fs::exists(log_) ? trimmed(readFile(log_)) : "";
    const bool diskFull = isDiskFull();
    throw DatabaseError{
        fmt::format("The database in {} {}{}.\n{}{}", folder_.string(), what, diskFull ? ": the disk is full" : "",
                    geteuid() == 0 && !diskFull ? "The user \"postgres\" must be able to reach that folder.\n" : "",
                    log.substr(log.size() - std::min(log.size(), shown)))};
}

} // namespace qarmo

#include "platform/database/server_process.h"

#include "platform/database/connection.h"

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qarmo {
namespace {

namespace fs = std::filesystem;

constexpr int fastShutdown = SIGINT;

struct Account {
    uid_t user;
    gid_t group;
};

/// PostgreSQL refuses to run as root.
std::optional<Account> accountToBecome() {
    if (geteuid() != 0)
        return std::nullopt;
    if (const passwd* entry = getpwnam("postgres"))
        return Account{entry->pw_uid, entry->pw_gid};
    throw DatabaseError{"PostgreSQL is not installed: there is no user \"postgres\" to run the database."};
}

/// Debian keeps the server's programs off the path, in a folder for each major version.
fs::path programPath(const std::string& program) {
    constexpr int oldestVersion = 15;
    constexpr int newestVersion = 40;
    // The oldest comes first: a newer server installed beside it cannot read the existing data.
    for (int version = oldestVersion; version <= newestVersion; ++version)
        if (fs::path path = "/usr/lib/postgresql/" + std::to_string(version) + "/bin/" + program; fs::exists(path))
            return path;
    throw DatabaseError{"The PostgreSQL server (version 15 or later) is not installed."};
}

/// Runs between fork and exec, where nothing may allocate.
[[noreturn]] void become(char* const* command, const char* log, const std::optional<Account>& account) {
    const int output = open(log, O_WRONLY | O_CREAT | O_APPEND, 0600);
    const bool ready = output >= 0 && dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0 &&
                       chdir("/") == 0 && setsid() >= 0;
    const bool unprivileged =
        !account || (setgroups(0, nullptr) == 0 && setgid(account->group) == 0 && setuid(account->user) == 0);
    // A change of user clears the signal, so it is set afterwards.
    if (ready && unprivileged && prctl(PR_SET_PDEATHSIG, fastShutdown) == 0)
        execv(command[0], command);
    _exit(EXIT_FAILURE);
}

} // namespace

ServerProcess::ServerProcess(const std::string& program, std::vector<std::string> arguments, const fs::path& log) {
    arguments.insert(arguments.begin(), programPath(program));
    std::vector<char*> command;
    for (std::string& argument : arguments)
        command.push_back(argument.data());
    command.push_back(nullptr);
    const auto account = accountToBecome();

    child_ = fork();
    if (child_ == 0)
        become(command.data(), log.c_str(), account);
    if (child_ < 0)
        throw DatabaseError{"The database server cannot be started: the system has no room for another process."};
}

ServerProcess::~ServerProcess() {
    if (running()) {
        kill(child_, fastShutdown);
        wait();
    }
}

bool ServerProcess::running() {
    if (child_ != 0 && waitpid(child_, nullptr, WNOHANG) != 0)
        child_ = 0;
    return child_ != 0;
}

bool ServerProcess::wait() {
    int status = -1;
    while (child_ != 0 && waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = 0;
    return status == 0;
}

void ServerProcess::createOwnFolder(const fs::path& folder) {
    // Made for its owner alone from the start, as the data of pay goes in it.
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        throw fs::filesystem_error{"A folder cannot be made", folder, {errno, std::generic_category()}};
    fs::permissions(folder, fs::perms::owner_all);
    if (const auto account = accountToBecome(); account && chown(folder.c_str(), account->user, account->group) != 0)
        throw DatabaseError{"The folder " + folder.string() + " cannot be given to the database's user."};
}

void ServerProcess::letPass(const fs::path& folder) {
    const auto account = accountToBecome();
    if (!account)
        return;
    if (chown(folder.c_str(), static_cast<uid_t>(-1), account->group) != 0)
        throw DatabaseError{"The folder " + folder.string() + " cannot be opened to the database's user."};
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec);
}

} // namespace qarmo

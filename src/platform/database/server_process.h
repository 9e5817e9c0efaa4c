#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qarmo {

/// One of PostgreSQL's own programs, run as a child. Root runs it as an unprivileged user.
class ServerProcess {
public:
    /// The child is asked to shut down when the calling thread ends, even if it is killed.
    ServerProcess(const std::string& program, std::vector<std::string> arguments, const std::filesystem::path& log);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    /// Asks the child to shut down, and waits for that.
    ~ServerProcess();

    [[nodiscard]] bool running();
    /// True when the child ended without an error.
    bool wait();

    /// Creates a folder that only the child's user can open.
    static void createOwnFolder(const std::filesystem::path& folder);
    /// Lets the child's user, when it is another, pass through a private folder of ours to its own folder inside.
    static void letPass(const std::filesystem::path& folder);

private:
    pid_t child_ = 0;
};

} // namespace qarmo

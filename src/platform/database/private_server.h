#pragma once

#include "platform/database/server_process.h"
#include "platform/database/temporary_folder.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace qarmo {

/// A PostgreSQL server of the program's own, which runs for as long as this object lives.
/// It listens only on a socket in a folder that no other user can open.
class PrivateServer {
public:
    enum class Durability { Durable, Throwaway };
    /// What keepRunning tells of the server.
    enum class Health { Stopped, Running, CannotStart, DiskFull };
    using Listener = std::function<void(Health, const std::string& reason)>;

    static constexpr const char* user = "qarmo";
    static constexpr const char* database = "qarmo";

    /// Sets the folder up on first use, and recovers after a crash. Throws DatabaseError, also when it is in use.
    explicit PrivateServer(const std::filesystem::path& dataFolder, Durability durability = Durability::Durable);
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    ~PrivateServer();

    /// Below the user's home. Root gets /var/lib/qarmo, because its server runs as a user who cannot enter that home.
    static std::filesystem::path defaultDataFolder();

    [[nodiscard]] std::string conninfo(const std::string& name = database) const;
    [[nodiscard]] std::filesystem::path socketFolder() const;

    /// Until `stop` is requested, starts the server again whenever it stops, and tells `tell` so, on the calling
    /// thread. A start that fails is tried again. A server started here stops when the calling thread ends.
    void keepRunning(const std::stop_token& stop, const Listener& tell);

private:
    void lockDataFolder();
    void createCluster(Durability durability) const;
    void keepClusterClosed() const;
    /// Throws DatabaseError with the failure, also when `stop` is requested meanwhile.
    void startAfterEarlierServer(const std::stop_token& stop, const std::string& failure);
    void clearEarlierServer() const;
    /// False when the server has ended instead of becoming ready.
    bool start(const std::stop_token& stop);
    [[nodiscard]] bool isHeldByOrphan() const;
    [[nodiscard]] bool isDiskFull() const;
    void createDatabase() const;
    [[noreturn]] void fail(const std::string& what) const;

    Durability durability_;
    std::filesystem::path folder_;
    std::filesystem::path cluster_;
    std::filesystem::path log_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_{nullptr, std::fclose};
    std::optional<TemporaryFolder> shortSocketFolder_;
    std::optional<ServerProcess> process_;
};

} // namespace qarmo

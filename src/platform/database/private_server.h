#pragma once

#include "platform/database/server_process.h"
#include "platform/database/temporary_folder.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace qarmo {

/// A PostgreSQL server of the program's own, which runs for as long as this object lives.
/// It listens only on a socket in a folder that no other user can open.
class PrivateServer {
public:
    enum class Durability { Durable, Throwaway };

    static constexpr const char* user = "qarmo";
    static constexpr const char* database = "qarmo";

    /// Sets the folder up on first use, and recovers after a crash. Throws DatabaseError, also when it is in use.
    explicit PrivateServer(const std::filesystem::path& dataFolder, Durability durability = Durability::Durable);

    /// Below the user's home. Root gets /var/lib/qarmo, because its server runs as a user who cannot enter that home.
    static std::filesystem::path defaultDataFolder();

    [[nodiscard]] std::string conninfo(const std::string& name = database) const;
    [[nodiscard]] std::filesystem::path socketFolder() const;

private:
    void lockDataFolder();
    void createCluster(Durability durability) const;
    void keepClusterClosed() const;
    void clearEarlierServer() const;
    /// False when the server has ended instead of becoming ready.
    bool start(Durability durability);
    [[nodiscard]] bool isHeldByOrphan() const;
    void createDatabase() const;
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path folder_;
    std::filesystem::path cluster_;
    std::filesystem::path log_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_{nullptr, std::fclose};
    std::optional<TemporaryFolder> shortSocketFolder_;
    std::optional<ServerProcess> process_;
};

} // namespace qarmo

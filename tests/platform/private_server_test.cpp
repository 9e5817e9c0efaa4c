#include "platform/database/private_server.h"

#include "platform/database/connection.h"
#include "support/modes.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <thread>

namespace qarmo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PrivateServers : public testing::Test {
protected:
    PrivateServers() { parent.allowPassage(); }

    static std::string valueOf(const PrivateServer& server, const Sql& query) {
        return Connection{server.conninfo()}.send(query).rows.at(0).at(0).text();
    }

    /// Saves a number, and is killed without any chance to tidy up.
    void saveAndDie(int number, bool serverToo) const {
        const PrivateServer server{parent.path()};
        Connection database{server.conninfo()};
        database.runScript("create table if not exists public.saved (number integer)");
        database.send({"insert into saved values (?)", number});
        pid_t postmaster = 0;
        if (serverToo && std::ifstream{parent.path() / "cluster/postmaster.pid"} >> postmaster)
            kill(postmaster, SIGKILL);
        raise(SIGKILL);
    }

    TemporaryFolder parent;
};

TEST_F(PrivateServers, KeepWhatWasSavedWhenTheProgramOrTheServerIsKilled) {
    EXPECT_EXIT(saveAndDie(1, false), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(saveAndDie(10, true), testing::KilledBySignal(SIGKILL), "");

    const PrivateServer server{parent.path()};
    EXPECT_EQ(valueOf(server, "select sum(number) from saved"), "11");
    EXPECT_EQ(valueOf(server, "show fsync"), "on");
}

TEST_F(PrivateServers, WaitForAProcessThatOutlivesItsKilledServer) {
    std::optional<PrivateServer> server{std::in_place, parent.path(), PrivateServer::Durability::Throwaway};
    Connection busy{server->conninfo()};
    const pid_t orphan = busy.send("select pg_backend_pid()").rows.at(0).at(0).as<int>();
    pid_t postmaster = 0;
    ASSERT_TRUE(std::ifstream{parent.path() / "cluster/postmaster.pid"} >> postmaster);
    kill(orphan, SIGSTOP);
    kill(postmaster, SIGKILL);
    server.reset();

    const std::jthread ender{[&](const std::stop_token& stop) {
        const auto wasRefused = [&] {
            std::ostringstream log;
            log << std::ifstream{parent.path() / "server.log"}.rdbuf();
            return log.str().find("still in use") != std::string::npos;
        };
        while (!stop.stop_requested() && !wasRefused())
            std::this_thread::yield();
        kill(orphan, SIGKILL);
    }};
    server.emplace(parent.path(), PrivateServer::Durability::Throwaway);
    EXPECT_EQ(valueOf(*server, "select 1"), "1");
}

TEST_F(PrivateServers, AreClosedToOthersAndRefuseASecondStart) {
    const fs::path tooLongForASocket = parent.path() / ("Budi's data, " + std::string(100, 'x'));
    const PrivateServer server{tooLongForASocket, PrivateServer::Durability::Throwaway};

    EXPECT_THAT([&] { PrivateServer{tooLongForASocket}; }, ThrowsMessage<DatabaseError>(HasSubstr("already running")));
    EXPECT_EQ(valueOf(server, "show listen_addresses"), "");
    EXPECT_EQ(fs::status(server.socketFolder()).permissions(), fs::perms::owner_all);
}

TEST_F(PrivateServers, CloseTheirDataFolderToOthersAlsoWhenItWasOpen) {
    const fs::path data = parent.path() / "data";
    std::optional<PrivateServer> server{std::in_place, data, PrivateServer::Durability::Throwaway};
    server.reset();
    // As after a restore that did not keep the modes. The server refuses a cluster that others can open.
    fs::permissions(data, fs::perms::all);
    fs::permissions(data / "cluster", fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read);
    server.emplace(data, PrivateServer::Durability::Throwaway);
    EXPECT_EQ(valueOf(*server, "select 1"), "1");

    // Root's server runs as another user, who must pass through the folder to the cluster inside.
    const bool asRoot = geteuid() == 0;
    EXPECT_EQ(modeOf(data), asRoot ? "710" : "700");
    struct stat folder {};
    ASSERT_EQ(stat(data.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_gid, asRoot ? getgrnam("postgres")->gr_gid : getegid());
    EXPECT_EQ(modeOf(data / "cluster"), "750");
}

} // namespace
} // namespace qarmo

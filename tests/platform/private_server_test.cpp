/*
 * Starts real PostgreSQL servers in temporary folders, then kills them, opens their folders to
 * others or fills their disks, and checks what survives and which error or health is reported. A
 * server keeps its cluster and its log inside the folder that it is given. Tests that stop a
 * server and start it again hold it in an optional: reset() ends the one and emplace() begins the
 * next on the same folder. Where a test has to strike the server process itself, it reads the pid
 * that opens cluster/postmaster.pid.
 */
#include "platform/database/private_server.h"

#include "platform/database/connection.h"
#include "support/modes.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <grp.h>
#include <mutex>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>

namespace qarmo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Health = PrivateServer::Health;

class PrivateServers : public testing::Test {
protected:
    // Has to come before a server starts: under root the server's own user must get through this
    // folder to reach the cluster.
    PrivateServers() { parent.allowPassage(); }

    static std::string valueOf(const PrivateServer& server, const Sql& query) {
        return Connection{server.conninfo()}.send(query).rows.at(0).at(0).text();
    }

    /// Saves a number, and is killed without any chance to tidy up.
    void saveAndDie(int number, bool serverToo) const {
        // Runs in the child process that EXPECT_EXIT makes, so the signal at the end kills that
        // child and not the test program.
        const PrivateServer server{parent.path()};
        Connection database{server.conninfo()};
        // The second call finds the table that the first one left, hence "if not exists".
        database.runScript("create table if not exists public.saved (number integer)");
        database.send({"insert into saved values (?)", number});
        pid_t postmaster = 0;
        if (serverToo && std::ifstream{parent.path() / "cluster/postmaster.pid"} >> postmaster)
            kill(postmaster, SIGKILL);
        // SIGKILL cannot be caught, so neither database nor server is destroyed in the usual way.
        raise(SIGKILL);
    }

    TemporaryFolder parent;
};

// The numbers differ so that the sum tells which rows were kept: 1 + 10 = 11, while a lost row
// would leave 1 or 10. The last server is started without naming a durability, so the check of
// fsync is about the default.
TEST_F(PrivateServers, KeepWhatWasSavedWhenTheProgramOrTheServerIsKilled) {
    EXPECT_EXIT(saveAndDie(1, false), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(saveAndDie(10, true), testing::KilledBySignal(SIGKILL), "");

    const PrivateServer server{parent.path()};
    EXPECT_EQ(valueOf(server, "select sum(number) from saved"), "11");
    EXPECT_EQ(valueOf(server, "show fsync"), "on");
}

// A process of the old server that still holds its shared memory makes PostgreSQL refuse a new
// start on the same cluster. The new server must outwait that refusal instead of failing on it.
TEST_F(PrivateServers, WaitForAProcessThatOutlivesItsKilledServer) {
    std::optional<PrivateServer> server{std::in_place, parent.path(), PrivateServer::Durability::Throwaway};
    Connection busy{server->conninfo()};
    const pid_t orphan = busy.send("select pg_backend_pid()").rows.at(0).at(0).as<int>();
    pid_t postmaster = 0;
    ASSERT_TRUE(std::ifstream{parent.path() / "cluster/postmaster.pid"} >> postmaster);
    // Frozen before its postmaster is killed; a running process would notice that death and exit,
    // and nothing would be left to wait for.
    kill(orphan, SIGSTOP);
    kill(postmaster, SIGKILL);
    server.reset();

    // Needs a thread of its own, because emplace() below returns only once the server has started,
    // and that depends on the orphan being ended meanwhile.
    const std::jthread ender{[&](const std::stop_token& stop) {
        const auto wasRefused = [&] {
            std::ostringstream log;
            log << std::ifstream{parent.path() / "server.log"}.rdbuf();
            return log.str().find("still in use") != std::string::npos;
        };
        // The stop request comes from the destructor of the jthread, so the test ends even if the
        // refusal never reaches the log.
        while (!stop.stop_requested() && !wasRefused())
            std::this_thread::yield();
        // SIGKILL also ends a process that SIGSTOP holds. It is sent on either way out of the
        // loop, so no frozen process stays behind.
        kill(orphan, SIGKILL);
    }};
    server.emplace(parent.path(), PrivateServer::Durability::Throwaway);
    EXPECT_EQ(valueOf(*server, "select 1"), "1");
}

TEST_F(PrivateServers, TellAServerThatCannotBeReachedFromAStatementThatItRefuses) {
    std::optional<PrivateServer> server{std::in_place, parent.path(), PrivateServer::Durability::Throwaway};
    Connection mine{server->conninfo()};
    // Handlers are tried in order, so a ServerUnreachable gets its own word even if it is a
    // DatabaseError too.
    const auto unreachable = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const ServerUnreachable&) {
            return "unreachable";
        } catch (const DatabaseError&) {
            return "refused";
        }
        return "done";
    };
    EXPECT_STREQ(unreachable([&] { mine.send("select 1 / 0"); }), "refused");
    // An error code that the statement itself raises is still an answer from a server that was
    // reached.
    EXPECT_STREQ(unreachable([&] { mine.send("do $$ begin raise exception 'No.' using errcode = '57014'; end $$"); }),
                 "refused");

    // Ended by the server in the middle of a transaction, and refused once the server has stopped.
    const std::string pid = mine.send("select pg_backend_pid()").rows.at(0).at(0).text();
    mine.begin();
    // Sent over a second connection, so that the session of mine is ended from outside while its
    // transaction is open.
    Connection{server->conninfo()}.send({"select pg_terminate_backend(?)", pid});
    EXPECT_STREQ(unreachable([&] { mine.send("select 1"); }), "unreachable");
    // The lost transaction has to be given up first. The next statement then succeeds on the same
    // Connection, which takes a new session, as the old one was ended.
    mine.rollBack();
    EXPECT_STREQ(unreachable([&] { mine.send("select 1"); }), "done");
    server.reset();
    EXPECT_STREQ(unreachable([&] { mine.send("select 1"); }), "unreachable");
}

TEST_F(PrivateServers, AreClosedToOthersAndRefuseASecondStart) {
    // The name alone has 13 + 100 = 113 characters, more than the 108 bytes that Linux allows for
    // the path of a socket, so the socket has to lie elsewhere. The quote, comma and space also
    // test how the path is quoted.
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
    // Makes mode 774. PostgreSQL starts only on a cluster of mode 700 or 750, so the new start has
    // to narrow it first.
    fs::permissions(data / "cluster", fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read);
    server.emplace(data, PrivateServer::Durability::Throwaway);
    EXPECT_EQ(valueOf(*server, "select 1"), "1");

    // Root's server runs as another user, who must pass through the folder to the cluster inside.
    const bool asRoot = geteuid() == 0;
    // 710 lets the group pass through the folder without listing it.
    EXPECT_EQ(modeOf(data), asRoot ? "710" : "700");
    struct stat folder {};
    ASSERT_EQ(stat(data.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_gid, asRoot ? getgrnam("postgres")->gr_gid : getegid());
    EXPECT_EQ(modeOf(data / "cluster"), "750");
}

TEST_F(PrivateServers, AreStartedAgainWhenTheyStopUntilAStartSucceeds) {
    PrivateServer server{parent.path(), PrivateServer::Durability::Throwaway};
    std::mutex heardMutex;
    std::vector<Health> heard;
    std::string reason;
    // Takes the lock anew for each look, so the watching thread can add to heard in between. Only
    // the latest health counts.
    const auto hasHeard = [&](Health health) {
        for (;; std::this_thread::yield())
            if (const std::lock_guard lock{heardMutex}; !heard.empty() && heard.back() == health)
                return;
    };
    // Declared after everything that its callback uses, so it is stopped and joined before any of
    // that is destroyed.
    const std::jthread watch{[&](const std::stop_token& stop) {
        server.keepRunning(stop, [&](Health health, const std::string& why) {
            const std::lock_guard lock{heardMutex};
            heard.push_back(health);
            reason += why;
        });
    }};

    pid_t postmaster = 0;
    ASSERT_TRUE(std::ifstream{parent.path() / "cluster/postmaster.pid"} >> postmaster);
    // Moved away before the kill; the other way round, a restart could succeed before the cluster
    // was gone.
    fs::rename(parent.path() / "cluster", parent.path() / "away");
    kill(postmaster, SIGKILL);
    hasHeard(Health::CannotStart);
    fs::rename(parent.path() / "away", parent.path() / "cluster");
    hasHeard(Health::Running);

    // CannotStart is expected once, however many starts fail while the cluster is away.
    EXPECT_THAT(heard, ElementsAre(Health::Stopped, Health::CannotStart, Health::Running));
    EXPECT_THAT(reason, HasSubstr("cannot be started again"));
    EXPECT_EQ(valueOf(server, "select 1"), "1");
}

/// A disk of its own, which fills up soon.
class SmallDisk {
public:
    // The size is a mount option such as "size=1m". A failed mount does not throw; it leaves
    // mounted() false, and the test skips itself.
    SmallDisk(fs::path place, const char* size) : place_{std::move(place)} {
        fs::create_directory(place_);
        mounted_ = mount("tmpfs", place_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size) == 0;
    }
    // A copy would unmount the same place a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // MNT_DETACH takes the disk out of the tree at once, even while a file on it is still open.
    ~SmallDisk() {
        if (mounted_)
            umount2(place_.c_str(), MNT_DETACH);
    }

    [[nodiscard]] bool mounted() const { return mounted_; }

private:
    fs::path place_;
    bool mounted_ = false;
};

TEST_F(PrivateServers, SayWhenTheDiskOfTheirFolderIsFull) {
    const SmallDisk disk{parent.path() / "disk", "size=1m"};
    if (!disk.mounted())
        GTEST_SKIP() << "Only root can mount the small disk.";
    const PrivateServer server{parent.path() / "data", PrivateServer::Durability::Throwaway};
    ServerProcess::createOwnFolder(parent.path() / "disk/space");
    Connection database{server.conninfo()};
    database.runScript("create tablespace small location '" + (parent.path() / "disk/space").string() + "'");

    EXPECT_THAT(
        [&] {
            // 5000 rows of 1000 characters come to about 5 MB, for a disk of 1 MB.
            database.runScript("create table full_disk tablespace small as "
                               "select repeat('x', 1000) from generate_series(1, 5000)");
        },
        ThrowsMessage<DatabaseError>(HasSubstr("The disk of the data folder " + (parent.path() / "data").string() +
                                               " is full, so nothing was saved.")));
    EXPECT_EQ(valueOf(server, "select count(*) from pg_class where relname = 'full_disk'"), "0");
}

TEST_F(PrivateServers, SayWhenTheirDiskIsTooFullToStart) {
    const SmallDisk disk{parent.path() / "disk", "size=64m"};
    if (!disk.mounted())
        GTEST_SKIP() << "Only root can mount the small disk.";
    const fs::path data = parent.path() / "disk/data";
    { const PrivateServer firstStart{data, PrivateServer::Durability::Throwaway}; }
    std::ofstream filler{parent.path() / "disk/filler"};
    // Each block of 1 MiB is flushed at once, so a full disk shows as a failed stream and ends the
    // loop.
    while (filler << std::string(1 << 20, 'x') << std::flush) {
    }

    const auto startAgain = [&] { PrivateServer{data, PrivateServer::Durability::Throwaway}; };
    EXPECT_THAT(startAgain, ThrowsMessage<DatabaseError>(HasSubstr("cannot be started: the disk is full.")));
}

} // namespace
} // namespace qarmo

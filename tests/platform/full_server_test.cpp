// A shared server that has no room for another connection, which it has again once another desk's connection ends.

#include "platform/database/connection.h"
#include "platform/database/private_server.h"
#include "platform/database/shared_server.h"
#include "platform/database/temporary_folder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <mutex>
#include <thread>

namespace qarmo {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

class FullServer : public testing::Test {
protected:
    FullServer() {
        home.allowPassage();
        server.emplace(home.path() / "qarmo", PrivateServer::Durability::Throwaway);
        Connection own{server->conninfo()};
        // The server takes up max_connections only as it starts, hence the second start below.
        // Five places are few enough for a test to fill.
        own.runScript("alter system set max_connections = 5");
        own.runScript("create role payroll login password 'kata sandi 1'");
        own.runScript("create database payroll owner payroll");
        // It signs in with its password, as on an office's server, before the server finds no room for it.
        std::ofstream{home.path() / "qarmo/cluster/pg_hba.conf", std::ios::trunc}
            << "local all payroll scram-sha-256\nlocal all all trust\n";
        // The first line that matches in pg_hba.conf decides, so payroll's stands before the one
        // that trusts everybody. The new start on the same folder reads both this file and the
        // limit.
        server.reset();
        server.emplace(home.path() / "qarmo", PrivateServer::Durability::Throwaway);
    }

    /// What becomes of a new connection with these parameters besides the server's own.
    [[nodiscard]] std::string outcome(const std::string& parameters) const {
        // The type of the exception alone tells a server worth waiting for from one that refuses,
        // and the prefix keeps that apart for the assertions. The connection is a temporary,
        // closed at the end of its statement, so a probe does not keep a place.
        try {
            Connection{server->conninfo() + parameters}.send("select");
            return "connected";
        } catch (const ServerUnreachable& unreachable) {
            return std::string{"waited for: "} + unreachable.what();
        } catch (const DatabaseError& refusal) {
            return std::string{"refused: "} + refusal.what();
        }
    }

    TemporaryFolder home;
    std::optional<PrivateServer> server;
    // It is appended to a connection string, hence the space in front; the inner quotes hold the
    // password's own spaces together.
    const std::string payroll = " user=payroll password='kata sandi 1'";
};

template <class Condition>
bool within(std::chrono::seconds limit, Condition condition) {
    // The condition is tested before the time, so one that already holds succeeds without a sleep.
    for (const auto end = std::chrono::steady_clock::now() + limit; !condition(); std::this_thread::sleep_for(50ms))
        if (std::chrono::steady_clock::now() > end)
            return false;
    return true;
}

TEST_F(FullServer, IsWaitedForAndFoundAgainOnceItHasRoom) {
    // Connected while there is still room, and kept, since the limits are lifted through it when
    // others can no longer get in. It takes one of the five places.
    Connection admin{server->conninfo()};
    std::vector<std::unique_ptr<Connection>> held;
    // Connections of QARMO's own role, until one with these parameters finds no room.
    const auto fillFor = [&](const std::string& parameters) {
        // Each round probes first and then holds one more connection. The bound of ten, twice the
        // server's places, ends the loop even if the probe is never turned away.
        while (held.size() < 10 && outcome(parameters) == "connected")
            held.emplace_back(std::make_unique<Connection>(server->conninfo()))->send("select");
    };
    // A way to run out of room: `fill` brings it about and `empty` undoes it, so that the next
    // case starts with a server that has room.
    struct Full {
        std::string parameters;
        std::string reason;
        std::function<void()> fill;
        std::function<void()> empty;
    };
    // The limits of a role or a database do not bind a superuser, so those cases sign in as
    // payroll. A limit of 0 admits nobody, and -1 lifts it. The last two fill the server alike,
    // but payroll is turned away once only the reserved slots are left, while the server's own
    // role is turned away when none is.
    const std::vector<Full> cases{
        {payroll, R"(too many connections for role "payroll")",
         [&] { admin.runScript("alter role payroll connection limit 0"); },
         [&] { admin.runScript("alter role payroll connection limit -1"); }},
        {payroll + " dbname=payroll", R"(too many connections for database "payroll")",
         [&] { admin.runScript("alter database payroll connection limit 0"); },
         [&] { admin.runScript("alter database payroll connection limit -1"); }},
        {payroll, "remaining connection slots are reserved", [&] { fillFor(payroll); }, [&] { held.clear(); }},
        {"", "sorry, too many clients already", [&] { fillFor(""); }, [&] { held.clear(); }},
    };
    for (const Full& full : cases) {
        full.fill();
        EXPECT_THAT(outcome(full.parameters),
                    AllOf(StartsWith("waited for: The database server has no room for another connection yet: "),
                          HasSubstr(full.reason)));

        // The watch of the server tries again by itself, and finds it once it has room.
        std::mutex toldMutex;
        // Written by the watch's thread and read by the test's, so both take the mutex. It is
        // declared before `watch`, whose destructor joins the thread while these still exist.
        std::vector<Reach> told;
        const auto hasBeenTold = [&](Reach reach) {
            const std::lock_guard lock{toldMutex};
            return std::ranges::count(told, reach) > 0;
        };
        // It stays false throughout, so nobody prompts the watch to try again.
        std::atomic<bool> askAgain = false;
        std::jthread watch{[&](const std::stop_token& stop) {
            watchSharedServer(
                server->conninfo() + full.parameters, stop,
                [&](Reach reach, const std::string&) {
                    const std::lock_guard lock{toldMutex};
                    told.push_back(reach);
                },
                askAgain);
        }};
        EXPECT_TRUE(within(10s, [&] { return hasBeenTold(Reach::Unreachable); })) << full.reason;
        full.empty();
        EXPECT_TRUE(within(10s, [&] { return hasBeenTold(Reach::MadeAgain); })) << full.reason;
        // Looked at after the server was found again, so it covers the whole time without room.
        EXPECT_FALSE(hasBeenTold(Reach::Refused)) << full.reason;
        // The watch ends before the last probe and the next case's fill, so that no connection of
        // its thread competes for the few places.
        watch.request_stop();
        watch.join();
        EXPECT_EQ(outcome(full.parameters), "connected") << full.reason;
    }
}

} // namespace
} // namespace qarmo

// A network line to the server that stops passing packets both ways, as a cut cable does, and comes back.

#include "platform/database/connection.h"
#include "platform/database/private_server.h"
#include "platform/database/schema.h"
#include "platform/database/shared_server.h"

#include <arpa/inet.h>
#include <cstdio>
#include <future>
#include <gmock/gmock.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qarmo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A port of the loopback that nothing listens on now.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

/// Runs the commands of the shell; what they printed when one failed, or else nothing.
std::string failureOf(const std::string& commands) {
    std::FILE* output = popen(("(" + commands + ") 2>&1").c_str(), "r");
    std::string printed;
    for (int letter = 0; output && (letter = std::fgetc(output)) != EOF;)
        printed += static_cast<char>(letter);
    const int status = output ? pclose(output) : -1;
    return status == 0 ? "" : printed.empty() ? "\"" + commands + "\" failed" : printed;
}

template <class Condition>
bool within(std::chrono::seconds limit, Condition condition) {
    for (const auto end = Clock::now() + limit; !condition(); std::this_thread::sleep_for(50ms))
        if (Clock::now() > end)
            return false;
    return true;
}

std::string outcomeOf(Connection& connection, const Sql& statement) {
    try {
        connection.send(statement);
        return "answered";
    } catch (const ServerUnreachable&) {
        return "unreachable";
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

/// A server of the test's own on TCP, whose port a rule of the firewall can close both ways.
class DeadLink : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "Only root may drop packets with nft.";
        if (const std::string failure = failureOf("nft add table inet " + table + " && nft delete table inet " + table);
            !failure.empty())
            GTEST_SKIP() << "nftables cannot drop packets here: " << failure;
        home.allowPassage();
        // The private server sets a cluster up, and it is started again on TCP alone.
        PrivateServer{home.path() / "qarmo", PrivateServer::Durability::Throwaway};
        server.emplace("postgres",
                       std::vector<std::string>{"-D", home.path() / "qarmo/cluster", "--listen_addresses=127.0.0.1",
                                                "--port=" + std::to_string(port),
                                                "--unix_socket_directories=", "--fsync=off"},
                       home.path() / "qarmo/tcp.log");
        ASSERT_TRUE(within(60s, [&] {
            Connection first{conninfo};
            return outcomeOf(first, "select") == "answered";
        }));
        findDeadLinksWithin(6s);
    }

    void TearDown() override {
        findDeadLinksWithin(30s);
        pass();
    }

    /// Every line to the server, or that of the connection whose end is at this port of its machine.
    void cut(std::optional<int> clientPort = {}) {
        const std::string chain = "inet " + table + " cut";
        const std::string ends = std::to_string(clientPort.value_or(port));
        isCut = true;
        ASSERT_EQ(failureOf("nft add table inet " + table + " && nft 'add chain " + chain +
                            " { type filter hook output priority 0 ; }' && nft add rule " + chain + " tcp dport " +
                            ends + " drop && nft add rule " + chain + " tcp sport " + ends + " drop"),
                  "");
    }
    void pass() {
        if (std::exchange(isCut, false)) {
            EXPECT_EQ(failureOf("nft delete table inet " + table), "");
        }
    }

    const std::string table = "qarmo_dead_link_" + std::to_string(getpid());
    const int port = freePort();
    const std::string conninfo =
        "host=127.0.0.1 port=" + std::to_string(port) + " user=qarmo dbname=qarmo connect_timeout=2";
    TemporaryFolder home;
    std::optional<ServerProcess> server;
    bool isCut = false;
};

TEST_F(DeadLink, IsFoundWithinAMinuteAsTheServerGoneAndTheServerAnswersOnceTheLineIsBack) {
    Connection idle{conninfo};
    Connection busy{conninfo};
    std::mutex toldMutex;
    std::vector<Reach> told;
    std::atomic<bool> askAgain = false;
    std::jthread watch{[&](const std::stop_token& stop) {
        watchSharedServer(
            conninfo, stop,
            [&](Reach reach, const std::string&) {
                const std::lock_guard lock{toldMutex};
                told.push_back(reach);
            },
            askAgain);
    }};
    const auto hasBeenTold = [&](Reach reach) {
        const std::lock_guard lock{toldMutex};
        return std::ranges::count(told, reach) > 0;
    };
    const Sql others{
        "select count(*) from pg_stat_activity where application_name = 'qarmo' and pid <> pg_backend_pid()"};
    ASSERT_TRUE(within(10s, [&] { return idle.send(others).rows.at(0).at(0).text() == "1"; })) << "the watch";
    auto waiting = std::async(std::launch::async, [&] { return outcomeOf(busy, "select pg_sleep(600)"); });
    ASSERT_TRUE(within(10s, [&] { return idle.send(others).rows.at(0).at(0).text() == "2"; }));

    // A statement in flight, one that is sent afterwards and the watch of the server each find the line dead.
    cut();
    const auto cutAt = Clock::now();
    auto sent = std::async(std::launch::async, [&] { return outcomeOf(idle, "select"); });
    const bool found = waiting.wait_for(1min) == std::future_status::ready &&
                       sent.wait_until(cutAt + 1min) == std::future_status::ready &&
                       within(60s, [&] { return hasBeenTold(Reach::Unreachable); });
    EXPECT_TRUE(found);
    EXPECT_LT(Clock::now() - cutAt, 1min);
    EXPECT_TRUE(hasBeenTold(Reach::Lost));

    pass();
    if (!found)
        Connection{conninfo}.send({"select pg_terminate_backend(pid) from pg_stat_activity "
                                   "where query like '%pg_sleep(600)%' and pid <> pg_backend_pid()"});
    EXPECT_EQ(waiting.get(), "unreachable");
    EXPECT_EQ(sent.get(), "unreachable");
    EXPECT_EQ(idle.send("select 1").rows.at(0).at(0).text(), "1");
    EXPECT_TRUE(within(60s, [&] { return hasBeenTold(Reach::MadeAgain); }));
}

/// A desk whose line is cut while it holds the turn of whoever changes payroll, idle in its transaction or in the
/// middle of a long process, is found dead by the server too, which ends its session: the desk that waits for the
/// turn takes it.
TEST_F(DeadLink, OfADeskThatHoldsTheTurnIsFoundByTheServerAndTheDeskThatWaitsTakesTheTurn) {
    Connection own{conninfo};
    installSchema(own);
    const Sql holders{"select from pg_locks where locktype = 'advisory' and granted"};
    const Sql waiters{"select from pg_locks where locktype = 'advisory' and not granted"};
    for (const bool inItsProcess : {false, true}) {
        const char* where = inItsProcess ? "in its process" : "idle in its transaction";
        Connection desk{conninfo};
        const int deskPort = desk.send("select inet_client_port()").rows.at(0).at(0).as<int>();
        std::future<std::string> process;
        if (inItsProcess) {
            process = std::async(std::launch::async, [&] {
                return outcomeOf(desk, "do $$ begin call PY_TakeTurn(); perform pg_sleep(600); end $$");
            });
        } else {
            desk.begin();
            desk.send("call PY_TakeTurn()");
        }
        ASSERT_TRUE(within(10s, [&] { return !own.send(holders).rows.empty(); })) << where;
        Connection other{conninfo};
        auto taken = std::async(std::launch::async, [&] { return outcomeOf(other, "call PY_TakeTurn()"); });
        ASSERT_TRUE(within(10s, [&] { return !own.send(waiters).rows.empty(); })) << where;

        cut(deskPort);
        const auto cutAt = Clock::now();
        const bool tookIt = taken.wait_for(1min) == std::future_status::ready;
        EXPECT_TRUE(tookIt) << where;
        EXPECT_LT(Clock::now() - cutAt, 1min) << where;
        if (!tookIt)
            own.send({"select pg_terminate_backend(pid) from pg_locks where locktype = 'advisory' and granted"});
        EXPECT_EQ(taken.get(), "answered") << where;
        pass();
        if (inItsProcess)
            EXPECT_EQ(process.get(), "unreachable");
        else
            desk.rollBack();
    }
}

} // namespace
} // namespace qarmo

// The database server stops while the frame is open: the private one, or a shared one that its administrator restarts.

#include "host/frame.h"

#include "host/launch.h"
#include "keyboard.h"
#include "platform/database/database.h"
#include "platform/database/private_server.h"
#include "platform/database/schema.h"
#include "platform/framework/ini.h"
#include "platform/qt/offscreen.h"
#include "platform/tenvi/session.h"

#include <QLabel>
#include <QStatusBar>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>

namespace qarmo::host {
namespace {

using testing::HasSubstr;

class StoppedServer : public testing::Test {
protected:
    enum class Kind { Private, Shared };

    explicit StoppedServer(Kind kind = Kind::Private) {
        home.allowPassage();
        startServer();
        useDatabase(server->conninfo());
        installSchema(connection());
        connection().runScript(
            "insert into SEC_User (LoginID, FullName, Level, PasswordHash) values ('SARI', '', 3, '')");
        Glo.CurrentLogin = "SARI";
        Glo.CurrentPeriod = 324; // December 2026

        qt::startOffscreen();
        useIni(&ini);
        frame.emplace().show();
        // The shared server is a private one that the frame does not know as such, as if another machine ran it.
        if (kind == Kind::Shared)
            frame->watch(server->conninfo());
        else
            frame->watch(*server);
        frame->startSession([] { return true; });
        settle();
    }

    ~StoppedServer() override {
        if (saving != 0)
            kill(saving, SIGKILL);
        frame.reset();
        useIni(nullptr);
        useDatabase("dbname=the_program_has_ended");
        connection();
    }

    void startServer() { server.emplace(home.path() / "qarmo", PrivateServer::Durability::Throwaway); }
    /// A fast shutdown, which ends every connection.
    void stopServer() { server.reset(); }

    void settle() const { qt::waitUntilIdle(frame->desktop()); }
    void type(const std::string& keys) {
        qt::pressKeys(*frame, keys);
        settle();
    }

    [[nodiscard]] static std::string labelsOf(const QWidget& parent) {
        QStringList texts;
        for (const auto* label : parent.findChildren<QLabel*>())
            texts << label->text();
        return texts.join('|').toStdString();
    }
    [[nodiscard]] std::string notice() const { return labelsOf(*frame->statusBar()); }
    [[nodiscard]] std::string answer() const { return labelsOf(*frame->desktop().activeWindow()); }
    void awaitNotice(const char* text) const {
        qt::waitUntil([&] { return notice().find(text) != std::string::npos; });
    }

    [[nodiscard]] pid_t postmaster() const {
        pid_t process = 0;
        std::ifstream{home.path() / "qarmo/cluster/postmaster.pid"} >> process;
        return process;
    }
    /// The first column, on a connection of its own, as the server runs now.
    [[nodiscard]] std::string valuesOf(const Sql& query) const {
        std::string values;
        for (const Row& row : Connection{server->conninfo()}.send(query).rows)
            values += row[0].text();
        return values;
    }

    TemporaryFolder home;
    std::optional<PrivateServer> server;
    IniClass ini;
    std::optional<Frame> frame;
    pid_t saving = 0; ///< the server's process that saves a grade
};

TEST_F(StoppedServer, IsToldInTheFrameAndStartedAgainForTheNextWindow) {
    type("Alt+O W");
    type("Alt+O G");
    // The grade is written, and waits to be committed.
    Connection locker{server->conninfo()};
    locker.runScript(R"(
        create function wait_for_locker() returns trigger language plpgsql as
            'begin perform pg_advisory_xact_lock(1); return null; end';
        create trigger wait_for_locker after insert on PY_Grade execute function wait_for_locker();
        select pg_advisory_lock(1))");
    qt::pressKeys(*frame, "Insert text:A Tab text:Clerk Return");
    const Sql waiting{"select pid from pg_locks where locktype = 'advisory' and not granted"};
    qt::waitUntil([&] { return !locker.send(waiting).rows.empty(); });
    saving = locker.send(waiting).rows.at(0).at(0).as<int>();

    // The saving process outlives its server for as long as it is held, and so keeps the next server from starting.
    kill(saving, SIGSTOP);
    const pid_t first = postmaster();
    kill(first, SIGKILL);
    awaitNotice("being started again");
    EXPECT_THAT(notice(), HasSubstr("The database server stopped at "));

    kill(saving, SIGKILL);
    awaitNotice("was started again");
    EXPECT_NE(postmaster(), first);
    settle();
    EXPECT_THAT(answer(), HasSubstr("The connection to the database was lost"));
    EXPECT_EQ(valuesOf("select GradeID from PY_Grade"), "") << "the grade that was being saved";

    type("Return");
    // A window that was idle meanwhile goes on as if nothing had happened.
    type("Ctrl+F6 Insert text:DAY Tab text:Day_labour Return");
    EXPECT_EQ(valuesOf("select Description from PY_WorkType"), "Day labour");

    frame->desktop().start(Launch{"TPYGrade"});
    settle();
    type("Insert text:B Tab text:Staff Return");
    EXPECT_EQ(valuesOf("select GradeID from PY_Grade"), "B");
}

class RestartedSharedServer : public StoppedServer {
protected:
    RestartedSharedServer() : StoppedServer{Kind::Shared} {}
};

TEST_F(RestartedSharedServer, IsToldInTheFrameAndIdleWindowsGoOnWithANewConnection) {
    type("Alt+O W");
    type("Alt+O G");
    // The grade is written, and waits to be committed.
    Connection watcher{server->conninfo()};
    watcher.runScript(R"(
        create function linger() returns trigger language plpgsql as 'begin perform pg_sleep(60); return null; end';
        create trigger linger after insert on PY_Grade execute function linger())");
    qt::pressKeys(*frame, "Insert text:A Tab text:Clerk Return");
    qt::waitUntil(
        [&] { return !watcher.send({"select from pg_stat_activity where wait_event = 'PgSleep'"}).rows.empty(); });

    stopServer();
    awaitNotice("the server cannot be reached yet");
    EXPECT_THAT(notice(), HasSubstr("The connection to the database server was lost at "));
    startServer();
    awaitNotice("and made again at ");
    settle();
    EXPECT_THAT(answer(), HasSubstr("The connection to the database was lost"));
    EXPECT_EQ(valuesOf("select GradeID from PY_Grade"), "") << "the grade that was being saved";

    type("Return");
    type("Ctrl+F6 Insert text:DAY Tab text:Day_labour Return");
    EXPECT_EQ(valuesOf("select Description from PY_WorkType"), "Day labour");
}

TEST_F(RestartedSharedServer, NamesTheCurrentPeriodAgainWhenTheServerIsBack) {
    EXPECT_THAT(notice(), HasSubstr("Accounting period: December 2026 (324)"));
    stopServer();
    awaitNotice("the server cannot be reached yet");
    // A window that cannot start while the server is down ends, and the frame reads the period's name again.
    type("Alt+O G");
    EXPECT_THAT(answer(), HasSubstr("cannot be reached"));
    type("Return");
    EXPECT_THAT(notice(), HasSubstr("Accounting period: 324|"));

    startServer();
    awaitNotice("and made again at ");
    EXPECT_THAT(notice(), HasSubstr("Accounting period: December 2026 (324)"));
}

} // namespace
} // namespace qarmo::host

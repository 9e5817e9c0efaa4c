// The private server dies while the frame is open.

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
    StoppedServer() {
        home.allowPassage();
        server.emplace(home.path() / "qarmo", PrivateServer::Durability::Throwaway);
        useDatabase(server->conninfo());
        installSchema(connection());
        connection().runScript(
            "insert into SEC_User (LoginID, FullName, Level, PasswordHash) values ('SARI', '', 3, '')");
        Glo.CurrentLogin = "SARI";

        qt::startOffscreen();
        useIni(&ini);
        frame.emplace().show();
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
    qt::waitUntil([&] { return notice().find("being started again") != std::string::npos; });
    EXPECT_THAT(notice(), HasSubstr("The database server stopped at "));

    kill(saving, SIGKILL);
    qt::waitUntil([&] { return notice().find("was started again") != std::string::npos; });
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

} // namespace
} // namespace qarmo::host

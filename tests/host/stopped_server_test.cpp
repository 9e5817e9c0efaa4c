// The database server stops while the frame is open: the private one, or a shared one that its administrator restarts.

#include "host/frame.h"

#include "host/launch.h"
#include "keyboard.h"
#include "platform/database/database.h"
#include "platform/database/private_server.h"
#include "platform/database/resources.h"
#include "platform/database/schema.h"
#include "platform/framework/ini.h"
#include "platform/qt/offscreen.h"
#include "platform/tenvi/config.h"
#include "platform/tenvi/session.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>

namespace qarmo::host {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class StoppedServer : public testing::Test {
public:
    enum class Kind { Private, Shared };

protected:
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
    /// What the notice of the server says when the pointer rests on it.
    [[nodiscard]] std::string tip() const {
        QStringList tips;
        for (const auto* label : frame->statusBar()->findChildren<QLabel*>())
            tips << label->toolTip();
        return QTextDocumentFragment::fromHtml(tips.join('|')).toPlainText().toStdString();
    }
    [[nodiscard]] std::string answer() const { return labelsOf(*frame->desktop().activeWindow()); }
    [[nodiscard]] const WindowView& inFront() const { return frame->desktop().activeWindow()->view(); }
    /// The texts of the window in front, its lists' rows among them, and the row that is current.
    [[nodiscard]] std::string shown() const {
        std::string texts = inFront().title;
        for (const ControlView& control : inFront().controls) {
            if (!control.text.empty())
                texts += "|" + control.text;
            if (control.list)
                for (int row = 0; row < std::ssize(control.list->page); ++row) {
                    texts += row + control.list->pageStart == control.list->current ? "|>" : "|";
                    for (const std::string& cell : control.list->page[row])
                        texts += cell + " ";
                }
        }
        return texts;
    }
    [[nodiscard]] int windowsOpen() const {
        int count = 0;
        for (const qt::Presenter* presenter : frame->desktop().presenters())
            count += static_cast<int>(presenter->windows().size());
        return count;
    }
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
    pid_t saving = 0; ///< the server's process that saves a grade, or that keeps the next server from starting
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

    /// Gives the server these lines of pg_hba.conf, and waits until it goes by them.
    void keepRules(const std::string& lines, bool refuses) {
        std::ofstream{rules(), std::ios::trunc} << lines;
        Connection{server->conninfo("postgres")}.send({"select pg_reload_conf()"});
        // The server reads them a moment later.
        qt::waitUntil([&] {
            try {
                Connection{server->conninfo()}.send({"select"});
                return !refuses;
            } catch (const DatabaseError&) {
                return refuses;
            }
        });
    }
    /// The database loses its line in pg_hba.conf, and its connections end.
    void refuseTheDatabase() {
        keepRules("local postgres all trust\n", true);
        Connection{server->conninfo("postgres")}.send(
            {"select pg_terminate_backend(pid) from pg_stat_activity where datname = 'qarmo'"});
        awaitNotice("and the server refuses a new one.");
    }
    [[nodiscard]] std::filesystem::path rules() const { return home.path() / "qarmo/cluster/pg_hba.conf"; }

    static constexpr const char* reason =
        R"(FATAL:  no pg_hba.conf entry for host "[local]", user "qarmo", database "qarmo")";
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

TEST_F(RestartedSharedServer, KeepsTheNamesOfThePeriodsWhileTheServerIsAwayAndReadsThemAgainWhenItIsBack) {
    execute({"insert into PY_PmtPeriod (PmtID, PmtDate, PeriodID, JournalDate, XRPeriod, Description, Monthly_, "
             "MDate1, MDate2) select 12, EndDate, PeriodID, EndDate, ClosingRateID, Description, 1, StartDate, EndDate "
             "from KVPeriod where PeriodID = 324"});
    Glo.CurrentPmt = 12;
    execute({"insert into PY_Grade (GradeID, Description) values ('A', 'Clerk')"});
    // A list that has the focus says so on the right of the status bar.
    type("Alt+O W");
    type("Esc");
    type("Alt+O G");
    const std::string periods = "Accounting period: December 2026 (324)|Payment period: December 2026 (12)";
    EXPECT_THAT(notice(), HasSubstr(periods));
    execute({"update KVPeriod set Description = 'Desember 2026' where PeriodID = 324"});
    stopServer();
    awaitNotice("the server cannot be reached yet");
    // A window that cannot start while the server is down ends, and the frame would read the periods' names again.
    type("Alt+O W");
    EXPECT_THAT(answer(), HasSubstr("cannot be reached"));
    type("Return");
    EXPECT_THAT(notice(), AllOf(HasSubstr(periods), HasSubstr("Browsing Records")));
    // Both the notice and the period can be read in full on the smallest screen.
    for (const QLabel* label : frame->statusBar()->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
        }
    }
    if (const char* folder = std::getenv("QARMO_PICTURES"))
        frame->grab().save(QString{"%1/frame-while-the-server-is-away.png"}.arg(folder));

    startServer();
    awaitNotice("and made again at ");
    EXPECT_THAT(notice(), HasSubstr("Accounting period: Desember 2026 (324)"));
}

TEST_F(RestartedSharedServer, ThatRefusesTheConnectionIsToldWithItsReasonAndAskedAgainOnlyWhenAWindowStarts) {
    const std::string usual = readFile(rules());
    refuseTheDatabase();
    EXPECT_THAT(tip(), AllOf(HasSubstr(reason), HasSubstr("Waiting will not mend this")));

    // Once it is mended, the status bar learns of it when the user starts a window, which opens as usual.
    keepRules(usual, false);
    const QDeadlineTimer meanwhile{std::chrono::seconds{3}};
    qt::waitUntil([&] { return meanwhile.hasExpired(); });
    EXPECT_THAT(notice(), HasSubstr("and the server refuses a new one."));
    type("Alt+O W");
    EXPECT_EQ(inFront().title, "Work Type");
    awaitNotice("and made again at ");

    // A window that starts while the server refuses says why.
    keepRules("local postgres all trust\n", true);
    type("Alt+O G");
    EXPECT_THAT(answer(), AllOf(HasSubstr("The database server refused the connection: "), HasSubstr(reason)));
}

TEST_F(RestartedSharedServer, ThatRefusesToConnectAWindowAgainKeepsWhatWasTypedUntilItIsMended) {
    const std::string usual = readFile(rules());
    type("Alt+O P");
    type("Insert text:P1 Tab text:Main_office");
    refuseTheDatabase();
    type("Return");
    EXPECT_THAT(answer(), AllOf(HasSubstr("The database server refuses to connect again, so this was not done."),
                                HasSubstr(reason)));
    type("Return");
    EXPECT_THAT(shown(), AllOf(HasSubstr("|P1|Main office"), HasSubstr("Record Will Be Added")));

    keepRules(usual, false);
    type("Return");
    EXPECT_EQ(valuesOf("select Pmt_PointID || ' ' || Description from PY_PaymentPoint"), "P1 Main office");
}

/// The server goes away under open windows and comes back: the private one, which its frame cannot start again for a
/// while, or a shared one, which is stopped.
class ServerAway : public StoppedServer, public testing::WithParamInterface<StoppedServer::Kind> {
protected:
    ServerAway() : StoppedServer{GetParam()} {}

    void takeAway() {
        if (GetParam() == Kind::Shared) {
            stopServer();
            return awaitNotice("the server cannot be reached yet");
        }
        // A process of the server that is held outlives it, and keeps the next one from starting until it ends.
        held_.emplace(server->conninfo());
        saving = held_->send({"select pg_backend_pid()"}).rows.at(0).at(0).as<int>();
        kill(saving, SIGSTOP);
        kill(postmaster(), SIGKILL);
        awaitNotice("being started again");
    }
    void bringBack() {
        if (GetParam() == Kind::Shared) {
            startServer();
            return awaitNotice("and made again at ");
        }
        kill(std::exchange(saving, 0), SIGKILL);
        awaitNotice("was started again");
    }

private:
    std::optional<Connection> held_;
};

INSTANTIATE_TEST_SUITE_P(, ServerAway, testing::Values(StoppedServer::Kind::Private, StoppedServer::Kind::Shared),
                         [](const auto& kind) {
                             return kind.param == StoppedServer::Kind::Shared ? "Shared" : "Private";
                         });

TEST_P(ServerAway, AFormKeepsWhatWasTypedAndSavesItWhenTheServerIsBack) {
    type("Alt+O P");
    type("Insert text:P1 Tab text:Main_office");
    takeAway();
    type("Return");
    EXPECT_THAT(answer(), HasSubstr("The database server cannot be reached, so this was not done."));
    type("Return");
    EXPECT_THAT(shown(), AllOf(HasSubstr("|P1|Main office"), HasSubstr("Record Will Be Added")));

    bringBack();
    EXPECT_EQ(valuesOf("select Pmt_PointID from PY_PaymentPoint"), "");
    type("Return");
    EXPECT_EQ(valuesOf("select Pmt_PointID || ' ' || Description from PY_PaymentPoint"), "P1 Main office");
    EXPECT_THAT(shown(), HasSubstr("|>P1 Main office"));
}

// The server goes away while a save waits in its commit. What became of it is not asked at the clerk's typing while the
// server is away; once the status bar's watcher finds the server back, it asks, and the window tells without an input.
TEST_P(ServerAway, ACommitNotYetKnownIsToldOnceTheWatcherFindsTheServerBack) {
    type("Alt+O P");
    type("Insert text:P1 Tab text:Main_office");
    Connection{server->conninfo()}.runScript(R"(
        create function linger() returns trigger language plpgsql as 'begin perform pg_sleep(60); return null; end';
        create constraint trigger linger after insert on PY_PaymentPoint deferrable initially deferred
            for each row execute function linger())");
    qt::pressKeys(*frame, "Return");
    qt::waitUntil([&] { return !valuesOf({"select pid from pg_stat_activity where wait_event = 'PgSleep'"}).empty(); });
    takeAway();
    settle();
    EXPECT_THAT(answer(), AllOf(HasSubstr("it is not yet known whether this was saved: what the window saved."),
                                HasSubstr("once the server is back, this window says so")));
    type("Return");
    type("Tab text:Head_office Tab");
    EXPECT_THAT(shown(), HasSubstr("|Head office"));

    bringBack();
    qt::waitUntil([&] { return inFront().style == WindowStyle::Message; });
    // A server that was killed starts again without what the transaction had written, its id among it.
    EXPECT_THAT(answer(),
                GetParam() == Kind::Shared
                    ? testing::Matcher<std::string>{HasSubstr(
                          "The database server is back, and what was not known was not saved: what "
                          "the window saved.\nEnter it again.")}
                    : AllOf(HasSubstr("The database server is back. It cannot be known whether this was saved: "
                                      "what the window saved."),
                            HasSubstr("is in the future\nLook in Payment Point whether it is there")));
    type("Return");
    EXPECT_EQ(valuesOf("select Pmt_PointID from PY_PaymentPoint"), "");
}

TEST_P(ServerAway, AListKeepsItsRowsAndTheOtherWindowsSayNothingOfTheirOwn) {
    execute({"insert into PY_Grade (GradeID, Description) values ('A', 'Clerk'), ('B', 'Staff'), ('C', 'Head')"});
    type("Alt+O W");
    type("Alt+O G");
    const std::string grades = shown();
    EXPECT_THAT(grades, HasSubstr("|>A Clerk |B Staff |C Head"));
    takeAway();
    type("Down");
    EXPECT_THAT(answer(), HasSubstr("cannot be reached, so this was not done"));
    type("Return");
    EXPECT_EQ(shown(), grades);

    // A window that cannot open ends with its message; the lists that the frame then reads again, and the one that
    // comes to the front, stay as they were and quiet.
    type("Alt+O P");
    EXPECT_THAT(answer(), HasSubstr("The database cannot be reached"));
    type("Return");
    EXPECT_EQ(windowsOpen(), 2);
    EXPECT_EQ(shown(), grades);
    type("Ctrl+F6");
    EXPECT_EQ(inFront().title, "Work Type");
    type("Ctrl+F6");
    EXPECT_EQ(shown(), grades);

    bringBack();
    type("Down");
    EXPECT_THAT(shown(), HasSubstr("|A Clerk |>B Staff |C Head"));
    EXPECT_EQ(windowsOpen(), 2);
}

TEST_P(ServerAway, AnEntryWhoseCheckFindsTheServerGoneStaysTypedAndIsCheckedAgain) {
    setConfig("PY_RefCABanks", 1);
    execute({"insert into CABanks (BankID, Description) values ('BCA', 'Bank Central Asia')"});
    type("Alt+O P");
    type("Insert text:P1 Tab text:Main_office Tab Tab text:BCA");
    takeAway();
    type("Tab");
    EXPECT_THAT(answer(), HasSubstr("cannot be reached, so this was not done"));
    type("Return");
    EXPECT_THAT(shown(), HasSubstr("|Main office|BCA"));
    EXPECT_THAT(shown(), Not(HasSubstr("Bank Central Asia")));

    bringBack();
    type("Tab");
    EXPECT_THAT(shown(), HasSubstr("|BCA|Bank Central Asia"));
    type("Return");
    EXPECT_EQ(valuesOf("select Pmt_PointID || ' ' || BankID || ' ' || BankName from PY_PaymentPoint"),
              "P1 BCA Bank Central Asia");
}

} // namespace
} // namespace qarmo::host

// These tests work the real widgets, as a keyboard and a mouse do.

#include "host/frame.h"

#include "keyboard.h"
#include "library/library.h"
#include "platform/access/kit.h"
#include "platform/database/temporary_folder.h"
#include "platform/qt/list_grid.h"
#include "platform/qt/offscreen.h"
#include "platform/tenvi/session.h"
#include "support/database_test.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest/qtestmouse.h>
#include <fstream>
#include <future>
#include <gmock/gmock.h>

namespace qarmo::host {
namespace {

using testing::HasSubstr;

class RealFrame : public DatabaseTest {
protected:
    // The offscreen platform is started before any widget exists, and the ini is put in use before
    // the frame opens, so that the frame finds its settings there and not in a file of the
    // machine.
    RealFrame() {
        qt::startOffscreen();
        useIni(&ini);
        openFrame();
    }

    // The frame goes first, while the ini it may still write to is in use. Only then is the
    // pointer taken back, before the member that it points to is destroyed.
    ~RealFrame() override {
        frame.reset();
        useIni(nullptr);
    }

    // Called again, this destroys the old frame and makes a new one, which the tests use as a
    // restart of the program: the ini in use stays, and the keys typed next need the new frame to
    // be active.
    void openFrame() {
        frame.emplace().show();
        qt::waitUntil([&] { return frame->isActiveWindow(); });
    }

    // The login is set before the session starts, and the sign-in passed in just returns true, so
    // no sign-in window appears. The user row must exist, since the session runs under that login.
    void beginAsSupervisor() {
        given("insert into SEC_User (LoginID, FullName, Level, PasswordHash) values ('SARI', 'Sari', 3, '')");
        Glo.CurrentLogin = "SARI";
        frame->startSession([] { return true; });
        settle();
    }

    void settle() const { qt::waitUntilIdle(frame->desktop()); }
    /// All at once, so that every key but the first is ahead of the procedure.
    void typeAhead(const std::string& keys) { qt::pressKeys(*frame, keys); }
    void type(const std::string& keys) {
        typeAhead(keys);
        settle();
    }

    // With no place given, Qt clicks the middle of the widget. Like type, it returns only when the
    // desktop is idle, so a test can check the result at once.
    void click(QWidget* widget, QPoint place = {}) const {
        QTest::mouseClick(widget, Qt::LeftButton, {}, place);
        settle();
    }

    // Looks the active window up at each call, so the result changes as forms and questions open
    // and close. A test that needs one window throughout must keep its own reference.
    [[nodiscard]] qt::ProcedureWindow& window() const {
        if (!frame->desktop().activeWindow())
            throw std::runtime_error{"No window is open."};
        return *frame->desktop().activeWindow();
    }
    [[nodiscard]] QTableView& list() const { return *window().findChild<QTableView*>(); }
    [[nodiscard]] QLineEdit* entry(const char* field) const { return window().findChild<QLineEdit*>(field); }

    // Captions are compared without the ampersand that marks the shortcut letter. Hidden buttons
    // are passed over, and a missing one throws, so that a test fails with its name instead of
    // clicking on nothing.
    [[nodiscard]] static QWidget* buttonIn(const QWidget& parent, const QString& caption) {
        for (auto* button : parent.findChildren<QAbstractButton*>())
            if (button->text().remove('&') == caption && button->isVisible())
                return button;
        throw std::runtime_error{"There is no button " + caption.toStdString()};
    }
    [[nodiscard]] QWidget* tool(const QString& caption) const {
        return buttonIn(*frame->findChild<QToolBar*>(), caption);
    }

    // The first column of every row in the model, in the order shown, so it tests both a filter
    // and a sort: "B A" means that B stands above A.
    [[nodiscard]] std::string codesShown() const {
        QStringList codes;
        for (int row = 0; row < list().model()->rowCount(); ++row)
            codes << list().model()->index(row, 0).data().toString();
        return codes.join(' ').toStdString();
    }

    [[nodiscard]] static std::string labelsOf(const QWidget& parent) {
        QStringList texts;
        for (const auto* label : parent.findChildren<QLabel*>())
            texts << label->text();
        return texts.join('|').toStdString();
    }

    static std::string grades() { return textOf("select GradeID, Description from PY_Grade order by 1"); }

    /// A qarmo.ini on disk, which another copy of the program may write too.
    struct SharedIni {

        /// The one of the session that has begun.
        [[nodiscard]] std::string section() const {
            // Reads the section name from the file itself, because it contains the database and
            // differs from run to run. The brackets are cut off: "[Session X]" would give "Session
            // X".
            std::ifstream written{file};
            for (std::string line; std::getline(written, line);)
                if (line.starts_with("[Session SARI in database "))
                    return line.substr(1, line.size() - 2);
            return "";
        }
        /// As it stands in the file now.
        [[nodiscard]] std::string kept(const std::string& section, const std::string& key) const {
            // Opens the file anew for each question, so the answer does not come from the ini
            // object that the frame is using.
            return IniClass{file}.fetch(section, key);
        }

        // The order of these three matters: the path is built from the folder and the ini opens
        // that path. They are destroyed in reverse, so the folder goes last.
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.path() / "qarmo.ini";
        IniClass ini{file};
    };

    /// In use once it is made; it outlives the frame.
    SharedIni& shareIni() {
        useIni(&sharedIni.emplace().ini);
        return *sharedIni;
    }

    // Made without a path and used by default; tests that need a file shared between copies switch
    // to the one below.
    IniClass ini;
    std::optional<SharedIni> sharedIni;
    std::optional<Frame> frame;
};

TEST_F(RealFrame, KeepsGradesByKeyboardTypedAheadOfABusyProcedure) {
    beginAsSupervisor();
    Connection other{databaseInUse()};
    // A plain lock table takes PostgreSQL's strongest lock, which blocks reading too. The grade
    // window therefore hangs on its first query until the commit, and the keys typed meanwhile
    // have to wait in order.
    other.runScript("begin; lock table PY_Grade");
    typeAhead("Alt+O G Insert text:B Tab text:O'Neil_100%_é Return Insert text:A Tab text:Clerk Return");
    // Makes sure that the procedure really is held up before the lock is released; otherwise the
    // test could pass without any key having been typed ahead.
    qt::waitUntil([&] { return frame->desktop().presenters().at(0)->looksBusy(); });
    other.runScript("commit");
    settle();
    // The underscores of the typed text arrive as spaces. The quote, the percent sign and the
    // accented letter must reach the table unharmed, and both rows must be there though B was
    // typed before A.
    EXPECT_EQ(grades(), "A|Clerk\nB|O'Neil 100% é");

    type("Home F2 text:Senior Return");
    EXPECT_EQ(grades(), "A|Senior\nB|O'Neil 100% é");

    // The search is typed in lower case and still finds B, which is then the only row shown and so
    // the one that Delete takes.
    type("Alt+S text:b Return");
    EXPECT_EQ(codesShown(), "B");
    type("Delete Y");
    EXPECT_EQ(grades(), "A|Senior");

    type("Esc");
    EXPECT_TRUE(frame->desktop().presenters().empty());
}

TEST_F(RealFrame, KeepsGradesByMouse) {
    beginAsSupervisor();
    given("insert into PY_Grade (GradeID, Description) values ('A', 'Worker')");
    type("Alt+O G");
    // Fetched while the list is the active window, since buttonIn would look in the form once that
    // is open. The later click on it must do nothing: the form lies over the list and goes on
    // taking input.
    QWidget* const coveredExit = buttonIn(window(), "Exit");

    EXPECT_THAT(labelsOf(*frame->statusBar()), HasSubstr("Browsing Records"));
    click(tool("Insert"));
    EXPECT_THAT(labelsOf(*frame->statusBar()), testing::Not(HasSubstr("Browsing Records")));
    type("text:B");
    click(coveredExit);
    click(entry("GRD:Description"));
    type("text:Manager");
    click(buttonIn(window(), "OK"));
    EXPECT_EQ(grades(), "A|Worker\nB|Manager");

    // Twenty pixels into the second column's heading, to sort by description. Manager comes before
    // Worker, so the codes read "B A".
    click(list().horizontalHeader()->viewport(), {list().columnViewportPosition(1) + 20, 8});
    EXPECT_EQ(codesShown(), "B A");

    // After the sort the second row is A, so the delete must take Worker. Had the click been
    // matched to the old order, B would be gone instead.
    click(list().viewport(), {10, list().rowViewportPosition(1) + 5});
    click(tool("Delete"));
    click(buttonIn(window(), "Yes"));
    EXPECT_EQ(grades(), "B|Manager");
}

TEST_F(RealFrame, KeepsOneListUsableWhileAnotherWaits) {
    beginAsSupervisor();
    given("insert into PY_Grade (GradeID, Description) values ('A', 'Worker')");
    type("Alt+O W");
    type("Alt+O G");
    // Kept as a reference, because window() gives the work type list after Ctrl+F6, while the test
    // still has to ask whether this one is waiting.
    const qt::ProcedureWindow& gradeList = window();

    Connection other{databaseInUse()};
    other.runScript("begin; lock table PY_Grade");
    typeAhead("F2 text:Foreman Return");
    qt::waitUntil([&] { return gradeList.windowTitle().contains("working"); });

    // Typed without settling: the desktop cannot become idle while the grade list waits for the
    // lock. The next line asks the database instead until the other list's row has been stored.
    typeAhead("Ctrl+F6 Insert text:DAY Tab text:Day_labour Return");
    qt::waitUntil([] { return textOf("select count(*) from PY_WorkType where Description = 'Day labour'") == "1"; });
    // Checked before the commit, to show that the work type was saved during the wait and not
    // after it.
    EXPECT_TRUE(gradeList.isWaiting());

    other.runScript("commit");
    settle();
    EXPECT_EQ(grades(), "A|Foreman");
    EXPECT_EQ(window().view().name, "TPYWorkType") << "the window that finished must not take the keyboard";
}

/// One desk holds the payroll's turn; another's press waits for it with the busy pointer, and the status bar names the
/// login that holds it, until the turn is taken.
TEST_F(RealFrame, SaysWhoseTurnAPressWaitsFor) {
    beginAsSupervisor();
    std::promise<void> finish;
    std::promise<void> holding;
    // This procedure blocks on the promise while the test goes on, so its transaction stays open
    // and keeps the turn. It ends only when the test sets "finish".
    frame->desktop().start([&] {
        Transaction transaction;
        callRoutine("PY_TakeTurn");
        holding.set_value();
        finish.get_future().wait();
    });
    // The second procedure may start only once the first has the turn; without this wait either
    // could get it, and the one left waiting might be the wrong one.
    holding.get_future().wait();
    frame->desktop().start([] {
        Transaction transaction;
        callRoutine("PY_TakeTurn");
    });
    const std::string told = "Waiting for SARI's payroll process to finish...";
    qt::waitUntil([&] { return labelsOf(*frame->statusBar()).find(told) != std::string::npos; });
    qt::waitUntil([&] { return frame->desktop().viewport()->cursor().shape() == Qt::BusyCursor; });

    // Must come before settle, which would otherwise wait for a procedure that is itself waiting
    // for this promise. Afterwards the message and the busy pointer must both be gone.
    finish.set_value();
    settle();
    EXPECT_THAT(labelsOf(*frame->statusBar()), testing::Not(HasSubstr("Waiting")));
    EXPECT_EQ(frame->desktop().viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(RealFrame, ReadsTheRowsThatAreScrolledTo) {
    beginAsSupervisor();
    // Five thousand rows whose code is their own position, from 0000 to 4999, so the code in the
    // top line tells which row the list has scrolled to.
    given("insert into PY_Grade (GradeID) select to_char(n, 'FM0000') from generate_series(0, 4999) n");
    type("Alt+O G");
    const auto topRow = [&] { return list().indexAt({1, 1}).data().toString(); };

    // Scrolling does not move the current row, which is still 0000. Down therefore goes to 0001
    // and must bring the list back to it from row 3000.
    list().verticalScrollBar()->setValue(3000);
    qt::waitUntil([&] { return topRow() == "3000"; });
    type("Down");
    qt::waitUntil([&] { return topRow() == "0001"; });
}

TEST_F(RealFrame, AsksBeforeAnExitThatWouldLoseInputAndRemembersPositions) {
    beginAsSupervisor();
    type("Alt+O G");
    // A place, a size and a column width that the test picks itself, so that finding them again
    // after the restart shows that they were kept.
    window().setGeometry(40, 30, 700, 400);
    // Marks the header as having the pointer over it, as it has while a user drags a column's
    // edge, before the width is set from code.
    list().horizontalHeader()->setAttribute(Qt::WA_UnderMouse);
    list().setColumnWidth(0, 222);
    type("Insert text:X");
    type("Ctrl+Q");
    EXPECT_THAT(labelsOf(window()), HasSubstr("will be lost"));
    // N must leave everything as it was: the frame visible, and the form open with the X typed
    // into it. Only the second Ctrl+Q, answered with Y, closes the frame.
    type("N");
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(entry("GRD:GradeID")->text().toStdString(), "X");

    type("Ctrl+Q Y");
    EXPECT_FALSE(frame->isVisible());

    openFrame();
    frame->desktop().start(Launch{"TPYGrade"});
    settle();
    EXPECT_EQ(window().geometry(), QRect(40, 30, 700, 400));
    EXPECT_EQ(list().columnWidth(0), 222);
}

TEST_F(RealFrame, BeginsASessionWithTheChosenEntityAndTheLastPeriods) {
    // A second entity beside HQ's own, so that there is a choice to make; the Down key in the
    // sign-in below moves to it.
    given("insert into KVEntity (EntityID) values ('WEST')");
    const std::string today = textOf("select PeriodID from KVPeriod where current_date between StartDate and EndDate");
    frame->startSession(signIn);
    type("text:sari Tab text:Sari Tab text:rahasia1 Tab text:rahasia1 Return Down Return");
    EXPECT_THAT(labelsOf(*frame->statusBar()), HasSubstr("User: sari|Entity: WEST|Site: HQ|"));
    EXPECT_THAT(labelsOf(*frame->statusBar()), HasSubstr("(" + today + ")|Payment period: none"));

    // A period other than today's, which the session proposed by itself. If today's came back
    // after the restart, nothing would show whether the choice had been kept.
    const int earlier = Glo.CurrentPeriod.get() - 1;
    execute({"insert into PY_PmtPeriod (PmtID, Description, PmtDate) "
             "select 7, 'Bonus run', EndDate from KVPeriod where PeriodID = ?",
             earlier});
    // Set inside a procedure, as a window would do it, and the status bar is read after the
    // procedure has ended.
    frame->desktop().start([earlier] {
        Glo.CurrentPeriod = earlier;
        Glo.CurrentPmt = 7;
    });
    settle();
    EXPECT_THAT(labelsOf(*frame->statusBar()), HasSubstr("Payment period: Bonus run (7)"));

    // Both are cleared, so the values checked at the end can come only from what was kept. This
    // sign-in needs the password once, and Return alone accepts the entity.
    Glo.CurrentPeriod = 0;
    Glo.CurrentPmt = 0;
    openFrame();
    frame->startSession(signIn);
    type("text:sari Tab text:rahasia1 Return Return");
    EXPECT_EQ(Glo.CurrentPeriod.get(), earlier);
    EXPECT_EQ(Glo.CurrentPmt.get(), 7);
}

/// One login on two companies' databases: each keeps its own periods, and the choice kept by login alone, as an
/// earlier build kept it, is still read.
TEST_F(RealFrame, KeepsTheChosenPeriodsOfEachDatabaseApart) {
    const std::string first = databaseInUse();
    const std::string second = first + "_other";
    // A database cannot be created from within itself, so this goes through the postgres one.
    // Cutting seven characters removes "dbname=" from the connection text and leaves the bare
    // name.
    Connection{"dbname=postgres"}.send(
        {"create database ? template qarmo_template strategy file_copy", Sql::name(second.substr(7))});
    const char* periods = "insert into PY_PmtPeriod (PmtID, Description, PmtDate) "
                          "values (7, 'Old', current_date), (8, 'First', current_date), (9, 'Second', current_date)";
    given(periods);
    // The section of the older form, with the login but no database. Either database falls back to
    // its 7 as long as it has no choice of its own.
    ini.update("Session SARI", "PaymentPeriod", "7");
    // The database is changed before the new frame opens, and the payment period is cleared before
    // the session starts, so the number returned is the one that this start has read.
    const auto signInOn = [&](const std::string& database) {
        useDatabase(database);
        openFrame();
        Glo.CurrentPmt = 0;
        Glo.CurrentLogin = "SARI";
        frame->startSession([] { return true; });
        settle();
        return Glo.CurrentPmt.get();
    };
    const auto choose = [&](int period) {
        frame->desktop().start([period] { Glo.CurrentPmt = period; });
        settle();
    };

    // The first database starts with 7 from the old section and then chooses 8. The second must
    // still start with 7, not 8, and chooses 9. Going back to each gives 8 and 9.
    EXPECT_EQ(signInOn(first), 7);
    choose(8);
    useDatabase(second);
    given(periods);
    EXPECT_EQ(signInOn(second), 7);
    choose(9);
    EXPECT_EQ(signInOn(first), 8);
    EXPECT_EQ(signInOn(second), 9);

    // The frame is closed and the first database put back in use before the second is dropped.
    // Force ends connections that are still open to it, which would otherwise make the drop fail.
    frame.reset();
    useDatabase(first);
    Connection{"dbname=postgres"}.send({"drop database ? with (force)", Sql::name(second.substr(7))});
}

/// Two copies of one login on one qarmo.ini: the other copy's user chooses a payment period after this one did, and a
/// window that then ends in this copy, which changed nothing, leaves the other's choice for the next start.
TEST_F(RealFrame, WritesThePeriodsOnlyWhenItsOwnUserChangesThem) {
    const SharedIni& shared = shareIni();
    given("insert into PY_PmtPeriod (PmtID, Description) values (11, 'November'), (12, 'December')");
    beginAsSupervisor();
    frame->desktop().start([] { Glo.CurrentPmt = 11; });
    settle();
    ASSERT_THAT(labelsOf(*frame->statusBar()), HasSubstr("Payment period: November (11)"));

    const std::string section = shared.section();
    ASSERT_EQ(shared.kept(section, "PaymentPeriod"), "11");
    // Writes to the file through a separate ini object, as the other copy would. This copy still
    // holds 11, so writing its periods at the end of any window would put 11 back over the 12.
    IniClass{shared.file}.update(section, "PaymentPeriod", "12");
    for (const char* window : {"Alt+P M", "Alt+E E"}) {
        type(window);
        type("Esc");
        EXPECT_EQ(shared.kept(section, "PaymentPeriod"), "12") << "after " << window;
    }
}

/// Two copies of one login on one qarmo.ini, the other choosing December after this one chose November: the periods
/// that this copy's user confirms are kept though this copy held them already, and the two are kept as a pair, so that
/// a start never opens a payment period with an accounting period that it is not paid in.
TEST_F(RealFrame, KeepsThePeriodsLastChosenInAnyCopyAndAlwaysAsAPair) {
    const SharedIni& shared = shareIni();
    // The names stand for today's period and the one before it, whatever the month. Payment
    // periods 11 and 13 are paid in the earlier one and 12 in the later.
    const int december = selectValue<int>("select PeriodID from KVPeriod where current_date between StartDate and "
                                          "EndDate");
    const int november = december - 1;
    execute({"insert into PY_PmtPeriod (PmtID, Description, PmtDate) "
             "select 11, 'November', StartDate from KVPeriod where PeriodID = ? union all "
             "select 13, 'November, second', EndDate from KVPeriod where PeriodID = ? union all "
             "select 12, 'December', EndDate from KVPeriod where PeriodID = ?",
             november, november, december});
    beginAsSupervisor();
    const auto choose = [&](int period, int paymentPeriod) {
        frame->desktop().start([=] {
            Glo.CurrentPeriod = period;
            Glo.CurrentPmt = static_cast<std::int16_t>(paymentPeriod);
        });
        settle();
    };
    const std::string novemberFirst = std::to_string(november) + " 11";
    choose(november, 11);
    const std::string section = shared.section();
    // Both keys are read together, as in "5 11" for period 5 with payment period 11, so a file
    // holding one copy's period with the other's payment period shows up as a wrong pair.
    const auto kept = [&] { return shared.kept(section, "Period") + " " + shared.kept(section, "PaymentPeriod"); };
    const auto otherCopyChooses = [&](int period, int paymentPeriod) {
        IniClass{shared.file}.update(section, "Period", std::to_string(period));
        IniClass{shared.file}.update(section, "PaymentPeriod", std::to_string(paymentPeriod));
    };
    // Closes the frame, opens another and clears both globals before the session, so the pair
    // returned is what the new start made of the file.
    const auto startAgain = [&] {
        frame->close();
        openFrame();
        Glo.CurrentPeriod = 0;
        Glo.CurrentPmt = 0;
        frame->startSession([] { return true; });
        settle();
        return std::to_string(Glo.CurrentPeriod.get()) + " " + std::to_string(Glo.CurrentPmt.get());
    };
    ASSERT_EQ(kept(), novemberFirst);

    // This copy already holds November and 11, so Return in either window changes no value. The
    // pair must be written all the same, over the other copy's December and 12, since the user has
    // just confirmed it.
    for (const char* changer : {"Alt+P O", "Alt+P Y"}) {
        otherCopyChooses(december, 12);
        type(changer);
        type("Return");
        EXPECT_EQ(kept(), novemberFirst) << "OK in " << changer;
    }
    otherCopyChooses(december, 12);
    // Only the payment period differs from what this copy holds, 13 for 11. The accounting period
    // has to be written with it, or the file would pair the other copy's December with 13.
    choose(november, 13);
    const std::string novemberSecond = std::to_string(november) + " 13";
    EXPECT_EQ(kept(), novemberSecond) << "the payment period alone chosen";
    EXPECT_EQ(startAgain(), novemberSecond);

    otherCopyChooses(december, 13); // as an earlier build merged the two
    // 13 is not paid in December, so the start keeps the accounting period and opens no payment
    // period, shown as 0.
    EXPECT_EQ(startAgain(), std::to_string(december) + " 0");
}

TEST_F(RealFrame, WaitsAfterFailedSignInsWithoutHoldingTheFrame) {
    // The failures are entered under "sari" and the user under "SARI", ten of them as of now, so
    // the next attempt is made to wait.
    given("insert into SEC_User (LoginID, FullName, Level, PasswordHash) values ('SARI', 'Sari', 3, '');"
          "insert into SEC_SignInFailure values ('sari', 10, clock_timestamp())");
    frame->startSession(signIn);
    settle();
    // Not followed by settle, which would sit out the whole delay. The title with "working" shows
    // that the wait has begun before the frame is closed.
    typeAhead("text:sari Tab text:rahasia1 Return");
    qt::waitUntil([&] { return window().windowTitle().contains("working"); });

    // Measured with a steady clock, which no change of the system time can disturb. Ten seconds
    // leave room for a slow machine and are still well below the delay, so a close that waited it
    // out would fail.
    const auto closed = std::chrono::steady_clock::now();
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds{10}) << "the wait is half a minute";
}

} // namespace
} // namespace qarmo::host

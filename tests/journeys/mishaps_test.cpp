// The program is killed, the server is killed, the connection breaks, the disk is lost.
#include "journeys/month_end.h"
#include "library/sample.h"
#include "organisation/organisation.h"
#include "platform/database/private_server.h"
#include "platform/database/schema.h"
#include "support/all_procedures.h"
#include "support/relay.h"
#include "support/two_connections.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <thread>

namespace qarmo {
namespace {

using testing::AnyOf;

/// How far the period has come: payrolls, those at the employee's present pay, those with lines, approver rows,
/// posted payrolls, posted periods, journals, payables.
std::string progress() {
    return textOf(R"(
        select count(*), count(*) filter (where pay.BasePay = emp.BasePay),
               (select count(distinct EmpID) from PY_PayrollDtl), (select count(*) from PY_PayrollApproval), sum(Posted),
               (select sum(Posted_) from PY_PmtPeriod), (select count(*) from GLTRHdr),
               (select count(*) from RPTransHdr where Transcode = 11)
        from PY_Payroll pay join PY_Employee emp using (EmpID))");
}

constexpr const char* outOfDate = "25|0|25|50|0|0|0|0";
constexpr const char* created = "25|25|25|50|0|0|0|0";
constexpr const char* posted = "25|25|25|50|25|1|1|2";

/// A digest of every table's rows.
std::string allData() {
    return textOf(R"(
        select tablename, md5(query_to_xml(format('select t::text from dba.%I t order by 1', tablename),
                                           false, false, '')::text)
        from pg_tables where schemaname = 'dba' order by 1)");
}

/// Keeps creation and posting waiting just before their end, when all but the commit is done.
class Barrier {
public:
    Barrier() {
        holder_.runScript(R"(
            create or replace function wait_at_barrier() returns trigger language plpgsql as
                'begin perform pg_advisory_xact_lock(1); return null; end';
            create or replace trigger barrier after insert on PY_PayrollApproval execute function wait_at_barrier();
            create or replace trigger barrier after update on PY_PmtPeriod execute function wait_at_barrier();
            select pg_advisory_lock(1))");
    }

    /// The server's process that has run into it.
    pid_t awaitRoutine() {
        const Sql waiting{"select pid from pg_locks where pg_backend_pid() = any (pg_blocking_pids(pid))"};
        for (;; std::this_thread::yield())
            if (const auto rows = holder_.send(waiting).rows; !rows.empty())
                return rows[0][0].as<int>();
    }

private:
    Connection holder_{databaseInUse()};
};

void run(const std::string& commands) {
    ASSERT_EQ(std::system(commands.c_str()), 0) << commands;
}

/// The sample company on a server of its own, as the program keeps it. January's payroll predates a raise for all.
class Mishaps : public WindowTest {
protected:
    Mishaps() {
        home.allowPassage();
        startProgram();
        installSampleCompany("not asked for");
        given("call py_createpayroll(1, 0); update PY_Employee set BasePay = BasePay + 1000");
        Glo.CurrentLogin = "CLERK";
        Glo.CurrentPmt = 1;
        Glo.CurrentPeriod = selectValue<int>("select PeriodID from PY_PmtPeriod where PmtID = 1");
    }

    void startProgram() {
        // Only a power cut tells a durable server from this quicker one.
        useDatabase(server.emplace(data, PrivateServer::Durability::Throwaway).conninfo());
        installSchema(connection());
    }

    void endProgram() {
        useDatabase("dbname=the_program_has_ended");
        connection();
        server.reset();
    }

    template <class Step>
    void killProgramDuring() {
        const auto workAndDie = [this] {
            startProgram();
            Barrier barrier;
            Step step;
            step.start();
            barrier.awaitRoutine();
            raise(SIGKILL);
        };
        endProgram();
        EXPECT_EXIT(workAndDie(), testing::KilledBySignal(SIGKILL), "");
        startProgram();
    }

    template <class Step>
    void killServerDuring() {
        pid_t postmaster = 0;
        ASSERT_TRUE(std::ifstream{data / "cluster/postmaster.pid"} >> postmaster);
        {
            Barrier barrier;
            Step step;
            step.start();
            const pid_t routine = barrier.awaitRoutine();
            kill(postmaster, SIGKILL);
            kill(routine, SIGKILL);
            EXPECT_THAT(step.outcome(), HasSubstr("The connection to the database was lost"));
        }
        endProgram();
        startProgram();
    }

    static void finishThePeriod() {
        EXPECT_EQ(CreationAboutToStart{}.run(), "");
        approveThePayroll();
        EXPECT_EQ(PostingAboutToStart{}.run(), "");
        EXPECT_EQ(progress(), posted);
        EXPECT_EQ(faultsInTheBooks(), "");
    }

    TemporaryFolder home;
    const std::filesystem::path data = home.path() / "qarmo";
    std::optional<PrivateServer> server;
};

// The routine of a killed program may still reach its end before the server stops.
TEST_F(Mishaps, AKilledProgramLeavesThePeriodWhollyBeforeOrWhollyAfter) {
    killProgramDuring<CreationAboutToStart>();
    EXPECT_THAT(progress(), AnyOf(outOfDate, created));
    EXPECT_EQ(faultsInTheBooks(), "");

    EXPECT_EQ(CreationAboutToStart{}.run(), "");
    approveThePayroll();
    killProgramDuring<PostingAboutToStart>();
    EXPECT_THAT(progress(), AnyOf(created, posted));
    EXPECT_EQ(faultsInTheBooks(), "");
}

TEST_F(Mishaps, AKilledServerLeavesThePeriodAsItWas) {
    std::string before = allData();
    killServerDuring<CreationAboutToStart>();
    EXPECT_EQ(allData(), before);

    EXPECT_EQ(CreationAboutToStart{}.run(), "");
    approveThePayroll();
    before = allData();
    killServerDuring<PostingAboutToStart>();
    EXPECT_EQ(allData(), before);

    EXPECT_EQ(PostingAboutToStart{}.run(), "");
    EXPECT_EQ(progress(), posted);
}

TEST_F(Mishaps, BothBackupsOfTheReadmeRestore) {
    const std::string before = allData();
    const std::string inHome = "cd " + home.path().string() + " && ";
    const std::string host = fmt::format("--host {} --username {}", server->socketFolder().string(), server->user);
    run(inHome + fmt::format("pg_dump {} --format custom --file payroll.dump qarmo", host));
    endProgram();
    run(inHome + "tar -czf qarmo-backup.tar.gz qarmo && mv qarmo qarmo.old && tar -xzf qarmo-backup.tar.gz");

    startProgram();
    EXPECT_EQ(allData(), before);
    finishThePeriod();

    run(inHome + fmt::format("createdb {0} restored && pg_restore {0} --dbname restored payroll.dump", host));
    useDatabase(server->conninfo("restored"));
    installSchema(connection());
    EXPECT_EQ(allData(), before);
    finishThePeriod();
}

/// Approve All of the payroll, as ANI, one press from its routine.
struct ApprovalAboutToStart : AboutToStart {
    ApprovalAboutToStart() : AboutToStart{[] { TPYApproval(); }} {
        clerk.openTab("Payroll");
        button = "Approve All#2";
    }
};

/// The line to the server passes a relay, which holds it or cuts it while a process runs.
class LineCut : public Mishaps {
protected:
    LineCut() { useDatabase(relay.conninfo()); }

    /// Holds back what the server sends from the process's transaction's id on, and cuts the line once the server has
    /// done what it was sent. Returns what the window says.
    std::string loseTheIdOf(AboutToStart&& step) {
        relay.holdBackFromTheId();
        step.start();
        relay.cutOnceTheServerIsDone();
        return step.outcome();
    }

    Relay relay{server->conninfo()};
};

constexpr const char* notDone = "The database server cannot be reached, so this was not done.";

// Each process runs as one statement outside a transaction, which the server would commit as soon as it is done: the
// program that has not received the transaction's id by then says that nothing was done, and so it is.
TEST_F(LineCut, AProcessWhoseIdIsLostIsNotDone) {
    std::string before = allData();
    EXPECT_THAT(loseTheIdOf(CreationAboutToStart{}), StartsWith(notDone));
    EXPECT_EQ(allData(), before);
    EXPECT_EQ(CreationAboutToStart{}.run(), "");

    Glo.CurrentLogin = "ANI";
    before = allData();
    EXPECT_THAT(loseTheIdOf(ApprovalAboutToStart{}), StartsWith(notDone));
    EXPECT_EQ(allData(), before);
    approveThePayroll();

    before = allData();
    EXPECT_THAT(loseTheIdOf(PostingAboutToStart{}), StartsWith(notDone));
    EXPECT_EQ(allData(), before);
    EXPECT_EQ(PostingAboutToStart{}.run(), "");
    EXPECT_EQ(progress(), posted);
}

// The line is cut while Approve All waits for the turn of another desk's process: once the turn comes, the server
// does not commit what the clerk was told was not done.
TEST_F(LineCut, ApproveAllCutWhileItWaitsForTheTurnIsNotDone) {
    EXPECT_EQ(CreationAboutToStart{}.run(), "");
    const std::string before = allData();
    Connection otherDesk{server->conninfo()};
    otherDesk.begin();
    otherDesk.send({"call PY_TakeTurn()"});
    Glo.CurrentLogin = "ANI";
    ApprovalAboutToStart approval;
    approval.start();
    awaitWaiting(1);
    relay.loseTheLine();
    EXPECT_THAT(approval.outcome(), StartsWith(notDone));
    otherDesk.commit();
    relay.awaitTheServer();
    relay.cut();
    EXPECT_EQ(allData(), before);
}

using LostConnection = WindowTest;

TEST_F(LostConnection, IsToldAndCostsNothingThatWasTyped) {
    Clerk clerk{TPYGrade};
    clerk.toolbar(Action::Insert);
    clerk.type("Grade ID:", "G1");
    clerk.type("Description:", "Staff");
    // The server ends the connection while it saves.
    given(R"(
        create function cut_off() returns trigger language plpgsql as
            'begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30); return null; end';
        create trigger cut_off after insert on PY_Grade execute function cut_off())");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), HasSubstr("The connection to the database was lost"));
    EXPECT_EQ(textOf("select count(*) from PY_Grade"), "0");
    given("drop trigger cut_off on PY_Grade");
    clerk.press("OK");
    EXPECT_EQ(clerk.rows(), Lines{"G1|Staff"});

    // A connection that the server ends between statements is made again at the next.
    execute("select pg_terminate_backend(pid, 60000) from pg_stat_activity "
            "where datname = current_database() and pid <> pg_backend_pid()");
    clerk.clickHeader("Description");
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(clerk.rows(), Lines{"G1|Staff"});
}

using FullDisk = WindowTest;

// A private server's disk is filled for real in its own test; here the server's answers are raised.
TEST_F(FullDisk, IsToldPlainlyAndCostsNothingThatWasTyped) {
    const std::vector<std::pair<const char*, const char*>> answers{
        {"disk_full", R"(could not extend file "base/16384/16391": No space left on device)"},
        {"io_error", R"(could not write to file "pg_wal/xlogtemp.61": No space left on device)"},
    };
    Clerk clerk{TPYGrade};
    clerk.toolbar(Action::Insert);
    clerk.type("Grade ID:", "G1");
    for (const auto& [state, text] : answers) {
        given(fmt::format(R"(
            create or replace function fill_the_disk() returns trigger language plpgsql as
                $$begin raise exception '{}' using errcode = '{}'; end$$;
            create or replace trigger full_disk before insert on PY_Grade execute function fill_the_disk())",
                          text, state)
                  .c_str());
        clerk.press("OK");
        EXPECT_THAT(clerk.answer(), HasSubstr("The database server's disk is full, so nothing was saved.")) << state;
    }
    given("drop trigger full_disk on PY_Grade");
    clerk.press("OK");
    EXPECT_EQ(clerk.rows(), Lines{"G1|"});
}

} // namespace
} // namespace qarmo

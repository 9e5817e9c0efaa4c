/*
 * Prints pay slips and other reports through the windows and compares the text of the sheets, with
 * columns parted by "|". The Slips tests create payrolls first and print them from the payroll
 * window or the report list, checking amounts, filters, rights and a lost connection. The
 * ReportList tests cover what a report may start and who may write or pass on a report that runs a
 * program. Several tests switch the login midway, so a window can have been opened under another
 * login than the one it is used with.
 */
#include "organisation/organisation.h"
#include "payroll/payroll_window_test.h"
#include "platform/database/temporary_folder.h"

#include <thread>

namespace qarmo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

using Slips = PayrollWindowTest;

// A Clerk here is given something callable without arguments, while TPYKVReport takes two, so this
// wraps the call.
void reportList() {
    TPYKVReport("", "");
}

TEST_F(Slips, ShowEveryLineAndAddUp) {
    givenTransfer();
    // Component 2 counts but has no line of its own, so its 30,001 shows as "Other earnings".
    // Component 3 does not count, so its 777 stands below the net pay as not part of it.
    givenComponent("A", 2, "Default_Value = 30001, Print_ = 0");
    givenComponent("A", 3, "Default_Value = 777, Calculate_ = 0");
    // The name holds markup characters to show that the slip prints them as they are. Rounding
    // goes up to the next 100: 11,030,001 - 500,000 = 10,530,001, which becomes 10,530,100 with 99
    // shown as rounding.
    given("update PY_Setup set RoundTo = 100, NamaPP = 'PT Maju <b> & Jaya'");
    createPayroll(1);
    Clerk clerk{TPYPayroll};
    clerk.press("Print");
    EXPECT_EQ(clerk.title(), "Payroll Slip");
    EXPECT_THAT(clerk.sheets(), ElementsAre(AllOf(StartsWith("PT Maju <b> & Jaya"), HasSubstr("Not yet approved"),
                                                  HasSubstr("Name|Wati|Period|01-01-2026 to 31-01-2026"),
                                                  HasSubstr("Earnings|IDR\n"
                                                            "Base pay|10,000,000\n"
                                                            "Addition 1|1,000,000\n"
                                                            "Other earnings|30,001\n"
                                                            "Total earnings|11,030,001\n"
                                                            "Deductions|IDR\n"
                                                            "Deduction 1|100,000\n"
                                                            "Income tax (PPh 21)|400,000\n"
                                                            "Total deductions|500,000\n"
                                                            "Rounding|99\n"
                                                            "Net pay|IDR 10,530,100\n"
                                                            "How it is paid\n"
                                                            "Transfer to Company bank 1001|10,530,100\n"
                                                            "Not part of the pay: Addition 3, 777"))));

    // The payroll is not created again. The total still rises by 777 to 11,030,778, so the slip
    // takes Calculate_ from the profile at the time of printing.
    given("update PY_ADProfileDtl set Calculate_ = 1");
    clerk.press("Exit");
    clerk.press("Print");
    EXPECT_THAT(clerk.sheets().at(0), HasSubstr("Total earnings|11,030,778"));
}

TEST_F(Slips, ShowAnotherCurrencyToTheCent) {
    // With no tax method and no components left, the net pay is the base pay. Its five cents show
    // that this currency keeps two decimals where rupiah slips print whole amounts.
    given(R"(insert into KVCURRENCY values ('USD'); insert into KVXRATE values (313, 'USD', 16000);
             update PY_Employee set Ccy = 'USD', BasePay = 1000.05, TaxMtd = 0 where EmpID = 'E2';
             delete from PY_ADProfileDtl)");
    createPayroll(1);
    Clerk clerk{TPYPayroll};
    clerk.selectRow("E2");
    clerk.press("Print");
    EXPECT_THAT(clerk.sheets(), ElementsAre(AllOf(HasSubstr("Earnings|USD\nBase pay|1,000.05\n"),
                                                  HasSubstr("Rounding|0.00\nNet pay|USD 1,000.05"))));
}

TEST_F(Slips, ByGroupFollowTheRangesAndTheLogin) {
    // Group1Name becomes the prompt "Department:" in the print window. The second group has a row
    // but no name here.
    given(R"(insert into PY_SecurityLvl values (2, 'Directors'); update PY_Setup set Group1Name = 'Department';
             insert into PY_EmpGroup1 values ('A', 'Accounts'), ('B', 'Buying');
             insert into PY_EmpGroup2 values ('X', 'Unused');
             update PY_Employee set Group1_ID = 'B' where EmpID = 'E1')");
    // E3 stands at security level 2, so no slip of E3 may come out, whichever groups are asked
    // for.
    givenEmployee("E3", 3'000'000, "SecurityLvlID = 2");
    createPayroll(1);
    for (const char* standAlone : {"0", "1"}) {
        givenSetting("PY_StandAlone", standAlone);
        Clerk clerk{TPYPayroll};
        clerk.press("Print By Group");
        // Compares the first character, since == between two const char* would compare addresses.
        // The GL group is offered only while PY_StandAlone is "0".
        EXPECT_EQ(clerk.sees("GL Group:"), *standAlone == '0');
        clerk.press("Print");
        EXPECT_THAT(clerk.sheets(), ElementsAre(HasSubstr("Wati"), HasSubstr("Agus")));
        // Opening the window again starts from unrestricted ranges, so the group chosen next is
        // the only filter at work.
        clerk.press("Exit");
        clerk.press("Print By Group");
        clerk.choose("Department:", "Buying");
        clerk.press("Print");
        EXPECT_THAT(clerk.sheets(), ElementsAre(HasSubstr("Wati")));
    }
}

TEST_F(Slips, ArePrintedFromTheListOnlyByWhomItShowsThePay) {
    createPayroll(1);
    signInAs("CLERK");
    // Each right alone must hide both buttons, because a slip shows the pay: printing needs
    // "Print" and also "Base Pay".
    for (const auto& [rights, prints] : std::vector<std::pair<std::vector<std::string_view>, bool>>{
             {{"Print"}, false}, {{"Base Pay"}, false}, {{"Print", "Base Pay"}, true}}) {
        // The grants of the round before would add up, and the second round would then pass with
        // both rights.
        given("delete from SEC_Grant where LoginID = 'CLERK'");
        grant("TPYPayroll", rights);
        // The window is opened after the grant, so that the buttons reflect the rights of this
        // round.
        const Clerk clerk{TPYPayroll};
        for (const char* button : {"Print", "Print By Group"}) {
            EXPECT_EQ(clerk.sees(button), prints) << button << " with " << rights.size() << " rights";
        }
    }
}

TEST_F(Slips, PrintedWhileTheServerGoesAwaySayNothingOfTheReportAndKeepTheWindow) {
    createPayroll(1);
    Clerk clerk{TPYPayroll};
    // Taken before the function is replaced, because any later read through it ends the
    // connection.
    const Lines rows = clerk.rows();
    // The server ends the connection while the slip's employees are read.
    given(R"(
        create or replace function PY_EmployeesSeenBy(who text, site1 text default null, site2 text default null,
                                                      entity1 text default null, entity2 text default null,
                                                      bySecurityLevelAlone boolean default false)
        returns setof PY_Employee language plpgsql as
            'begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30); end')");
    clerk.press("Print");
    // The general message about the server has to appear alone. A report error beside it would
    // blame the slip for a lost connection.
    EXPECT_THAT(clerk.answer(), AllOf(StartsWith("The database server cannot be reached, so this was not done."),
                                      Not(HasSubstr("cannot be printed"))));
    EXPECT_EQ(clerk.title(), "Payroll");
    EXPECT_EQ(clerk.rows(), rows);
}

TEST_F(Slips, FromTheReportListAreThoseOfTheCurrentPeriod) {
    createPayroll(1);
    createPayroll(2);
    // Both periods have payrolls, so the sheets can only say February if the report follows
    // CurrentPmt.
    Glo.CurrentPmt = 2;
    Clerk boss{reportList};
    boss.selectRow("PYSLIP");
    boss.press("Copy User");
    // Cancelling must give nothing away: ANI may open the list afterwards but finds it empty.
    boss.press("Cancel");
    signInAs("ANI");
    grant("TPYKVReport");
    EXPECT_EQ(Clerk{reportList}.rows(), Lines{});

    // Only the login name goes back. The boss window has stayed open throughout and is used on
    // from here.
    Glo.CurrentLogin = "boss";
    boss.press("Copy User");
    boss.choose("To User:", "ANI - Ani");
    boss.press("OK");
    signInAs("ANI");
    Clerk ani{reportList};
    EXPECT_THAT(ani.rows(), ElementsAre(StartsWith("PYSLIP|")));
    ani.press("Print");
    EXPECT_EQ(ani.title(), "PY_PayrollSlip.rpt");
    // One sheet for each of the two employees, both of the current period.
    EXPECT_THAT(ani.sheets(), ElementsAre(HasSubstr("February 2026"), HasSubstr("February 2026")));
}

using ReportList = WindowTest;

TEST_F(ReportList, SaysWhatItCannotPrintAndStartsProgramsWithoutAShell) {
    Clerk clerk{reportList};
    clerk.toolbar(Action::Insert);
    clerk.type("Report ID:", "NEW");
    clerk.type("Name:", "Outside the folder");
    clerk.type("Report File:", "../reports/PY_PayrollSlip.rpt");
    clerk.press("OK");
    clerk.selectRow("NEW");
    clerk.press("Print");
    EXPECT_THAT(clerk.answer(), StartsWith("The report ../reports/PY_PayrollSlip.rpt cannot be printed."));

    const TemporaryFolder folder;
    // The name tells a shell from a direct start. The quotes must hold the space together, while a
    // shell would expand $HOME even inside them and the expected file would never appear.
    const auto made = folder.path() / "a b;$HOME";
    // There is no where clause, so each report becomes a program and it does not matter which one
    // is highlighted.
    execute({"update KVReport set EngineType = 3, EXEName = ?", "touch \"" + made.string() + '"'});
    clerk.press("Print");
    // The program runs on its own after Print returns, so the test looks for its file every 10 ms,
    // up to 500 times, which is about five seconds.
    for (int tries = 0; tries < 500 && !exists(made); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    EXPECT_TRUE(exists(made));

    // The row is still highlighted on screen, yet printing is refused: the right is looked up when
    // Print is pressed.
    given("delete from KVReportUser");
    clerk.press("Print");
    EXPECT_EQ(clerk.answer(), "You are not authorized to print this report");
}

TEST_F(ReportList, OnlyASupervisorWritesAProgramOrGivesItToOthers) {
    // CLERK may print a plain report file and a program. Each refusal below turns on that
    // difference.
    given(R"(insert into KVReport (ReportID, ReportName, ReportGroup, ReportType, EngineType, CRID, EXEName) values
                 ('FILE', 'A file', 'PY', 'S', 1, 'PY_PayrollSlip.rpt', ''), ('PROG', 'A program', 'PY', 'S', 3, '', 'true');
             insert into KVReportUser values ('FILE', 'CLERK'), ('PROG', 'CLERK');
             insert into SEC_User (LoginID, FullName) values ('ANI', 'Ani'))");
    const auto catalogue = [] {
        return textOf({"select ReportID, ReportName, EngineType, EXEName from KVReport "
                       "where ReportID in ('FILE', 'PROG', 'NEW') order by 1"});
    };
    // The rows of boss are left out, so the expected lists hold just what CLERK and ANI may print.
    const auto printers = [] {
        return textOf({"select ReportID, LoginID from KVReportUser where LoginID <> 'boss' order by 1, 2"});
    };
    // Those of this report, or all of CLERK's.
    const auto giveToAni = [](Clerk& clerk, const char* report, bool allOfClerk) {
        clerk.selectRow(report);
        clerk.press("Copy User");
        if (allOfClerk) {
            clerk.choose("Copy", "All rights of a user");
            clerk.choose("From User:", "CLERK - Clerk");
        }
        clerk.choose("To User:", "ANI - Ani");
        clerk.press("OK");
    };
    // The same steps run twice, first refused for the clerk and then carried out by the
    // supervisor. Their order counts in the second run, where each step changes rows that the
    // final comparison reads.
    const std::vector<std::pair<const char*, std::function<void(Clerk&)>>> programs{
        {"a new program",
         [](Clerk& clerk) {
             clerk.toolbar(Action::Insert);
             clerk.type("Report ID:", "NEW");
             clerk.type("Name:", "Who");
             clerk.choose("Engine:", "Program");
             clerk.type("Program:", R"(/bin/sh -c "id > file")");
             clerk.press("OK");
         }},
        {"a report file made a program",
         [](Clerk& clerk) {
             clerk.doubleClick("FILE");
             clerk.choose("Engine:", "Program");
             clerk.type("Program:", "true");
             clerk.press("OK");
         }},
        {"another program",
         [](Clerk& clerk) {
             clerk.doubleClick("PROG");
             clerk.type("Program:", "/bin/sh");
             clerk.press("OK");
         }},
        {"a program given to another", [&](Clerk& clerk) { giveToAni(clerk, "PROG", false); }},
        {"all of a user's reports, a program among them", [&](Clerk& clerk) { giveToAni(clerk, "FILE", true); }},
    };
    signInAs("CLERK");
    // With the rights to insert and change in hand, a refusal can only come from the rule about
    // programs.
    grant("TPYKVReport", {"Insert", "Change"});
    const std::string catalogueBefore = catalogue();
    for (const auto& [what, steps] : programs) {
        SCOPED_TRACE(what);
        // A refused form stays behind its message, so each case gets a window of its own.
        Clerk clerk{reportList};
        steps(clerk);
        EXPECT_THAT(clerk.answer(), StartsWith("Only a supervisor may"));
        EXPECT_EQ(catalogue(), catalogueBefore);
        EXPECT_EQ(printers(), "FILE|CLERK\nPROG|CLERK");
    }
    {
        // A program's name, and a report file, are the clerk's to change and to give.
        Clerk clerk{reportList};
        // Saving PROG with a new name but the same program is allowed. What is refused is a
        // changed program, not a change to a report that has one.
        clerk.doubleClick("PROG");
        clerk.type("Name:", "Renamed");
        clerk.press("OK");
        giveToAni(clerk, "FILE", false);
        EXPECT_FALSE(clerk.hasMessage());
    }

    Glo.CurrentLogin = "boss";
    for (const auto& [what, steps] : programs) {
        SCOPED_TRACE(what);
        Clerk boss{reportList};
        steps(boss);
        // Being back at the list shows that the form was accepted and closed.
        EXPECT_EQ(boss.title(), "Report List");
    }
    EXPECT_EQ(catalogue(), "FILE|A file|3|true\nNEW|Who|3|/bin/sh -c \"id > file\"\nPROG|Renamed|3|/bin/sh");
    // ANI got FILE from the clerk and PROG from boss. The last step gives both once more, and each
    // pair still stands only once.
    EXPECT_EQ(printers(), "FILE|ANI\nFILE|CLERK\nPROG|ANI\nPROG|CLERK");
}

} // namespace
} // namespace qarmo

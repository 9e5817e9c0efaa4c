/*
 * Checks that an employee whom the user may not see stays out of entries, processes, lists and
 * prints. The first fixture pays a visible and a hidden employee and then works the windows as a
 * user would, reading the tables directly to learn what really happened to the hidden one. The
 * second sets up employees who differ in security level, site and entity, and compares one table
 * of expectations with both the conditions built in C++ and the database function. Lists go by
 * level, site and entity, processes by level alone.
 */
#include "additions_deductions/additions_deductions.h"
#include "frame/row_security.h"
#include "income_tax/income_tax.h"
#include "organisation/organisation.h"
#include "payroll/payroll.h"
#include "platform/tenvi/report.h"
#include "support/company.h"
#include "support/window_test.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

using testing::ElementsAre;

/// Wati's security level lists the user, Direktur's does not. Both are paid in January 2026, and have their annual
/// statements of 2026.
class RowSecurity : public WindowTest {
protected:
    // The employees have to exist before the payroll is created for them. Each statement holds
    // twelve months of base pay: 10,000,000 x 12 = 120,000,000 for Wati and 90,000,000 x 12 =
    // 1,080,000,000 for Direktur, so an amount in print tells whose it is.
    RowSecurity() {
        givenCompany();
        givenEmployee("E1", 10'000'000, "EmpName = 'Wati'");
        givenHiddenEmployee("E3", 90'000'000, "EmpName = 'Direktur'");
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
        createPayroll(1);
        given(R"(insert into PY_F1721_A1 (ID, THNTAKWIM, EmpID, NOURUT, NMPGW, A01_9JMLPB)
                 values (1, 2026, 'E1', 1, 'Wati', 120000000), (1, 2026, 'E3', 2, 'Direktur', 1080000000))");
    }

    // Reads the table itself, with no condition on who may see whom, so Direktur's line is there
    // for comparison. The order puts it last, which is why the tests can cut it out from "E3" to
    // the end.
    static std::string netPays() { return textOf({"select EmpID, NetPay from PY_Payroll order by EmpID"}); }

    /// Over a range of employees that ends with Direktur.
    static void inJanuary(Clerk& clerk) {
        // The hidden code opens the picker, and Exit closes it with E3 left in the entry. The
        // range therefore does reach Direktur, and it is up to the process to pass him over.
        clerk.type("To:", "E3");
        clerk.press("Exit");
        clerk.type("From Date:", "01-01-2026");
        clerk.type("To Date:", "31-01-2026");
        clerk.press("OK");
    }
};

struct EmployeeEntry {
    const char* window;
    std::function<void()> procedure;
    const char* entry;
    // Does nothing unless a window needs a step before its employee entry can be typed in.
    std::function<void(Clerk&)> prepare = [](Clerk&) {};
};

TEST_F(RowSecurity, AnEmployeeWhomTheUserMayNotSeeIsTypedAsOneThatDoesNotExist) {
    const std::vector<EmployeeEntry> windows{
        {"calculator", FCalculatorPayroll, "Employee ID:"},
        {"one payroll",
         [] {
             PMP.fetch(1);
             FCreatePayroll();
         },
         "Employee ID :", [](Clerk& clerk) { clerk.choose("Create :", "Specific Employee"); }},
        {"range of payroll", TPYProcessRecalPayroll, "To:"},
        {"back pay", PPYBackPay, "From Employee:"},
    };
    for (const EmployeeEntry& each : windows) {
        // NOBODY does not exist and E3 does, yet both must lead to the same picker, the same
        // single row and the same empty description, so that the user cannot tell the two cases
        // apart.
        for (const char* typed : {"NOBODY", "E3"}) {
            Clerk clerk{each.procedure};
            each.prepare(clerk);
            clerk.type(each.entry, typed);
            EXPECT_EQ(clerk.title(), "Select Employee") << each.window << ' ' << typed;
            EXPECT_THAT(clerk.rows(), ElementsAre(testing::StartsWith("E1|"))) << each.window;
            clerk.press("Exit");
            EXPECT_EQ(clerk.text(each.entry) + '|' + clerk.besideText(each.entry), std::string{typed} + '|')
                << each.window;
        }
    }
}

TEST_F(RowSecurity, IsNeitherComputedNorCreatedNorDeleted) {
    // With the pay doubled after the payroll was created, a payroll worked out again gets another
    // net pay, so an unchanged line shows that it was left alone.
    given("update PY_Employee set BasePay = BasePay * 2, DailyRate = DailyRate * 2");
    const std::string before = netPays();

    Clerk calculator{FCalculatorPayroll};
    calculator.type("Employee ID:", "E3");
    calculator.press("Exit");
    // The remaining entries are filled in so that only the employee can hold the calculation back;
    // the focus returning to his entry confirms it.
    calculator.type("Base Pay:", "90000000");
    calculator.type("Payment Period ID:", "1");
    calculator.type("A/D Profile:", "STD");
    calculator.press("OK");
    EXPECT_EQ(calculator.title() + '|' + calculator.focus(), "Calculator Payroll|Employee ID:");
    EXPECT_EQ(textOf({"select count(*) from PY_Temp_Payroll where EmpID <> '-'"}), "0");

    Clerk onePayroll{[] {
        PMP.fetch(1);
        FCreatePayroll();
    }};
    onePayroll.choose("Create :", "Specific Employee");
    onePayroll.type("Employee ID :", "E3");
    onePayroll.press("Exit");
    onePayroll.press("OK");
    // This window closes without creating anything, whereas the calculator stays open at its
    // entry.
    EXPECT_TRUE(onePayroll.finished());
    EXPECT_EQ(netPays(), before);

    for (void (*process)() : {TPYProcessRecalPayroll, TPYProcessCreatePayroll}) {
        Clerk clerk{process};
        // The range proposed ends with the last employee whom the user may see, not with the last
        // one there is.
        EXPECT_EQ(clerk.text("To:") + '|' + clerk.besideText("To:"), "E1|Wati");
        inJanuary(clerk);
        // Only the process that creates asks before it replaces existing payrolls; an answer
        // expected from the other would take the closing message instead.
        if (process == TPYProcessCreatePayroll) {
            EXPECT_THAT(clerk.answer("Yes"), testing::HasSubstr("overwrite"));
        }
        // The range covers two employees, but the count names just the one who was processed, and
        // Wati's net becomes 20,000,000 - 1,750,000 = 18,250,000.
        EXPECT_EQ(clerk.answer(), "1 payroll records have been created successfully");
    }
    // Wati's 20,000,000 a month: (19,500,000 x 12 - 54,000,000) bears 21,000,000 a year, 1,750,000 a month.
    EXPECT_EQ(netPays(), "E1|18250000\n" + before.substr(before.find("E3")));

    Clerk deleting{TPYProcessDelPayroll};
    inJanuary(deleting);
    deleting.answer("Yes");
    // Wati's payroll is gone, and Direktur's still has the net pay from before the doubling.
    EXPECT_EQ(netPays(), before.substr(before.find("E3")));
}

TEST_F(RowSecurity, IsInNoAnnualStatementListedOrPrinted) {
    const auto print = [](const char* employee) {
        return [employee] {
            ReportParameters parameters{{"THNTAKWIM", 2026}};
            // The parameter is left out when no employee is given, which asks for the statements
            // of the whole year.
            if (*employee != 0)
                parameters.push_back({"EMPID", employee});
            printReport("PY_FORMULIR-1721-A1.rpt", "FORMULIR 1721 - A1", parameters);
        };
    };
    for (const auto& [employee, sheet] : {std::pair{"", "Wati"}, {"E1", "Wati"}, {"E3", "There is nothing to print."}})
        EXPECT_THAT(Clerk{print(employee)}.sheets(), ElementsAre(testing::HasSubstr(sheet))) << employee;

    // nullif turns 0 into null, so the first list is tried with statements that have no tax group
    // and the second with group 8. Both employees get the same group each time, so the group
    // cannot be what keeps Direktur out.
    for (const auto& [taxGroup, list] : {std::pair{0, &TPYF1721_A1}, {8, &TPYF1721_B}}) {
        execute({"update PY_F1721_A1 set TaxGroupID = nullif(?, 0)", taxGroup});
        const Clerk clerk{list};
        EXPECT_THAT(clerk.rows(), ElementsAre(testing::HasSubstr("|Wati|"))) << taxGroup;
    }
}

TEST_F(RowSecurity, KeepsTheReturnWholeAndFromAUserWhoMayNotSeeEveryoneInIt) {
    given("insert into PY_F1721 (ID, THNTAKWIM, A0203) values (1, 2026, 1080000000);"
          "update PY_F1721_A1 set TaxGroupID = 8 where EmpID = 'E3'");
    // The return and its attachments, each with what it shows of the whole return: Direktur is an expert.
    const std::vector<std::pair<const char*, const char*>> prints{{"Print", "1.080.000.000"},
                                                                  {"Print 1721-A", "Wati"},
                                                                  {"Print 1721-B", "1.080.000.000"},
                                                                  {"Print 1721-C", "Direktur"}};
    // Presses each button in turn and records a refusal, "whole" for a single sheet that holds the
    // expected text, or "cut" for anything else. A return with a person silently left out would
    // thus show as "cut".
    const auto printEach = [&prints] {
        Clerk clerk{TPYF1721};
        std::vector<std::string> answers;
        for (const auto& [button, whole] : prints) {
            clerk.press(button);
            if (clerk.hasMessage()) {
                answers.push_back(clerk.answer());
                continue;
            }
            const Lines sheets = clerk.sheets();
            answers.emplace_back(sheets.size() == 1 && sheets[0].find(whole) != std::string::npos ? "whole" : "cut");
            // Closes the print, so that the next button is pressed in the window of the return.
            clerk.closeWindow();
        }
        return answers;
    };
    // One answer for each entry of `prints`; the 4 has to follow its length.
    const auto each = [](const char* answer) { return std::vector<std::string>(4, answer); };

    EXPECT_EQ(printEach(), each("whole")) << "a supervisor, whose level lists him for Wati alone";
    // ANI has the right to the window but is not listed in Direktur's level, so all four prints
    // are refused rather than shortened.
    signInAs("ANI");
    grant("TPYF1721", {"Change"});
    const char* refusal = "This return lists employees whom you may not see.";
    EXPECT_EQ(printEach(), each(refusal));
    grant("TPYKVReport");
    given("insert into KVReportUser values ('PY1721C', 'ANI')");
    // The report list is a second way to the same attachment and has to refuse it with the same
    // words.
    Clerk reportList{[] { TPYKVReport("", ""); }};
    reportList.press("Print");
    EXPECT_EQ(reportList.answer(), refusal);
    // Being listed in level 2 is the only thing that changes for ANI, and it turns every refusal
    // into a whole print.
    given("insert into PY_SecurityLvlDtl values (2, 'ANI')");
    EXPECT_EQ(printEach(), each("whole"));
}

TEST_F(RowSecurity, AnEmployeeWithoutASiteOrAnEntityIsPrintedWhereTheListsShowHim) {
    // Null in both columns is taken as the empty code, so he belongs to a range that starts there
    // and to none that starts at "A".
    given("update PY_Employee set SiteID = null, EntityID = null where EmpID = 'E1'");
    const std::vector<std::pair<const char*, ReportParameters>> reports{
        {"PY_PayrollSlip.rpt", {{"PmtID", 1}}},
        {"PY_PayrollSlipByGrouping.rpt", {{"PmtID", 1}}},
        {"PY_PayrollSlipByGroupingStandAl.rpt", {{"PmtID", 1}}},
        {"PY_FORMULIR-1721-A1.rpt", {{"THNTAKWIM", 2026}}},
    };
    // A range that begins after the empty code leaves him out of both.
    for (const char* first : {"", "A"}) {
        Glo.SiteID1 = first;
        Glo.Entity1 = first;
        const bool listed = !Clerk{TPYPayroll}.rows().empty();
        EXPECT_EQ(listed, *first == 0);
        for (const auto& [report, parameters] : reports) {
            // The first sheet can be read even when he is left out, since a report without rows
            // still gives one that says so.
            const Lines sheets = Clerk{[&] { printReport(report, "Print", parameters); }}.sheets();
            EXPECT_EQ(sheets.at(0).find("Wati") != std::string::npos, listed) << report << " from '" << first << "'";
        }
    }
}

/// The rule itself, as the database answers it and as the lists and the processes ask it. The session's ranges run to
/// site HQ and entity MAIN, from the empty code or from "A"; security level 1 lists CLERK.
class WhoSeesWhom : public WindowTest {
protected:
    // `columns` overrides what the employee is given by default, and the three flags say who ought
    // to see him: the lists with ranges from the empty code, the lists with ranges from "A", and
    // the processes.
    struct Employee {
        const char* id;
        Sql columns;
        bool inListsFromEmpty;
        bool inListsFromA;
        bool byLevel;
    };

    WhoSeesWhom() {
        // The entity, the site and the second level come first because the employees created below
        // refer to them.
        givenCompany();
        givenEntityNorth();
        given("insert into KVSITE (SiteID, Description) values ('ZZ', 'Far away');"
              "insert into PY_SecurityLvl values (2, 'Directors')");
        for (const Employee& each : employees)
            givenEmployee(each.id, 1, each.columns);
        signInAs("CLERK");
        // Only the ends of the ranges are fixed here; the test sets where they start.
        Glo.SiteID2 = "HQ";
        Glo.Entity2 = "MAIN";
    }

    // The pointer to a member picks the expectation to collect. The codes are joined by line
    // breaks in the order of the table, as the sorted queries give them: byLevel yields E1, E4, E5
    // and E6.
    static std::string those(bool Employee::*seen) {
        std::string ids;
        for (const Employee& each : employees)
            if (each.*seen)
                ids += std::string{ids.empty() ? "" : "\n"} + each.id;
        return ids;
    }

    static std::string seenBy(const Sql& condition) {
        return textOf({"select EMP.EmpID from ? where ? order by 1", EMP.source(), condition});
    }

    // The arguments are a piece of SQL with placeholders of its own, so a call can pass literals,
    // named arguments or a function such as PY_WholeCompany().
    static std::string seenInDatabase(const Sql& arguments) {
        return textOf({"select EmpID from PY_EmployeesSeenBy(?) order by 1", arguments});
    }

    // Keep these in order of their codes, because the queries sort by them. E4 and E5 lie past the
    // ends of the ranges, as ZZ comes after HQ and NORTH after MAIN. E3 has no level and is listed
    // for no login, while E6 lacks a site and an entity and drops out only when the ranges start
    // at "A".
    static inline const std::vector<Employee> employees{
        {"E1", {}, true, true, true},
        {"E2", {"SecurityLvlID = 2"}, false, false, false},
        {"E3", {"SecurityLvlID = null"}, false, false, false},
        {"E4", {"SiteID = 'ZZ'"}, false, false, true},
        {"E5", {"EntityID = 'NORTH'"}, false, false, true},
        {"E6", {"SiteID = null, EntityID = null"}, true, false, true},
    };
};

TEST_F(WhoSeesWhom, ByLevelSiteAndEntityInTheListsAndByLevelAloneInTheProcesses) {
    for (const auto& [first, listed] :
         {std::pair{"", &Employee::inListsFromEmpty}, std::pair{"A", &Employee::inListsFromA}}) {
        Glo.SiteID1 = first;
        Glo.Entity1 = first;
        EXPECT_EQ(seenBy(visibleEmployees()), those(listed)) << "from '" << first << "'";
        EXPECT_EQ(seenInDatabase({"'CLERK', ?, 'HQ', ?, 'MAIN'", first, first}), those(listed)) << first;
    }
    // The ranges still start at "A" after the loop, yet E4, E5 and E6 are found: the condition for
    // the processes does not look at them.
    EXPECT_EQ(seenBy(levelListsLogin()), those(&Employee::byLevel));
    EXPECT_EQ(seenInDatabase({"'CLERK', bySecurityLevelAlone => true"}), those(&Employee::byLevel));

    // The ranges are as wide as they can be here, so it is the missing login alone that empties
    // the result.
    EXPECT_EQ(seenInDatabase({"null, '', '~', '', '~'"}), "") << "a missing login sees no one";
    EXPECT_EQ(seenInDatabase({"null, bySecurityLevelAlone => true"}), "");
    EXPECT_EQ(seenInDatabase({"PY_WholeCompany(), bySecurityLevelAlone => true"}), "E1\nE2\nE3\nE4\nE5\nE6");

    // This call and the next differ only in the login. The one without comes first, while the
    // table is still empty, so its count of 0 is its own; the whole company then brings all 6,
    // including those whom CLERK may not see.
    given("call py_createpayrollAll('A', 'Z', '2026-01-01', '2026-01-31', 0, PY_ModeCreate(), null)");
    EXPECT_EQ(textOf("select count(*) from PY_Payroll"), "0") << "a process without a login";
    given("call py_createpayrollAll('A', 'Z', '2026-01-01', '2026-01-31', 0, PY_ModeCreate(), PY_WholeCompany())");
    EXPECT_EQ(textOf("select count(*) from PY_Payroll"), "6");
}

} // namespace
} // namespace qarmo

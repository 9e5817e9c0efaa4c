/*
 * Renders reports from short files written on the spot and compares the text of their sheets, or
 * the message of the fault, with what is expected. Another test prints an existing report and
 * reads the footer of its preview under changing settings. The written reports share one file
 * name, so a later one replaces an earlier one.
 */
#include "platform/tenvi/report.h"

#include "platform/database/temporary_folder.h"
#include "support/window_test.h"

#include <fstream>

namespace qarmo {
namespace {

class Report : public WindowTest {
protected:
    Report() { create_directory_symlink(resource("reports/shared"), folder_.path() / "shared"); }

    ReportClass reportOf(const std::string& content) {
        // The unnamed stream closes at the end of this statement, so the whole content is on disk
        // before ReportClass is given the file.
        std::ofstream{folder_.path() / "test.rpt"} << content;
        return ReportClass{"test.rpt", folder_.path()};
    }

private:
    TemporaryFolder folder_;
};

TEST_F(Report, NestsTotalsFormatsAndEscapes) {
    // Only the bare :Name is filled in. The one in quotes and the :Bound in the SQL comment stay
    // as they are, and the apostrophe of "isn't" must not open a string.
    ReportClass first = reportOf(R"(
[with given]
select * from (values ('A', 1000.5), ('B', 0), ('A', 2000000)) t (Kind, Amount) -- isn't :Bound?
[query kinds]
select distinct Kind, date '2026-03-01' as Day, ':Name ' || :Name as Echo from given order by 1
[query lines in kinds by Kind]
select * from given
[part line]
({{RowNo}} {{#Amount?}}{{Amount | money}}{{/Amount?}}{{^Amount?}}nil{{/Amount?}})
[page]
{{#kinds}}{{{echo}}} {{Day | @d6}} {{#lines}}{{> line}}{{/lines}}{{lines.Amount | sum | rupiah}}<pagebreak>{{/kinds}})");
    // Copied before the parameters are set: the value given to second must not show in first.
    ReportClass second = first;
    first.setParameter("Name", "'; <pagebreak>");
    second.setParameter("Name", "other");
    // Kind A sums to 1000.5 + 2000000 = 2001000.5, which rupiah rounds to 2.001.001. Kind B has an
    // amount of 0, which takes the "nil" branch, and its RowNo starts again at 1.
    EXPECT_EQ(textOfSheets(first.render()),
              (Lines{":Name '; <pagebreak> 01/03/2026 (1 1,000.50) (2 2,000,000) 2.001.001",
                     ":Name '; <pagebreak> 01/03/2026 (1 nil) 0"}));
}

TEST_F(Report, SaysWhatIsWrongWithAFile) {
    // Reading and rendering happen in the same lambda, so a fault may come to light in either
    // step.
    for (const auto& [content, fault] :
         std::map<std::string, std::string>{{"[query a]\nselect 1", "no [page]"},
                                            {"[page]\n{{Typo}}", "Typo"},
                                            {"[page]\n{{#Today}}", "faulty"},
                                            {"[include ../test.rpt]", "no file"},
                                            {"[query a in b by c]", "earlier query"},
                                            {"[query a]\ndelete from KVReport\n[page]\nx", "read-only"}})
        EXPECT_THAT([&] { return reportOf(content).render(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
}

TEST_F(Report, NamesItsUserOnlyWhenBothSwitchesSaySo) {
    const auto footer = [] {
        const Clerk clerk{[] { printReport("PY_PayrollSlip.rpt", "Slip"); }};
        // Cuts off as many characters as the printed date line has, 18, without comparing them.
        return clerk.window().controls.at(1).document->footer.substr(std::string{"Printed 01-01-2026"}.size());
    };
    setConfig("RPT_ShowUser", 1);
    EXPECT_EQ(footer(), "");
    setConfig("RPT_ShowUserName", 0);
    EXPECT_EQ(footer(), " by boss");
    setConfig("RPT_ShowUserName", 1);
    EXPECT_EQ(footer(), " by Bu Sari");
}

} // namespace
} // namespace qarmo

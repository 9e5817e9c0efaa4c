// The pages of a list whose rows the joined tables filter further, as the payroll list's employees are filtered by who
// may see them: whatever the order, they are the whole list's rows, and a page sorted by a column of the list's own
// table reads a few employees for each row that it shows, not every employee of the period.
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "platform/framework/list_query.h"
#include "support/company.h"
#include "support/window_test.h"
#include "tables/payroll/PY_Payroll.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

constexpr int employees = 2'000;
constexpr int pageRows = 10;

/// January's payroll of the employees whom the signed-in user sees.
ListDeclaration januaryPayrolls() {
    return {.table = PYR,
            .columns = {{"Employee ID", PYR.EmpID}, {"Net Pay", PYR.NetPay}},
            .joins = {{EMP, PYR.EmpID}},
            .filter = visibleEmployees(),
            .tableFilter = equals(PYR.PmtID, 1)};
}

/// E0001 to E2000, one in three of whom nobody sees, paid in January net pays of 0 to 4,900,000 in steps of 100,000,
/// forty employees each. Their February, which the list does not show, pays less than any of January.
class ListPages : public WindowTest {
protected:
    ListPages() {
        givenCompany();
        givenEmployee("E0001", 4'000'000);
        // The names sort in no order of the numbers.
        execute({R"(insert into PY_Employee
                    select (jsonb_populate_record(e, jsonb_build_object(
                                'empid', 'E' || lpad(n::text, 4, '0'), 'empno', 'E' || lpad(n::text, 4, '0'),
                                'empname', md5(n::text)))).*
                    from PY_Employee e, generate_series(2, ?) n)",
                 employees});
        given(R"(insert into PY_SecurityLvl values (2, 'Directors');
                 update PY_Employee set SecurityLvlID = 2 where right(EmpID, 4)::integer % 3 = 0;
                 insert into PY_Payroll (EmpID, PmtID, EntityID, SiteID, NetPay)
                 select EmpID, 1, 'MAIN', 'HQ', right(EmpID, 4)::integer % 50 * 100000 from PY_Employee;
                 insert into PY_Payroll (EmpID, PmtID, EntityID, SiteID, NetPay)
                 select EmpID, 2, 'MAIN', 'HQ', -1 from PY_Employee;
                 analyze)");
        Glo.CurrentLogin = "ANI";
    }
};

/// The rows and index entries of employees that the statements of this transaction have read so far.
int employeesRead() {
    return selectValue<int>(R"(
        select sum(pg_stat_get_xact_tuples_returned(oid) + pg_stat_get_xact_tuples_fetched(oid))::integer
        from pg_class
        where oid = 'PY_Employee'::regclass
           or oid in (select indexrelid from pg_index where indrelid = 'PY_Employee'::regclass))");
}

std::string employeesOf(const std::vector<Row>& page) {
    std::vector<std::string> shown;
    for (const Row& row : page)
        shown.push_back(row.front().text());
    return fmt::format("{}", fmt::join(shown, " "));
}

struct Order {
    const char* name;
    Field& field;
    bool descending;
    /// Of the visible employees' January, with ties broken by employee.
    Sql inSql;
};

struct Page {
    /// Read from the end of the list.
    bool fromEnd;
    /// The rows before it, or after it from the end.
    int skipped;
};

TEST_F(ListPages, AreThoseOfTheWholeListAndReadOnlyTheirCandidatesFromTheJoinedTable) {
    const std::vector<Order> orders{
        {"net pay", PYR.NetPay, false, Sql{"NetPay, EmpID"}},
        {"net pay, descending", PYR.NetPay, true, Sql{"NetPay desc, EmpID"}},
        {"employee", PYR.EmpID, false, Sql{"EmpID"}},
        {"name, of the joined table", EMP.EmpName, false, Sql{"lower(EmpName), EmpID"}},
    };
    const int visible = selectValue<int>("select count(*) from PY_Employee where SecurityLvlID = 1");
    const ListDeclaration declared = januaryPayrolls();
    for (const Order& order : orders)
        for (const Page& page : {Page{false, 0}, Page{false, 30}, Page{true, 0}, Page{true, 20}}) {
            const std::string which =
                fmt::format("{}, {} {}", order.name, page.fromEnd ? "from the end" : "from the start", page.skipped);
            const int first = page.fromEnd ? visible - page.skipped - pageRows : page.skipped;
            const std::string expected = textOf({R"(
                select string_agg(EmpID, ' ' order by ?)
                from (select EmpID, NetPay, EmpName from PY_Payroll join PY_Employee using (EmpID)
                      where PmtID = 1 and SecurityLvlID = 1 order by ? limit ? offset ?) page)",
                                                 order.inSql, order.inSql, pageRows, first});

            ListQuery query{declared};
            query.filter = declared.filter;
            query.order = {
                .expression = storedColumn(order.field), .field = &order.field, .descending = order.descending};
            const Transaction transaction;
            const int before = employeesRead();
            const auto rows =
                page.fromEnd ? query.pageBeforeLast(page.skipped, pageRows) : query.page(page.skipped, pageRows);
            const int read = employeesRead() - before;
            EXPECT_EQ(employeesOf(rows), expected) << which;
            // A look-up or two for each candidate, where the whole list reads every employee before it sorts.
            if (&tableOf(order.field) == &PYR && page.skipped == 0) {
                EXPECT_LT(read, employees / 10) << which;
            }
        }
}

TEST_F(ListPages, OfALoginWhoSeesFewAreStillThoseOfTheWholeList) {
    // Level 3 has one employee in a hundred, so the first rows of January hold too few of them.
    given(R"(insert into PY_SecurityLvl values (3, 'Branch');
             insert into PY_SecurityLvlDtl values (3, 'FEW');
             update PY_Employee set SecurityLvlID = 3 where right(EmpID, 4)::integer % 100 = 1)");
    Glo.CurrentLogin = "FEW";
    const ListDeclaration declared = januaryPayrolls();
    ListQuery query{declared};
    query.filter = declared.filter;
    query.order = {.expression = storedColumn(PYR.NetPay), .field = &PYR.NetPay, .descending = true};
    // Net pays 4,900,000 (E0049 ... E1949), then 4,800,000 and so on: of level 3, E0001 ... E1901 all have 100,000.
    EXPECT_EQ(employeesOf(query.page(0, pageRows)), "E0001 E0101 E0201 E0301 E0401 E0501 E0601 E0701 E0801 E0901");
    EXPECT_EQ(employeesOf(query.pageBeforeLast(0, pageRows)),
              "E1001 E1101 E1201 E1301 E1401 E1501 E1601 E1701 E1801 E1901");
    EXPECT_EQ(employeesOf(query.page(15, pageRows)), "E1501 E1601 E1701 E1801 E1901");
}

/// January's payrolls, with a button that goes to the last of them and words the error where it cannot, as a window's
/// step does that reads a list again.
class PayrollsToTheLast : public ListWindow {
public:
    PayrollsToTheLast() : ListWindow{"Payrolls", januaryPayrolls()} {
        setContent(
            {.buttons = {button("Last", [this] { attempt([this] { list.locate(equals(PYR.EmpID, "E2000")); }); })}});
    }
};

const ListView& theList(const Clerk& clerk) {
    for (const ControlView& control : clerk.window().controls)
        if (control.list)
            return *control.list;
    throw std::logic_error{"The window shows no list"};
}

// A page that a read fails to bring leaves the list as it was shown: its rows at their places, and the row that was
// current.
TEST_F(ListPages, ThatFailToBeReadLeaveTheListAsItWasShown) {
    Clerk clerk{[] { runWindow<PayrollsToTheLast>("Test"); }};
    clerk.selectRow("E0002");
    const ListView before = theList(clerk);
    // The last page is read from the end.
    given(R"(alter function PY_SecurityLevelsOf(text) rename to levels_as_before;
             create function PY_SecurityLevelsOf(who text) returns integer[] language plpgsql as $$
             begin
                 if current_query() ~* ' desc' then
                     raise exception 'The levels cannot be read from the end';
                 end if;
                 return levels_as_before(who);
             end $$)");
    clerk.press("Last");
    EXPECT_EQ(clerk.answer(), "Error - Test The levels cannot be read from the end");
    given("drop function PY_SecurityLevelsOf(text);"
          "alter function levels_as_before(text) rename to PY_SecurityLevelsOf");
    const ListView& shown = theList(clerk);
    EXPECT_EQ(shown.pageStart, before.pageStart);
    EXPECT_EQ(shown.page, before.page);
    EXPECT_EQ(shown.current, before.current);
    EXPECT_THAT(clerk.currentRow(), HasSubstr("E0002"));
}

TEST_F(ListPages, RefuseATableFilterThatNamesAJoinedColumn) {
    ListDeclaration declared = januaryPayrolls();
    declared.tableFilter = declared.tableFilter && equals(EMP.SecurityLvlID, 2);
    EXPECT_THROW(ListQuery{declared}, std::logic_error);
}

} // namespace
} // namespace qarmo

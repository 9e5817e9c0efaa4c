// The measurements of tools/bench, on a server like the one that the program starts for itself.

#include "platform/database/database.h"
#include "platform/database/private_server.h"
#include "platform/database/resources.h"
#include "platform/database/schema.h"
#include "platform/qt/offscreen.h"
#include "platform/qt/paper.h"
#include "platform/tenvi/session.h"
#include "player.h"
#include "tables/routine_codes.h"

#include <fmt/format.h>
#include <iostream>
#include <sys/resource.h>

namespace {

using namespace qarmo;
using Step = std::function<void()>;

/// In milliseconds, as all times here.
double timeOf(const Step& step) {
    // The steady clock never jumps, even if the system's time is set during a step.
    const auto started = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - started}.count();
}

// The shortest run is the one least disturbed by other work. The preparation runs before every
// run, outside the measured time, so each run can start from the same state.
double bestOf(int runs, const Step& step, const Step& untimedBefore) {
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        untimedBefore();
        best = std::min(best, timeOf(step));
    }
    return best;
}

void report(std::string_view what, double time, std::string_view remark = "") {
    fmt::print("{:<32}{:>10.1f} ms{}\n", what, time, remark);
    // Shows each result at once, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

void report(std::string_view what, double time, double yardstick, std::string_view of) {
    // 300 ms against a yardstick of 120 ms reads "2.50 x".
    report(what, time, fmt::format("{:>8.2f} x {}", time / yardstick, of));
}

Step script(const char* statements) {
    // Keeps the pointer and not the text, so the statements must outlive the step, as literals do.
    return [statements] { connection().runScript(statements); };
}

/// What the server does by itself between a clerk's steps, but at no moment that could be foreseen.
void settle() {
    // VACUUM refuses to run inside a transaction, so no caller may have one open. The checkpoint
    // writes out changed pages now, which would otherwise burden a later measurement.
    execute("vacuum analyze");
    execute("checkpoint");
}

/// The company of bench.sql, whose database is the one in use for as long as it lives.
class Company {
public:
    // The folder must be open to passage before the server gets its path, hence the detour through
    // passable() in the initializer.
    Company(const std::string& definition, int employees) : server_{passable(folder_)} {
        useDatabase(server_.conninfo());
        installSchema(connection());
        // The setting lasts for the session, so the definition, run on the same connection, can
        // read it.
        execute({"select set_config('bench.employees', ?, false)", employees});
        connection().runScript(definition);
        fmt::print("{} employees\n", employees);
    }

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_.path(); }

private:
    static std::filesystem::path passable(const TemporaryFolder& folder) {
        folder.allowPassage();
        return folder.path();
    }

    // Declared before the server: members are built in this order and destroyed in reverse, so the
    // folder is there for the server's whole life.
    TemporaryFolder folder_{std::filesystem::temp_directory_path()};
    PrivateServer server_;
};

void prepare(int month) {
    callRoutine("enter_own_values", month);
    settle();
}

void create(int month) {
    callRoutine("py_createpayroll", month, 0);
}

void approveAll(int month) {
    // The bounds '' and '~' take in every code made of letters and digits.
    for (const char* approver : {"ANI", "BUDI"})
        execute({"select PY_PY_ApproveAll('', '~', '', '~', ?, ?)", month, approver});
}

void post(int month) {
    callRoutine("PY_Posting", month, "PAYROLL", "HQ", "MAIN");
}

/// One step follows the other at once, so the server's statistics know nothing of the month.
double timeOfMonth(int month) {
    // Entering the month's values and settling stay outside the measured time; creating, approving
    // and posting are inside it, with no settling between them.
    prepare(month);
    return timeOf([month] {
        create(month);
        approveAll(month);
        post(month);
    });
}

/// Like the calculation, the floor writes with the triggers that follow a clerk's edits standing by.
double timeOfFloor(int runs, const Step& empty) {
    // Copies the rows that the last calculation left, so a payroll must exist when this is called.
    // Temporary tables belong to the session, so the script below has to use the same connection.
    connection().runScript(R"(
        create temporary table payrolls as table PY_Payroll;
        create temporary table lines as table PY_PayrollDtl;
        create temporary table transfers as table PY_PayrollBankDtl;
        create temporary table approvers as table PY_PayrollApproval)");
    // Writes the same rows back with plain inserts and no calculation: the time that storing alone
    // takes, against which the other steps are held. The last run leaves the payroll in place for
    // the steps that follow.
    return bestOf(runs, script(R"(
        call PY_SetStoring(true);
        insert into PY_Payroll table payrolls;
        insert into PY_PayrollDtl table lines;
        insert into PY_PayrollBankDtl table transfers;
        insert into PY_PayrollApproval table approvers)"),
                  empty);
}

/// Each step of January beside the floor, which it returns. The payroll is gone again afterwards.
double measureSteps() {
    constexpr int runs = 3;
    const Step empty = script("truncate PY_Payroll cascade");
    prepare(1);
    // Emptying comes before each run and not after it, so the last payroll stays for timeOfFloor()
    // to copy.
    const double creation = bestOf(
        runs, [] { create(1); }, empty);
    const double floor = timeOfFloor(runs, empty);
    const auto measure = [floor](std::string_view what, const Step& step) {
        report(what, timeOf(step), floor, "floor");
    };
    settle();

    const Step recalculateOne = [] { callRoutine("PY_CreatePayrollEmp", 1, "E0000001", 0, Mode::Recalculate); };
    // Reported apart, because a session's first call also pays for what PostgreSQL then keeps in
    // its caches.
    report("recalculate one, first call", timeOf(recalculateOne));
    report("recalculate one", bestOf(runs, recalculateOne, [] {}));
    measure("recalculate all", [] {
        callRoutine("py_createpayrollAll", "A", "Z", "-infinity", "infinity", 0, Mode::Recalculate,
                    Sql{"PY_WholeCompany()"});
    });
    // Approving, posting and unposting each need the state that the step before has left, so they
    // keep this order and are timed once.
    measure("approve all, both approvers", [] { approveAll(1); });
    measure("post", [] { post(1); });
    measure("unpost", [] { callRoutine("PY_UnPosting", 1); });

    // Attendance is measured on an empty payroll, and both its rows and its setting are taken back
    // below, so that the year starts without them.
    empty();
    connection().runScript("call enter_attendance(1); update PY_Setup set AttendanceCalc = 1");
    settle();
    measure("create from attendance", [] { create(1); });
    connection().runScript("truncate PY_Payroll, PY_Attendance, PY_EmpDtl cascade;"
                           "update PY_Setup set AttendanceCalc = 0");

    report("create", creation);
    report("floor", floor);
    // With 900 ms for the creation and 300 ms for the floor, this prints 3.00.
    fmt::print("create/floor {:.2f}\n", creation / floor);
    return floor;
}

void measureYear(double floor) {
    constexpr int december = 12;
    // The dearer of the two settings: each month's tax reads all the months before it.
    execute("update KVCONFIG set ConfigValue = '2' where ConfigName = 'PY_CalcTax'");
    const double first = timeOfMonth(1);
    report("first month", first);
    // These months are run for their payrolls alone, and their times are dropped: December needs
    // them before it.
    for (int month = 2; month < december; ++month)
        timeOfMonth(month);
    report("twelfth month", timeOfMonth(december), first, "first month");

    // Comes after December, so that the forms have a full year to work on.
    const double forms = timeOf([] {
        callRoutine("PY_CreateF1721_A1All", Date::today().year(), Mode::Create);
        callRoutine("PY_CreateF1721", Date::today().year(), Mode::Recalculate);
    });
    report("annual forms", forms, floor, "floor");
}

/// From the input until the real frame has the answer.
void measureList(Player& user, const std::string& procedure, const std::string& name, const char* id,
                 const char* amount) {
    constexpr int runs = 5;
    const auto measure = [&](
                             const char* what, const Step& step, const Step& before = [] {}) {
        // The row count in the report is read after the last run, so it belongs to the answer just
        // measured.
        const double time = bestOf(runs, step, before);
        report(name + ", " + what, time, fmt::format("{:>8} rows", user.rowCount()));
    };
    const Step clearSearch = [&] { user.search(""); };
    // Opened once untimed, since the preparation of the first measurement presses Exit and needs a
    // window to leave.
    user.open(procedure);
    measure(
        "first page", [&] { user.open(procedure); }, [&] { user.press("Exit"); });
    measure("sort by ID", [&] { user.clickHeader(id); });
    measure(
        "search by ID", [&] { user.search("e00001"); }, clearSearch);
    // The last run leaves its search in place; without this, the sorting below would work on the
    // rows found and not on the whole list.
    clearSearch();
    measure("sort by amount", [&] { user.clickHeader(amount); });
    measure("sort by name", [&] { user.clickHeader("Name"); });
    // Goes back to the first page before every run, or all runs but the first would start on the
    // last page.
    measure(
        "last page", [&] { user.toolbar(Action::Last); }, [&] { user.toolbar(Action::First); });
    measure(
        "search by name", [&] { user.search("sa"); }, clearSearch);
    user.press("Exit");
}

void measureLists(const std::filesystem::path& folder) {
    Player user{"ANI"};
    // January, whose payroll timeOfMonth() has created and posted before the windows are measured.
    Glo.CurrentPmt = 1;
    measureList(user, "TPYEmployee", "employees", "ID", "Base Pay");
    measureList(user, "TPYPayroll", "payroll", "Employee ID", "Net Pay");

    user.open("TPYPayroll");
    user.press("Print By Group");
    user.choose("Grade:", "First thousand");
    // Covers both the making of the document and the writing of the PDF, in a single run.
    const double printing = timeOf([&] {
        user.press("Print");
        qt::writePdf(*user.document(), folder / "slips.pdf");
    });
    report(fmt::format("{} slips to PDF", user.document()->sheets.size()), printing);
}

/// February's payrolls in a set that goes by group, where the first group has approved every other one: the second
/// group's list shows the half whose turn has come.
void measurePending() {
    prepare(2);
    execute("update KVAPPROVALSETDTL set GroupApproval = 1");
    create(2);
    // The last digit of the employee's ID decides: E0000002 is approved, E0000001 is not. Each ID
    // has to end in a digit, or the cast fails.
    execute("update PY_PayrollApproval set Approved = 1, ApprovedDate = current_date "
            "where PmtID = 2 and GroupNo = 1 and right(EmpID, 1)::integer % 2 = 0");
    // A second time, because the creation and the update have changed many rows since prepare()
    // settled.
    settle();
    Player user{"BUDI"};
    Glo.CurrentPmt = 2;
    const Step open = [&] {
        user.open("TPYApproval");
        user.openTab("Payroll");
    };
    // An untimed first opening, so that the Exit before each run has a window to close.
    open();
    const double time = bestOf(5, open, [&] { user.press("Exit"); });
    report("pending by group, first page", time, fmt::format("{:>8} rows", user.rowCount()));
    user.press("Exit");
}

void measureWindows(const std::filesystem::path& folder) {
    settle();
    // Has to come before the first Player, which works with the windows.
    qt::startOffscreen();
    measureLists(folder);
    measurePending();

    rusage usage{};
    // Counts this process alone and not the server's. The value is the highest since the start of
    // the program, and Linux gives it in kilobytes.
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{:<32}{:>10} MB\n", "the program's peak memory", usage.ru_maxrss / 1024);
}

constexpr int growth = 10;

void measureGrowth(const std::string& definition, int few) {
    double small = 0;
    {
        const Company company{definition, few};
        small = timeOfMonth(1);
        report("first month", small);
    }
    const Company company{definition, few * growth};
    // If the cost per employee stays the same, this shows 1.00. With 50 ms for the small company
    // and 650 ms for the larger, it shows 1.30.
    report("first month", timeOfMonth(1), small * growth, "the cost per employee");
    measureWindows(company.folder());
}

/// The windows of the larger company alone.
void measureWindowsOnly(const std::string& definition, int few) {
    const Company company{definition, few * growth};
    report("first month", timeOfMonth(1));
    measureWindows(company.folder());
}

} // namespace

int main(int count, char** arguments) try {
    if (count < 3)
        throw std::runtime_error{"start it with tools/bench"};
    const std::string definition = readFile(arguments[1]);
    const bool all = std::string_view{arguments[2]} == "--all";
    // The number of employees comes last, with or without an option before it. Text that is no
    // number makes stoi throw, which ends in the handler below.
    const int employees = std::stoi(arguments[count - 1]);
    if (std::string_view{arguments[2]} == "--lists") {
        // Half, rounded up, is then multiplied by `growth`: 1001 employees give 501, and the lists
        // are measured with 5010.
        measureWindowsOnly(definition, (employees + 1) / 2);
        return EXIT_SUCCESS;
    }
    {
        // The block ends this company before measureGrowth() makes its own.
        const Company company{definition, employees};
        const double floor = measureSteps();
        if (all)
            measureYear(floor);
    }
    if (all)
        measureGrowth(definition, (employees + 1) / 2);
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
} catch (const qarmo::ServerUnreachable& unreachable) {
    std::cerr << "bench: " << unreachable.what() << '\n';
    return EXIT_FAILURE;
}

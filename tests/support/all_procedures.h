#pragma once

#include "platform/framework/table.h"
#include "support/window_test.h"

#include <filesystem>

// For the tests that go over every window procedure.
namespace qarmo {

/// A row for each table's buffer: where it matters, one of the current payment period.
std::vector<Table::Snapshot> typicalRows();
/// The same rows, as they are stored now.
std::vector<Table::Snapshot> readAgain(const std::vector<Table::Snapshot>& rows);

/// A line of tests/library/procedures.tsv, the list of what hosts expect of the library.
struct ListedProcedure {
    std::string name;
    std::string exportName;
    /// The second export name under which hosts also call it; mostly empty.
    std::string alias;
    /// "list", "form", "picker", "process", "report" or "other".
    std::string kind;
    /// False for one that does nothing, or only shows a message.
    bool hasWindow = true;
    /// Empty for one without a gate.
    std::string accessKey;
    /// The named slots of the rights list that grants are stored by, "Access|Insert|Change|Delete"; empty without a
    /// gate.
    std::string rights;

    /// Its line in the list, "-" for each empty column.
    [[nodiscard]] std::string line() const;
    /// Calls it as its usual caller does: with these rows in the buffers, a fitting request and fitting arguments.
    void call(const std::vector<Table::Snapshot>& rows) const;
};

const std::vector<ListedProcedure>& listedProcedures();
std::filesystem::path projectFolder();

/// The sample company in the middle of its work: last month is posted, this month's payroll waits for approval,
/// and the scratch tables and annual forms have rows. The first approver is signed in, as a supervisor.
class BusyCompanyTest : public WindowTest {
protected:
    BusyCompanyTest();
};

/// What is wrong with the company's books, one finding a line: a payroll that does not add up, a journal that does
/// not balance, a loan or leave balance that its documents do not explain.
std::string faultsInTheBooks();

} // namespace qarmo

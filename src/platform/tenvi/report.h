#pragma once

#include "platform/database/resources.h"
#include "platform/tenvi/report_file.h"
#include "platform/values/value.h"
#include "platform/window/view.h"

// Printing. docs/reports.md describes the report files.
namespace qarmo {

/// One print of one report. Each print has an object of its own, so prints on several threads never meet.
class ReportClass {
public:
    /// Loads the report file, and gives it the session's values as parameters. Throws ReportError.
    explicit ReportClass(const std::string& name, const std::filesystem::path& folder = resource("reports"));

    /// Names match in any case.
    void setParameter(std::string_view name, const Value& value);
    /// Runs the queries on this thread's connection, read-only and on one snapshot, and fills the pages.
    /// Throws ReportRefused when the file's own question refuses the print, ReportError or DatabaseError.
    [[nodiscard]] Document render() const;

private:
    ReportFile file_;
    std::map<std::string, Value> parameters_;
};

/// Shows the pages in a window, from which they are printed or saved, until the user closes it.
void KV_CRPreview(const ReportClass& report, const std::string& title);

using ReportParameters = std::vector<std::pair<std::string, Value>>;

/// The way of every print: loads the report, sets the parameters and "User_", and previews it.
/// A refusal of the report's own is shown as it stands, a failure in a box that names the report.
///
///     printReport("PY_PayrollSlip.rpt", "Payroll Slip", {{"EmpID", PYR.EmpID}, {"PmtID", PYR.PmtID}})
void printReport(const std::string& name, const std::string& title, const ReportParameters& parameters = {});

/// Where the company wants its prints to name the user in full, this gives the name. The access kit, which keeps the
/// users and lies above the reports, hands it in when it loads; without it a print names the login.
void nameUsersBy(std::string (*fullName)());

} // namespace qarmo

/*
 * Lists the catalogue rows that the user may see and lets them print the selected row or copy
 * rights to it. The button handlers read the row from the buffer of KVR, so they take no
 * arguments. The engine type of the row decides between the report writer and a separate program,
 * and a row with neither type prints nothing.
 */
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "organisation/report_catalogue.h"
#include "platform/tenvi/program.h"
#include "platform/tenvi/report.h"
#include "platform/values/text.h"
#include "tables/suite/KVReport.h"
#include "tables/suite/KVReportUser.h"
#include "tables/suite/codes.h"

namespace qarmo {
namespace {

constexpr const char* payrollModule = "PY";
constexpr const char* reportType = "S";

// A runtime_error from the start is shown in a message box and goes no further than the button's
// handler.
void startCatalogueProgram() {
    try {
        startProgram(KVR.EXEName);
    } catch (const std::runtime_error& error) {
        plainMessage(error.what(), "Error", Icon::Stop);
    }
}

void print() {
    // A supervisor sees every report, but needs the right like anybody else.
    if (!KVU.fetch(KVR.ReportID, trimmedRight(Glo.CurrentLogin.get())))
        message("You are not authorized to print this report");
    else if (KVR.EngineType == ReportEngine::ReportFile)
        printReport(KVR.CRID, KVR.CRID);
    else if (KVR.EngineType == ReportEngine::Program)
        startCatalogueProgram();
}

// The right goes to the report in the buffer; module and type limit which rights of another user
// can be copied along.
void copyRights() {
    PreCopyTKVReportUser(payrollModule, reportType, KVR.ReportID);
}

class ReportList : public ListWindow {
public:
    ReportList()
        : ListWindow{"Report List",
                     {.table = KVR,
                      .columns = {{"ID", KVR.ReportID},
                                  {"Group", KVR.ReportGroup},
                                  {"Type", KVR.ReportType},
                                  {"Name", KVR.ReportName},
                                  {"Report File", KVR.CRID}},
                      .filter = reportsOfUser(),
                      .form = [] { FKVReports(payrollModule, reportType); }}} {
        setContent(
            {.buttons = {list.rowButton("Print", print).icon(Icon::Print), list.rowButton("Copy &User", copyRights)}});
    }
};

} // namespace

void TPYKVReport(const std::string&, const std::string&) {
    runWindow<ReportList>("TPYKVReport");
}

} // namespace qarmo

/*
 * Asks for ranges of codes and prints the payroll slips of the current payment period by them. The
 * constructor adds one row per range and keeps its bounds in ranges_; on OK, takeOk() turns the
 * kept ranges into pairs of report parameters. In stand-alone mode the GL group is left out and a
 * different report is printed.
 */
#include "common/dimensions.h"
#include "frame/dialog.h"
#include "frame/settings.h"
#include "payroll/payroll.h"
#include "platform/tenvi/report.h"
#include "tables/organisation/PY_GLGroup.h"
#include "tables/organisation/PY_Grade.h"
#include "tables/organisation/PY_WorkType.h"
#include "tables/payroll/PY_PmtPeriod.h"

#include <deque>

namespace qarmo {
namespace {

constexpr int dropWidth = 26;
// Used both to make the row and to recognise it in takeOk(), so the two cannot drift apart.
constexpr std::string_view glGroupParameter = "GlGroupID";

/// The report takes its bounds as the parameter's name with 1 and 2.
struct CodeRange {
    std::string parameter;
    TextField from{10};
    TextField to{10};
};

class PrintPayroll : public Dialog {
public:
    PrintPayroll() : Dialog{"Print Payroll", "&Print", "&Cancel"} {
        period_.set(lookUp(PMP.Description, equals(PMP.PmtID, Glo.CurrentPmt)));
        Controls content{
            display("Payment Period:", period_),
            label("From").setPrompt(" ").bold().width(dropWidth + 3).beside(label("To").bold()),
            rangeRow("Work Type:", "WorkTypeID", WRT.WorktypeID, WRT.Description),
            rangeRow("Grade:", "GradeID", GRD.GradeID, GRD.Description),
            rangeRow("GL Group:", std::string{glGroupParameter}, GLG.ID, GLG.Description).show(!isStandAlone()),
        };
        // A dimension without a prompt still gets its row, only hidden, so its bounds reach the
        // report all the same. Number 3 becomes "Group3ID", sent as "Group3ID1" and "Group3ID2".
        for (const Dimension& each : dimensions()) {
            const std::string prompt = each.prompt();
            const std::string parameter = "Group" + std::to_string(each.number) + "ID";
            content.push_back(
                rangeRow(prompt, parameter, each.codes.Code, each.codes.Description).show(!prompt.empty()));
        }
        setContent(content);
    }

private:
    /// At first it covers all codes.
    Control rangeRow(std::string prompt, std::string parameter, const Field& code, const Field& description) {
        CodeRange& range = ranges_.emplace_back();
        range.parameter = std::move(parameter);
        // If the table holds the codes A, B and D, the row starts as A to D.
        const DUMMYTOTALS bounds{
            {"select min(?), max(?) from ?", storedColumn(code), storedColumn(code), tableOf(code).source()}};
        range.from = bounds.get<std::string>(0);
        range.to = bounds.get<std::string>(1);
        return fileDrop(std::move(prompt), range.from, description, code)
            .width(dropWidth)
            .beside(fileDrop("--->", range.to, description, code).width(dropWidth));
    }

    bool takeOk() override {
        const bool standAlone = isStandAlone();
        ReportParameters parameters{{"PmtID", Glo.CurrentPmt}, {"LoginID", Glo.CurrentLogin}};
        for (const CodeRange& range : ranges_) {
            if (standAlone && range.parameter == glGroupParameter)
                continue;
            parameters.emplace_back(range.parameter + "1", range.from.value());
            parameters.emplace_back(range.parameter + "2", range.to.value());
        }
        printReport(standAlone ? "PY_PayrollSlipByGroupingStandAl.rpt" : "PY_PayrollSlipByGrouping.rpt", "Payroll Slip",
                    parameters);
        return true;
    }

    TextField period_{50};
    // A deque, because the entries are given fields of earlier ranges while more are added:
    // emplace_back() leaves existing elements in place, where a growing vector would move them.
    std::deque<CodeRange> ranges_;
};

} // namespace

void DPrintPayroll() {
    runWindow<PrintPayroll>({"DPrintPayroll", "Error on DPrintPayroll - "});
}

} // namespace qarmo

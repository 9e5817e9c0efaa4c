#include "approval/list_approval.h"
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "payroll/payroll.h"
#include "payroll/payroll_approval.h"
#include "platform/tenvi/report.h"
#include "tables/payroll/PY_Payroll.h"

namespace qarmo {
namespace {

ListDeclaration currentPayrolls() {
    return {.table = PYR,
            .columns = {Column{"A", PYR.Approved}.tick(),
                        {"Entity ID", PYR.EntityID},
                        {"Site ID", PYR.SiteID},
                        {"Employee ID", PYR.EmpID},
                        {"Name", EMP.EmpName},
                        {"Job Title", PYR.JobTitle},
                        Column{"Net Pay", PYR.NetPay}.needs("Base Pay"),
                        {"Grade ID", PYR.GradeID},
                        {"Profile ID", PYR.ProfileID},
                        Column{"Base Pay", PYR.BasePay}.needs("Base Pay"),
                        {"Work Days", PYR.Workdays},
                        {"Days Absent", PYR.Days_Absent},
                        {"Days Present", PYR.Days_Present},
                        {"Late Count", PYR.LateCount},
                        Column{"Actual Base Pay", PYR.ActualBasePay}.needs("Base Pay")},
            .joins = {{EMP, PYR.EmpID}},
            .filter = visibleEmployees(),
            .tableFilter = equals(PYR.PmtID, Glo.CurrentPmt),
            .form = approvingForm([] { FPYPayroll(payrollFromList); }),
            .insert = notOffered,
            .remove = notOffered};
}

/// In any payment period.
bool seesPayrollOfCurrentSite() {
    const Sql employees =
        equals(EMP.EntityID, Glo.CurrentEntityID) && equals(EMP.SiteID, Glo.CurrentSiteID) && levelListsLogin();
    return selectValue<bool>(
        {"select exists (select from PY_Payroll join ? using (EmpID) where ?)", EMP.source(), employees});
}

void printSlip() {
    printReport("PY_PayrollSlip.rpt", "Payroll Slip", {{"EmpID", PYR.EmpID}, {"PmtID", PYR.PmtID}});
}

class PayrollList : public ListWindow {
public:
    PayrollList() : ListWindow{"Payroll", currentPayrolls()} {
        list.onRow([this] { siteHasPayroll_ = seesPayrollOfCurrentSite(); });
        const Controls buttons{approval_.button(),
                               list.rowButton("&Print", printSlip).icon(Icon::Print).needs("Print", Denied::Hide),
                               button("Print By &Group", DPrintPayroll).needs("Print", Denied::Hide)};
        for (const Control& each : buttons)
            each.enabledWhen([this] { return siteHasPayroll_; });
        setContent({.buttons = buttons});
    }

private:
    ListApproval approval_{list, payrollApproval()};
    bool siteHasPayroll_ = false;
};

} // namespace

void TPYPayroll() {
    runWindow<PayrollList>("TPYPayroll");
}

} // namespace qarmo

/*
 * Lists the payrolls of the current payment period, with the employee's name joined to each row,
 * and lets a row be opened, approved or printed. Whenever the list reports a row, a query
 * refreshes one flag, and the approval button and both print buttons are enabled or disabled by
 * it. Printing also needs its own right and sight of the net pay.
 */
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
                        {"Net Pay", PYR.NetPay},
                        {"Grade ID", PYR.GradeID},
                        {"Profile ID", PYR.ProfileID},
                        {"Base Pay", PYR.BasePay},
                        {"Work Days", PYR.Workdays},
                        {"Days Absent", PYR.Days_Absent},
                        {"Days Present", PYR.Days_Present},
                        {"Late Count", PYR.LateCount},
                        {"Actual Base Pay", PYR.ActualBasePay}},
            .joins = {{EMP, PYR.EmpID}},
            .filter = visibleEmployees(),
            .tableFilter = equals(PYR.PmtID, Glo.CurrentPmt),
            .keepsSnapshot = true,
            .form = approvingForm([] { FPYPayroll(payrollFromList); }),
            .insert = notOffered,
            .remove = notOffered};
}

/// In any payment period.
bool seesPayrollOfCurrentSite() {
    // Entity and site are taken from the employee record, not from the copies that the payroll row
    // carries, so an employee who has moved counts for the new site.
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
        // The flag starts as false, so the buttons stay disabled until the list first reports a
        // row.
        list.onRow([this] { siteHasPayroll_ = seesPayrollOfCurrentSite(); });
        const Controls buttons{approval_.button(), printing(list.rowButton("&Print", printSlip).icon(Icon::Print)),
                               printing(button("Print By &Group", DPrintPayroll))};
        for (const Control& each : buttons)
            each.enabledWhen([this] { return siteHasPayroll_; });
        setContent({.buttons = buttons});
    }

private:
    /// A slip is all pay: who may not see it in the list does not print it.
    Control printing(const Control& button) {
        return button.needs("Print", Denied::Hide).shownWhen([this] { return !hides(PYR.NetPay); });
    }

    // Built after the base class, whose list it takes, and before the constructor's body, which
    // asks it for its button.
    ListApproval approval_{list, payrollApproval()};
    bool siteHasPayroll_ = false;
};

} // namespace

void TPYPayroll() {
    runWindow<PayrollList>("TPYPayroll");
}

} // namespace qarmo

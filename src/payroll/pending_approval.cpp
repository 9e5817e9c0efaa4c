/*
 * Runs the approval window with two trays, one for A/D payrolls and one for payrolls, both limited
 * to the current payment period. Each tray's list drives its details: the A/D lines and the bank
 * transfers name it as their parent, while the payroll tabs are refreshed by a row callback. What
 * the payroll tray shows also depends on the pay method, which is worked out from the tabs after
 * that refresh.
 */
#include "approval/pending.h"
#include "payroll/payroll.h"
#include "payroll/payroll_approval.h"
#include "payroll/payroll_tabs.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADPayrollApproval.h"
#include "tables/additions_deductions/PY_ADPayrollDtl.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PayrollApproval.h"
#include "tables/payroll/PY_PayrollBankDtl.h"
#include "tables/payroll/PY_PayrollDtl.h"

namespace qarmo {
namespace {

/// The employee and period are shown from the approver row, the list's own table, whose index gives the list's order.
template <class Documents>
PendingDeclaration waiting(Documents& documents, PeriodApproverTable& approvers, ApprovalOptions approval) {
    return {
        .approval = std::move(approval),
        .columns = {{"Employee ID", approvers.EmpID}, {"Payment ID", approvers.PmtID, "@n_6"}, {"Name", EMP.EmpName}},
        .filter = equals(documents.PmtID, Glo.CurrentPmt),
        .period = Glo.CurrentPmt.get()};
}

ApprovalOptions adPayrollInTray() {
    // The options are changed in a local copy, so the different handling of a refusal stays with
    // this tray.
    ApprovalOptions approval = adPayrollApproval(LinesAsked::AfterPayroll);
    approval.refusalFails = showBehind("Error - TPYApproval ");
    return approval;
}

void showWhetherTaxable(ListDeclaration& lines) {
    // Position 1 falls between the "C" tick and "No" in the columns that PayrollTabs declares. At
    // least one column must be there already, or the position would lie past the end.
    lines.columns.insert(lines.columns.begin() + 1, Column{"T", ADL.Taxable}.tick());
}

class PendingPayroll : public PendingWindow {
public:
    PendingPayroll() {
        const Control bankTab =
            tab("Payroll Cash && Bank", {transfers_.panel()}).shownWhen([this] { return transfers(payMethod()); });
        // The trays come first: the calls to control() below change entries that tabs_.sheet()
        // makes here.
        setTrays({{"A/D Payroll", adPayrolls_, adDetails()}, {"Payroll", payrolls_, tabs_.sheet({bankTab})}});
        // The bank tab and the payment point depend on payMethod(), which needs the period that
        // follow() fetches for the new row.
        payrolls_.list.onRow([this] { tabs_.follow(); });

        control(PYR.Pmt_PointID).shownWhen([this] { return payMethod() == PayMethod::PaymentPoint; });
        control(PYR.OVERTIMECALC).hide();
        control(PYR.OVERTIME_AFTROUND).hide();
        usePromptsOfItsOwn();
        concealWithout("Tax Amount", {&PYR.TaxAmt, &PYR.TAXPAID});
    }

private:
    Control adDetails() {
        return generalTab({
            describedCode("Employee ID:", PAPY.EmpID, EMP.EmpID, EMP.EmpName),
            describedCode("Payment Period ID:", PAPY.PmtID, PMP.PmtID, PMP.Description),
            adLines_.panel(),
            amountEntry("Control Amount :", PAPY.ControlAmt).beside(display("", PAPY.Ccy)),
        });
    }

    void usePromptsOfItsOwn() {
        reword({{&tabs_.summary.additions.carriedOver, "Taxable Addition (Last Pmt Period):"},
                {&PYR.Pmt_Mtd, "Payment Mtd for BasePay:"},
                {&PYR.PMT_MTDOS, "Payment Mtd for Other Salary:"},
                {&PYR.MONTHLY_LEAVE_AMT, "Leave Amount ( + ):"},
                {&PYR.LEAVE_RED_AMT, "Leave Amount ( - ):"},
                {&PYR.Overtime1, "Overtime1:"},
                {&PYR.Overtime2, "Overtime2:"},
                {&PYR.Overtime3, "Overtime3:"},
                {&PYR.Overtime4, "Overtime4:"}});
        control(PYR.TAXBEN_).setCaption("Tax Benefit for BasePay");
    }

    /// Where the period pays both, that of the other salary.
    [[nodiscard]] PayMethod payMethod() const {
        const auto methods = tabs_.methodsInUse();
        // The last entry is the other salary's method when both are paid, and the sole method
        // otherwise. With base pay by bank transfer and the other salary at a payment point, the
        // payment point shows and the bank tab does not. An empty vector has no last entry, hence
        // the test before back().
        return methods.empty() ? PayMethod::NotPaid : methods.back();
    }

    // Declared ahead of adLines_, which takes the address of its list as parent; payrolls_ stands
    // before transfers_ for the same reason.
    PendingList adPayrolls_{waiting(PAPY, PAPYA, adPayrollInTray())};
    SqlList adLines_{
        {.table = PAPY2,
         .columns = {{"A/D", PAPY2.AD_}, {"No", PAPY2.ADNo}, {"Name", ADL.ADName}, {"Amount", PAPY2.Amount_}},
         .joins = {{ADL, PAPY2.ProfileID, PAPY2.AD_, PAPY2.ADNo, PAPY2.PmtID}},
         .parent = &adPayrolls_.list,
         .liveFilter = [] { return belongsTo(PAPY2, PAPY); }}};

    PendingList payrolls_{waiting(PYR, PYRA, payrollApproval())};
    PayrollTabs tabs_{PYR, PYD, PayrollTabs::Codes::AsDropLists, showWhetherTaxable};
    SqlList transfers_{{.table = PBD,
                        .columns = {{"No", PBD.BankNo},
                                    {"ID", PBD.BankID},
                                    {"Description", PBD.BankName},
                                    Column{"Amount", PBD.Amount}.returnsWithRight()},
                        .parent = &payrolls_.list,
                        .liveFilter = [] { return belongsTo(PBD, PYR); }}};
};

} // namespace

void TPYApproval() {
    runWindow<PendingPayroll>("TPYApproval");
}

} // namespace qarmo

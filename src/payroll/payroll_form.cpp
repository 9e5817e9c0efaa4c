#include "approval/approval_tab.h"
#include "common/payroll_recalculation.h"
#include "frame/form.h"
#include "payroll/payroll.h"
#include "payroll/payroll_approval.h"
#include "payroll/payroll_tabs.h"
#include "pickers/period_filters.h"
#include "tables/employees/PY_Employee.h"
#include "tables/organisation/PY_Setup.h"
#include "tables/organisation/codes.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PayrollBankDtl.h"
#include "tables/payroll/PY_PayrollDtl.h"

#include <fmt/format.h>

#include <algorithm>

namespace qarmo {
namespace {

Decimal employeesRate(const Field& rate) {
    return lookUp(rate, equals(EMP.EmpID, PYR.EmpID)).as<Decimal>();
}

/// Without a message, the last accepted amount comes back. That is the stored one: each is stored as it is accepted.
void keepWithin(AmountField& amount, Decimal limit) {
    if (std::min(limit, Decimal{}) <= amount.get() && amount.get() <= limit)
        return;
    amount.set(PYR.loadedValue(amount));
    control(amount).focus();
}

/// Only the columns that the clerk has changed are ever written, so the form undoes nobody else's work.
class PayrollForm : public Form {
public:
    explicit PayrollForm(std::int16_t mode)
        : Form{{.table = PYR,
                .caption = "Update Payroll",
                .title = FormTitle::Caption,
                .insertAllowed = false,
                .deleteAllowed = false}},
          fromHistory_{mode == payrollFromHistory} {
        const Control bankTab = tab("Payroll Cash && Bank", {transfers_.panel()}).shownWhen([this] {
            return std::ranges::any_of(tabs_.methodsInUse(), transfers);
        });
        setContent({tabs_.sheet({bankTab, approval_.tab()})});
        control(PYR.Pmt_PointID).shownWhen([this] { return uses(PayMethod::PaymentPoint); });
        approval_.button().enabledWhen([this] { return changing() && isOpen(); });
        allowCorrections();
        recalculateAfterCorrections();
        guardAmounts();
    }

private:
    bool opening() override {
        tabs_.follow();
        setTitle(fmt::format("{} ({}) - {} ({})", PYR.EmpID.get(),
                             lookUp(EMP.EmpName, equals(EMP.EmpID, PYR.EmpID)).text(), tabs_.period().Description.get(),
                             PYR.PmtID.get()));
        return true;
    }

    void save() override {
        PYR.update();
        if (PYR.Approved != 1)
            callRoutine("PY_CreatePayrollApproval", PYR.EmpID, PYR.PmtID);
    }

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] bool isLocked() const { return approval_.anyApproved() || !isOpen(); }
    [[nodiscard]] bool uses(PayMethod method) const { return std::ranges::count(tabs_.methodsInUse(), method) > 0; }

    void allowCorrections() {
        const bool typedByClerk = lookUp(SET.ATTENDANCECALC, {}).as<AttendanceCalc>() == AttendanceCalc::UserEntry;
        tabs_.attendance().editableWhen([this, typedByClerk] { return typedByClerk && !isLocked(); });
        control(PYR.TAXPAID).editableWhen([this] { return !isLocked(); });
        control(PYR.Paid).editableWhen([this] { return !fromHistory_ && !isLocked(); });
        control(PYR.CASH_PMT).editableWhen([this] {
            return !fromHistory_ && !isLocked() && uses(PayMethod::PartCashPartTransfer);
        });
    }

    void recalculateAfterCorrections() {
        const Handler recalculation = [this] { recalculate(); };
        control(PYR.Paid).onAccept([] { keepWithin(PYR.Paid, PYR.NetPay); }).onAccept(recalculation);
        control(PYR.CASH_PMT).onAccept([] { keepWithin(PYR.CASH_PMT, PYR.Paid); }).onAccept(recalculation);
        control(PYR.Days_Present).onAccept(recalculation);
        control(PYR.OVERTIME_ST)
            .onAccept([] { PYR.OvertimeAmt = employeesRate(EMP.OVERTIMERATE) * PYR.OVERTIME_ST; })
            .onAccept(recalculation);
        control(PYR.Losttime)
            .onAccept([] { PYR.LosttimeAmt = employeesRate(EMP.LOSTTIMERATE) * PYR.Losttime; })
            .onAccept(recalculation);
    }

    void guardAmounts() {
        control(PYR.ActualBasePay).needs("Base Pay", Denied::Hide);
        concealWithout("Tax Amount", {&PYR.TaxAmt, &PYR.TAXPAID});
    }

    void recalculate() {
        try {
            Transaction transaction;
            PYR.update();
            recalculatePayroll(PYR.EmpID, PYR.PmtID);
            transaction.commit();
        } catch (const ChangedMeanwhile& changed) {
            // Nothing was stored, and the form holds what was typed over what is: OK stores it, Cancel leaves it.
            showError(changed);
            return refresh();
        } catch (const DatabaseError& error) {
            showError(error);
            // Approved or closed meanwhile: the form stays, locked, with what was typed.
            if (!overtaken())
                finish(Response::Cancelled);
            return;
        }
        PYR.reread();
        // It is stored, so there is nothing left to cancel.
        cancelButton().disable();
        refresh();
        tabs_.follow();
    }

    /// Lines are neither added nor deleted. Their forms read the payroll afresh, over what the clerk has typed here.
    /// Each edit recalculates the payroll and reads all the lines again, each list in the snapshot that an approval
    /// goes by.
    void editLinesWith(ListDeclaration& lines, void (*form)()) {
        lines.keepsSnapshot = true;
        lines.form = [this, form] {
            const Table::Snapshot typed = PYR.snapshot();
            if (isLocked())
                GlobalRequest = Request::View;
            form();
            PYR.restore(typed);
        };
        lines.after = [this](Request) { recalculate(); };
        lines.insert = lines.remove = notOffered;
        lines.buttons = {"ADD", "Edit", "Delete"};
    }

    ListDeclaration transferList() {
        ListDeclaration lines{.table = PBD,
                              .columns = {{"Bank ID", PBD.BankID},
                                          {"Name", PBD.BankName, "@s25"},
                                          {"Address", PBD.BankAddress, "@s25"},
                                          {"Amount", PBD.Amount},
                                          {"Account Holder", PBD.BankAccountHolder},
                                          {"Account Type", PBD.BankAccountType}},
                              .filter = belongsTo(PBD, PYR),
                              .order = {&PBD.BankNo}};
        editLinesWith(lines, FPYPayrollBank);
        return lines;
    }

    /// The period may have been closed or posted since the form opened.
    bool isStillOpen() {
        open_ = periodIsOpen(PYR.PmtID);
        tabs_.follow();
        return open_;
    }

    /// After a write that failed: whether the payroll has been approved, or its period closed, since the form read it.
    bool overtaken() {
        isStillOpen();
        refresh();
        return isLocked();
    }

    ApprovalOptions approvalOptions() {
        ApprovalOptions options = payrollApproval();
        options.guard = [this](Decision) { return isStillOpen(); };
        // The database asks again in the press's turn: a period closed meanwhile is refused as the guard refuses it.
        options.writeFails = [this](const DatabaseError& error) {
            if (isStillOpen())
                abandon(error);
        };
        options.storeEdits = [] { PYR.update(); };
        options.shownIn = [this] {
            std::vector<std::string> snapshots = tabs_.snapshotsOfRead();
            snapshots.push_back(transfers_.snapshotOfRead());
            return snapshots;
        };
        options.done = [this] { tabs_.follow(); };
        return options;
    }

    bool fromHistory_;
    bool open_ = periodIsOpen(PYR.PmtID);
    PayrollTabs tabs_{PYR, PYD, PayrollTabs::Codes::AsDropLists,
                      [this](ListDeclaration& lines) { editLinesWith(lines, FPYPayrollDtl); }};
    SqlList transfers_{transferList()};
    ApprovalTab approval_{approvalOptions()};
};

} // namespace

void FPYPayroll(std::int16_t mode) {
    runWindow<PayrollForm>("FPYPayroll", mode);
}

} // namespace qarmo

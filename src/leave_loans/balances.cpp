/*
 * Shows an employee's leave and loan balances by period, and runs the processes that carry
 * balances into the next period. The list only reads: it joins each balance to its period and has
 * the database work out the closing figures. The transfers share one dialog, which differs by a
 * Transfer record naming its texts and its database routines. The current period comes from the
 * global settings and is shown but not asked for.
 */
#include "frame/dialog.h"
#include "frame/list_window.h"
#include "frame/settings.h"
#include "leave_loans/leave_loans.h"
#include "tables/employees/PY_Employee.h"
#include "tables/leave_loans/PY_EmpBalance.h"
#include "tables/suite/KVPeriod.h"

namespace qarmo {
namespace {

// The filter takes the employee from the EMP buffer, so that record must be loaded before the
// window opens. The period's description comes from the join on PeriodID.
ListDeclaration balancesOfEmployee() {
    const Picture days{"@n-7.2"};
    // The number of decimals is a setting: with 2 places the picture becomes @n-15.2.
    const Picture amount{"@n-15." + std::to_string(configuredAmountPlaces())};
    // The closing balances are not read from a column. The whole balance row is handed to a
    // database function, which keeps the rule for the end figure in one place.
    const Sql leaveEnd{"PY_LeaveAtEnd(EBL)"};
    const Sql loanEnd{"PY_LoanAtEnd(EBL)"};
    return {.table = EBL,
            .columns = {Column{"Period ID", EBL.PeriodID, "@n-7"}.freeze(),
                        Column{"Description", KVP.Description, "@s16"}.freeze(),
                        Column{"Begin", EBL.Leave_Begin, days}.under("Leave"),
                        Column{"Accrued", EBL.Leave_Accrued, days}.under("Leave"),
                        Column{"Taken", EBL.Leave_Taken, days}.under("Leave"),
                        Column{"Correction", EBL.Leave_Correction, days}.under("Leave"),
                        Column{"End", leaveEnd, days}.under("Leave"),
                        Column{"Begin", EBL.Loan_Begin, amount}.under("Loan"),
                        Column{"Add", EBL.Loan_Add, amount}.under("Loan"),
                        Column{"Payment", EBL.Loan_Pmt, amount}.under("Loan"),
                        Column{"End", loanEnd, amount}.under("Loan")},
            .joins = {{KVP, EBL.PeriodID}},
            .filter = equals(EBL.EmpID, EMP.EmpID)};
}

class BalanceList : public ListWindow {
public:
    BalanceList() : ListWindow{"Leave & Loan Balance", balancesOfEmployee()} {
        setLayout(column({list.panel(), row({list.selectButton(), spring(), exitButton().icon(Icon::Exit)})}));
    }
};

struct Transfer {
    std::string procedure;
    const char* caption;
    const char* explanation;
    const char* recalculateCaption;
    /// Called in this order, until one fails.
    std::vector<const char*> routines;
};

// Runs the dialog for one transfer. The tick box is passed to each routine as it stands when OK is
// pressed.
void runTransfer(const Transfer& transfer) {
    Int16Field recalculate;
    const auto callRoutines = [&] {
        // Read once before the loop, so that all routines of one transfer work on the same period.
        const int period = Glo.CurrentPeriod;
        for (const char* routine : transfer.routines)
            callRoutine(routine, period, recalculate);
    };
    // An error in a routine leaves the loop, so the later routines are not called, and attempt()
    // then reports failure to the dialog.
    runDialog({transfer.procedure, "Error on " + transfer.procedure + " - "},
              {.caption = transfer.caption,
               .content = {label(transfer.explanation),
                           display("Current Period :", [] { return Glo.CurrentPeriod.get(); }).picture("@n_4"),
                           check(transfer.recalculateCaption, recalculate)},
               .ok = [&] { return attempt(callRoutines); }});
}

} // namespace

void TPYLeaveBalance() {
    runWindow<BalanceList>("TPYLeaveBalance");
}

// Leave goes first and loans second, and the one tick box applies to both. The doubled && in the
// texts shows a single ampersand, since a single one would mark a shortcut key.
void PPYTransferLeaveBalance() {
    runTransfer({.procedure = "PPYTransferLeaveBalance",
                 .caption = "Transfer Leave & Loan Balance",
                 .explanation = "This process will transfer leave  && loan balance to next period",
                 .recalculateCaption = "Recalculate Leave && Loan  figures",
                 .routines = {"PY_TransferLeaveBalance", "PY_TransferLoanBalance"}});
}

// The second step of PPYTransferLeaveBalance on its own, for transferring loans without touching
// leave.
void PPYTransferLoanBalance() {
    runTransfer({.procedure = "PPYTransferLoanBalance",
                 .caption = "Transfer Loan balance",
                 .explanation = "This process will transfer loan  balance to next period",
                 .recalculateCaption = "Recalculate Loan figures",
                 .routines = {"PY_TransferLoanBalance"}});
}

} // namespace qarmo

/*
 * Holds the table of the program's menus, each item with the procedure it starts, the request and
 * the step that prepares it. For a procedure that needs a row, that step loads the current payment
 * period and, where needed, lets the user choose an employee; an empty answer gives up the launch.
 * The same table is searched by procedure name, to tell what a window is called in the menus and
 * to find how a procedure is launched.
 */
#include "host/menus.h"

#include "frame/gates.h"
#include "platform/tenvi/session.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_BackPay.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo::host {
namespace {

// Its caption is empty, which is how the frame knows to draw a line instead of adding an action.
const MenuItem separator;

// The returned function holds its own copy of the arguments and hands out a fresh one at each
// launch, long after the list written in menus() is gone.
auto with(const Arguments& arguments) {
    return [arguments] { return arguments; };
}

// Success is an empty list, not an empty optional: callers test only whether there is a value.
std::optional<Arguments> loadCurrentPaymentPeriod() {
    if (PMP.fetch(Glo.CurrentPmt))
        return Arguments{};
    message("Choose the current payment period first:|Payroll, Change Current Payment Period.", "Warning", Icon::Stop);
    return std::nullopt;
}

/// Asks for an employee, and loads that employee's row of the current payment period.
bool loadRowOfChosenEmployee(Table& table, const std::string& what) {
    // Checked first, so that nobody picks an employee in vain when no period is set.
    if (!loadCurrentPaymentPeriod())
        return false;
    // Runs the selection window on this same thread and goes on when it has ended. GlobalResponse
    // then tells whether an employee was chosen, whose number is read from EMP below.
    Launch{"PYSelectEmployee", Request::Select}();
    if (GlobalResponse != Response::Completed)
        return false;
    // The row is found by employee and payment period together, so one of another period does not
    // count.
    if (table.fetch(EMP.EmpID, Glo.CurrentPmt))
        return true;
    plainMessage("Employee " + EMP.EmpID.get() + " has no " + what + " in the current payment period.", "Information",
                 Icon::Information);
    return false;
}

// Gives no arguments: the row that was found stays loaded in PAPY.
std::optional<Arguments> loadADPayroll() {
    return loadRowOfChosenEmployee(PAPY, "A/D payroll") ? std::optional{Arguments{}} : std::nullopt;
}

std::optional<Arguments> loadBackPay() {
    if (!loadRowOfChosenEmployee(BPH, "back pay"))
        return std::nullopt;
    // Unlike loadADPayroll(), this passes the key on: employee number first, payment period
    // second.
    return Arguments{BPH.EmpID.value(), BPH.PmtID.value()};
}

/// Empty for a procedure that no menu item starts.
std::string menuItemOf(std::string_view procedure) {
    // The first item wins if several start the procedure. For TPYGrade the caption "&Grade" is
    // found and returned without its mnemonic mark.
    for (const Menu& menu : menus())
        for (const MenuItem& item : menu.items)
            if (item.launch.procedure == procedure)
                return withoutMnemonic(item.caption);
    return {};
}

/// Loading the menus tells the gates how users know the windows that the menus start.
[[maybe_unused]] const bool namesWindows = (Gate::namedBy(menuItemOf), true);

} // namespace

// Callers may keep references to the menus and items, as the list is built at the first call and
// stays unchanged.
const std::vector<Menu>& menus() {
    // Each launch is written as procedure, request, preparation. What is left out keeps the
    // defaults of Launch: Request::None and an empty argument list. "&View Back Pay" gives all
    // three, so loadBackPay() runs first and the window is then called with Request::View and the
    // two key values. In captions && stands for one ampersand, and a single & marks the mnemonic.
    static const std::vector<Menu> all{
        {"&Organisation",
         {
             {"&Grade", {"TPYGrade"}},
             {"&Work Type", {"TPYWorkType"}},
             {"&Payment Point", {"TPYPaymentPoint"}},
             {"G/L &Integration Group", {"TPYGLGroup"}},
             {"&Entity", {"TPYKVEntity"}},
             {"&Security Level", {"TPYSecurityLvl"}},
             separator,
             {"Employee Group &1", {"TPYEmployeeGroup1"}},
             {"Employee Group &2", {"TPYEmployeeGroup2"}},
             {"Employee Group &3", {"TPYEmployeeGroup3"}},
             {"Employee Group &4", {"TPYEmployeeGroup4"}},
             {"Employee Group &5", {"TPYEmployeeGroup5"}},
             separator,
             {"Set &Default", {"FPYSetup", Request::Change}},
             {"Pa&yroll Set Default", {"TPYSetDefault"}},
             {"Employee && &Leave Setup", {"PY_SetEmpIDAndLeaveDocNo"}},
             {"Set L&oan Default", {"PY_SetEmpDetail"}},
             separator,
             {"&Report List", {"TPYKVReport", Request::None, with({"PY", "S"})}},
         }},
        {"&Employees",
         {
             {"&Employee", {"TPYEmployee"}},
             separator,
             {"Process &Create Employee Profile Detail", {"TPYProcessCreateEmpDtl"}},
             {"&Mass Rolling Employee Group", {"TPYProcessRollingMassCC"}},
             {"Prepare Rolling &Sheet Employee Group", {"TPYProcessRollingSheetCC"}},
         }},
        {"A&dditions/Deductions",
         {
             {"Addition / Deduction &Name", {"TPYADName"}},
             {"Addition/Deduction &Profile", {"TPYADProfile"}},
             separator,
             {"&Entry A/D Payroll", {"FPYADPayroll", Request::Insert}},
             {"&Update Entry A/D Payroll", {"FPYChangeADPayroll", Request::Change, loadADPayroll}},
             {"User Entry A/D && Annual Bonus By E&mployee", {"TPYADPayroll"}},
             {"User Entry A/D && Annual Bonus By A/D Profile C&omponent", {"TPYADPayroll2"}},
             {"&Annual Bonus", {"TPYAnnualBonus"}},
             separator,
             {"Process &Create A/D Payroll", {"TPYProcessADPayroll"}},
             {"Process Create U&ser Entry && Annual Bonus", {"TPYProcessUEntAnnBonus"}},
             {"Process &Delete A/D Payroll", {"TPYProcessDelADPayroll"}},
             separator,
             {"&Back Pay Process", {"PPYBackPay"}},
             {"&View Back Pay", {"FPYBackPay", Request::View, loadBackPay}},
             {"Delete Bac&k Pay", {"PPYUnBackPay"}},
         }},
        {"&Attendance",
         {
             {"&Attendance", {"TPYAttendance"}},
             {"Process Su&mmary Attendance", {"TPYSummAttendance"}},
             separator,
             {"&Day Type", {"TPYDayType"}},
             {"&Shift && Schedule", {"TPYShift"}},
             {"&Change Shift", {"TPYProcessChangeShift"}},
             {"&Exception Calendar", {"TPYExceptionCalendar1"}},
             {"Exception Calendar (Edit in &Place)", {"TPYExceptionCalendar"}},
         }},
        {"&Leave && Loans",
         {
             {"&Leave", {"TPYLeave"}},
             {"L&oan", {"TPYLoan"}},
             {"&Approval of Leave && Loans", {"TPYApprovalLoanLeave"}},
             separator,
             {"Leave &Type", {"TPYLeaveType"}},
             {"Leave Accrual &Rule", {"TPYLeaveRule"}},
             separator,
             {"Create &Group Leave", {"PPYGroupLeave"}},
             {"Create &Monthly Leave", {"PPYMonthlyLeaveAccrual"}},
             {"Create Adjustment Leave A&ccrual", {"PPYAdjLeaveAccrual"}},
             {"Create Adjustment Leave Ta&ken", {"PPYAdjLeaveTaken"}},
             separator,
             {"Transfer Leave && Loan &Balance", {"PPYTransferLeaveBalance"}},
             {"Transfer Loa&n Balance", {"PPYTransferLoanBalance"}},
         }},
        {"&Payroll",
         {
             {"&Payroll", {"TPYPayroll"}},
             {"&Approval", {"TPYApproval"}},
             {"Ca&lculator Payroll", {"FCalculatorPayroll"}},
             separator,
             {"&Create Payroll", {"FCreatePayroll", Request::None, loadCurrentPaymentPeriod}},
             {"Process Cr&eate Payroll", {"TPYProcessCreatePayroll"}},
             {"Process &Recalculation Payroll", {"TPYProcessRecalPayroll"}},
             {"Process &Delete Payroll", {"TPYProcessDelPayroll"}},
             separator,
             {"Pay&ment Period", {"TPYPaymentPeriod"}},
             {"&Batch Post", {"TPY_BatchPost"}},
             {"Batch &Unpost", {"TPY_BatchUnPost"}},
             separator,
             {"Change Current Peri&od", {"PY_ChangePeriod", Request::None, with({"PY"})}},
             {"Change Current Pa&yment Period", {"ChangePmtPeriod"}},
         }},
        {"Income &Tax",
         {
             {"Tax &Setup", {"TPYTaxSetup"}},
             {"Tax &Group", {"TPYTaxGroup"}},
             separator,
             {"&Form 1721", {"TPYF1721"}},
             {"Form 1721-&A1", {"TPYF1721_A1"}},
             {"Form 1721-&B", {"TPYF1721_B"}},
             separator,
             {"Process &Create Form 1721", {"TPYProcessF1721A1"}},
             {"Process R&ecalculation Form 1721-A1", {"TPYProcessRecalF1721A1"}},
             {"Process &Recalculation Form 1721", {"TPYProcessRecalF1721"}},
             {"&Delete Form", {"TPYProcessDelForm"}},
         }},
    };
    return all;
}

// Gives a copy with the menu item's request and preparation, so that a procedure started from
// elsewhere is called as from the menu: launchOf("FPYADPayroll") carries Request::Insert.
Launch launchOf(const std::string& procedure) {
    for (const Menu& menu : menus())
        for (const MenuItem& item : menu.items)
            if (item.launch.procedure == procedure)
                return item.launch;
    // A procedure on no menu is launched with Request::None and no arguments.
    return {procedure};
}

} // namespace qarmo::host

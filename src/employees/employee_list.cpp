/*
 * Shows the employees in an upper list and, below it, the highlighted employee's detail rows for a
 * chosen payment period. The EMP buffer ties the parts together: the lower list filters by it, and
 * the bank and history windows read their employee from it. Before a delete goes through, other
 * tables are searched for rows that still hold the employee's ID.
 */
#include "employees/employees.h"
#include "employees/pay_terms.h"
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "leave_loans/leave_loans.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/employees/PY_EmpDtl.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

// Requests other than a delete pass at once. The tables are asked in the order listed and the
// first hit ends the search, so an employee with both payroll and loan rows is refused with the
// payroll message alone.
bool refuseToDeleteEmployeeInUse(Request request) {
    static constexpr std::pair<const char*, const char*> uses[]{
        {"PY_Payroll", "Payroll still use employee "},
        {"PY_Attendance", "Attendance still use employee "},
        {"PY_Leave", "Leave still use employee "},
        {"PY_Loan", "Loan still use employee "},
        {"PY_ADPayroll", "A/D Payroll User-entry still use employee "},
        {"PY_F1721_A1", "F1721 still use employee "},
    };
    if (request != Request::Delete)
        return true;
    for (const auto& [table, refusal] : uses) {
        if (selectValue<bool>({"select exists (select from ? where EmpID = ?)", Sql::name(table), EMP.EmpID})) {
            plainMessage(refusal + EMP.EmpID.get(), "Warning!", Icon::Stop);
            return false;
        }
    }
    return true;
}

/// The employees, and below them the highlighted one's own values of the components in a payment period.
class EmployeeList : public ListWindow {
public:
    EmployeeList()
        : ListWindow{"Employees",
                     {.table = EMP,
                      .columns = {{"ID", EMP.EmpID},
                                  {"No", EMP.EmpNo, "@s16"},
                                  {"Name", EMP.EmpName},
                                  {"Job Title", EMP.JobTitle},
                                  {"Shift", EMP.ShiftID, "@n-7"},
                                  Column{"Base Pay", EMP.BasePay}.returnsWithRight()},
                      .joins = {{ADP, EMP.ProfileID}},
                      .filter = visibleEmployees(),
                      .form = FTPYEmployee,
                      .before = refuseToDeleteEmployeeInUse}} {
        period_ = Glo.CurrentPmt.get();
        // The period starts as the current one. The lower list's filter reads period_ through a
        // function, so setting it here, after details_ was constructed, is early enough.
        details_.changeButton().icon(Icon::Edit).setCaption("");
        const Control detailsHeading = row({
            label("Additions && Deductions (A/D)").bold(),
            label("-"),
            display("", [this] { return list.hasRow() ? ADP.Description.value() : Value{}; }).width(30),
            spring(),
            fileDrop("Payment Period ID :", period_, PMP.PmtID, PMP.PmtID).harmless().onAccept([this] {
                // A new period leaves the highlighted employee as it was, so the lower list has to
                // be reloaded explicitly.
                details_.reload();
            }),
        });
        // The bank button follows hasBankPay(), the same test by which the bank window decides
        // whether to list any lines.
        setContent({.above = {label("Employee List").bold()},
                    .below = {detailsHeading, details_.panel()},
                    .buttons = {list.rowButton("Employee &Bank", TPYEmpBank).enabledWhen(hasBankPay),
                                button("Payroll &History", [this] { showHistory(); }),
                                list.rowButton("&Leave and Loan Balance", TPYLeaveBalance).enabledWhen([this] {
                                    return list.hasRow();
                                })}});
    }

private:
    void showHistory() {
        // The history window builds its filter from EMP.EmpID once, on opening, so the list is
        // updated before the call.
        list.update();
        TPYEmployeeHistory();
        list.update();
    }

    Int32Field period_;
    // The component's name hangs on the employee's profile, hence the chain of joins: EMD leads to
    // EMP, and EMP.ProfileID with the kind, number and period leads to ADL. Rows can be changed
    // here but neither added nor removed.
    SqlList details_{{.table = EMD,
                      .columns = {{"A/D", EMD.AD_},
                                  {"No", EMD.ADNo},
                                  {"Name", ADL.ADName},
                                  {"Value", EMD.ADValue},
                                  {"Limit Value", EMD.LimitValue}},
                      .joins = {{EMP, EMD.EmpID}, {ADL, EMP.ProfileID, EMD.AD_, EMD.ADNo, EMD.PmtID}},
                      .parent = &list,
                      .liveFilter = [this] { return equals(EMD.EmpID, EMP.EmpID) && equals(EMD.PmtID, period_); },
                      .status = secondListStatus,
                      .form = FPYEmpDtl,
                      .insert = notOffered,
                      .change = {.right = "Change Detail"},
                      .remove = notOffered,
                      .buttons = {"", "Edit", ""}}};
};

} // namespace

void TPYEmployee() {
    runWindow<EmployeeList>("TPYEmployee");
}

} // namespace qarmo

/*
 * Lists the payroll rows of the employee in the EMP buffer, each with its payment period's
 * description. A row can be opened in the payroll form, but none can be added or removed here.
 */
#include "employees/employees.h"
#include "frame/list_window.h"
#include "payroll/payroll.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {

// The filter takes EMP.EmpID as it stands at the call, so the caller must have the right employee
// in the buffer first.
void TPYEmployeeHistory() {
    // Gives the three pay columns the same returnsWithRight() treatment, while days and hours go
    // without it.
    const auto pay = [](const char* heading, Field& amount) -> Column {
        return Column{heading, amount}.returnsWithRight();
    };
    runList("TPYEmployeeHistory", "Employee History",
            {.table = PYR,
             .columns = {Column{"A", PYR.Approved}.tick(),
                         {"Payment ID", PYR.PmtID, "@n-7"},
                         {"Description", PMP.Description, "@s15"},
                         pay("Base Pay", PYR.BasePay),
                         {"Work Days", PYR.Workdays, "@n-7"},
                         {"Days Absent", PYR.Days_Absent, "@n-7"},
                         {"Days Present", PYR.Days_Present, "@n-7"},
                         {"Losttime", PYR.Losttime},
                         {"Overtime Actual", PYR.Overtime_Actual},
                         pay("Actual Base Pay", PYR.ActualBasePay).sortedAs("Actual BasePay"),
                         pay("Net Pay", PYR.NetPay)},
             .joins = {{PMP, PYR.PmtID}},
             .filter = equals(PYR.EmpID, EMP.EmpID),
             .form = [] { FPYPayroll(payrollFromHistory); },
             .insert = notOffered,
             // As the payroll list opens it.
             .change = {.right = rightOf("TPYPayroll", "Change")},
             .remove = notOffered});
}

} // namespace qarmo

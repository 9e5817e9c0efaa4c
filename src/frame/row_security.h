#pragma once

#include "platform/tenvi/session.h"
#include "tables/employees/PY_Employee.h"

// Which employees the signed-in user may see: the database's rule PY_MaySee, asked of the employee under the prefix of
// the employee table. The server plans it as it plans a condition written out.
namespace qarmo {

/// `scope` is the rest of the arguments of PY_MaySee.
inline Sql loginMaySee(const Sql& scope) {
    return {"PY_MaySee((select PY_SecurityLevelsOf(?)), ?, ?)", Glo.CurrentLogin, Sql::name(EMP.prefix()), scope};
}

/// For a statement that has the employee table under its prefix: the employee's security level lists the login,
/// wherever he works.
inline Sql levelListsLogin() {
    return loginMaySee({"bySecurityLevelAlone => true"});
}

/// The filter of every list of employees or their rows: that, and site and entity within the session's ranges.
inline Sql visibleEmployees() {
    return loginMaySee({"?, ?, ?, ?", Glo.SiteID1, Glo.SiteID2, Glo.Entity1, Glo.Entity2});
}

/// For a statement over rows that belong to an employee, such as a process over a range of employee numbers: the
/// employee's security level lists the login.
inline Sql ofEmployeeSeenByLogin(const Field& employeeColumn) {
    return {"? in (select EMP.EmpID from ? where ?)", storedColumn(employeeColumn), EMP.source(), levelListsLogin()};
}

/// For an employee number that was typed: the employee exists, and the security level lists the login.
inline bool maySeeEmployee(const Value& employee) {
    return countRows(EMP, equals(EMP.EmpID, employee) && levelListsLogin()) > 0;
}

} // namespace qarmo

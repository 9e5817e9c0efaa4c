#pragma once

#include "platform/tenvi/session.h"
#include "tables/employees/PY_Employee.h"

// Which employees the signed-in user may see.
namespace qarmo {

/// For a statement that has the employee table under its prefix: the employee's security level lists the login.
inline Sql levelListsLogin() {
    return {"EMP.SecurityLvlID in (select ID from PY_SecurityLvlDtl where LoginID = rtrim(?))", Glo.CurrentLogin};
}

/// The filter of every list of employees or their rows: that, and site and entity within the session's ranges.
inline Sql visibleEmployees() {
    return between(EMP.SiteID, Glo.SiteID1, Glo.SiteID2) && between(EMP.EntityID, Glo.Entity1, Glo.Entity2) &&
           levelListsLogin();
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

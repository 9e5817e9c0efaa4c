#include "common/ranges.h"

#include "common/employee_lookup.h"
#include "frame/procedure.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {

Control EmployeeRange::entries(const Handler& picker) {
    const Lookup employee = visibleEmployee(Unknown::Pick, picker);
    return group("Employee ID", {lookupEntry("From:", from, employee), lookupEntry("To:", to, employee)});
}

void EmployeeRange::coverAll(const Sql& among) {
    const DUMMYTOTALS bounds{
        {"select min(EMP.EmpID), max(EMP.EmpID) from ? where ?", EMP.source(), Sql{"true"} && among}};
    from = bounds.get<std::string>(0);
    to = bounds.get<std::string>(1);
}

bool EmployeeRange::check() const {
    return allFilled({&from, &to});
}

Sql EmployeeRange::covers(const Field& employeeColumn) const {
    return between(employeeColumn, from, to);
}

Control DateRange::entries() {
    return column({entry("From Date:", from), entry("To Date:", to)});
}

bool DateRange::check() {
    if (to.get() >= from.get())
        return true;
    to.clear();
    control(to).focus();
    return false;
}

Sql DateRange::covers(const Field& periodColumn) const {
    return {"? in (select PmtID from PY_PmtPeriod where PmtDate between ? and ?)", storedColumn(periodColumn), from,
            to};
}

bool DateRange::hasPostedPeriod() const {
    return countRows(PMP, between(PMP.PmtDate, from, to) && differs(PMP.Posted_, 0)) > 0;
}

std::string DateRange::text() const {
    const Picture slashed{"@d6"};
    return "from date " + slashed.format(from) + " to " + slashed.format(to);
}

} // namespace qarmo

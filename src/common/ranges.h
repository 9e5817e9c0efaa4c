#pragma once

#include "platform/database/sql.h"
#include "platform/window/control.h"

// The bounds that a process asks for. Both ends belong to a range.
namespace qarmo {

/// A bound need not be an employee, and the range is not limited to those whom the user may see. A typed employee
/// whom the user may not see is taken as one that does not exist.
struct EmployeeRange {
    TextField from{10};
    TextField to{10};

    /// "From:" and "To:" under the title "Employee ID", each with its "..." and the employee's name.
    [[nodiscard]] Control entries(const Handler& picker);
    /// From the lowest employee number to the highest, of those that meet the condition.
    void coverAll(const Sql& among = {});
    /// Gives the focus to an empty bound.
    [[nodiscard]] bool check() const;
    [[nodiscard]] Sql covers(const Field& employeeColumn) const;
};

/// A range of payment dates. One with an empty end holds no payment period.
struct DateRange {
    DateField from;
    DateField to;

    /// "From Date:" and "To Date:".
    [[nodiscard]] Control entries();
    /// Empties a To Date that lies before the From Date, and gives it the focus.
    [[nodiscard]] bool check();
    /// The column names a payment period that is paid within the range.
    [[nodiscard]] Sql covers(const Field& periodColumn) const;
    [[nodiscard]] bool hasPostedPeriod() const;
    /// "from date 01/03/2026 to 31/03/2026"
    [[nodiscard]] std::string text() const;
};

} // namespace qarmo

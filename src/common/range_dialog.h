#pragma once

#include "common/ranges.h"
#include "frame/dialog.h"
#include "frame/row_security.h"

namespace qarmo {

/// A process over a range of employees, at first all whom the user may see, and a range of payment dates. OK checks
/// both, and closes the window with a refusal when a period of the range is posted.
class RangeDialog : public Dialog {
protected:
    /// A database error at OK is shown behind `errorPrefix` and leaves the window open.
    RangeDialog(std::string caption, std::string heading, std::string errorPrefix, const Controls& options = {});

    /// Does the work; true closes the window.
    virtual bool process() = 0;

    bool opening() override;
    bool takeOk() override;
    /// For a table whose rows belong to an employee and a payment period.
    template <class Rows>
    [[nodiscard]] Sql inRange(const Rows& table) const {
        return employees.covers(table.EmpID) && dates.covers(table.PmtID);
    }
    /// The same, less the rows of employees whom the user may not see: a process leaves those alone.
    template <class Rows>
    [[nodiscard]] Sql inRangeSeenByLogin(const Rows& table) const {
        return inRange(table) && ofEmployeeSeenByLogin(table.EmpID);
    }

    EmployeeRange employees;
    DateRange dates;
    Control employeeEntries;

private:
    std::string errorPrefix_;
};

} // namespace qarmo

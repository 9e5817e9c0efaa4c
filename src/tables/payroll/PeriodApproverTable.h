#pragma once

#include "tables/payroll/ApproverTable.h"

namespace qarmo {

/// An approver's row of a document that an employee has once in a payment period.
struct PeriodApproverTable : ApproverTable {
    PeriodApproverTable(const char* table, const char* prefix) : ApproverTable{table, prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
};

} // namespace qarmo

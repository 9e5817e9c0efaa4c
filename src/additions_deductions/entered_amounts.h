#pragma once

#include "platform/framework/list_declaration.h"
#include "tables/additions_deductions/PY_ADPayrollDtl.h"
#include "tables/additions_deductions/codes.h"

// What the windows share in which the amounts of an A/D payroll are entered.
namespace qarmo {

/// Selects the lines of one A/D payroll.
Sql linesOfADPayroll(const Value& employee, const Value& paymentPeriod);
/// Selects the lines whose component meets a condition on ADL.
Sql componentIs(const Sql& condition);
Sql componentIs(ValueFormula formula);
/// Of ADL: its amounts are entered in the A/D payroll.
Sql isEnteredComponent();

/// "A/D", "No", "Name" and "Amount".
std::vector<Column> lineColumns(Field& name, Column amount = {"Amount", PAPY2.Amount_});
/// Lines are neither added nor deleted: their list has only an Edit button.
ListDeclaration onlyEdited(ListDeclaration lines);

/// Cuts the amount of the line in its buffer to the employee's limit, and says so, if its component meets the
/// condition on ADL. Always true, so that it can be a cell's rule.
bool holdToLimit(const Sql& limited);
/// The same for a component of this formula that uses a limit.
bool holdToLimit(ValueFormula formula);

/// Of the A/D payroll in its buffer: it is approved, or one of its approvers has approved it.
bool approvalHasBegun();

/// "Addition" or "Deduction", for the line in its buffer.
Control kindOfLine();
/// As the database words it: "6 years 1 month 0 days".
std::string lengthOfService(const Value& employee, const Value& paymentPeriod);

} // namespace qarmo

#pragma once

#include "support/database_test.h"

// A small company for tests, put into the test's database by SQL. An argument named `columns` holds assignments that
// differ from the plain row: givenEmployee("E1", 5'000'000, "TaxMtd = 2, Dependant = 1").
namespace qarmo {

/// The accounting period, and rate period, of January 2026. The other months follow it.
inline constexpr int january2026 = 313;

/// The year 2026 with its tax settings and the monthly payment periods 1 to 12, each paid on the month's last day;
/// grade G1, work type STAFF, GL group STAFF with its accounts, and profile STD (20 days of 8 hours, no components).
/// Security level 1 lists the logins CLERK, ANI and BUDI.
void givenCompany();

/// Entity NORTH with a chart of its own: MAIN's codes, numbered 100 higher, 9999 its system error account. GL group
/// STAFF has NORTH's accounts.
void givenEntityNorth();

/// Single, hired in 2020, on a monthly rate with profile STD, paid in cash, bearing his own tax; site HQ, entity MAIN.
void givenEmployee(const std::string& id, Decimal basePay, const Sql& columns = {});

/// The same, but of security level 2, "Directors", which lists no login: nobody may see the employee.
void givenHiddenEmployee(const std::string& id, Decimal basePay, const Sql& columns = {});

/// A component of profile STD in every payment period: printed, calculated, from master, not taxable.
void givenComponent(const std::string& kind, int number, const Sql& columns = {});

/// Adds a payment line to those that the employee has: a bank account that is not fixed.
void givenPaymentLine(const std::string& employee, const Sql& columns = {});

/// Shift 1: 08:00 to 17:00 with a break from 12:00 to 13:00, off on Saturday and Sunday. Overtime and lost time go to
/// the payroll. The first hour of overtime counts 1.5 times and the others twice; on an off day all count twice.
void givenDayShift();

/// Shift 2: the same from 22:00 to 06:00, with a break from 02:00 to 03:00.
void givenNightShift();

/// Security level 1 gets the set TWO for all four kinds: ANI (group 1), then BUDI (group 2), in that order.
void givenTwoApprovers(const Sql& columns = {});

void givenSetting(const std::string& name, const std::string& value);

/// In place of a login, for a process that is to work for the whole company.
inline Sql wholeCompany() {
    return {"PY_WholeCompany()"};
}

void createPayroll(int period);

/// Approve All on the period's payroll, by ANI and then by BUDI.
void approvePayroll(int period);

/// Closes the period whatever its payroll, as a period could be closed before closing waited until every payroll was
/// approved: a database of that time may hold one.
void givenClosedAsOfOld(int period);

/// givenTwoApprovers by group, and a document of every kind in January that waits for them: E1 has a payroll, an A/D
/// payroll and leave LV1, E2 a payroll and a loan.
void givenDocumentsOfEveryKind();

/// A document of every kind in period 1 that waits for its approvers: the employee's payroll, an A/D payroll with
/// 100,000 of component A 1, the leave with that number on that day of January, and a loan of 1,000,000 made on that
/// day of January.
void givenDocumentsOf(const std::string& employee, const std::string& leave, int leaveDay, int loanDay);

/// The approver rows of all four kinds that the database keeps as awaiting an earlier group, as "PY E1 BUDI, PL LV1
/// BUDI" by kind and document. A row where the turn routines answer otherwise is marked " (kept awaiting)" if it is
/// kept so, and " (not kept)" if it is not.
std::string rowsAwaitingEarlierGroups();

/// Columns of one payroll, as textOf() shows them.
std::string payrollOf(const std::string& employee, int period, const Sql& columns);

/// A payroll's lines, as "A1 250000, D1 40000".
std::string linesOf(const std::string& employee, int period);

} // namespace qarmo

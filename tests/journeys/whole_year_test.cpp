// A year of the sample company. All are paid every month; the figures worked by hand are those of Sari, the clerk.
#include "additions_deductions/additions_deductions.h"
#include "attendance/attendance.h"
#include "employees/employees.h"
#include "income_tax/income_tax.h"
#include "journeys/month_end.h"
#include "leave_loans/leave_loans.h"
#include "library/sample.h"
#include "support/all_procedures.h"

namespace qarmo {
namespace {

constexpr const char* sari = "E00004";
// Unscoped, so that a month serves directly as an int. The same numbers are used as the PmtID of
// the sample's payment periods.
enum Month { January = 1, February, March, April, May, June, July, August, September, October, November, December };

Date dayOf(int month, int day) {
    return {Date::today().year(), month, day};
}

/// No holiday falls on it or on the day after it in February and July.
Date secondMondayOf(int month) {
    // PostgreSQL starts a week on Monday, so the week of the 14th begins between the 8th and the
    // 14th, which is the second Monday. For 14-02-2024, a Wednesday, it gives the 12th.
    return selectValue<Date>({"select date_trunc('week', ?::date)::date", dayOf(month, 14)});
}

// Moves the period first and then, only if the window asks for it, the payment period. When the
// window has already finished there is nothing left to answer.
void enterMonth(int month) {
    const std::string name = textOf({"select Description from PY_PmtPeriod where PmtID = ?", month});
    Clerk clerk{[] { PY_ChangePeriod("PY"); }};
    clerk.choose("Current Period:", name);
    clerk.press("OK");
    if (clerk.finished())
        return;
    clerk.answer(); // the payment period no longer fits
    clerk.choose("Current Payment Period:", name);
    clerk.press("OK");
}

/// A form opens on today's date, and says so when that is outside the period.
void beginDocument(Clerk& list) {
    list.press("Insert");
    if (list.hasMessage())
        list.answer();
}

// Runs every month; together with the transfer at each month's end it feeds the leave balance of
// 10 that expectSarisYear checks.
void accrueLeave(int month) {
    Clerk clerk{PPYMonthlyLeaveAccrual};
    clerk.type("Leave Date:", dayOf(month, 1).text());
    clerk.press("OK"); // leads to the time
    // The time is reached through the focus, which the first OK moved there, not through a prompt.
    clerk.type(clerk.focus(), "08:00");
    clerk.choose("Leave Type:", "Monthly accrual");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), StartsWith("Process "));
}

// Both dates count, so Monday and Tuesday are off. Those two days are what expectSarisYear
// subtracts from the weekdays that earn meals.
void takeTwoDaysOff(Date monday) {
    Clerk clerk{TPYLeave};
    beginDocument(clerk);
    clerk.type("Employee ID:", sari);
    clerk.choose("Leave Type:", "Annual leave");
    clerk.type("LEA:ToLeaveTime", "");
    clerk.type("LEA:LeaveDate", monday.text());
    clerk.type("LEA:LeaveTime", "08:00");
    clerk.type("LEA:ToLeaveDate", monday.plusDays(1).text());
    clerk.type("LEA:ToLeaveTime", "17:00");
    clerk.press("OK");
}

// Staying until 20:00 gives three hours of overtime, the first counted 1.5 times and the other two
// twice: 5.5 x 37,572 = 206,646. It falls in February, before the raise.
void workUntilEight(Date day) {
    Clerk clerk{TPYAttendance};
    beginDocument(clerk);
    clerk.type("Date:", day.text());
    clerk.type("Employee ID:", sari);
    clerk.type("End:", "20:00");
    clerk.press("OK");
}

/// Ordinary days for all the rest. This month's, with their absence and overtime, come with the sample.
void fillAttendance(int month) {
    // Must follow the documents of the month. Sari's long day is already a row and survives
    // through "on conflict do nothing", and her days off are skipped because the leave exists.
    // Sari gets rows in every month, the others only in months that do not contain today.
    execute({R"(insert into PY_Attendance (EmpID, DateID, ShiftID, Starts, Break1, Break2, Ends)
                select EmpID, day, emp.ShiftID, Starts, Break1, Break2, Ends
                from PY_PmtPeriod, PY_EachDay(PY_DaysFromTo(MDate1, MDate2)) day, PY_Employee emp,
                     PY_DayPlan(emp.ShiftID, day) plan, lateral (select (plan.Schedule).*) schedule
                where PmtID = ? and IsWorkday and (EmpID = ? or current_date not between MDate1 and MDate2)
                  and not exists (select from PY_Leave where EmpID = emp.EmpID and Transcode = 1
                                                         and day between LeaveDate and ToLeaveDate)
                on conflict do nothing)",
             month, sari});
}

/// 3,000,000 at 2 %, in six instalments of 510,000 from May on.
void borrow() {
    // The last of the six instalments falls in October, so by December the loan is repaid. Over
    // the year the principal cancels out and only the interest, 6 x 10,000, lowers her net pay.
    Clerk clerk{TPYLoan};
    beginDocument(clerk);
    clerk.type("Date:", dayOf(April, 15).text());
    clerk.type("Employee ID:", sari);
    clerk.type("Payment Period ID:", std::to_string(April));
    clerk.type("Loan Amount:", "3000000");
    clerk.type("Number of Installment:", "6");
    clerk.choose("Interest Type:", "Interest each Installment");
    clerk.tick("Use Percentage");
    clerk.type("Pecentage:", "2");
    clerk.type("First Installment Date:", dayOf(May, 31).text());
    clerk.press("OK");
}

// The process is run for the month before its entries are opened, and Sari's row is then selected
// there. The 350,000 raises her net pay but not her taxable gross.
void claimMedicalCosts(int month) {
    Clerk process{TPYProcessADPayroll};
    process.type("From Date:", dayOf(month, 1).text());
    process.type("To Date:", dayOf(month, 1).endOfMonth().text());
    process.press("OK");

    Clerk clerk{TPYADPayroll};
    clerk.selectRow(sari);
    clerk.press("User Entry");
    clerk.doubleClick("Medical refund", "Amount");
    clerk.typeCell("350000");
    clerk.press("OK");
}

/// From 6,500,000 to 7,000,000, with effect from April.
void raisePay() {
    // Done in June, so April and May are owed: 2 x 500,000 of arrears. The one payroll processed
    // is June's, which is then paid at the new rate.
    Clerk clerk{PPYBackPay};
    clerk.type("From Employee:", sari);
    clerk.type("To", sari);
    clerk.type("From Payment Period:", std::to_string(April));
    clerk.type("Rate ID:", textOf({"select XRPeriod from PY_PmtPeriod where PmtID = ?", Glo.CurrentPmt}));
    clerk.type("New base pay", "7000000");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Process 1 Payroll(s)");

    // The back pay does not replace this step: the employee's own record must carry the new pay
    // for July and later.
    Clerk employees{TPYEmployee};
    employees.doubleClick(sari);
    employees.type("Base Pay:", "7000000");
    employees.press("OK");
}

void enterBonus() {
    Clerk clerk{TPYAnnualBonus};
    clerk.doubleClick(sari);
    clerk.type("Annual Bonus:", "2000000");
    clerk.press("OK");
}

// Not every approver has something to approve, so a button is pressed only if it can be used. The
// "#2" picks the second button with that label, the one for loans.
void approveDocuments() {
    const auto pressIfOffered = [](Clerk& approver, const char* button) {
        if (approver.canUse(button))
            approver.press(button);
    };
    asEachApprover([&] {
        Clerk leaveAndLoans{TPYApprovalLoanLeave};
        pressIfOffered(leaveAndLoans, "Approve All");
        leaveAndLoans.openTab("Loan");
        pressIfOffered(leaveAndLoans, "Approve All#2");
        Clerk entries{TPYApproval};
        pressIfOffered(entries, "Approve All");
    });
}

// Documents are entered and approved before the payroll run so that it can take them in. The raise
// and the bonus come after the run but before the approval, as both work on payrolls that exist by
// then.
void workThrough(int month) {
    SCOPED_TRACE("month " + std::to_string(month));
    enterMonth(month);
    accrueLeave(month);
    if (month == February)
        workUntilEight(secondMondayOf(month));
    if (month == April)
        borrow();
    if (month == July)
        takeTwoDaysOff(secondMondayOf(month));
    if (month == September)
        claimMedicalCosts(month);
    fillAttendance(month);
    approveDocuments();

    EXPECT_EQ(CreationAboutToStart{}.run(), "");
    if (month == June)
        raisePay();
    if (month == December)
        enterBonus();
    approveThePayroll();
    EXPECT_EQ(PostingAboutToStart{}.run(), "");
    // December is left out, as the year's last month has no following one here, and the closing
    // balance is read from it.
    if (month != December)
        Clerk{PPYTransferLeaveBalance}.press("OK");
}

// The order counts: the forms are created first and recalculated second, both after all twelve
// months are done.
void createAnnualForms() {
    for (const auto process : {TPYProcessF1721A1, TPYProcessRecalF1721}) {
        Clerk clerk{process};
        clerk.typeOnly("", std::to_string(Date::today().year()));
        clerk.press("OK");
    }
}

void expectSarisYear() {
    const int weekdays = selectValue<int>({R"(select count(*) from generate_series(?::date, ?::date, '1 day') day
                                              where extract(isodow from day) <= 5
                                                and day::date not in (select DateID from PY_ExceptionCalendar))",
                                           dayOf(January, 1), dayOf(December, 31)});
    // Five months at the old pay and seven at the new, 81,500,000 in all.
    const int earned = 5 * 6'500'000 + 7 * 7'000'000;
    const int arrears = 2 * 500'000;
    const int bonuses = 6'500'000 + 2'000'000;
    // Meals follow the days present, the 400,000 is a fixed monthly sum.
    const int mealsAndTransport = (weekdays - 2) * 25'000 + 12 * 400'000;
    // Three years of service count in eight months and four in the remaining four: 40 x 30,000 =
    // 1,200,000.
    const int longService = (8 * 3 + 4 * 4) * 30'000;
    const int overtime = 206'646; // (1.5 + 2 x 2) hours at 37,572
    // This is 0.54 %, 440,100. Dividing first is exact, as earned is a multiple of 10,000, and it
    // keeps the product within an int: 81,500,000 x 54 would exceed 2,147,483,647.
    const int insurance = earned / 10'000 * 54;
    const int pension = earned / 100 * 2;
    // Insurance counts as income for the tax but is not paid out, so the expected net pay takes it
    // off again. The refund is left out here and added only to the net.
    const int gross = earned + arrears + bonuses + mealsAndTransport + longService + overtime + insurance;
    // The allowance stays below its cap, and what is taxable within the 5 % bracket.
    const int tax = (gross - (gross + 19) / 20 - pension - 54'000'000) / 1000 * 50;
    const int refund = 350'000;
    const int dues = 12 * 25'000;
    const int interest = 60'000;

    // The first placeholder takes a whole query, the second her number, so each check below reads
    // her rows alone.
    const auto saris = [](const Sql& query) { return selectValue<Decimal>({"? where EmpID = ?", query, sari}); };
    EXPECT_EQ(saris("select A01_9JmlPB from PY_F1721_A1"), gross);
    EXPECT_EQ(saris("select A01_8TBGJP from PY_F1721_A1"), bonuses);
    EXPECT_EQ(saris("select sum(TaxAmt) from PY_Payroll"), tax);
    // RoundOff is removed so that the sum can be compared to the last rupiah with the unrounded
    // figures.
    EXPECT_EQ(saris("select sum(NetPay - RoundOff) from PY_Payroll"),
              gross + refund - insurance - pension - dues - interest - tax);
    // The loan is settled in its own record and in the balance of the last period, and the leave
    // left is 10 days.
    EXPECT_EQ(
        textOf({R"(select OutstandingAmt, Loan_Begin + Loan_Add - Loan_Pmt, Leave_Begin + Leave_Accrued - Leave_Taken
                         from PY_Loan join PY_EmpBalance balance using (EmpID)
                         where EmpID = ? and balance.PeriodID = ?)",
                sari, Glo.CurrentPeriod}),
        "0|0|10");
}

void expectBooksAndFormsToEqualThePayrolls() {
    EXPECT_EQ(faultsInTheBooks(), "");
    // 25 employees in 12 months make 300 payrolls, with one ledger transaction for each month.
    EXPECT_EQ(textOf("select count(*), count(distinct GLTRno) from PY_Payroll where Posted = 1"), "300|12");
    // Both accounts are credited, hence the minus signs. The two lists match row by row only
    // because journals and transactions are numbered in the order in which the months were posted.
    EXPECT_EQ(
        textOf(R"(select -sum(Debit - Credit) filter (where COAID = 2), -sum(Debit - Credit) filter (where COAID = 6)
                        from GLTRDtl group by JournalNo order by JournalNo)"),
        textOf("select sum(NetPay), sum(TaxAmt) from PY_Payroll group by GLTRno order by GLTRno"));
    // Tax is calculated for one year, so no statement leaves a difference.
    EXPECT_EQ(
        textOf("select EmpID, A01_1Gaji, A01_9JmlPB, A03_24PPh21dan26YTDDD, A03_25JmlPPh21 "
               "from PY_F1721_A1 order by 1"),
        textOf("select EmpID, sum(ActualBasePay + Arrears), sum(RegularIncome + IrregularIncome - IncomeReduction), "
               "sum(TaxAmt), 0 from PY_Payroll group by 1 order by 1"));
    EXPECT_EQ(textOf("select A0504, A0604 from PY_F1721"), textOf("select sum(TaxAmt), sum(TaxPaid) from PY_Payroll"));
}

using WholeYear = WindowTest;

TEST_F(WholeYear, OfTheSampleCompanyAddsUp) {
    installSampleCompany("not asked for");
    // Removes her sample attendance, so that her days come only from fillAttendance and
    // workUntilEight and the hand-worked figures hold in whichever month the test runs.
    execute({"delete from PY_Attendance where EmpID = ?", sari});
    given("update PY_Setup set AttendanceCalc = 1");
    setConfig("PY_CalcTax", 2);
    Glo.CurrentLogin = "CLERK";
    Glo.CurrentPmt = January;

    // The months must go in order, since leave and loan balances carry over and the raise in June
    // looks back to April.
    for (int month = January; month <= December; ++month)
        workThrough(month);
    createAnnualForms();

    expectSarisYear();
    expectBooksAndFormsToEqualThePayrolls();
}

} // namespace
} // namespace qarmo

/*
 * Installs the sample company, through the password dialog or straight through
 * installSampleCompany, and reads the result back with SQL. textOf puts '|' between columns and a
 * line break between rows, so one string compares a whole result. Some checks depend on the day of
 * the run, because they ask for the balances and the attendance of the current month.
 */
#include "library/sample.h"

#include "platform/access/passwords.h"
#include "support/clerk.h"
#include "support/company.h"

namespace qarmo {
namespace {

using SampleCompany = DatabaseTest;

TEST_F(SampleCompany, AsksForItsPasswordOnceAndPaysEveryMonth) {
    Clerk first{offerSampleCompany};
    first.type("Password:", "rotan 2026");
    first.type("Repeat Password:", "rotan 2026");
    first.press("OK");
    // A second offer ends by itself, with nothing typed, because the company is already installed.
    EXPECT_TRUE(Clerk{offerSampleCompany}.finished());
    EXPECT_TRUE(matchesPassword(textOf("select PasswordHash from SEC_User where LoginID = 'BUDI'"), "rotan 2026"));

    // Each month is created and then approved before the batch below posts periods 1 to 12 in one
    // call.
    for (int month = 1; month <= 12; ++month) {
        createPayroll(month);
        approvePayroll(month);
    }
    given("call PY_BatchPosting(1, 12, 'PAYROLL', 'HQ', 'MAIN')");
    // 300 posted payrolls over 12 months make 25 a month on average.
    EXPECT_EQ(textOf("select count(*) from PY_Payroll where Posted = 1 and NetPay > 0"), "300");
    EXPECT_EQ(textOf("select sum(ADValue) from PY_PayrollDtl where AD_ = 'A' and ADNo = 6"), "1905000");
    EXPECT_EQ(textOf("select PmtID, AnnualBonus from PY_Payroll where EmpID = 'E00004' and AnnualBonus > 0"),
              "3|6500000");
    // No journal line may have fallen to the account that SystemErrorAcc names.
    EXPECT_EQ(textOf("select count(*) from GLTRDtl join KVEntity on COAID = SystemErrorAcc"), "0");
}

TEST_F(SampleCompany, RefusesAPasswordOfFewerThanEightCharacters) {
    Clerk first{offerSampleCompany};
    first.type("Password:", "rotan26");
    first.type("Repeat Password:", "rotan26");
    first.press("OK");
    EXPECT_EQ(first.answer(), "A password has at least 8 characters.");
    EXPECT_EQ(first.focus(), "Password:");
    // The limit holds without the dialog too: "rotan26" has 7 characters, and the installer itself
    // throws before it adds a user.
    EXPECT_THROW(installSampleCompany("rotan26"), std::invalid_argument);
    EXPECT_EQ(textOf("select count(*) from SEC_User"), "0");
}

TEST_F(SampleCompany, HasLeaveAndLoansBothApprovedAndWaiting) {
    installSampleCompany("rotan 2026");
    EXPECT_EQ(textOf("select EmpID from PY_Leave where Approved = 0"), "E00010");
    EXPECT_EQ(textOf("select EmpID, Approved, LoanNo <> '', OutstandingAmt from PY_Loan order by 1"),
              "E00012|1|t|6060000\nE00016|0|f|1500000");
    // A day a month, and four for more than ten years of service.
    EXPECT_EQ(textOf("select Leave_Begin + Leave_Accrued, Loan_Begin + Loan_Add from PY_EmpBalance "
                     "where EmpID = 'E00012' and PeriodID = PY_AccountingPeriodOf(current_date)"),
              std::to_string(Date::today().month() + 4) + "|6000000");
}

TEST_F(SampleCompany, LetsItsApproversApproveAndChangeNothing) {
    installSampleCompany("rotan 2026");
    // Leaves out the two approval windows, which are counted separately below. The order by
    // AccessKey and Slot makes the strings of two users comparable.
    const auto held = [](const char* login) {
        return textOf({"select string_agg(AccessKey || ':' || Name, ' ' order by AccessKey, Slot) from SEC_UserRight "
                       "where LoginID = ? and Held = 1 and AccessKey not in ('TPYApproval', 'TPYApprovalLoanLeave')",
                       login});
    };
    EXPECT_EQ(held("ANI"), "FPYPayroll:Access FPYPayroll:Base Pay FPYPayroll:Tax Amount TPYPayroll:Access "
                           "TPYPayroll:Base Pay");
    EXPECT_EQ(held("BUDI"), held("ANI"));
    EXPECT_EQ(textOf("select count(*) from SEC_UserRight where LoginID = 'ANI' and Held = 1 and "
                     "AccessKey in ('TPYApproval', 'TPYApprovalLoanLeave') and Name = 'Access'"),
              "2");
    EXPECT_EQ(textOf("select count(*) from SEC_UserRight where LoginID = 'CLERK' and Held = 0"), "0");
}

TEST_F(SampleCompany, ThisMonthCanBePaidFromItsAttendance) {
    installSampleCompany("rotan 2026");
    // Has to be set before the payrolls are created, since the creation is what reads the
    // attendance.
    given("update PY_Setup set AttendanceCalc = 1");
    createPayroll(Date::today().month());
    // Aggregates without grouping give one row: min speaks for each payroll, while the sums only
    // show that somebody was absent, worked overtime or lost time.
    EXPECT_EQ(textOf(R"(select min(Days_Present) >= 15, sum(Days_Absent) > 0, sum(OvertimeAmt) > 0, sum(LosttimeAmt) > 0
                        from PY_Payroll)"),
              "t|t|t|t");
}

} // namespace
} // namespace qarmo

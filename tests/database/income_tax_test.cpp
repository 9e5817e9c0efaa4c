/*
 * Checks income tax to the rupiah against cases worked by hand, covering tax methods, tax groups,
 * bonuses, daily and weekly pay, and the year-end settlement. Employees are stored with the terms
 * under test, a payroll is created, and tax, benefit and net pay are read back as text. The usual
 * path scales pay to a year, subtracts the allowance and the relief, applies the brackets and
 * divides the result by the months employed.
 */
#include "database/routine_test.h"

namespace qarmo {
namespace {

using IncomeTax = RoutineTest;

TEST_F(IncomeTax, WorkedCasesComeOutToTheRupiah) {
    struct Case {
        const char* name;
        // The flags married and husbandWorks are 0 or 1, and months counts from the hire month to
        // December. Hired on 1 September means 4 months: (20,000,000 - 500,000 - 150,000) x 4 =
        // 77,400,000, less 54,000,000 relief, at 5 % is 1,170,000, or 292,500 a month.
        int basePay, additions, pension, married, dependants, husbandWorks, months, bonus, method;
        const char* benefitTaxAndNet;
    };
    const Case cases[] = {
        {"below the relief", 4'500'000, 0, 0, 0, 0, 0, 12, 0, 1, "0|0|4500000"},
        {"married, pension", 5'750'000, 0, 200'000, 1, 0, 0, 12, 0, 1, "0|19375|5530625"},
        {"premiums, half a rupiah rounds up", 8'000'000, 64'000, 260'000, 1, 0, 0, 12, 0, 1, "0|126288|7677712"},
        {"allowance cap, second bracket", 15'000'000, 2'000'000, 300'000, 1, 2, 0, 12, 0, 1, "0|1086250|15613750"},
        {"five dependants count as three", 12'000'000, 0, 0, 1, 5, 0, 12, 0, 1, "0|325000|11675000"},
        {"working husband", 9'000'000, 0, 180'000, 1, 2, 1, 12, 0, 1, "0|193500|8626500"},
        {"hired 1 September", 20'000'000, 0, 150'000, 0, 0, 0, 4, 0, 1, "0|292500|19557500"},
        {"bonus", 7'000'000, 0, 100'000, 0, 0, 0, 12, 14'000'000, 1, "0|767500|20132500"},
        {"top bracket", 500'000'000, 0, 0, 1, 3, 0, 12, 0, 1, "0|147225000|352775000"},
        {"gross up", 10'000'000, 0, 0, 0, 0, 0, 12, 0, 2, "294113|294113|10000000"},
    };
    givenComponent("A", 1, "Taxable = 1");
    givenComponent("D", 1, "Taxable = 1");
    given("update PY_PmtPeriod set AnnualBonus1_ = 1");
    int number = 0;
    for (const Case& c : cases) {
        const std::string id = "E" + std::to_string(++number);
        // Turns the case into stored codes: 13 - months is the hire month, so 12 gives January and
        // 4 gives September, and 1 + married gives marital status 1 or 2.
        givenEmployee(id, c.basePay,
                      {"Gender = 2, Marital_Status = ?, Dependant = ?, CoupStatus = ?, TaxMtd = ?, "
                       "HireDate = make_date(2026, ?, 1)",
                       1 + c.married, c.dependants, c.husbandWorks, c.method, 13 - c.months});
        execute(
            {"insert into PY_EmpDtl values (?, 'A', 1, 10, ?), (?, 'D', 1, 10, ?)", id, c.additions, id, c.pension});
        callRoutine("PY_CreatePayrollEmp", 10, 0, id);
        // The bonus can be set only after the payroll row exists. The read that follows expects it
        // in the tax without a separate call to recalculate.
        execute({"update PY_Payroll set AnnualBonus = ? where EmpID = ?", c.bonus, id});
        EXPECT_EQ(payrollOf(id, 10, "TaxBenefit, TaxAmt, NetPay"), c.benefitTaxAndNet) << c.name;
    }
}

TEST_F(IncomeTax, MethodsAndGroups) {
    // On 10,000,000 a month the plain rule taxes 120 - 6 - 54 = 60 million at 5 %: 250,000 a month.
    const std::pair<Sql, const char*> cases[] = {
        {"TaxMtd = 1", "0|250000|0"},
        {"TaxMtd = 0", "0|0|0"},
        {"TaxMtd = 3, TaxBenefit_ = 1", "294113|294113|0"},
        {"TaxMtd = 4, TaxGroupID = 8, SpecialTaxRate = 6", "0|300000|0"}, // 6 % of half
        {"TaxGroupID = 9", "0|2000000|0"},                                // article 26
        {"TaxGroupID = 9, TaxMtd = 2", "2500000|2500000|0"},
        {"TaxGroupID = 2", "0|325000|0"},                     // no allowance: 66 million
        {"Retired_ = 1", "0|295000|0"},                       // allowance 2.4 million: 63.6 million
        {"TaxGroupID = 10", "0|190000|60000"},                // the government's 6 million: 14.4 million a year
        {"Marital_Status = 2, CoupStatus = 1", "0|231250|0"}, // a man keeps the spousal relief
    };
    given("update PY_TaxSetup set LimitFromGovResp = 6000000, LimitNetPayGovResp = 12000000");
    int number = 0;
    for (const auto& [terms, expected] : cases) {
        const std::string id = "E" + std::to_string(++number);
        givenEmployee(id, 10'000'000, terms);
        callRoutine("PY_CreatePayrollEmp", 1, 0, id);
        EXPECT_EQ(payrollOf(id, 1, "TaxBenefit, TaxAmt, TaxGovAmt"), expected) << terms.text();
    }
    // A twelfth of each yearly figure: relief 54 million / 12, allowance 6 million / 12, and 5 %
    // of the 5,000,000 left.
    EXPECT_EQ(payrollOf("E1", 1, "TaxFree, TaxAdmAlw, TaxableIncome, TaxPaid"), "4500000|500000|5000000|250000");
}

TEST_F(IncomeTax, TheEmployerBearsTheShareOfFlaggedEarnings) {
    givenEmployee("E1", 10'000'000, "TaxMtd = 3");
    // The flagged addition is half of the 20 million earned, so the employer bears half of the
    // tax. That benefit is itself taxable and is already part of the 20,945,944 below.
    givenComponent("A", 1, "Default_Value = 10000000, Taxable = 1, TaxBenefit = 1");
    createPayroll(1);
    // 20,945,944 x 12 - 60 million = 191,351,000; 3,000,000 + 15 % of 131,351,000 = 22,702,650; half of a twelfth.
    EXPECT_EQ(payrollOf("E1", 1, "TaxBenefit, TaxAmt"), "945944|1891888");
}

TEST_F(IncomeTax, ABonusIsGrossedUpOnce) {
    givenEmployee("E1", 10'000'000, "TaxMtd = 2");
    given("update PY_PmtPeriod set AnnualBonus1_ = 2, FixAnnualBonus_ = 1");
    createPayroll(1);
    // 294,113 on the regular pay, and 15 % of 11,764,000 on the bonus and its own benefit.
    EXPECT_EQ(payrollOf("E1", 1, "TaxBenefit, TaxAmt, NetPay"), "2058713|2058713|20000000");
    EXPECT_EQ(textOf("select PY_LastADTax('E1', 1, 'A')"), "10000000");
}

TEST_F(IncomeTax, ADayWorkerPaysByTheDayUntilTheMonthPassesItsLimit) {
    givenEmployee("E1", 500'000, "RateType = 2, TaxGroupID = 1");
    createPayroll(1);
    // Twenty days make 10,000,000, taxed by the month with no allowance: 66 million a year bears
    // 3,900,000, or 325,000 a month.
    EXPECT_EQ(payrollOf("E1", 1, "ActualBasePay, TaxAmt"), "10000000|325000");
    given("update PY_Payroll set Days_Present = 8");
    EXPECT_EQ(payrollOf("E1", 1, "ActualBasePay, TaxAmt"), "4000000|20000"); // 8 x 5 % of 50,000
}

TEST_F(IncomeTax, WeeksAreTaxedOnTheMonthSoFar) {
    givenThreeWeeks();
    givenEmployee("E1", 13'000'000, "Pmt_PeriodType = 3, Pmt_PeriodTypeOS = 3");
    runYear();
    // 3, 6 and 9 million a month bear 0, 60,000 and 202,500.
    EXPECT_EQ(textOf("select ActualBasePay, TaxAmt, PY_LastADTax(EmpID, PmtID, 'A') from PY_Payroll order by PmtID"),
              "3000000|0|0\n3000000|60000|3000000\n3000000|142500|6000000");
}

TEST_F(IncomeTax, ForOneYearEndsTheYearAndTheEmploymentExact) {
    givenSetting("PY_CalcTax", "2");
    givenEmployee("RAISED", 10'000'000);
    givenEmployee("LEAVER", 10'000'000, "TerminationStatus = 2, TerminationDate = '2026-03-31'");
    for (int month = 1; month <= 12; ++month) {
        // The raise has to be stored before July's payroll is created, so that July is the first
        // month to see it.
        if (month == 7)
            given("update PY_Employee set BasePay = 20000000");
        createPayroll(month);
    }
    // 180 - 6 - 54 = 120 million bear 12 million, of which 1.5 were withheld by June.
    EXPECT_EQ(payrollOf("RAISED", 7, "TaxAmt"), "1750000");
    EXPECT_EQ(textOf("select sum(TaxAmt) from PY_Payroll where EmpID = 'RAISED'"), "12000000");
    // Three months' pay stays below the relief.
    EXPECT_EQ(textOf("select TaxAmt from PY_Payroll where EmpID = 'LEAVER' order by PmtID"), "250000\n250000\n-500000");
}

TEST_F(IncomeTax, AnotherCurrencyIsTaxedInRupiah) {
    given("insert into KVCURRENCY values ('USD', 'Dollar'); update PY_Setup set RoundTo = 1000");
    givenEmployee("E1", 625, "Ccy = 'USD'");
    // The missing rate must stop the payroll with a message that names the currency and the
    // period.
    EXPECT_THAT(refusalOf("call py_createpayroll(1, 0)"), HasSubstr("No exchange rate for USD in rate period 313"));
    given("insert into KVXRATE values (313, 'USD', 16000)");
    createPayroll(1);
    // 625 x 16,000 = 10,000,000 bears 250,000, which is 15.625 dollars and rounds up to 15.63.
    // Rounding to 1000 leaves the dollar net pay alone.
    EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "15.63|609.37");
}

TEST_F(IncomeTax, AYearWithoutSettingsIsAnErrorAndTheOldPayrollStays) {
    givenEmployee("E1", 10'000'000);
    createPayroll(1);
    given("delete from PY_TaxSetup");
    EXPECT_THAT(refusalOf("call py_createpayroll(1, 0)"), HasSubstr("No tax setup for 2026"));
    // Net pay is still 10,000,000 less 250,000, so the failed run has neither deleted nor changed
    // the earlier row.
    EXPECT_EQ(payrollOf("E1", 1, "NetPay"), "9750000");
}

} // namespace
} // namespace qarmo

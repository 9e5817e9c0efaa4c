/*
 * Checks the earnings side of a payroll: base pay, additions and deductions, bonus, leave
 * settlement, limits and the figures drawn from attendance. A test sets up employees and
 * components first, creates the payroll for a period and then reads the payroll row or its lines
 * as text. Several tests change a setting or a source row and calculate again, so the order of
 * these steps matters. Component names such as A1 and D1 join the kind, addition or deduction,
 * with the number.
 */
#include "database/routine_test.h"

namespace qarmo {
namespace {

using Earnings = RoutineTest;

TEST_F(Earnings, BasePayByRateFrequencyAndDaysEmployed) {
    givenDayShift();
    given(R"(update PY_PmtPeriod set BiWeekly_ = 1, BDate1 = '2026-01-05', BDate2 = '2026-01-18', Daily_ = 1,
                                     DDate = '2026-01-30' where PmtID = 1)");
    // The columns are base pay, work days and termination status. Without a shift, the 20 days of
    // the profile are prorated: 10 of 31 days give 6.45, shown as 6. With the shift, January's 22
    // weekdays count. Biweekly pay is twelve months over 26, 3,100,000 x 12 / 26 = 1,430,769, and
    // a day's pay is a twentieth, 155,000. An empty string means that no payroll row exists.
    const std::pair<Sql, const char*> cases[] = {
        {"HireDate = '2026-01-22'", "1000000|6|1"}, // 10 of 31 days
        {"TerminationStatus = 2, TerminationDate = '2026-01-20'", "2000000|13|0"},
        {"Pmt_PeriodType = 2, Pmt_PeriodTypeOS = 2", "1430769|10|1"},
        {"Pmt_PeriodType = 4, Pmt_PeriodTypeOS = 4", "155000|1|1"},
        {"Pmt_PeriodType = 3", "0|20|1"}, // only the other salary is served
        {"RateType = 2, BasePay = 100000, ShiftID = 1", "2200000|22|1"},
        {"RateType = 2, BasePay = 100000, ShiftID = 1, Pmt_PeriodType = 2", "1000000|22|1"},
        {"RateType = 3, BasePay = 10000", "1600000|20|1"},
        {"RateType = 4", "0|20|1"},
        {"HireDate = '2026-02-01'", ""},
        {"TerminationStatus = 2, TerminationDate = '2025-12-31'", ""},
        {"Pmt_PeriodType = 3, Pmt_PeriodTypeOS = 3", ""},
    };
    int number = 0;
    for (const auto& [terms, expected] : cases) {
        const std::string id = "E" + std::to_string(++number);
        givenEmployee(id, 3'100'000, terms);
        // Period 1 is created again for each case; the fresh employee ID keeps the cases apart.
        createPayroll(1);
        EXPECT_EQ(payrollOf(id, 1, "ActualBasePay, Workdays, TerminationStatus"), expected) << terms.text();
    }
}

TEST_F(Earnings, ValueFormulasAndJamsostek) {
    givenEmployee("E1", 4'000'000, "TaxMtd = 0, HireDate = '2020-01-15'");
    givenEmployee("E2", 4'000'000, "TaxMtd = 0, Marital_Status = 2");
    givenComponent("A", 1, "Default_Value = 100000");
    // A factor of base pay: 0.125 x 4,000,000 = 500,000.
    givenComponent("A", 2, "ValueFormula = 1, F = 0.125");
    // The daily rate, 4,000,000 / 20 = 200,000, times a weight of 4 weeks gives 800,000.
    givenComponent("A", 3, "ValueFormula = 3, WhenFormula = 6");
    givenComponent("A", 4, "ValueFormula = 4, Default_Value = 10000");
    // Service is measured on 14 January, one day short of E1's sixth year, so E1 gets 5 x 10,000
    // while A4 pays 6 x 10,000.
    givenComponent("A", 5, "ValueFormula = 4, Default_Value = 10000, UseCOD_ = 1, ToDate = '2026-01-14'");
    givenComponent("A", 6, "Default_Value = 999, Calculate_ = 0");
    // The settings decide which deduction numbers these are, and the computed amounts replace the
    // default of 1. D1 takes 2 % of base pay from both; single E1 pays 3 % as D2 and married E2
    // pays 6 % as D3.
    for (const auto& [number, setting] : {std::pair{1, "PY_JamJHT"}, {2, "PY_JamJPKJ1"}, {3, "PY_JamJPKJ2"}}) {
        givenComponent("D", number, "Default_Value = 1");
        givenSetting(setting, std::to_string(number));
    }
    given("insert into PY_EmpDtl values ('E2', 'A', 1, 1, 150300); update PY_Setup set RoundTo = 1000");
    createPayroll(1);
    EXPECT_EQ(linesOf("E1", 1),
              "A1 100000, A2 500000, A3 800000, A4 60000, A5 50000, A6 999, D1 80000, D2 120000, D3 0");
    EXPECT_EQ(linesOf("E2", 1),
              "A1 150300, A2 500000, A3 800000, A4 60000, A5 60000, A6 999, D1 80000, D2 0, D3 240000");
    // A6 is listed but not calculated, so its 999 is missing from net pay. E2 comes to 5,250,300
    // and is rounded up by 700 to the next thousand.
    EXPECT_EQ(payrollOf("E1", 1, "RoundOff, NetPay"), "0|5310000");
    EXPECT_EQ(payrollOf("E2", 1, "RoundOff, NetPay"), "700|5251000");
}

TEST_F(Earnings, TheCalculatorGivesATrialPayTheDailyRateOfItsRateType) {
    // The last value is the number of days. Zero days must yield a rate of 0, not a division
    // error.
    given("insert into PY_ADProfile values ('NODAYS', 'No days', 160, 8, 40, 0)");
    const std::tuple<Sql, const char*, const char*> cases[] = {
        {"RateType = 1", "STD", "250000"}, // 5,000,000 over 20 days
        {"RateType = 1", "NODAYS", "0"},
        {"RateType = 2", "STD", "5000000"},
        {"RateType = 3", "STD", "0"},
    };
    int session = 0;
    for (const auto& [terms, profile, expected] : cases) {
        const std::string id = "E" + std::to_string(++session);
        givenEmployee(id, 4'000'000, terms);
        execute({"call PY_CalculatorPayroll(?, ?, 1, 5000000, ?)", session, id, profile});
        EXPECT_EQ(textOf({"select DailyRate from PY_Temp_Payroll where SessionID = ?", session}), expected)
            << terms.text() << " " << profile;
    }
}

TEST_F(Earnings, ComponentsWaitForTheOtherSalary) {
    givenThreeWeeks();
    givenEmployee("E1", 2'600'000, "Pmt_PeriodType = 3");
    givenComponent("A", 1, "ValueFormula = 1, F = 0.1");
    runYear();
    // A week's pay is 2,600,000 x 12 / 52. The lines are appended to the net pay, so the bare
    // number also proves that this payroll has no component lines.
    EXPECT_EQ(payrollOf("E1", 21, "NetPay") + linesOf("E1", 21), "600000");
    // The monthly payroll carries no base pay but does carry the component, a tenth of the full
    // 2,600,000.
    EXPECT_EQ(payrollOf("E1", 1, "ActualBasePay, NetPay"), "0|260000");
}

TEST_F(Earnings, AFixedBonusIsProrated) {
    givenEmployee("E1", 3'796'000, "HireDate = '2026-03-20'"); // 103 days, 14 weeks or 3 months by the end of June
    givenEmployee("E2", 100'000, "RateType = 2");
    // Prorated by 3/12, 14/52 and 103/365 in turn. The last method pays nothing for less than a
    // full year.
    const char* expected[] = {"949000", "1022000", "1071200", "0"};
    for (int proration = 1; proration <= 4; ++proration) {
        execute({"update PY_PmtPeriod set AnnualBonus1_ = 2, FixAnnualBonus_ = ?", proration});
        createPayroll(6);
        EXPECT_EQ(payrollOf("E1", 6, "BonusPaidAlone"), expected[proration - 1]);
    }
    givenComponent("A", 1, "ValueFormula = 97");
    createPayroll(6);
    // With a bonus component present, the bonus arrives as line A1, 20 days at 100,000, and
    // nothing is paid alone.
    EXPECT_EQ(payrollOf("E2", 6, "BonusPaidAlone, NetPay"), "0|4000000");
    EXPECT_EQ(linesOf("E2", 6), "A1 2000000");
}

TEST_F(Earnings, LeaveIsSettledOnceAYear) {
    givenSetting("PY_LeaveAmt", "2");
    givenEmployee("LEFT", 4'000'000, "Leave_Subst_Amt = 200000");
    givenEmployee("OVER", 4'000'000, "Leave_Red_Amt = 100000, TerminationStatus = 2, TerminationDate = '2026-05-31'");
    givenComponent("A", 1, "ValueFormula = 96, UseLimit = 1, LimitType = 3, LimitDefault = 900000");
    givenComponent("D", 1, "ValueFormula = 96");
    given("insert into PY_EmpBalance (EmpID, PeriodID, Leave_Accrued, Leave_Taken) values "
          "('LEFT', 323, 12, 7), ('OVER', 316, 4, 5.5)");
    runYear();
    // The second run must not settle the leave again.
    runYear(Mode::Recalculate);
    // LEFT has 5 days over, worth 1,000,000, cut to the limit of 900,000 in December. OVER took
    // 1.5 days too many and repays 150,000 in the month of leaving.
    EXPECT_EQ(textOf("select EmpID, PmtID, AD_, ADValue from PY_PayrollDtl where ADValue <> 0 order by 1"),
              "LEFT|12|A|900000\nOVER|5|D|150000");
}

TEST_F(Earnings, ALimitIsLessWhatOtherPeriodsUsed) {
    givenEmployee("E1", 4'000'000);
    givenComponent("A", 1, "ValueFormula = 99, UseLimit = 1, LimitDefault = 500");
    given(R"(insert into PY_EmpDtl values ('E1', 'A', 1, 2, 0, 1000);
             insert into PY_ADPayroll (EmpID, PmtID) values ('E1', 1), ('E1', 2);
             insert into PY_ADPayrollDtl values ('E1', 'STD', 1, 'A', 1, 600), ('E1', 'STD', 2, 'A', 1, 50))");
    // Period 2 has its own limit of 1000, period 3 falls back to the default of 500. Types 1 and 4
    // subtract what other periods used: 1000 - 600 = 400, and 500 - 650 stops at 0. Types 2 and 3
    // leave the limit whole.
    const char* expected[] = {"400|0", "1000|500", "1000|500", "400|0"};
    for (int type = 1; type <= 4; ++type) {
        execute({"update PY_ADProfileDtl set LimitType = ?", type});
        EXPECT_EQ(textOf("select PY_LimitAD('E1', 'A', 1, 2), PY_LimitAD('E1', 'A', 1, 3)"), expected[type - 1]);
    }
    EXPECT_EQ(textOf("select PY_LimitAD('', '', 0, 0)"), "0");
}

/// January has 21 work days. E1 is absent on the 5th, on paid leave on the 6th, on unpaid leave on the morning of the
/// 7th, an hour late on the 8th, and works overtime on the 9th and on Saturday the 10th.
class RecordedAttendance : public RoutineTest {
protected:
    RecordedAttendance() {
        givenDayShift();
        givenEmployee("E1", 100'000,
                      "RateType = 2, ShiftID = 1, OvertimeRate = 20000, LosttimeRate = 10000, "
                      "FixOvertimeRate = 50000, FixLosttimeRate = 7000");
        // In the day filter, AND binds before OR, so Saturday the 10th is added to the weekdays.
        // The rows run into February, and those days must not count for January. The leave on the
        // 5th is unapproved, which keeps that day an absence.
        given(R"(
            update PY_Setup set AttendanceCalc = 1;
            insert into PY_ExceptionCalendar values ('2026-01-01', 'New Year', 4, 1);
            insert into PY_Attendance (EmpID, DateID, ShiftID, Starts, Ends)
            select 'E1', day, 1, '08:00', '17:00' from PY_EachDay('[2026-01-02, 2026-02-03]') day
            where extract(isodow from day) <= 5 and day not in ('2026-01-05', '2026-01-06') or day = '2026-01-10';
            update PY_Attendance set Starts = '13:00', LostTime = 4 where DateID = '2026-01-07';
            update PY_Attendance set Starts = '09:00', LostTime = 1 where DateID = '2026-01-08';
            update PY_Attendance set Overtime_Actual = 3, Overtime_AftRound = 3, Overtime1 = 1, Overtime2 = 2
            where DateID = '2026-01-09';
            update PY_Attendance set Overtime_Actual = 4, Overtime_AftRound = 4, Overtime1 = 1, Overtime2 = 3
            where DateID = '2026-01-10';
            insert into PY_LeaveType (LeaveTypeID, Transcode, DailySal_) values (1, 1, 1), (2, 1, 0);
            insert into PY_Leave (DocNo, EmpID, Transcode, LeaveTypeID, LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime,
                                  LeaveDays, Approved)
            values ('WAITING', 'E1', 1, 1, '2026-01-05', '08:00', '2026-01-05', '17:00', 1, 0),
                   ('PAID', 'E1', 1, 1, '2026-01-06', '08:00', '2026-01-06', '17:00', 1, 1),
                   ('UNPAID', 'E1', 1, 2, '2026-01-07', '08:00', '2026-01-07', '13:00', 0.5, 1))");
    }
};

TEST_F(RecordedAttendance, GivesTheFiguresAndEveryWeight) {
    for (int weight = 1; weight <= 8; ++weight)
        givenComponent("A", weight, {"Default_Value = 1000, WhenFormula = ?", weight});
    givenComponent(
        "A", 9, "Default_Value = 1000, WhenFormula = 2, UseCOD_ = 1, FromDate = '2026-01-01', ToDate = '2026-01-09'");
    givenComponent("A", 10, "ValueFormula = 2");
    givenComponent("D", 1, "ValueFormula = 2");
    createPayroll(1);
    // Base pay covers 21 days less the absence and the unpaid half day: 19.5 x 100,000. Normal
    // time is 19 attended weekdays x 8 hours, less 4 and 1, which gives 147.
    EXPECT_EQ(payrollOf("E1", 1, "Workdays, Days_Absent, LateCount, NormalTime, Losttime, Overtime_St, ActualBasePay"),
              "21|1|1|147|1|13.5|1950000");
    // Days present are 18.5, and the leave of 1.5 days lifts them to 20 in A8. A5 adds the 7
    // overtime hours to 147. A9 counts its own date range, 3.5 days up to the 9th. A10 pays 13.5
    // hours at 20,000.
    EXPECT_EQ(linesOf("E1", 1), "A1 0, A2 18500, A3 1000, A4 147000, A5 154000, A6 4000, A7 2000, A8 20000, A9 3500, "
                                "A10 270000, D1 10000");
}

// A weight belongs to the weighted formulas alone. Under User-Entry, overtime and lost time pay what the payroll holds,
// whatever weight the component kept from another formula; a weight of days with overtime counts the recorded days.
TEST_F(RecordedAttendance, OvertimeAndLostTimeTakeNoWeight) {
    given("update PY_Setup set AttendanceCalc = 2");
    givenComponent("A", 1, "ValueFormula = 2, WhenFormula = 7");
    givenComponent("D", 1, "ValueFormula = 2, WhenFormula = 7");
    givenComponent("A", 2, "Default_Value = 1000, WhenFormula = 7");
    createPayroll(1);
    given("update PY_Payroll set Overtime_St = 2, OvertimeAmt = 40000, Losttime = 3, LosttimeAmt = 30000");
    recalculate("E1", 1);
    EXPECT_EQ(linesOf("E1", 1), "A1 40000, A2 2000, D1 30000");
}

TEST_F(RecordedAttendance, FixedRatesAndCompensationInLeave) {
    given("update PY_Leave set LostTimeHours = 4 where DocNo = 'UNPAID'");
    createPayroll(1);
    // The 4 hours from the leave join the late hour, and 5 hours at 10,000 are charged.
    EXPECT_EQ(payrollOf("E1", 1, "Losttime, LosttimeAmt"), "5|50000");

    given(R"(update PY_Schedule set FixOvtRate_ = 1, FixLosRate_ = 1;
             update PY_Schedule set CompOverTime = 3, FixedDayOver = 0.5 where DayTypeID = 6;
             update PY_Attendance set Ends = '12:00' where DateID = '2026-01-10';
             call PY_ReAttpayroll('E1', '2026-01-10'))");
    // Fixed rates apply once a day: one day of overtime at 50,000 and two days of lost time at
    // 7,000. Saturday's overtime becomes half a day of leave, so 3 hours remain.
    EXPECT_EQ(payrollOf("E1", 1, "Overtime_Actual, OvertimeAmt, LosttimeAmt"), "3|50000|14000");
    EXPECT_EQ(textOf("select PeriodID, Leave_Correction from PY_EmpBalance"), "313|0.5");
}

TEST_F(RecordedAttendance, ApprovedLeaveReachesPayrollAndBalanceUntilThePayrollIsApproved) {
    given(R"(update PY_Leave set PeriodID = 313, LeaveProposed = 1 where DocNo = 'WAITING';
             insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime)
             values ('AT WORK', 'E1', 313, 1, '2026-01-12', '16:00', '2026-01-12', '17:00');
             call PY_CreateLeaveApproval('E1', 'WAITING');
             call PY_CreateLeaveApproval('E1', 'AT WORK'))");
    createPayroll(1);
    given("select PY_Leave_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 313, 'ANI')");
    // This leave covers an hour that attendance records as worked on the 12th, so approving all
    // passes over it.
    EXPECT_EQ(textOf("select DocNo from PY_Leave where Approved = 0"), "AT WORK");
    EXPECT_EQ(payrollOf("E1", 1, "Days_Absent, ActualBasePay"), "0|2050000");
    EXPECT_EQ(textOf("select Leave_Taken from PY_EmpBalance"), "1");

    // The document number changes before the approval is withdrawn, so the balance returns to 0
    // only if the approval still finds its leave under the new number.
    given("update PY_Leave set DocNo = 'L1' where DocNo = 'WAITING'; update PY_LeaveApproval set Approved = 0");
    EXPECT_EQ(textOf("select Leave_Taken from PY_EmpBalance"), "0");

    approvePayroll(1);
    // Once January's payroll is approved, a date in January and the leave L1 answer 1, while 1
    // February and a null date answer 0.
    EXPECT_EQ(textOf("select PY_AllowedRecalpayrollLeave('L1'), PY_AllowedRecalpayroll('E1', '2026-01-31'), "
                     "PY_AllowedRecalpayroll('E1', '2026-02-01'), PY_AllowedRecalpayroll('E1', null)"),
              "1|1|0|0");
}

} // namespace
} // namespace qarmo

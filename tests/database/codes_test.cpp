/*
 * Guards the codes that exist twice, as enumerators or constants in the program and as
 * parameterless routines in the database. A table pairs each routine name with the text its value
 * should have in a query plan, and one loop asks the server to plan a call of each and compares.
 * Reading the plan instead of the result also shows that the planner replaced the call by a
 * constant. A code that changes on one side alone fails here.
 */
#include "platform/access/kit.h"
#include "support/database_test.h"
#include "tables/additions_deductions/codes.h"
#include "tables/attendance/codes.h"
#include "tables/employees/codes.h"
#include "tables/income_tax/codes.h"
#include "tables/leave_loans/codes.h"
#include "tables/organisation/codes.h"
#include "tables/payroll/codes.h"
#include "tables/routine_codes.h"
#include "tables/suite/codes.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

using Codes = DatabaseTest;

// One pair to compare. The program side is turned into plan text when the pair is built, so
// numeric and text codes can share a table and the loop needs no knowledge of their types.
struct NamedCode {
    // Name of the routine, called without arguments and printed when a comparison fails. The
    // pointer is stored without copying the characters, so they must outlive the pair; the string
    // literals in the table do.
    const char* routines;
    /// As the server plans it.
    std::string program;
};

// Handles the numeric codes. The cast to int makes scoped enumerations work too, whatever integer
// type lies beneath them.
template <class Enum>
NamedCode named(const char* routines, Enum program) {
    // The server prints a plain integer constant as bare digits, so a match also needs the routine
    // to return integer: a smallint would appear quoted with its type. A negative integer is
    // printed quoted as well and would not match this text.
    return {routines, std::to_string(static_cast<int>(program))};
}

// Handles codes that the program keeps as text. Both overloads could take a const char*, but a
// function that is not a template wins over an equally good template, so text does not reach the
// cast to int above.
NamedCode named(const char* routines, const char* program) {
    // Builds the form in which a plan shows a text constant: X becomes 'X'::text. Quotes inside
    // the code are not doubled, as the server would do, so this suits codes without an apostrophe.
    return {routines, fmt::format("'{}'::text", program)};
}

// One name is one code in the program and in the routines, and the server plans it as the number it stands for.
TEST_F(Codes, MeanInTheRoutinesWhatTheyMeanInTheProgram) {
    // A code used on both sides is covered once it has a line here; the order of the lines has no
    // effect. The value is taken from the program, not written out as a number, so renumbering an
    // enumerator without its routine shows up as a mismatch.
    const NamedCode codes[] = {
        named("PY_SalesInvoice", TransactionCode::SalesInvoice),
        named("PY_PayablesCreditAdjustment", TransactionCode::PayablesCreditAdjustment),
        named("PY_PaymentReceived", TransactionCode::PaymentReceived),
        named("PY_LeaveTaken", LeaveTranscode::Taken),
        named("PY_LeaveAccrued", LeaveTranscode::Accrued),
        named("PY_LeaveBegin", LeaveTranscode::Begin),
        named("PY_LeaveAdjustmentAccrued", LeaveTranscode::AdjustmentAccrued),
        named("PY_LeaveAdjustmentTaken", LeaveTranscode::AdjustmentTaken),
        named("PY_AfterMaxLeaveTimeFullDay", AfterMaxLeaveTime::FullDay),
        named("PY_AfterMaxLeaveTimeFixedLeave", AfterMaxLeaveTime::FixedLeave),
        named("PY_PayFrequencyMonthly", PayFrequency::Monthly),
        named("PY_PayFrequencyBiweekly", PayFrequency::Biweekly),
        named("PY_PayFrequencyWeekly", PayFrequency::Weekly),
        named("PY_PayFrequencyDaily", PayFrequency::Daily),
        named("PY_BankTransfer", PayMethod::BankTransfer),
        named("PY_PartCashPartTransfer", PayMethod::PartCashPartTransfer),
        named("PY_PaymentLineCash", PaymentLineKind::Cash),
        named("PY_RateTypeMonthly", RateType::Monthly),
        named("PY_RateTypeDaily", RateType::Daily),
        named("PY_RateTypeHourly", RateType::Hourly),
        named("PY_TerminationStatusActive", TerminationStatus::Active),
        named("PY_AfterHoursOnly", OvertimeCalc::AfterHoursOnly),
        named("PY_TaxMethodExempt", TaxMethod::Exempt),
        named("PY_TaxMethodGrossUp", TaxMethod::GrossUp),
        named("PY_TaxMethodNetAndGrossUp", TaxMethod::NetAndGrossUp),
        named("PY_TaxMethodSpecial", TaxMethod::Special),
        named("PY_Female", Gender::Female),
        named("PY_Married", MaritalStatus::Married),
        named("PY_TaxKindPermanent", TaxKind::Permanent),
        named("PY_TaxKindNotFinal", TaxKind::NotFinal),
        named("PY_TaxKindArticle26", TaxKind::Article26),
        named("PY_TaxKindBorneByGovernment", TaxKind::BorneByGovernment),
        named("PY_ValueFormulaFromMaster", ValueFormula::FromMaster),
        named("PY_ValueFormulaFactorOfBasePay", ValueFormula::FactorOfBasePay),
        named("PY_ValueFormulaOvertimeAndLostTime", ValueFormula::OvertimeAndLostTime),
        named("PY_ValueFormulaDailyRate", ValueFormula::DailyRate),
        named("PY_ValueFormulaLengthOfService", ValueFormula::LengthOfService),
        named("PY_ValueFormulaLeaveSubstitute", ValueFormula::LeaveSubstitute),
        named("PY_ValueFormulaAnnualBonus", ValueFormula::AnnualBonus),
        named("PY_ValueFormulaLoanInstalment", ValueFormula::LoanInstalment),
        named("PY_ValueFormulaUserEntry", ValueFormula::UserEntry),
        named("PY_WeightBasisEveryPayment", WeightBasis::EveryPayment),
        named("PY_WeightBasisCompleteAttendance", WeightBasis::CompleteAttendance),
        named("PY_WeightBasisDaysPresent", WeightBasis::DaysPresent),
        named("PY_WeightBasisDaysAbsent", WeightBasis::DaysAbsent),
        named("PY_WeightBasisNormalHours", WeightBasis::NormalHours),
        named("PY_WeightBasisTotalHours", WeightBasis::TotalHours),
        named("PY_WeightBasisWeeks", WeightBasis::Weeks),
        named("PY_WeightBasisDaysWithMinimumOvertime", WeightBasis::DaysWithMinimumOvertime),
        named("PY_WeightBasisDaysPresentAndLeave", WeightBasis::DaysPresentAndLeave),
        named("PY_LimitTypeAnnual", LimitType::Annual),
        named("PY_LimitTypeMonthly", LimitType::Monthly),
        named("PY_LimitTypeAbsolute", LimitType::Absolute),
        named("PY_Honorarium", TaxItem::Honorarium),
        named("PY_InsurancePremium", TaxItem::InsurancePremium),
        named("PY_BonusModeUserEntry", BonusMode::UserEntry),
        named("PY_BonusModeFixed", BonusMode::Fixed),
        named("PY_BonusProrationWeek", BonusProration::Week),
        named("PY_BonusProrationDay", BonusProration::Day),
        named("PY_BonusProrationFullYear", BonusProration::FullYear),
        named("PY_CompensationPayroll", Compensation::Payroll),
        named("PY_CompensationFullDayOfLeave", Compensation::FullDayOfLeave),
        named("PY_CompensationFixedDaysOfLeave", Compensation::FixedDaysOfLeave),
        named("PY_AttendanceCalcFromAttendance", AttendanceCalc::FromAttendance),
        named("PY_TaxCalculationForOneYear", TaxCalculation::ForOneYear),
        named("PY_DecemberLeaveTransferred", DecemberLeave::Transferred),
        named("PY_DecemberLeavePaidOut", DecemberLeave::PaidOut),
        named("PY_LeaveNumberingPeriodic", LeaveNumbering::Periodic),
        named("PY_LeaveNumberingMonthAndYear", LeaveNumbering::MonthAndYear),
        named("PY_LeaveNumberingYear", LeaveNumbering::Year),
        named("PY_UserLevelSupervisor", UserLevel::Supervisor),
        named("PY_ApprovalCodePayroll", ApprovalCode::Payroll),
        named("PY_ApprovalCodeADPayroll", ApprovalCode::ADPayroll),
        named("PY_ApprovalCodeLeave", ApprovalCode::Leave),
        named("PY_ApprovalCodeLoan", ApprovalCode::Loan),
        named("PY_ApprovalStepRefusal", ApprovalStep::Refusal),
        named("PY_ApprovalStepSet", ApprovalStep::Set),
        named("PY_ApprovalStepOrder", ApprovalStep::Order),
        named("PY_ApprovalStepFollowUp", ApprovalStep::FollowUp),
        named("PY_ApprovalStepRecalculation", ApprovalStep::Recalculation),
        named("PY_RefusalUnapprovedPayroll", Refusal::UnapprovedPayroll),
        named("PY_ModeCreate", Mode::Create),
        named("PY_ModeRecalculate", Mode::Recalculate),
        named("PY_ADPayrollModeReset", ADPayrollMode::Reset),
        named("PY_ADPayrollModeAddMissing", ADPayrollMode::AddMissing),
        named("PY_LoanCallCountApprovedPayrolls", LoanCall::CountApprovedPayrolls),
        named("PY_LoanCallRecalculate", LoanCall::Recalculate),
        named("PY_LeaveFigureProposedDays", LeaveFigure::ProposedDays),
        named("PY_LeaveFigureLostHours", LeaveFigure::LostHours),
        named("PY_LeaveFigureLeaveDays", LeaveFigure::LeaveDays),
        named("PY_MomentStart", Moment::Start),
        named("PY_MomentBreakStart", Moment::BreakStart),
        named("PY_MomentBreakEnd", Moment::BreakEnd),
        named("PY_MomentEnd", Moment::End),
    };
    // EXPLAIN plans the select without running it. If the routine cannot be folded while planning,
    // for example because it is declared volatile, the output line holds the call itself and the
    // comparison fails even though the value would be right. Costs are switched off because they
    // would follow the word Result and break the exact match. A mismatch does not stop the loop,
    // so one run reports every differing code by routine name.
    for (const NamedCode& code : codes)
        EXPECT_EQ(textOf({"explain (verbose, costs off) select ?", routineCall(code.routines, {})}),
                  fmt::format("Result\n  Output: {}", code.program))
            << code.routines;
}

} // namespace
} // namespace qarmo

-- The codes that the routines compare, store and pass, one name each; docs/glossary.md says what each means. A name is
-- that of the code's member in the program (src/tables/*/codes.h, and src/tables/routine_codes.h for what a call
-- passes), with the enum's name in front where the member's alone would not say which code it is. Each is a constant
-- that the planner folds into the statement, so a name costs what the number did; tests/database/codes_test.cpp holds
-- each to the program's.

---- Transaction codes of receivables and payables (TransactionCode)
CREATE OR REPLACE FUNCTION PY_SalesInvoice() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_PayablesCreditAdjustment() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 11';
CREATE OR REPLACE FUNCTION PY_PaymentReceived() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 14';

---- Leave transaction codes (LeaveTranscode)
CREATE OR REPLACE FUNCTION PY_LeaveTaken() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_LeaveAccrued() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_LeaveBegin() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_LeaveAdjustmentAccrued() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
CREATE OR REPLACE FUNCTION PY_LeaveAdjustmentTaken() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 5';

---- A leave type's part day beyond its maximum (AfterMaxLeaveTime)
CREATE OR REPLACE FUNCTION PY_AfterMaxLeaveTimeFullDay() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_AfterMaxLeaveTimeFixedLeave() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';

---- The employee's terms
-- PayFrequency, also of a loan's instalments
CREATE OR REPLACE FUNCTION PY_PayFrequencyMonthly() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_PayFrequencyBiweekly() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_PayFrequencyWeekly() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_PayFrequencyDaily() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
-- PayMethod
CREATE OR REPLACE FUNCTION PY_BankTransfer() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_PartCashPartTransfer() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
-- PaymentLineKind
CREATE OR REPLACE FUNCTION PY_PaymentLineCash() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
-- RateType
CREATE OR REPLACE FUNCTION PY_RateTypeMonthly() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_RateTypeDaily() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_RateTypeHourly() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
-- TerminationStatus
CREATE OR REPLACE FUNCTION PY_TerminationStatusActive() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
-- OvertimeCalc
CREATE OR REPLACE FUNCTION PY_AfterHoursOnly() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
-- TaxMethod
CREATE OR REPLACE FUNCTION PY_TaxMethodExempt() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_TaxMethodGrossUp() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_TaxMethodNetAndGrossUp() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_TaxMethodSpecial() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
-- Gender, MaritalStatus
CREATE OR REPLACE FUNCTION PY_Female() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_Married() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';

---- The kind of a tax group (TaxKind); an employee without a group is taxed as permanent
CREATE OR REPLACE FUNCTION PY_TaxKindPermanent() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_TaxKindNotFinal() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_TaxKindArticle26() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_TaxKindBorneByGovernment() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';

---- Components
-- ValueFormula
CREATE OR REPLACE FUNCTION PY_ValueFormulaFromMaster() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_ValueFormulaFactorOfBasePay() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_ValueFormulaOvertimeAndLostTime() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_ValueFormulaDailyRate() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_ValueFormulaLengthOfService() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
CREATE OR REPLACE FUNCTION PY_ValueFormulaLeaveSubstitute() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 96';
CREATE OR REPLACE FUNCTION PY_ValueFormulaAnnualBonus() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 97';
CREATE OR REPLACE FUNCTION PY_ValueFormulaLoanInstalment() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 98';
CREATE OR REPLACE FUNCTION PY_ValueFormulaUserEntry() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 99';
-- WeightBasis, the component's WhenFormula
CREATE OR REPLACE FUNCTION PY_WeightBasisEveryPayment() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_WeightBasisCompleteAttendance() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_WeightBasisDaysPresent() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_WeightBasisDaysAbsent() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_WeightBasisNormalHours() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
CREATE OR REPLACE FUNCTION PY_WeightBasisTotalHours() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 5';
CREATE OR REPLACE FUNCTION PY_WeightBasisWeeks() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 6';
CREATE OR REPLACE FUNCTION PY_WeightBasisDaysWithMinimumOvertime() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 7';
CREATE OR REPLACE FUNCTION PY_WeightBasisDaysPresentAndLeave() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 8';
-- LimitType
CREATE OR REPLACE FUNCTION PY_LimitTypeAnnual() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_LimitTypeMonthly() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_LimitTypeAbsolute() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
-- TaxItem, the line of the annual form
CREATE OR REPLACE FUNCTION PY_Honorarium() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_InsurancePremium() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';

---- The payment period's annual bonus (BonusMode, BonusProration)
CREATE OR REPLACE FUNCTION PY_BonusModeUserEntry() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_BonusModeFixed() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_BonusProrationWeek() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_BonusProrationDay() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_BonusProrationFullYear() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';

---- What a schedule does with overtime and lost time (Compensation)
CREATE OR REPLACE FUNCTION PY_CompensationPayroll() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_CompensationFullDayOfLeave() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_CompensationFixedDaysOfLeave() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';

---- Settings
-- PY_Setup.AttendanceCalc (AttendanceCalc)
CREATE OR REPLACE FUNCTION PY_AttendanceCalcFromAttendance() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
-- PY_CalcTax (TaxCalculation)
CREATE OR REPLACE FUNCTION PY_TaxCalculationForOneYear() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
-- PY_LeaveAmt (DecemberLeave)
CREATE OR REPLACE FUNCTION PY_DecemberLeaveTransferred() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_DecemberLeavePaidOut() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
-- PY_LvNumbering (LeaveNumbering)
CREATE OR REPLACE FUNCTION PY_LeaveNumberingPeriodic() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_LeaveNumberingMonthAndYear() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_LeaveNumberingYear() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';

---- A user's level (UserLevel)
CREATE OR REPLACE FUNCTION PY_UserLevelSupervisor() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';

---- The place of an amount in a payroll's journal, in the order that the journal lists them
CREATE OR REPLACE FUNCTION PY_PlaceBasePay() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_PlaceBackPay() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_PlaceAnnualBonus() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_PlaceAdditions() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';
CREATE OR REPLACE FUNCTION PY_PlaceTaxBenefit() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 5';
CREATE OR REPLACE FUNCTION PY_PlaceRounding() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 6';
CREATE OR REPLACE FUNCTION PY_PlaceLoansPaidOut() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 7';
CREATE OR REPLACE FUNCTION PY_PlaceDeductions() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 8';
CREATE OR REPLACE FUNCTION PY_PlaceLoanInstalments() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 9';
CREATE OR REPLACE FUNCTION PY_PlaceLoanInterest() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 10';
CREATE OR REPLACE FUNCTION PY_PlaceIncomeTax() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 11';
CREATE OR REPLACE FUNCTION PY_PlaceNetPay() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 12';

---- What a call passes to a routine (src/tables/routine_codes.h)
-- The kind of document of an approval set's rules and of the approval routines (ApprovalCode)
CREATE OR REPLACE FUNCTION PY_ApprovalCodePayroll() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'PY'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalCodeADPayroll() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'PA'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalCodeLeave() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'PL'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalCodeLoan() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'PN'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalCodes() RETURNS text[] LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[PY_ApprovalCodePayroll(), PY_ApprovalCodeADPayroll(), PY_ApprovalCodeLeave(), PY_ApprovalCodeLoan()]
$$;
-- The step of an approval that the kind's routine names in the hint of an error that it met (ApprovalStep)
CREATE OR REPLACE FUNCTION PY_ApprovalStepSet() RETURNS text LANGUAGE sql IMMUTABLE
AS $$SELECT 'approval set'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalStepFollowUp() RETURNS text LANGUAGE sql IMMUTABLE
AS $$SELECT 'approval follow-up'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalStepRecalculation() RETURNS text LANGUAGE sql IMMUTABLE
AS $$SELECT 'approval recalculation'$$;
-- Payroll and the annual forms (Mode)
CREATE OR REPLACE FUNCTION PY_ModeCreate() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_ModeRecalculate() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
-- The A/D payroll (ADPayrollMode)
CREATE OR REPLACE FUNCTION PY_ADPayrollModeReset() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_ADPayrollModeAddMissing() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
-- PY_LoanAllowedapproved (LoanCall)
CREATE OR REPLACE FUNCTION PY_LoanCallCountApprovedPayrolls() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_LoanCallRecalculate() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
-- PY_LostTimeLeave (LeaveFigure)
CREATE OR REPLACE FUNCTION PY_LeaveFigureProposedDays() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 0';
CREATE OR REPLACE FUNCTION PY_LeaveFigureLostHours() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_LeaveFigureLeaveDays() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
-- PY_checkdate (Moment)
CREATE OR REPLACE FUNCTION PY_MomentStart() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 1';
CREATE OR REPLACE FUNCTION PY_MomentBreakStart() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 2';
CREATE OR REPLACE FUNCTION PY_MomentBreakEnd() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 3';
CREATE OR REPLACE FUNCTION PY_MomentEnd() RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT 4';

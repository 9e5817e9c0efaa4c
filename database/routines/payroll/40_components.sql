-- Step 3: one line for each component of the employee's profile.

CREATE OR REPLACE FUNCTION PY_Weight(basis integer, f PY_Figures) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE basis
        WHEN PY_WeightBasisCompleteAttendance() THEN (f.Absent = 0)::integer
        WHEN PY_WeightBasisDaysPresent() THEN f.Present
        WHEN PY_WeightBasisDaysAbsent() THEN f.Absent
        WHEN PY_WeightBasisNormalHours() THEN f.NormalTime
        WHEN PY_WeightBasisTotalHours() THEN f.NormalTime + f.OvertimeActual
        WHEN PY_WeightBasisWeeks() THEN f.WorkWeeks
        WHEN PY_WeightBasisDaysWithMinimumOvertime() THEN f.OvertimeDays
        WHEN PY_WeightBasisDaysPresentAndLeave() THEN f.Present + f.OnLeave
        ELSE 1
    END
$$;

-- The percentage of a deduction that the settings name as a Jamsostek contribution; null for any other.
-- Of the two health contributions (JPK), the one for the other marital status is 0.
CREATE OR REPLACE FUNCTION PY_JamsostekPct(run PY_Run, number integer, isMarried boolean, OUT pct numeric)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    notMine integer := CASE WHEN isMarried THEN 4 ELSE 5 END;
BEGIN
    FOR programme IN 1..5 LOOP
        IF run.JamsostekNo[programme] = number AND run.JamsostekPct[programme] > 0 THEN
            pct := coalesce(pct, 0) + CASE programme WHEN notMine THEN 0 ELSE run.JamsostekPct[programme] END;
        END IF;
    END LOOP;
END $$;

-- The leave balance that this payroll settles in money: once a year, in the first payroll with components that is
-- paid in December, or in a leaver's last. Negative when leave is overdrawn.
CREATE OR REPLACE FUNCTION PY_LeaveDaysToSettle(pay PY_Payroll, run PY_Run) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    isLast boolean := coalesce(pay.TerminationDate < upper(PY_FiguresRange(pay, run)), false);
BEGIN
    IF NOT run.PaysOutLeave OR NOT (isLast OR extract(month FROM run.PmtDate) = 12) THEN
        RETURN 0;
    END IF;
    IF EXISTS (SELECT FROM PY_PayrollDtl line
               JOIN PY_PmtPeriod other USING (PmtID)
               JOIN PY_ADProfileDtl component USING (ProfileID, AD_, ADNo, PmtID)
               WHERE line.EmpID = pay.EmpID AND other.PmtID <> run.PmtID
                 AND extract(year FROM other.PmtDate) = extract(year FROM run.PmtDate)
                 AND (component.ValueFormula = PY_ValueFormulaLeaveSubstitute() AND component.Calculate_ = 1
                      AND line.ADValue <> 0
                      OR NOT isLast AND extract(month FROM other.PmtDate) = 12
                         AND (other.PmtDate, other.PmtID) < (run.PmtDate, run.PmtID))) THEN
        RETURN 0;
    END IF;
    RETURN coalesce((SELECT PY_LeaveAtEnd(balance)
                     FROM PY_EmpBalance balance JOIN KVPeriod USING (PeriodID)
                     WHERE EmpID = pay.EmpID AND StartDate <= run.PmtDate AND YearID = extract(year FROM run.PmtDate)
                     ORDER BY PeriodID DESC LIMIT 1), 0);
END $$;

-- The lines of one payroll. Null stands for a loan instalment that follows the schedule: step 5 fills it in.
CREATE OR REPLACE FUNCTION PY_LinesOf(pay PY_Payroll, figures PY_Figures, salary numeric, run PY_Run, isNew boolean)
RETURNS SETOF PY_Line LANGUAGE sql STABLE AS $$
    SELECT c.AD_::text, c.ADNo::integer, c.ValueFormula::integer, c.Calculate_ = 1, c.Taxable <> 0, c.TaxBenefit = 1,
           c.Loan_ = 1, edited.ADValue IS NOT NULL,
           coalesce(
               edited.ADValue,
               CASE WHEN c.AD_ = 'D' AND c.ADNo = ANY (run.JamsostekNo) THEN
                   PY_Money(salary * PY_JamsostekPct(run, c.ADNo, pay.Marital_Status = PY_Married()) * 0.01,
                            pay.Ccy) END,
               PY_Money(CASE c.ValueFormula
                   WHEN PY_ValueFormulaFromMaster()
                       THEN coalesce(own.ADValue, c.Default_Value) * PY_Weight(c.WhenFormula, counted.figures)
                   WHEN PY_ValueFormulaFactorOfBasePay() THEN c.F * salary * PY_Weight(c.WhenFormula, counted.figures)
                   WHEN PY_ValueFormulaOvertimeAndLostTime()
                       THEN CASE c.AD_ WHEN 'A' THEN (counted.figures).OvertimeAmt ELSE (counted.figures).LostTimeAmt END
                   WHEN PY_ValueFormulaDailyRate() THEN pay.DailyRate * PY_Weight(c.WhenFormula, counted.figures)
                   WHEN PY_ValueFormulaLengthOfService() THEN coalesce(own.ADValue, c.Default_Value)
                       * PY_CompletedYears(pay.HireDate, coalesce(CASE c.UseCOD_ WHEN 1 THEN c.ToDate END,
                                                                  upper(PY_FiguresRange(pay, run)) - 1))
                   WHEN PY_ValueFormulaLeaveSubstitute() THEN PY_HeldToLimit(
                       greatest(PY_LeaveDaysToSettle(pay, run)
                                * CASE c.AD_ WHEN 'A' THEN pay.Monthly_Leave_Amt ELSE -pay.Leave_Red_Amt END, 0),
                       pay.EmpID, c)
                   WHEN PY_ValueFormulaAnnualBonus()
                       THEN PY_HeldToLimit(entered.amount + CASE c.AD_ WHEN 'A' THEN pay.AnnualBonus ELSE 0 END,
                                           pay.EmpID, c)
                   WHEN PY_ValueFormulaLoanInstalment() THEN CASE own.LimitValue WHEN 1 THEN own.ADValue END
                   WHEN PY_ValueFormulaUserEntry() THEN entered.amount
                   ELSE 0
               END, pay.Ccy))
    FROM PY_ADProfileDtl c
    LEFT JOIN PY_EmpDtl own ON (own.EmpID, own.AD_, own.ADNo, own.PmtID) = (pay.EmpID, c.AD_, c.ADNo, run.PmtID)
    CROSS JOIN LATERAL (
        SELECT CASE WHEN NOT isNew THEN
            (SELECT ADValue FROM PY_PayrollDtl
             WHERE (EmpID, PmtID, AD_, ADNo) = (pay.EmpID, run.PmtID, c.AD_, c.ADNo) AND Edited = 1) END
    ) edited (ADValue)
    CROSS JOIN LATERAL (
        SELECT coalesce((SELECT Amount_ FROM PY_ADPayrollDtl JOIN PY_ADPayroll USING (EmpID, PmtID)
                         WHERE (EmpID, PmtID, AD_, ADNo) = (pay.EmpID, run.PmtID, c.AD_, c.ADNo) AND Approved = 1), 0)
    ) entered (amount)
    -- A cut-off window counts its own attendance. Days with overtime are not among the figures that a clerk types.
    CROSS JOIN LATERAL (
        SELECT CASE
            WHEN NOT c.ValueFormula = ANY (PY_AttendanceFormulas()) THEN figures
            WHEN c.UseCOD_ = 1 AND c.FromDate <= c.ToDate AND (run.FromAttendance OR countsOvertimeDays)
                THEN PY_RecordedAttendance(pay, PY_DaysFromTo(c.FromDate, c.ToDate))
            WHEN countsOvertimeDays AND NOT run.FromAttendance THEN PY_RecordedAttendance(pay, PY_FiguresRange(pay, run))
            ELSE figures
        END
        FROM (SELECT PY_WeightBasisOf(c.ValueFormula, c.WhenFormula) = PY_WeightBasisDaysWithMinimumOvertime()) weight
             (countsOvertimeDays)
        OFFSET 0 -- counted once, not at each use
    ) counted (figures)
    WHERE c.PmtID = run.PmtID AND c.ProfileID = pay.ProfileID
$$;

-- Components are paid with the other salary.
CREATE OR REPLACE FUNCTION PY_ValueComponents(sheets PY_Sheet[], run PY_Run, areNew boolean) RETURNS PY_Sheet[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN ARRAY(
        SELECT ROW(s.Pay, s.Figures, s.Salary,
                   ARRAY(SELECT line FROM PY_LinesOf(s.Pay, s.Figures, s.Salary, run, areNew) line
                         WHERE NOT isempty(PY_DaysEmployed(s.Pay, PY_RangeFor(run.Ranges, (s.Pay).Pmt_PeriodTypeOS)))),
                   NULL)::PY_Sheet
        FROM unnest(sheets) s);
END $$;

-- A taxable deduction for lost time or overdrawn leave lowers the gross; any other is a pension contribution.
CREATE OR REPLACE FUNCTION PY_TotalsOf(lines PY_Line[]) RETURNS SETOF PY_Totals LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(sum(Value) FILTER (WHERE AD_ = 'A'), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'D'), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'A' AND LoanDeductible), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'A' AND Taxable AND Formula <> PY_ValueFormulaAnnualBonus()), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'A' AND Taxable AND Formula <> PY_ValueFormulaAnnualBonus()
                                         AND TaxBenefit), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'A' AND Taxable AND Formula = PY_ValueFormulaAnnualBonus()), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'A' AND Taxable AND Formula = PY_ValueFormulaAnnualBonus()
                                         AND TaxBenefit), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'D' AND Taxable
                                         AND Formula IN (PY_ValueFormulaOvertimeAndLostTime(),
                                                         PY_ValueFormulaLeaveSubstitute())), 0),
           coalesce(sum(Value) FILTER (WHERE AD_ = 'D' AND Taxable
                                         AND Formula NOT IN (PY_ValueFormulaOvertimeAndLostTime(),
                                                             PY_ValueFormulaLeaveSubstitute())), 0),
           coalesce(bool_or(AD_ = 'A' AND Formula = PY_ValueFormulaAnnualBonus()), false)
    FROM unnest(lines)
    WHERE Counts AND Formula <> PY_ValueFormulaLoanInstalment()
$$;

-- The payrolls that a day of attendance, a leave or a change of a loan's approval concerns.

-- An employee's payrolls that count one of these days, in a range or in a cut-off window; the earliest first.
CREATE OR REPLACE FUNCTION PY_PayrollsCovering(employee text, days daterange) RETURNS SETOF PY_Payroll
LANGUAGE sql STABLE AS $$
    SELECT pay.*
    FROM PY_Payroll pay JOIN PY_PmtPeriod period USING (PmtID)
    WHERE pay.EmpID = employee
      AND (days && PY_RangeFor(PY_RangesOf(period), pay.Pmt_PeriodType)
           OR days && PY_RangeFor(PY_RangesOf(period), pay.Pmt_PeriodTypeOS)
           OR EXISTS (SELECT FROM PY_PayrollDtl line JOIN PY_ADProfileDtl c USING (ProfileID, AD_, ADNo, PmtID)
                      WHERE line.EmpID = employee AND line.PmtID = pay.PmtID AND c.UseCOD_ = 1
                        AND c.ValueFormula = ANY (PY_AttendanceFormulas())
                        AND c.FromDate <= c.ToDate AND days && PY_DaysFromTo(c.FromDate, c.ToDate)))
    ORDER BY period.PmtDate, period.PmtID
$$;

CREATE OR REPLACE PROCEDURE PY_RecalculateCovering(employee text, days daterange) LANGUAGE plpgsql AS $$
DECLARE
    pmt integer;
BEGIN
    CALL PY_TakeTurn();
    FOR pmt IN SELECT PmtID FROM PY_PayrollsCovering(employee, days) WHERE Approved = 0 LOOP
        CALL PY_Recalculate(pmt, ARRAY[employee]);
    END LOOP;
END $$;

CREATE OR REPLACE FUNCTION PY_OneDay(day date) RETURNS daterange LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN day IS NULL THEN 'empty' ELSE daterange(day, day, '[]') END
$$;

-- The payment period of an approved payroll that covers the day; 0 when there is none, and the day may be changed.
CREATE OR REPLACE FUNCTION PY_AllowedRecalpayroll(employee text, day date) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT coalesce(min(PmtID), 0) FROM PY_PayrollsCovering(employee, PY_OneDay(day)) WHERE Approved = 1
$$;

CREATE OR REPLACE PROCEDURE PY_ReAttpayroll(employee text, day date) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_RecalculateCovering(employee, PY_OneDay(day));
END $$;

-- Only leave that is taken has days.
CREATE OR REPLACE FUNCTION PY_DaysOfLeave(doc PY_Leave) RETURNS daterange LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN doc.Transcode = PY_LeaveTaken() AND doc.LeaveDate IS NOT NULL
                THEN PY_DaysFromTo(doc.LeaveDate, coalesce(doc.ToLeaveDate, doc.LeaveDate)) ELSE 'empty' END
$$;

-- The same for the days of a leave document.
CREATE OR REPLACE FUNCTION PY_AllowedRecalpayrollLeave(document text) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT coalesce(min(pay.PmtID), 0)
    FROM PY_Leave doc, PY_PayrollsCovering(doc.EmpID, PY_DaysOfLeave(doc)) pay
    WHERE doc.DocNo = document AND pay.Approved = 1
$$;

CREATE OR REPLACE PROCEDURE PY_RecalpayrollLeave(document text) LANGUAGE plpgsql AS $$
DECLARE
    doc PY_Leave := (SELECT l FROM PY_Leave l WHERE DocNo = document);
BEGIN
    CALL PY_RecalculateCovering(doc.EmpID, PY_DaysOfLeave(doc));
END $$;

-- Answers the number of approved payrolls in the loan's schedule, which bar a change of its approval. After such a
-- change, PY_LoanCallRecalculate() also recalculates the payroll that pays the loan out and all later ones.
CREATE OR REPLACE FUNCTION PY_LoanAllowedapproved(employee text, pmt integer, accountingPeriod integer, mode integer)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    later integer;
BEGIN
    IF mode = PY_LoanCallRecalculate() THEN
        CALL PY_TakeTurn();
        FOR later IN SELECT PmtID FROM PY_Payroll JOIN PY_PmtPeriod USING (PmtID)
                     WHERE EmpID = employee AND Approved = 0
                       AND PmtDate >= (SELECT PmtDate FROM PY_PmtPeriod WHERE PmtID = pmt)
                     ORDER BY PmtDate, PmtID LOOP
            CALL PY_Recalculate(later, ARRAY[employee]);
        END LOOP;
    END IF;
    RETURN coalesce((SELECT PY_ApprovedPayrollsInSchedule(lent) FROM PY_Loan lent
                     WHERE EmpID = employee AND PmtID = pmt), 0);
END $$;

-- The limits of components.

-- The limit, less what other periods of the year (type 1), the month (2) or all time (4) have used. An entered amount
-- uses its part from the moment it is entered.
CREATE OR REPLACE FUNCTION PY_LimitLeft(employee text, component PY_ADProfileDtl) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    payday date := (SELECT PmtDate FROM PY_PmtPeriod WHERE PmtID = component.PmtID);
    allowed numeric := (SELECT LimitValue FROM PY_EmpDtl
                        WHERE (EmpID, AD_, ADNo, PmtID) = (employee, component.AD_, component.ADNo, component.PmtID)
                          AND component.ValueFormula = PY_ValueFormulaUserEntry());
    used numeric;
BEGIN
    SELECT sum(greatest(line.ADValue, entry.Amount_)) INTO used
    FROM PY_PmtPeriod other
    LEFT JOIN PY_PayrollDtl line
        ON (line.EmpID, line.PmtID, line.AD_, line.ADNo) = (employee, other.PmtID, component.AD_, component.ADNo)
    LEFT JOIN PY_ADPayrollDtl entry
        ON (entry.EmpID, entry.PmtID, entry.AD_, entry.ADNo) = (employee, other.PmtID, component.AD_, component.ADNo)
    WHERE other.PmtID <> component.PmtID
      AND CASE component.LimitType
              WHEN PY_LimitTypeAnnual() THEN date_trunc('year', other.PmtDate) = date_trunc('year', payday)
              WHEN PY_LimitTypeMonthly() THEN date_trunc('month', other.PmtDate) = date_trunc('month', payday)
                                   ELSE component.LimitType = PY_LimitTypeAbsolute() END;
    RETURN greatest(coalesce(allowed, component.LimitDefault) - coalesce(used, 0), 0);
END $$;

CREATE OR REPLACE FUNCTION PY_HeldToLimit(value numeric, employee text, component PY_ADProfileDtl) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN CASE WHEN component.UseLimit = 1 AND value > 0 THEN least(value, PY_LimitLeft(employee, component))
                ELSE value END;
END $$;

-- The most that may be entered for an employee's component in a period; 0 when the employee has no such component.
CREATE OR REPLACE FUNCTION PY_LimitAD(employee text, addOrDeduct text, number integer, pmt integer) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce((
        SELECT CASE component.ValueFormula WHEN PY_ValueFormulaLoanInstalment() THEN PY_Loan_Discrepancy(employee, pmt)
                                           ELSE PY_LimitLeft(employee, component) END
        FROM PY_Employee emp
        LEFT JOIN PY_ADPayrollDtl entry
            ON (entry.EmpID, entry.PmtID, entry.AD_, entry.ADNo) = (employee, pmt, addOrDeduct, number)
        JOIN PY_ADProfileDtl component ON component.ProfileID = coalesce(entry.ProfileID, emp.ProfileID)
        WHERE emp.EmpID = employee AND (component.PmtID, component.AD_, component.ADNo) = (pmt, addOrDeduct, number)
    ), 0);
END $$;

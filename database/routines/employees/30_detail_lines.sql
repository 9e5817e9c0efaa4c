-- Gives the employees of a range a line for each component of their profile in the open periods paid within the dates.
-- Lines that exist keep what the clerk has entered.
CREATE OR REPLACE PROCEDURE PY_CopyProfileDtl(firstEmployee text, lastEmployee text, firstDate date, lastDate date,
                                              accountingPeriod integer) LANGUAGE sql AS $$
    INSERT INTO PY_EmpDtl (EmpID, AD_, ADNo, PmtID, ADValue, LimitValue)
    SELECT EmpID, AD_, ADNo, PmtID, Default_Value,
           CASE ValueFormula WHEN PY_ValueFormulaUserEntry() THEN LimitDefault ELSE 0 END
    FROM PY_Employee
    JOIN PY_ADProfileDtl USING (ProfileID)
    JOIN PY_PmtPeriod period USING (PmtID)
    WHERE EmpID BETWEEN firstEmployee AND lastEmployee
      AND period.PmtDate BETWEEN firstDate AND lastDate
      AND PY_IsOpen(period)
    ON CONFLICT DO NOTHING;
$$;

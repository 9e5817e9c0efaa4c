-- The stored lines of a period's payroll, with what their profile says about printing and booking them.
CREATE OR REPLACE FUNCTION PY_ComponentsPaidIn(pmt integer)
RETURNS TABLE (EmpID code, AD_ text, ADNo integer, ADName text, Amount numeric, Counts boolean, Printed boolean,
               IsInstalment boolean, OwnAccount integer) LANGUAGE sql STABLE AS $$
    SELECT line.EmpID, line.AD_::text, line.ADNo::integer, coalesce(nullif(component.ADName, ''), name.ADName)::text,
           line.ADValue::numeric, component.Calculate_ IS DISTINCT FROM 0, component.Print_ IS DISTINCT FROM 0,
           component.ValueFormula IS NOT DISTINCT FROM PY_ValueFormulaLoanInstalment(),
           CASE component.GL_ WHEN 1 THEN component.GL_Account END
    FROM PY_PayrollDtl line
    JOIN PY_ADName name USING (AD_, ADNo)
    LEFT JOIN PY_ADProfileDtl component USING (ProfileID, AD_, ADNo, PmtID)
    WHERE line.PmtID = pmt
$$;

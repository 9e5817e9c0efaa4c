-- The families of value formulas, for the calculation and for the forms of components alike: a form reads each family
-- whole when it opens.

-- Weighted by the component's When Formula.
CREATE OR REPLACE FUNCTION PY_WeightedFormulas() RETURNS integer[] LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[PY_ValueFormulaFromMaster(), PY_ValueFormulaFactorOfBasePay(), PY_ValueFormulaDailyRate()]
$$;

-- Worked out from attendance, so that a cut-off window makes them count the attendance between its dates.
CREATE OR REPLACE FUNCTION PY_AttendanceFormulas() RETURNS integer[] LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_WeightedFormulas() || PY_ValueFormulaOvertimeAndLostTime()
$$;

-- Their amounts are entered per employee, in the A/D payroll.
CREATE OR REPLACE FUNCTION PY_EnteredFormulas() RETURNS integer[] LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[PY_ValueFormulaAnnualBonus(), PY_ValueFormulaUserEntry()]
$$;

-- An addition of these may be marked Loan Deductible.
CREATE OR REPLACE FUNCTION PY_LoanDeductibleFormulas() RETURNS integer[] LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[PY_ValueFormulaFromMaster(), PY_ValueFormulaFactorOfBasePay(), PY_ValueFormulaLengthOfService(),
                 PY_ValueFormulaAnnualBonus(), PY_ValueFormulaUserEntry()]
$$;

-- The weight that a component takes. One of any other formula takes none, whatever its When Formula has kept.
CREATE OR REPLACE FUNCTION PY_WeightBasisOf(formula integer, whenFormula integer) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN formula = ANY (PY_WeightedFormulas()) THEN whenFormula ELSE PY_WeightBasisEveryPayment() END
$$;

-- The employees' annual statements (forms 1721-A1 and 1721-B), in rupiah. A column is named for its line.

-- What the clerk types into a statement outlasts every recalculation.
CREATE OR REPLACE FUNCTION PY_NoteEntries() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.Entered := ARRAY(SELECT unnest(OLD.Entered)
                         UNION
                         SELECT key FROM jsonb_each(to_jsonb(NEW))
                         WHERE value <> to_jsonb(OLD) -> key
                           AND key NOT IN ('thntakwim', 'a03_25jmlpph21a', 'a03_25jmlpph21b'));
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER note_entries BEFORE UPDATE ON PY_F1721_A1 FOR EACH ROW EXECUTE FUNCTION PY_NoteEntries();

CREATE OR REPLACE FUNCTION PY_WithEntries(form PY_F1721_A1, stored PY_F1721_A1) RETURNS PY_F1721_A1
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF coalesce(cardinality(stored.Entered), 0) = 0 THEN
        RETURN form;
    END IF;
    RETURN jsonb_populate_record(form, (SELECT jsonb_object_agg(key, value) FROM jsonb_each(to_jsonb(stored))
                                        WHERE key = ANY (stored.Entered) OR key = 'entered'));
END $$;

-- Who the statement is about. A leaver's income period ends in the month of the last payment, as the payroll's does.
CREATE OR REPLACE FUNCTION PY_WithRecipient(INOUT form PY_F1721_A1, emp PY_Employee, last PY_Payroll, firstPaid date,
                                            lastPaid date) LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    form.EmpID := emp.EmpID;
    form.NmPgw := emp.EmpName;
    form.NPWPPgw := emp.TaxID;
    form.AlmPgw := left(emp.AddressEmp, 100);
    form.JbtPgw := last.JobTitle;
    form.StsPgw := last.Marital_Status;
    form.JKPgw := emp.Gender;
    form.KryAsing := emp.Expatriate_;
    form.JmlTng := last.Dependant;
    form.TaxGroupID := last.TaxGroupID;
    form.MPPAwal := greatest(least(coalesce(last.HireDate, '-infinity'), firstPaid), make_date(form.ThnTakwim, 1, 1));
    form.MPPAkhir := CASE
        WHEN coalesce(PY_LastDayOf(emp), 'infinity') > make_date(form.ThnTakwim, 12, 31)
            THEN make_date(form.ThnTakwim, 12, 31)
        WHEN date_trunc('month', emp.TerminationDate::timestamp) = date_trunc('month', lastPaid::timestamp)
            THEN emp.TerminationDate
        ELSE lastPaid
    END;
END $$;

-- Lines 1 to 9, 12, 22 and 24. Line 3 is what the other lines leave of the gross on which the payrolls were taxed.
CREATE OR REPLACE FUNCTION PY_WithIncome(INOUT form PY_F1721_A1, income PY_YearsIncome) LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    form.A01_1Gaji := round(income.BasePay);
    form.A01_2TnjPPh := round(income.TaxBenefit);
    form.A01_4HDILS := round(income.Fees);
    form.A01_5PADPK := round(income.Premiums);
    form.A01_8TBGJP := round(income.Bonus);
    form.A01_9JmlPB := round(income.Gross);
    form.A01_7Jml1sd6 := form.A01_9JmlPB - form.A01_8TBGJP;
    form.A01_3TnjLain := form.A01_7Jml1sd6 - form.A01_1Gaji - form.A01_2TnjPPh - form.A01_4HDILS - form.A01_5PADPK;
    form.A02_12IP := round(income.Pension);
    form.A03_22PPh21DP := round(income.GovTax);
    form.A03_24PPh21dan26YTDDD := round(income.Tax);
END $$;

-- Lines 10 to 21, 23 and 25, by the tax functions of the payroll.
CREATE OR REPLACE FUNCTION PY_WithTaxDue(INOUT form PY_F1721_A1, setup PY_TaxSetup, payer PY_Taxpayer, taxMethod integer)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    months integer := least(greatest(12 * (extract(year FROM form.MPPAkhir) - extract(year FROM form.MPPAwal))
                                     + extract(month FROM form.MPPAkhir) - extract(month FROM form.MPPAwal) + 1, 0), 12);
    isFlat boolean := payer.FlatRate IS NOT NULL AND taxMethod <> PY_TaxMethodExempt();
    shortfall numeric;
BEGIN
    IF form.MPPAwal IS NULL OR form.MPPAkhir IS NULL OR form.MPPAkhir < form.MPPAwal THEN
        RAISE EXCEPTION 'The income period of employee % in % needs a first and a later last day',
            form.EmpID, form.ThnTakwim;
    END IF;
    IF NOT isFlat AND payer.Kind <> PY_TaxKindNotFinal() THEN
        -- Rounded up, which leaves the taxable income in the same thousand as the payroll's exact allowance.
        form.A02_10BJaPPa7 := ceil(PY_TaxAllowance(setup, form.A01_7Jml1sd6, months, payer.IsRetired));
        form.A02_11BJaPPa8 := ceil(PY_TaxAllowance(setup, form.A01_9JmlPB, months, payer.IsRetired)) - form.A02_10BJaPPa7;
    END IF;
    form.A02_13JmlP := form.A02_10BJaPPa7 + form.A02_11BJaPPa8 + form.A02_12IP;
    form.A03_14JmlPN := form.A01_9JmlPB - form.A02_13JmlP;
    form.A03_16JmlPNUPPPh21 := form.A03_14JmlPN + form.A03_15PNMS;
    form.A03_17PTKP := CASE WHEN isFlat THEN 0 ELSE payer.Relief END;
    form.A03_18PKP := CASE
        WHEN taxMethod = PY_TaxMethodSpecial()
            THEN round(form.A01_9JmlPB * coalesce(nullif(setup.Tax_RateSpecialistEmp, 0), 100) * 0.01)
        WHEN isFlat THEN form.A01_9JmlPB
        ELSE PY_TaxableIncome(form.A03_16JmlPNUPPPh21, form.A03_17PTKP)
    END;
    form.A03_19PPh21aPKP := CASE WHEN form.TaxGroupID IS NOT NULL OR payer.FlatRate IS NOT NULL
                                 THEN form.A03_24PPh21dan26YTDDD + form.A03_22PPh21DP
                                 ELSE round(PY_TaxByBrackets(setup, form.A03_18PKP)) END;
    form.A03_21PPh21TU := form.A03_19PPh21aPKP - form.A03_20PPh21YTDMS;
    form.A03_23PPh21YHD := form.A03_21PPh21TU - form.A03_22PPh21DP;

    shortfall := form.A03_23PPh21YHD - form.A03_24PPh21dan26YTDDD;
    form.A03_25JmlPPh21 := abs(shortfall);
    form.A03_25JmlPPh21A := (shortfall > 0)::integer;
    form.A03_25JmlPPh21B := (shortfall < 0)::integer;
END $$;

-- What each employee's payrolls of a year add up to; only one employee's, unless that is null.
CREATE OR REPLACE FUNCTION PY_IncomeOfYear(taxYear integer, employee text) RETURNS SETOF PY_YearsIncome
LANGUAGE sql STABLE AS $$
    WITH period AS (SELECT PmtID, PmtDate FROM PY_PmtPeriod WHERE extract(year FROM PmtDate) = taxYear),
    -- The taxable additions that have a line of their own: bonus (formula 97), fees (item 1) and premiums (item 2).
    listed AS (
        SELECT EmpID, PmtID,
               sum(ADValue) FILTER (WHERE ValueFormula = PY_ValueFormulaAnnualBonus()) AS bonus,
               sum(ADValue) FILTER (WHERE ValueFormula <> PY_ValueFormulaAnnualBonus()
                                      AND TaxItemID = PY_Honorarium()) AS fees,
               sum(ADValue) FILTER (WHERE ValueFormula <> PY_ValueFormulaAnnualBonus()
                                      AND TaxItemID = PY_InsurancePremium()) AS premiums
        FROM PY_PayrollDtl JOIN PY_ADProfileDtl USING (ProfileID, AD_, ADNo, PmtID) JOIN period USING (PmtID)
        WHERE AD_ = 'A' AND Taxable <> 0 AND Calculate_ = 1 AND (ValueFormula = PY_ValueFormulaAnnualBonus()
                                                          OR TaxItemID IN (PY_Honorarium(), PY_InsurancePremium()))
          AND (employee IS NULL OR EmpID = employee)
        GROUP BY EmpID, PmtID
    )
    SELECT EmpID::text, min(PmtDate), max(PmtDate), (array_agg(PmtID ORDER BY PmtDate DESC, PmtID DESC))[1],
           sum((ActualBasePay + Arrears) * XRate), sum(TaxBenefit * XRate), coalesce(sum(fees * XRate), 0),
           coalesce(sum(premiums * XRate), 0), sum((BonusPaidAlone + coalesce(bonus, 0)) * XRate),
           sum((RegularIncome + IrregularIncome - IncomeReduction) * XRate), sum(PensionAmt * XRate),
           sum(TaxAmt * XRate), sum(TaxGovAmt * XRate)
    FROM PY_Payroll JOIN period USING (PmtID) LEFT JOIN listed USING (EmpID, PmtID)
    WHERE employee IS NULL OR EmpID = employee
    GROUP BY EmpID
$$;

-- A statement with nothing on it: every number 0, every text empty.
CREATE OR REPLACE FUNCTION PY_BlankStatement(taxYear integer) RETURNS PY_F1721_A1 LANGUAGE sql STABLE AS $$
    SELECT jsonb_populate_record(NULL::PY_F1721_A1,
                                 jsonb_object_agg(attname, CASE typcategory WHEN 'N' THEN '0' ELSE '' END)
                                 || jsonb_build_object('id', 1, 'thntakwim', taxYear, 'entered', '[]'::jsonb))
    FROM pg_attribute JOIN pg_type ON pg_type.oid = atttypid
    WHERE attrelid = 'PY_F1721_A1'::regclass AND attnum > 0 AND typcategory IN ('N', 'S')
$$;

CREATE OR REPLACE FUNCTION PY_StatementOf(form PY_F1721_A1, number integer, income PY_YearsIncome, emp PY_Employee,
                                          last PY_Payroll, groupKind integer, stored PY_F1721_A1, setup PY_TaxSetup)
RETURNS PY_F1721_A1 LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    run PY_Run;
BEGIN
    run.PmtDate := income.LastPaid;
    form.NoUrut := number;
    form := PY_WithIncome(PY_WithRecipient(form, emp, last, income.FirstPaid, income.LastPaid), income);
    -- Entries count twice: as what the tax is worked out from, and over what is worked out.
    form := PY_WithTaxDue(PY_WithEntries(form, stored), setup, PY_TaxpayerOf(last, groupKind, setup, run), last.TaxMtd);
    RETURN PY_WithEntries(form, stored);
END $$;

-- Works a year's statements out from the payrolls, or one employee's. Those that exist keep their numbers and entries.
CREATE OR REPLACE PROCEDURE PY_WriteStatements(taxYear integer, employee text)
LANGUAGE plpgsql SET plan_cache_mode = force_custom_plan SET work_mem = '64MB' AS $$
DECLARE
    setup PY_TaxSetup := PY_TaxSetupOf(taxYear);
    blank PY_F1721_A1 := PY_BlankStatement(taxYear);
    forms PY_F1721_A1[];
BEGIN
    forms := ARRAY(
        SELECT PY_StatementOf(
            blank,
            coalesce(stored.NoUrut,
                     (SELECT coalesce(max(NoUrut), 0) FROM PY_F1721_A1 WHERE ThnTakwim = taxYear)
                     + count(*) FILTER (WHERE stored.EmpID IS NULL) OVER (ORDER BY emp.EmpID))::integer,
            income, emp, last, coalesce(taxGroup.PPH, PY_TaxKindPermanent()), stored, setup)
        FROM PY_IncomeOfYear(taxYear, employee) income
        JOIN PY_Employee emp ON emp.EmpID = income.EmpID
        JOIN PY_Payroll last ON last.EmpID = emp.EmpID AND last.PmtID = income.LastPmtID
        LEFT JOIN PY_TaxGroup taxGroup ON taxGroup.TaxGroupID = last.TaxGroupID
        LEFT JOIN PY_F1721_A1 stored ON stored.EmpID = emp.EmpID AND stored.ThnTakwim = taxYear);
    IF employee IS NOT NULL AND cardinality(forms) = 0 THEN
        RAISE EXCEPTION 'Employee % has no payroll in %', employee, taxYear;
    END IF;

    DELETE FROM PY_F1721_A1 WHERE ThnTakwim = taxYear AND (employee IS NULL OR EmpID = employee);
    INSERT INTO PY_F1721_A1 SELECT * FROM unnest(forms);
END $$;

-- PY_ModeCreate() creates the year's statements afresh; PY_ModeRecalculate() recalculates them.
CREATE OR REPLACE PROCEDURE PY_CreateF1721_A1All(taxYear integer, mode integer) LANGUAGE sql AS $$
    CALL PY_TakeTurn();
    DELETE FROM PY_F1721_A1 WHERE ThnTakwim = taxYear AND mode = PY_ModeCreate();
    CALL PY_WriteStatements(taxYear, NULL);
$$;

-- Recalculates one statement; the mode is always PY_ModeRecalculate().
CREATE OR REPLACE PROCEDURE PY_1721A1(employee text, taxYear integer, mode integer) LANGUAGE sql AS $$
    CALL PY_TakeTurn();
    CALL PY_WriteStatements(taxYear, coalesce(employee, ''));
$$;

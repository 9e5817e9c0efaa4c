-- Income tax under article 21, for a year. Pure functions in rupiah, shared by the payroll and the annual forms.

CREATE OR REPLACE FUNCTION PY_TaxSetupOf(taxYear integer) RETURNS PY_TaxSetup LANGUAGE plpgsql STABLE AS $$
DECLARE
    setup PY_TaxSetup;
BEGIN
    SELECT * INTO setup FROM PY_TaxSetup WHERE YearID = taxYear;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'No tax setup for %', taxYear;
    ELSIF setup.UseTaxLimitNo NOT BETWEEN 1 AND 10 THEN
        RAISE EXCEPTION 'The tax setup for % has no tax limit range', taxYear;
    END IF;
    RETURN setup;
END $$;

-- The income that is free of tax (PTKP). A married woman whose husband works has the personal relief only.
CREATE OR REPLACE FUNCTION PY_TaxRelief(setup PY_TaxSetup, isMarried boolean, dependants integer, husbandWorks boolean)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT setup.TaxFreeS + CASE WHEN isMarried AND husbandWorks THEN 0
                                 ELSE isMarried::integer * setup.TaxFreeM
                                      + least(dependants, setup.MaxDependants) * setup.TaxFreeD END
$$;

-- The occupation allowance (biaya jabatan) on the gross of so many months.
CREATE OR REPLACE FUNCTION PY_TaxAllowance(setup PY_TaxSetup, gross numeric, months integer, isRetired boolean)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT least(greatest(gross, 0) * setup.TaxAdmAlw_Pct * 0.01,
                 CASE WHEN isRetired THEN setup.TaxAdmAlw_LimitB ELSE setup.TaxAdmAlw_LimitA END * months / 12)
$$;

CREATE OR REPLACE FUNCTION PY_TaxpayerOf(pay PY_Payroll, groupKind integer, setup PY_TaxSetup, run PY_Run,
                                         OUT payer PY_Taxpayer) LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    thisMonth integer := date_part('month', run.PmtDate);
    firstMonth integer := CASE WHEN date_part('year', pay.HireDate) >= date_part('year', run.PmtDate)
                               THEN date_part('month', least(pay.HireDate, run.PmtDate)) ELSE 1 END;
    lastMonth integer := 12;
BEGIN
    payer.FlatRate := CASE
        WHEN pay.TaxMtd = PY_TaxMethodExempt() THEN 0
        WHEN pay.TaxMtd = PY_TaxMethodSpecial()
            THEN pay.SpecialTaxRate * coalesce(nullif(setup.Tax_RateSpecialistEmp, 0), 100) * 0.01
        WHEN groupKind = PY_TaxKindArticle26() THEN coalesce(nullif(pay.SpecialTaxRate, 0), 20)
    END;
    payer.Kind := groupKind;
    payer.IsDayWorker := groupKind = PY_TaxKindNotFinal() AND pay.RateType = PY_RateTypeDaily();
    payer.IsRetired := pay.Retired_ = 1;
    payer.Relief := PY_TaxRelief(setup, pay.Marital_Status = PY_Married(), pay.Dependant, pay.CoupStatus = 1);
    IF run.TaxForOneYear THEN
        -- A leaver's year ends with the month of the last payroll.
        IF pay.TerminationDate < upper(PY_FiguresRange(pay, run)) THEN
            lastMonth := thisMonth;
        END IF;
        payer.MonthsLeft := lastMonth - thisMonth + 1;
    END IF;
    payer.Months := lastMonth - firstMonth + 1;
END $$;

-- The taxable income (PKP): never below 0, rounded down to a thousand.
CREATE OR REPLACE FUNCTION PY_TaxableIncome(netIncome numeric, relief numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT trunc(greatest(netIncome - relief, 0), -3)
$$;

-- The brackets in use, applied to a year's taxable income.
CREATE OR REPLACE FUNCTION PY_TaxByBrackets(setup PY_TaxSetup, taxable numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    limits numeric[] := ARRAY[setup.Tax_Limit1, setup.Tax_Limit2, setup.Tax_Limit3, setup.Tax_Limit4, setup.Tax_Limit5,
                              setup.Tax_Limit6, setup.Tax_Limit7, setup.Tax_Limit8, setup.Tax_Limit9,
                              setup.Tax_Limit10];
    rates numeric[] := ARRAY[setup.Tax_Rate1, setup.Tax_Rate2, setup.Tax_Rate3, setup.Tax_Rate4, setup.Tax_Rate5,
                             setup.Tax_Rate6, setup.Tax_Rate7, setup.Tax_Rate8, setup.Tax_Rate9, setup.Tax_Rate10,
                             setup.Tax_Rate11];
    bracket integer := 1;
    taxedSoFar numeric := 0;
    tax numeric := 0;
BEGIN
    WHILE bracket <= setup.UseTaxLimitNo AND taxable > limits[bracket] LOOP
        tax := tax + greatest(limits[bracket] - taxedSoFar, 0) * rates[bracket];
        taxedSoFar := greatest(limits[bracket], taxedSoFar);
        bracket := bracket + 1;
    END LOOP;
    RETURN (tax + (taxable - taxedSoFar) * rates[bracket]) * 0.01;
END $$;

-- The tax on a year's gross. Those who are not permanent employees (kind 1) have no occupation allowance.
CREATE OR REPLACE FUNCTION PY_YearlyTax(setup PY_TaxSetup, payer PY_Taxpayer, gross numeric, pension numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_TaxByBrackets(setup, PY_TaxableIncome(
        gross - pension
            - CASE payer.Kind WHEN PY_TaxKindNotFinal() THEN 0
                              ELSE PY_TaxAllowance(setup, gross, payer.Months, payer.IsRetired) END,
        payer.Relief))
$$;

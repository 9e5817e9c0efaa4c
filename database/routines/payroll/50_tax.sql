-- Step 4: income tax, and the benefit with which an employer bears it.

-- The periods that are paid before this one, since a date.
CREATE OR REPLACE FUNCTION PY_PeriodsBefore(pmt integer, payday date, since date) RETURNS integer[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN ARRAY(SELECT PmtID FROM PY_PmtPeriod WHERE PmtDate >= since AND (PmtDate, PmtID) < (payday, pmt));
END $$;

CREATE OR REPLACE FUNCTION PY_DaysPaid(pay PY_Payroll) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN pay.RateType = PY_RateTypeDaily() AND pay.BasePay > 0 THEN pay.ActualBasePay / pay.BasePay
                ELSE 0 END
$$;

-- What an employee's payrolls of these periods add up to, in rupiah.
CREATE OR REPLACE FUNCTION PY_IncomeIn(employee text, periods integer[]) RETURNS SETOF PY_Income
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum((RegularIncome - IncomeReduction) * XRate), 0), coalesce(sum(IrregularIncome * XRate), 0),
           coalesce(sum(PensionAmt * XRate), 0), coalesce(sum(PY_DaysPaid(pay)), 0),
           coalesce(sum(TaxAmt * XRate), 0), coalesce(sum(TaxGovAmt * XRate), 0)
    FROM PY_Payroll pay
    WHERE EmpID = employee AND PmtID = ANY (periods) AND cardinality(periods) > 0
$$;

-- The share of the tax on some earnings that the employer bears: all under gross-up (method 2), that of the flagged
-- earnings under net and gross-up (3). Arrears and a bonus paid by itself count as base pay.
CREATE OR REPLACE FUNCTION PY_BenefitShare(pay PY_Payroll, base numeric, additions numeric, flagged numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN pay.TaxMtd = PY_TaxMethodGrossUp() THEN 1
                WHEN base + additions > 0 THEN (base * pay.TaxBen_ + flagged) / (base + additions)
                ELSE pay.TaxBen_ END
$$;

-- Settles the tax benefit on the regular pay first, then, holding that, on bonus and arrears.
CREATE OR REPLACE FUNCTION PY_WithTaxBenefit(INOUT pay PY_Payroll, totals PY_Totals, setup PY_TaxSetup,
                                             payer PY_Taxpayer, INOUT month PY_Income, earlier PY_Income)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    irregular numeric := pay.IrregularIncome * pay.XRate;
    regularOnly PY_Income := month;
    onRegular numeric;
    onIrregular numeric := 0;
BEGIN
    regularOnly.Irregular := month.Irregular - irregular;
    onRegular := PY_GrossUp(setup, payer, regularOnly, earlier,
                            PY_BenefitShare(pay, pay.ActualBasePay, totals.Regular, totals.RegularBenefited),
                            month.Tax, true);
    month.Regular := month.Regular + onRegular;
    IF irregular <> 0 AND onRegular IS NOT NULL THEN
        regularOnly.Regular := month.Regular;
        onIrregular := PY_GrossUp(
            setup, payer, month, earlier,
            PY_BenefitShare(pay, pay.Arrears + pay.BonusPaidAlone, totals.Bonus, totals.BonusBenefited),
            (PY_MonthlyTax(setup, payer, regularOnly, earlier)).employee, false);
        month.Irregular := month.Irregular + onIrregular;
    END IF;
    IF onRegular + onIrregular IS NULL THEN
        RAISE EXCEPTION 'The tax benefit of employee % does not settle: check the tax rates for %',
            pay.EmpID, setup.YearID;
    END IF;

    pay.TaxBenefit := PY_Money((onRegular + onIrregular) / pay.XRate, pay.Ccy);
    onRegular := PY_Money(onRegular / pay.XRate, pay.Ccy);
    pay.RegularIncome := pay.RegularIncome + onRegular;
    pay.IrregularIncome := pay.IrregularIncome + pay.TaxBenefit - onRegular;
END $$;

-- A payroll is taxed on the month so far, less what the month's earlier payrolls have withheld.
CREATE OR REPLACE FUNCTION PY_WithTax(INOUT pay PY_Payroll, totals PY_Totals, setup PY_TaxSetup, payer PY_Taxpayer,
                                      month PY_Income, earlier PY_Income, run PY_Run) LANGUAGE plpgsql STABLE AS $$
DECLARE
    raised record;
    tax record;
BEGIN
    pay.XRate := PY_RupiahRate(pay.Ccy, run.XRPeriod);
    pay.BonusPaidAlone := CASE WHEN totals.HasBonusLine THEN 0 ELSE pay.AnnualBonus END;
    pay.RegularIncome := pay.ActualBasePay + totals.Regular;
    pay.IrregularIncome := pay.Arrears + pay.BonusPaidAlone + totals.Bonus;
    pay.IncomeReduction := totals.Reduction;
    pay.PensionAmt := totals.Pension;
    pay.TaxBenefit := 0;

    month.Regular := month.Regular + (pay.RegularIncome - pay.IncomeReduction) * pay.XRate;
    month.Irregular := month.Irregular + pay.IrregularIncome * pay.XRate;
    month.Pension := month.Pension + pay.PensionAmt * pay.XRate;
    month.DaysPaid := month.DaysPaid + PY_DaysPaid(pay);
    IF pay.TaxMtd IN (PY_TaxMethodGrossUp(), PY_TaxMethodNetAndGrossUp()) THEN
        raised := PY_WithTaxBenefit(pay, totals, setup, payer, month, earlier);
        pay := raised.pay;
        month := raised.month;
    END IF;

    pay.TaxAmt := 0;
    pay.TaxGovAmt := 0;
    IF pay.TaxMtd <> PY_TaxMethodExempt() THEN
        tax := PY_MonthlyTax(setup, payer, month, earlier);
        pay.TaxAmt := PY_Money((tax.employee - month.Tax) / pay.XRate, pay.Ccy);
        pay.TaxGovAmt := PY_Money((tax.government - month.GovTax) / pay.XRate, pay.Ccy);
    END IF;

    -- For the summary: the month's share of relief and allowance, and what they leave.
    pay.TaxFree := CASE WHEN payer.FlatRate IS NOT NULL THEN 0
                        ELSE PY_Money(payer.Relief / payer.Months / pay.XRate, pay.Ccy) END;
    pay.TaxAdmAlw := CASE WHEN payer.FlatRate IS NOT NULL OR payer.Kind = PY_TaxKindNotFinal() THEN 0
                          ELSE PY_Money(PY_TaxAllowance(setup, month.Regular, 1, payer.IsRetired) / pay.XRate, pay.Ccy)
                     END;
    pay.TaxableIncome := greatest(PY_Money((month.Regular + month.Irregular - month.Pension) / pay.XRate, pay.Ccy)
                                  - pay.TaxFree - pay.TaxAdmAlw, 0);
END $$;

CREATE OR REPLACE FUNCTION PY_WithholdTax(sheets PY_Sheet[], run PY_Run) RETURNS PY_Sheet[]
LANGUAGE plpgsql STABLE AS $$
DECLARE
    setup PY_TaxSetup := PY_TaxSetupOf(extract(year FROM run.PmtDate)::integer);
    monthStart date := date_trunc('month', run.PmtDate)::date;
    thisMonth integer[] := PY_PeriodsBefore(run.PmtID, run.PmtDate, monthStart);
    earlierMonths integer[] := ARRAY(SELECT PmtID FROM PY_PmtPeriod
                                     WHERE run.TaxForOneYear AND PmtDate >= date_trunc('year', run.PmtDate)
                                       AND PmtDate < monthStart);
BEGIN
    RETURN ARRAY(
        SELECT ROW(PY_WithTax(s.Pay, totals, setup,
                              PY_TaxpayerOf(s.Pay, coalesce(taxGroup.PPH, PY_TaxKindPermanent()), setup, run),
                              month, earlier, run),
                   s.Figures, s.Salary, s.Lines, NULL)::PY_Sheet
        FROM unnest(sheets) s
        LEFT JOIN PY_TaxGroup taxGroup ON taxGroup.TaxGroupID = (s.Pay).TaxGroupID,
        PY_TotalsOf(s.Lines) totals,
        PY_IncomeIn((s.Pay).EmpID, thisMonth) month,
        PY_IncomeIn((s.Pay).EmpID, earlierMonths) earlier);
END $$;

-- For the summary: the taxable earnings (A) or deductions (D) that are taxed with a payroll but are not among its
-- lines. Those are the month's earlier payrolls, and its own arrears and a bonus paid by itself.
CREATE OR REPLACE FUNCTION PY_LastADTax(employee text, pmt integer, addOrDeduct text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    payday date := (SELECT PmtDate FROM PY_PmtPeriod WHERE PmtID = pmt);
    own record;
    carried numeric;
BEGIN
    SELECT Arrears + BonusPaidAlone AS unlisted, XRate, Ccy INTO own
    FROM PY_Payroll WHERE EmpID = employee AND PmtID = pmt;
    IF NOT FOUND THEN
        SELECT Arrears + BonusPaidAlone AS unlisted, XRate, Ccy INTO own
        FROM PY_Temp_Payroll WHERE EmpID = employee AND PmtID = pmt ORDER BY SessionID DESC LIMIT 1;
    END IF;

    SELECT sum(CASE addOrDeduct WHEN 'A' THEN RegularIncome + IrregularIncome ELSE IncomeReduction + PensionAmt END
               * XRate) INTO carried
    FROM PY_Payroll
    WHERE EmpID = employee AND PmtID = ANY (PY_PeriodsBefore(pmt, payday, date_trunc('month', payday)::date));
    RETURN coalesce(PY_Money(carried / coalesce(nullif(own.XRate, 0), 1), own.Ccy), 0)
         + CASE addOrDeduct WHEN 'A' THEN coalesce(own.unlisted, 0) ELSE 0 END;
END $$;

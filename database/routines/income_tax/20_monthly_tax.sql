-- Income tax for a month. "Month" is the income of the month so far, this payroll included, with the tax that its
-- earlier payrolls withheld; "earlier" is the same for the months before it in the year.

-- The month stands for every month of the year. A bonus and arrears come once, and bear the tax that they add.
CREATE OR REPLACE FUNCTION PY_AnnualisedTax(setup PY_TaxSetup, payer PY_Taxpayer, regular numeric, irregular numeric,
                                            pension numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    onRegular numeric := PY_YearlyTax(setup, payer, regular * payer.Months, pension * payer.Months);
BEGIN
    RETURN round(onRegular / payer.Months)
        + CASE irregular WHEN 0 THEN 0 ELSE
              round(PY_YearlyTax(setup, payer, regular * payer.Months + irregular, pension * payer.Months) - onRegular)
          END;
END $$;

-- The year is the earlier months plus this one repeated; what is not yet withheld is spread over the months left.
-- Only the last month gives back what was withheld too much.
CREATE OR REPLACE FUNCTION PY_SpreadTax(setup PY_TaxSetup, payer PY_Taxpayer, month PY_Income, earlier PY_Income)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    gross numeric := earlier.Regular + earlier.Irregular + month.Regular * payer.MonthsLeft;
    pension numeric := earlier.Pension + month.Pension * payer.MonthsLeft;
    onRegular numeric := PY_YearlyTax(setup, payer, gross, pension);
    tax numeric := round((onRegular - earlier.Tax - earlier.GovTax) / payer.MonthsLeft);
BEGIN
    IF month.Irregular <> 0 THEN
        tax := tax + round(PY_YearlyTax(setup, payer, gross + month.Irregular, pension) - onRegular);
    END IF;
    RETURN CASE payer.MonthsLeft WHEN 1 THEN tax ELSE greatest(tax, 0) END;
END $$;

-- The month's tax, split into what the employee bears and what the government does.
CREATE OR REPLACE FUNCTION PY_MonthlyTax(setup PY_TaxSetup, payer PY_Taxpayer, month PY_Income, earlier PY_Income,
                                         OUT employee numeric, OUT government numeric)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    gross numeric := greatest(month.Regular + month.Irregular, 0);
BEGIN
    employee := CASE
        WHEN payer.FlatRate IS NOT NULL THEN round(gross * payer.FlatRate * 0.01)
        WHEN payer.IsDayWorker AND gross <= setup.LimitMonthTax
            THEN round(greatest(gross - month.DaysPaid * setup.LimitDayTax, 0) * setup.Tax_Rate1 * 0.01)
        WHEN payer.MonthsLeft IS NOT NULL THEN PY_SpreadTax(setup, payer, month, earlier)
        ELSE PY_AnnualisedTax(setup, payer, month.Regular, month.Irregular, month.Pension)
    END;

    government := 0;
    IF payer.Kind = PY_TaxKindBorneByGovernment() AND gross <= setup.LimitNetPayGovResp AND employee > 0 THEN
        government := CASE WHEN gross <= setup.LimitFromGovResp THEN employee ELSE
            least(employee, PY_AnnualisedTax(setup, payer, least(month.Regular, setup.LimitFromGovResp),
                                             greatest(setup.LimitFromGovResp - month.Regular, 0), month.Pension)) END;
        employee := employee - government;
    END IF;
END $$;

-- Gross-up: the benefit that equals the employer's share of the tax on the income including that benefit.
-- The tax up to "settled" is not its concern.
CREATE OR REPLACE FUNCTION PY_GrossUp(setup PY_TaxSetup, payer PY_Taxpayer, month PY_Income, earlier PY_Income,
                                      share numeric, settled numeric, isRegular boolean)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    raised PY_Income := month;
    benefit numeric := 0;
    needed numeric;
BEGIN
    FOR attempt IN 1..100 LOOP
        IF isRegular THEN
            raised.Regular := month.Regular + benefit;
        ELSE
            raised.Irregular := month.Irregular + benefit;
        END IF;
        needed := round(share * ((PY_MonthlyTax(setup, payer, raised, earlier)).employee - settled));
        IF needed = benefit THEN
            RETURN benefit;
        END IF;
        benefit := needed;
    END LOOP;
    RETURN NULL; -- it does not settle; the caller knows for whom
END $$;

-- An amount as it can be paid: whole rupiah, or cents of another currency.
CREATE OR REPLACE FUNCTION PY_Money(value numeric, currency text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT round(value, CASE WHEN currency <> 'IDR' THEN 2 ELSE 0 END)
$$;

-- Rupiah for one unit of a currency.
CREATE OR REPLACE FUNCTION PY_RupiahRate(currency text, ratePeriod integer) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    rupiah numeric;
BEGIN
    IF coalesce(currency, 'IDR') = 'IDR' THEN
        RETURN 1;
    END IF;
    SELECT Rate INTO rupiah FROM KVXRATE WHERE XRPeriod = ratePeriod AND CurrencyID = currency AND Rate > 0;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'No exchange rate for % in rate period %', currency, coalesce(ratePeriod, 0);
    END IF;
    RETURN rupiah;
END $$;

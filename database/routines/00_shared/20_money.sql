-- The currency that tax, the ledger and the payables are kept in. An employee without a currency is paid in it.
CREATE OR REPLACE FUNCTION PY_HomeCurrency() RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT 'IDR'
$$;

CREATE OR REPLACE FUNCTION PY_IsHomeCurrency(currency text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(currency, PY_HomeCurrency()) = PY_HomeCurrency()
$$;

-- The decimal places that a currency is paid in: whole rupiah, or cents of another currency.
CREATE OR REPLACE FUNCTION PY_CurrencyPlaces(currency text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN PY_IsHomeCurrency(currency) THEN 0 ELSE 2 END
$$;

-- Its smallest amount: a rupiah, or a cent.
CREATE OR REPLACE FUNCTION PY_CurrencyUnit(currency text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT trim_scale(10::numeric ^ -PY_CurrencyPlaces(currency))
$$;

-- An amount as it can be paid.
CREATE OR REPLACE FUNCTION PY_Money(value numeric, currency text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT round(value, PY_CurrencyPlaces(currency))
$$;

-- Rupiah for one unit of a currency.
CREATE OR REPLACE FUNCTION PY_RupiahRate(currency text, ratePeriod integer) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    rupiah numeric;
BEGIN
    IF PY_IsHomeCurrency(currency) THEN
        RETURN 1;
    END IF;
    SELECT Rate INTO rupiah FROM KVXRATE WHERE XRPeriod = ratePeriod AND CurrencyID = currency AND Rate > 0;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'No exchange rate for % in rate period %', currency, coalesce(ratePeriod, 0);
    END IF;
    RETURN rupiah;
END $$;

-- The rate that a payroll was worked out at: what it stored, in another currency.
CREATE OR REPLACE FUNCTION PY_StoredRupiahRate(currency text, storedRate numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN PY_IsHomeCurrency(currency) THEN 1 ELSE storedRate END
$$;

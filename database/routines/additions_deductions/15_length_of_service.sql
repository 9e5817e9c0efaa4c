-- "1 year", "3 months"
CREATE OR REPLACE FUNCTION PY_CountOf(number numeric, unit text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT number::text || ' ' || unit || CASE number WHEN 1 THEN '' ELSE 's' END
$$;

-- The service up to and including the period's bonus cut-off date, else its payment date, or a leaver's last day.
CREATE OR REPLACE FUNCTION py_Lengthofservice(employee text, pmt integer) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    served interval;
BEGIN
    SELECT greatest(age(least(coalesce(AnnualBonusCuttoffDate, PmtDate), PY_LastDayOf(emp)) + 1, HireDate), '0')
    INTO served
    FROM PY_Employee emp, PY_PmtPeriod
    WHERE EmpID = employee AND PmtID = pmt AND HireDate IS NOT NULL;
    RETURN concat_ws(' ', PY_CountOf(extract(year FROM served), 'year'), PY_CountOf(extract(month FROM served), 'month'),
                     PY_CountOf(extract(day FROM served), 'day'));
END $$;

-- What an employee's terms give, for the forms, the calculation, back pay and the leave processes alike.

-- The daily rate of a base pay: a monthly one over the profile's days in a month, a daily one itself, any other none.
CREATE OR REPLACE FUNCTION PY_DailyRateOf(rateType integer, basePay numeric, daysInAMonth numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE rateType WHEN PY_RateTypeMonthly() THEN coalesce(basePay / nullif(daysInAMonth, 0), 0)
                    WHEN PY_RateTypeDaily() THEN basePay ELSE 0 END
$$;

-- The whole years of service on a day; none before the hiring.
CREATE OR REPLACE FUNCTION PY_CompletedYears(hired date, day date) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT greatest(extract(year FROM age(day::timestamp, hired::timestamp)), 0)
$$;

-- The day on which employment ends; none while it goes on.
CREATE OR REPLACE FUNCTION PY_LastDayOf(emp PY_Employee) RETURNS date LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN emp.TerminationStatus <> PY_TerminationStatusActive() THEN emp.TerminationDate END
$$;

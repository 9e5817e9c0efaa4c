-- The first payment period, other than ownPmt, that pays one of these days at the same frequency; 0 for none.
-- Without a last day the range is the first day alone.
CREATE OR REPLACE FUNCTION PY_CheckPmtPeriod(firstDay date, lastDay date, frequency integer, ownPmt integer DEFAULT 0)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT coalesce(min(PmtID), 0)
    FROM PY_PmtPeriod period
    WHERE PmtID <> ownPmt
      AND PY_RangeFor(PY_RangesOf(period), frequency) && PY_DaysFromTo(firstDay, coalesce(lastDay, firstDay))
$$;

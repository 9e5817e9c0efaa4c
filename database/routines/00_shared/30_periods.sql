-- Whatever changes payroll or approvals waits its turn here, until the end of its transaction. One lock serves all
-- periods because a payroll reads the others (tax so far, loans), and a single lock cannot deadlock with itself.
CREATE OR REPLACE PROCEDURE PY_TakeTurn() LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_WaitTurn('qarmo payroll');
END $$;

-- Who holds a turn in this database, by the name of its connection: the program names each "qarmo LOGIN". Null when
-- nobody does.
CREATE OR REPLACE FUNCTION PY_HolderOfTurn(turn bigint) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT activity.application_name
    FROM pg_locks l JOIN pg_stat_activity activity ON activity.pid = l.pid
    WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 1
      AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())
      AND l.classid::bigint = (turn >> 32) & 4294967295 AND l.objid::bigint = turn & 4294967295
    LIMIT 1
$$;

-- Takes the turn of that name until the end of the transaction. A turn that another holds may be long in coming, at
-- 50,000 employees a minute, so the one who waits is told, in notices that the program shows while the statement
-- runs: QW001 with the turn's name and in its detail the holder's, and QW000 once the turn is taken.
CREATE OR REPLACE PROCEDURE PY_WaitTurn(turnName text) LANGUAGE plpgsql AS $$
DECLARE
    turn bigint := hashtext(turnName);
    heard text := current_setting('client_min_messages');
BEGIN
    IF pg_try_advisory_xact_lock(turn) THEN
        RETURN;
    END IF;
    PERFORM set_config('client_min_messages', 'notice', true);
    RAISE NOTICE USING ERRCODE = 'QW001', MESSAGE = turnName, DETAIL = coalesce(PY_HolderOfTurn(turn), '');
    PERFORM pg_advisory_xact_lock(turn);
    RAISE NOTICE USING ERRCODE = 'QW000', MESSAGE = turnName;
    PERFORM set_config('client_min_messages', heard, true);
END $$;

-- For plain statements: a statement trigger runs before any row is locked.
CREATE OR REPLACE FUNCTION PY_TakeTurnFirst() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    RETURN NULL;
END $$;

-- The first step of every routine that changes a period's payroll. Nobody can close or post the period meanwhile.
CREATE OR REPLACE FUNCTION PY_LockPeriod(pmt integer) RETURNS PY_PmtPeriod LANGUAGE plpgsql AS $$
DECLARE
    period PY_PmtPeriod;
BEGIN
    CALL PY_TakeTurn();
    SELECT * INTO period FROM PY_PmtPeriod WHERE PmtID = pmt FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'There is no payment period %', pmt;
    END IF;
    RETURN period;
END $$;

CREATE OR REPLACE FUNCTION PY_IsOpen(period PY_PmtPeriod) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT period.Closed_ = 0 AND period.Posted_ = 0
$$;

CREATE OR REPLACE PROCEDURE PY_RequireOpen(period PY_PmtPeriod) LANGUAGE plpgsql AS $$
BEGIN
    IF NOT PY_IsOpen(period) THEN
        RAISE EXCEPTION 'Payment period % is %', period.PmtID,
            CASE period.Posted_ WHEN 0 THEN 'closed' ELSE 'posted' END;
    END IF;
END $$;

-- The first step of a process over a range of payment dates: its open periods, the earliest first.
CREATE OR REPLACE FUNCTION PY_LockOpenPeriods(firstDay date, lastDay date) RETURNS SETOF PY_PmtPeriod
LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    RETURN QUERY SELECT * FROM PY_PmtPeriod period
                 WHERE PmtDate BETWEEN firstDay AND lastDay AND PY_IsOpen(period)
                 ORDER BY PmtDate, PmtID
                 FOR NO KEY UPDATE;
END $$;

-- The days for which a period pays each frequency: 1 monthly, 2 biweekly, 3 weekly, 4 daily.
CREATE OR REPLACE FUNCTION PY_RangesOf(period PY_PmtPeriod) RETURNS daterange[] LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[CASE period.Monthly_ WHEN 1 THEN daterange(period.MDate1, period.MDate2, '[]') ELSE 'empty' END,
                 CASE period.BiWeekly_ WHEN 1 THEN daterange(period.BDate1, period.BDate2, '[]') ELSE 'empty' END,
                 CASE period.Weekly_ WHEN 1 THEN daterange(period.WDate1, period.WDate2, '[]') ELSE 'empty' END,
                 CASE period.Daily_ WHEN 1 THEN daterange(period.DDate, period.DDate, '[]') ELSE 'empty' END]
$$;

CREATE OR REPLACE FUNCTION PY_RangeFor(ranges daterange[], frequency integer) RETURNS daterange
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(ranges[frequency], 'empty')
$$;

-- The days that a payroll's figures describe: the other salary's range, or the base pay's when only that is paid.
CREATE OR REPLACE FUNCTION PY_FiguresRange(ranges daterange[], baseFrequency integer, otherFrequency integer)
RETURNS daterange LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(nullif(PY_RangeFor(ranges, otherFrequency), 'empty'), PY_RangeFor(ranges, baseFrequency))
$$;

CREATE OR REPLACE FUNCTION PY_FiguresRange(pay PY_Payroll, run PY_Run) RETURNS daterange LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_FiguresRange(run.Ranges, pay.Pmt_PeriodType, pay.Pmt_PeriodTypeOS)
$$;

CREATE OR REPLACE FUNCTION PY_DayCount(days daterange) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(upper(days) - lower(days), 0)
$$;

-- How many days a payroll of the period describes: no count of days typed for it may be more.
CREATE OR REPLACE FUNCTION PY_FiguresDayCount(pmt integer, baseFrequency integer, otherFrequency integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT PY_DayCount(PY_FiguresRange(PY_RangesOf(period), baseFrequency, otherFrequency))
                     FROM PY_PmtPeriod period WHERE PmtID = pmt), 0)
$$;

CREATE OR REPLACE FUNCTION PY_EachDay(days daterange) RETURNS SETOF date LANGUAGE sql IMMUTABLE AS $$
    SELECT lower(days) + n FROM generate_series(0, PY_DayCount(days) - 1) n
$$;

-- The days from the first to the last; an empty date leaves that end open.
CREATE OR REPLACE FUNCTION PY_DaysFromTo(firstDay date, lastDay date) RETURNS daterange LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN lastDay < firstDay THEN 'empty' ELSE daterange(firstDay, lastDay, '[]') END
$$;

CREATE OR REPLACE FUNCTION PY_AccountingPeriodOf(day date) RETURNS integer LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT min(PeriodID) FROM KVPeriod WHERE day BETWEEN StartDate AND EndDate);
END $$;

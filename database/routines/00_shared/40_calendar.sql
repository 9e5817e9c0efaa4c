-- What a shift plans for a date. Always one row; the schedule is null when the shift has none for the day's type.
CREATE OR REPLACE FUNCTION PY_DayPlan(shiftNo integer, day date)
RETURNS TABLE (DayType integer, IsWorkday boolean, Schedule PY_Schedule) LANGUAGE sql STABLE AS $$
    SELECT today.type,
           coalesce(schedule.NormalTime > 0 AND today.holiday <> 1
                    AND today.type NOT IN (coalesce(shift.DayOff1, 0), coalesce(shift.DayOff2, 0),
                                           coalesce(shift.DayOff3, 0)), false),
           schedule
    FROM (SELECT coalesce(special.DayTypeID, date_part('isodow', day)::integer), coalesce(special.Holiday, 0)
          FROM (SELECT) always
          LEFT JOIN PY_ExceptionCalendar special ON special.DateID = day) today (type, holiday)
    LEFT JOIN PY_Shift shift ON shift.ShiftID = shiftNo
    LEFT JOIN PY_Schedule schedule ON schedule.ShiftID = shiftNo AND schedule.DayTypeID = today.type
$$;

-- The moment of a clock time on a working day: a time before the day's start lies on the next date.
CREATE OR REPLACE FUNCTION PY_MomentOf(day date, dayStarts time, clock time) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
    SELECT day + (clock < dayStarts)::integer + clock
$$;

-- The span between two clock times of a working day; empty when one is missing.
CREATE OR REPLACE FUNCTION PY_SpanOf(day date, dayStarts time, since time, till time) RETURNS tsrange
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN PY_MomentOf(day, dayStarts, since) < PY_MomentOf(day, dayStarts, till)
                THEN tsrange(PY_MomentOf(day, dayStarts, since), PY_MomentOf(day, dayStarts, till))
                ELSE 'empty' END
$$;

CREATE OR REPLACE FUNCTION PY_HoursOf(span tsrange) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(extract(epoch FROM upper(span) - lower(span)) / 3600, 0)
$$;

-- The scheduled hours of a day, without the break, that lie inside a span.
CREATE OR REPLACE FUNCTION PY_ScheduledHoursIn(span tsrange, day date, schedule PY_Schedule) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    inside tsrange := span * PY_SpanOf(day, schedule.Starts, schedule.Starts, schedule.Ends);
BEGIN
    RETURN PY_HoursOf(inside) - PY_HoursOf(inside * PY_SpanOf(day, schedule.Starts, schedule.Break1, schedule.Break2));
END $$;

-- The span of a leave. An end without a time, or at midnight of the first date, is the end of that day.
CREATE OR REPLACE FUNCTION PY_LeaveSpan(fromDay date, fromTime time, toDay date, toTime time) RETURNS tsrange
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    since timestamp := fromDay + coalesce(fromTime, '00:00');
    till timestamp := CASE WHEN toTime IS NULL OR (toDay = fromDay AND toTime = '00:00') THEN toDay + time '24:00'
                           ELSE toDay + toTime END;
BEGIN
    RETURN CASE WHEN since < till THEN tsrange(since, till) ELSE 'empty' END;
END $$;

-- The clock time lies in the small hours of a night shift.
CREATE OR REPLACE FUNCTION PY_IsPastMidnight(schedule PY_Schedule, clock time) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(schedule.Ends < schedule.Starts AND clock < schedule.Ends, false)
$$;

-- The date on which work began. Who comes to a night shift after midnight starts on the next date.
CREATE OR REPLACE FUNCTION PY_StartDay(shiftNo integer, day date, clock time) RETURNS date LANGUAGE sql STABLE AS $$
    SELECT day + (IsWorkday AND PY_IsPastMidnight(Schedule, clock))::integer FROM PY_DayPlan(shiftNo, day)
$$;

-- The time at work on a day of attendance, with its break.
CREATE OR REPLACE FUNCTION PY_SpanAtWork(shiftNo integer, day date, starts time, ends time) RETURNS tsrange
LANGUAGE sql STABLE AS $$
    SELECT PY_SpanOf(PY_StartDay(shiftNo, day, starts), starts, starts, ends)
$$;

-- What the forms ask about dates and clock times. Half-filled input and shift 0 are no error.

CREATE OR REPLACE FUNCTION DAYNAME(day date) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT to_char(day, 'FMDay')
$$;

CREATE OR REPLACE FUNCTION PY_daytype(shiftNo integer, day date) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT DayType FROM PY_DayPlan(shiftNo, day)
$$;

-- The day type of a moment: the small hours of a night shift belong to the day on which it began.
CREATE OR REPLACE FUNCTION py_checkdaytype(shiftNo integer, day date, clock time) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN (Schedule).Ends < (Schedule).Starts AND clock <= (Schedule).Ends THEN DayType
                ELSE PY_daytype(shiftNo, day) END
    FROM PY_DayPlan(shiftNo, day - 1)
$$;

-- The minutes from one clock time to the next, over midnight if need be.
CREATE OR REPLACE FUNCTION PY_DateDiffTime(since time, till time) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT extract(epoch FROM till - since) / 60 + CASE WHEN till < since THEN 24 * 60 ELSE 0 END
$$;

-- The date of a clock time of a working day, whose kind is a Moment (PY_MomentStart() ...).
-- A break does not end on a later date than the work.
CREATE OR REPLACE FUNCTION PY_checkdate(shiftNo integer, day date, starts time, ends time, clock time, kind integer)
RETURNS date LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN kind = PY_MomentStart() THEN startDay
                WHEN clock IS NOT NULL THEN least(PY_MomentOf(startDay, starts, clock),
                                                  PY_MomentOf(startDay, starts, ends))::date END
    FROM PY_StartDay(shiftNo, day, starts) startDay
    WHERE starts IS NOT NULL
$$;

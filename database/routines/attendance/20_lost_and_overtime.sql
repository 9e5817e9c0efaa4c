-- The lost time and overtime of one day, from its clock times.

-- Odd minutes go to the round-to value of the first limit that they do not exceed. Beyond every limit they stay.
CREATE OR REPLACE FUNCTION PY_RoundedOvertime(hours numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT trunc(minutes / 60) + coalesce((
        SELECT step.roundTo
        FROM PY_Setup,
             unnest(ARRAY[RoundLimit1, RoundLimit2, RoundLimit3, RoundLimit4, RoundLimit5],
                    ARRAY[RoundTime1, RoundTime2, RoundTime3, RoundTime4, RoundTime5])
                 WITH ORDINALITY step (upTo, roundTo, place)
        WHERE minutes % 60 > 0 AND minutes % 60 <= upTo
        ORDER BY place
        LIMIT 1), minutes % 60) / 60
    FROM round(hours * 60) minutes
$$;

-- The hours in each of the four bands. Without a schedule all are in the first.
CREATE OR REPLACE FUNCTION PY_OvertimeBands(hours numeric, schedule PY_Schedule) RETURNS numeric[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[one, two - one, three - two, hours - three]
    FROM (SELECT least(hours, schedule.Limit1),
                 least(hours, greatest(schedule.Limit1, schedule.Limit2)),
                 least(hours, greatest(schedule.Limit1, schedule.Limit2, schedule.Limit3))) upTo (one, two, three)
$$;

-- "After Hours Only": the hours worked between the scheduled start and end, and those after it. A break may be moved,
-- but working through it makes up nothing.
CREATE OR REPLACE FUNCTION PY_HoursByTheClock(atWork tsrange, atRest tsrange, day date, schedule PY_Schedule,
                                              OUT within numeric, OUT beyond numeric) LANGUAGE sql IMMUTABLE AS $$
    SELECT least(PY_ScheduledHoursIn(atWork, day, schedule), PY_HoursOf(atWork * duty) - PY_HoursOf(atRest * duty)),
           PY_HoursOf(atWork * afterDuty) - PY_HoursOf(atRest * afterDuty)
    FROM PY_SpanOf(day, schedule.Starts, schedule.Starts, schedule.Ends) duty, tsrange(upper(duty), NULL) afterDuty
$$;

-- A day of attendance with its seven figures filled in. Its lost time includes the day's hours of leave, which the
-- payroll takes out again once the leave is approved; overtime does not have to make them up.
CREATE OR REPLACE FUNCTION PY_WithFigures(INOUT worked PY_Attendance) LANGUAGE plpgsql STABLE AS $$
DECLARE
    emp PY_Employee := (SELECT e FROM PY_Employee e WHERE e.EmpID = worked.EmpID);
    schedule PY_Schedule := (SELECT plan.Schedule FROM PY_DayPlan(worked.ShiftID, worked.DateID) plan);
    atWork tsrange := PY_SpanAtWork(worked.ShiftID, worked.DateID, worked.Starts, worked.Ends);
    atRest tsrange := atWork * PY_SpanOf(lower(atWork)::date, worked.Starts, worked.Break1, worked.Break2);
    onLeave numeric := 0;
    due numeric := 0;
    within numeric;
    beyond numeric;
    bands numeric[];
BEGIN
    IF worked.ShiftID IS NULL THEN
        due := coalesce((SELECT Hours_in_a_day FROM PY_ADProfile WHERE ProfileID = emp.ProfileID), 0);
    ELSIF (SELECT IsWorkday FROM PY_DayPlan(worked.ShiftID, worked.DateID)) THEN
        onLeave := PY_LeaveHoursOn(worked.EmpID, worked.DateID, schedule, approvedOnly => false);
        due := schedule.NormalTime - onLeave;
    END IF;

    IF emp.OvertimeCalc = PY_AfterHoursOnly() AND due > 0 AND schedule.Ends IS NOT NULL THEN
        SELECT * INTO within, beyond FROM PY_HoursByTheClock(atWork, atRest, worked.DateID, schedule);
    ELSE
        within := PY_HoursOf(atWork) - PY_HoursOf(atRest);
        beyond := greatest(within - due, 0);
    END IF;
    IF round(beyond * 60) < schedule.Min_Ovt THEN
        beyond := 0;
    END IF;

    worked.LostTime := onLeave + least(greatest(due - within, 0), schedule.Max_LostTime);
    worked.Overtime_Actual := beyond;
    worked.Overtime_AftRound := least(PY_RoundedOvertime(beyond), schedule.Max_OverTime);
    bands := PY_OvertimeBands(worked.Overtime_AftRound, schedule);
    worked.Overtime1 := bands[1];
    worked.Overtime2 := bands[2];
    worked.Overtime3 := bands[3];
    worked.Overtime4 := bands[4];
END $$;

-- The figures of a day, in hours, under the names of the attendance columns that hold them.
CREATE OR REPLACE FUNCTION PY_LostOverTime(employee text, shiftNo integer, day date, dayStarts time, breakStarts time,
                                           breakEnds time, dayEnds time, OUT Overtime1 numeric, OUT Overtime2 numeric,
                                           OUT Overtime3 numeric, OUT Overtime4 numeric, OUT LostTime numeric,
                                           OUT Overtime_Actual numeric, OUT Overtime_AftRound numeric)
LANGUAGE sql STABLE AS $$
    SELECT worked.Overtime1, worked.Overtime2, worked.Overtime3, worked.Overtime4, worked.LostTime,
           worked.Overtime_Actual, worked.Overtime_AftRound
    FROM PY_WithFigures(ROW(employee, day, nullif(shiftNo, 0), dayStarts, breakStarts, breakEnds, dayEnds,
                            0, 0, 0, 0, 0, 0, 0)::PY_Attendance) worked
$$;

-- The number of leave documents that these times overlap; 0 when the day may be entered.
CREATE OR REPLACE FUNCTION PY_AllowedAttendance(employee text, shiftNo integer, day date, dayStarts time,
                                                breakStarts time, breakEnds time, dayEnds time)
RETURNS integer LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT count(*) FROM PY_LeaveTakenIn(employee, PY_SpanAtWork(shiftNo, day, dayStarts, dayEnds)));
END $$;

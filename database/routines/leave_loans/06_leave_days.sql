-- What a span of leave comes to: its days, the days that the balance is charged, and its lost hours.

-- The work days that a span touches, each with its hours inside the span and its normal time. Without a shift, the
-- profile gives the hours of a day and how many days of the week, from Monday on, are worked.
CREATE OR REPLACE FUNCTION PY_WorkdaysIn(span tsrange, shiftNo integer, profile PY_ADProfile)
RETURNS TABLE (hours numeric, normalHours numeric) LANGUAGE sql STABLE AS $$
    SELECT least(today.hours, today.normalHours), today.normalHours
    -- The night shift of the day before may reach into the span.
    FROM generate_series(0, upper(span)::date - lower(span)::date + 1) n,
    LATERAL (SELECT lower(span)::date - 1 + n) calendar (day),
    PY_DayPlan(shiftNo, day) plan,
    LATERAL (SELECT PY_ScheduledHoursIn(span, day, plan.Schedule), (plan.Schedule).NormalTime
             WHERE plan.IsWorkday
             UNION ALL
             SELECT PY_HoursOf(span * tsrange(day, day + 1)), profile.Hours_in_a_day
             WHERE shiftNo IS NULL AND profile.Hours_in_a_day > 0
               AND plan.DayType <= ceil(coalesce(nullif(profile.Hours_in_a_week, 0)::numeric
                                                 / nullif(profile.Hours_in_a_day, 0), 5))
               AND day NOT IN (SELECT DateID FROM PY_ExceptionCalendar WHERE Holiday = 1)) today (hours, normalHours)
    WHERE today.hours > 0
$$;

-- A leave type's maximum, which is given in hours or in days.
CREATE OR REPLACE FUNCTION PY_MaximumHours(maximum numeric, unit text, normalHours numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT maximum * CASE unit WHEN 'Days' THEN normalHours ELSE 1 END
$$;

-- What the balance is charged for one day's hours of leave.
CREATE OR REPLACE FUNCTION PY_ChargedDays(type PY_LeaveType, hours numeric, normalHours numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN type.LeaveTime_ IS DISTINCT FROM 1 THEN 0
        WHEN hours >= normalHours THEN 1
        WHEN hours <= PY_MaximumHours(type.MaxLeaveTime_, type.UnitLeaveTime, normalHours) THEN hours / normalHours
        ELSE CASE type.AfterMaxLeaveTime_ WHEN PY_AfterMaxLeaveTimeFullDay() THEN 1
                                          WHEN PY_AfterMaxLeaveTimeFixedLeave() THEN type.FixedLeave_
                                          ELSE hours / normalHours END
    END
$$;

-- Always one row, so that it can be joined to many employees. Shift 0 or null is the employee's own.
CREATE OR REPLACE FUNCTION PY_LeaveFigures(employee text, shiftNo integer, leaveType integer, span tsrange)
RETURNS TABLE (LeaveDays numeric, LeaveProposed numeric, LostTimeHours numeric) LANGUAGE sql STABLE AS $$
    SELECT round(coalesce(sum(hours / normalHours), 0), 2),
           round(coalesce(sum(PY_ChargedDays(type, hours, normalHours)), 0), 2),
           round(least(coalesce(sum(hours) FILTER (WHERE type.Losttime_ = 1), 0),
                       max(PY_MaximumHours(nullif(type.MaxLostTime_, 0), type.UnitLostTime, normalHours))), 2)
    FROM PY_Employee emp
    LEFT JOIN PY_ADProfile profile USING (ProfileID)
    LEFT JOIN PY_LeaveType type ON type.LeaveTypeID = leaveType,
    PY_WorkdaysIn(span, coalesce(nullif(shiftNo, 0), emp.ShiftID), profile)
    WHERE emp.EmpID = employee
$$;

-- One of those figures, which the LeaveFigure codes name.
CREATE OR REPLACE FUNCTION PY_LostTimeLeave(employee text, shiftNo integer, leaveType integer, fromDay date,
                                            fromTime time, toDay date, toTime time, figure integer)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT CASE figure WHEN PY_LeaveFigureProposedDays() THEN LeaveProposed
                       WHEN PY_LeaveFigureLostHours() THEN LostTimeHours
                       WHEN PY_LeaveFigureLeaveDays() THEN LeaveDays ELSE 0 END
    FROM PY_LeaveFigures(employee, shiftNo, leaveType, PY_LeaveSpan(fromDay, fromTime, toDay, toTime))
$$;

-- The employee's documents of leave taken that reach into a span, approved or not.
CREATE OR REPLACE FUNCTION PY_LeaveTakenIn(employee text, span tsrange) RETURNS SETOF PY_Leave LANGUAGE sql STABLE AS $$
    SELECT *
    FROM PY_Leave
    WHERE EmpID = employee AND Transcode = PY_LeaveTaken()
      AND PY_LeaveSpan(LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime) && span
$$;

-- The scheduled hours of a work day that the employee has off.
CREATE OR REPLACE FUNCTION PY_LeaveHoursOn(employee text, day date, schedule PY_Schedule, approvedOnly boolean)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT round(least(coalesce(sum(PY_ScheduledHoursIn(span, day, schedule)), 0), schedule.NormalTime), 2)
    FROM PY_LeaveTakenIn(employee, PY_SpanOf(day, schedule.Starts, schedule.Starts, schedule.Ends)),
         PY_LeaveSpan(LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime) span
    WHERE Approved = 1 OR NOT approvedOnly
$$;

-- Step 1: the attendance figures. They are counted, assumed, or taken as the clerk typed them.

-- Without a shift the profile gives the work days: its month for a month, its week for anything shorter.
CREATE OR REPLACE FUNCTION PY_WorkdaysByProfile(profile PY_ADProfile, days daterange, employed daterange)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(round(PY_DayCount(employed) * CASE
        WHEN PY_DayCount(days) <= 1 THEN 1
        WHEN PY_DayCount(days) BETWEEN 28 AND 31 THEN profile.Days_in_a_month::numeric / PY_DayCount(days)
        ELSE coalesce(nullif(profile.Hours_in_a_week, 0) / nullif(profile.Hours_in_a_day, 0),
                      profile.Days_in_a_month * 12.0 / 52) / 7
    END), 0)
$$;

-- The figures of somebody who works every scheduled day on which he is employed, and no more.
CREATE OR REPLACE FUNCTION PY_FullAttendance(shiftNo integer, profileCode text, days daterange, employed daterange)
RETURNS PY_Figures LANGUAGE plpgsql STABLE AS $$
DECLARE
    workdays numeric;
    hours numeric;
BEGIN
    IF shiftNo IS NULL THEN
        SELECT counted, counted * profile.Hours_in_a_day INTO workdays, hours
        FROM PY_ADProfile profile, PY_WorkdaysByProfile(profile, days, employed) counted
        WHERE profile.ProfileID = profileCode;
    ELSE
        SELECT count(*), sum((plan.Schedule).NormalTime) INTO workdays, hours
        FROM PY_EachDay(employed) day, PY_DayPlan(shiftNo, day) plan
        WHERE plan.IsWorkday;
    END IF;
    workdays := coalesce(workdays, 0);
    hours := coalesce(hours, 0);
    RETURN ROW(workdays, hours, round(PY_DayCount(employed) / 7.0), workdays, 0, 0, 0, 0, hours, hours,
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)::PY_Figures;
END $$;

-- The approved leave that falls on one day: its share of the day, the paid part of that, and its lost hours.
-- Without a schedule, a document's days are spread evenly over its dates.
CREATE OR REPLACE FUNCTION PY_LeaveOn(documents PY_Leave[], day date, schedule PY_Schedule,
                                      OUT share numeric, OUT paidShare numeric, OUT lostHours numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF cardinality(documents) > 0 THEN
        SELECT sum(part), sum(part) FILTER (WHERE type.DailySal_ = 1),
               sum(doc.LostTimeHours * least(part / coalesce(nullif(doc.LeaveDays, 0), part), 1))
        INTO share, paidShare, lostHours
        FROM unnest(documents) doc
        LEFT JOIN PY_LeaveType type USING (LeaveTypeID),
        LATERAL (SELECT CASE
            WHEN schedule.NormalTime > 0 THEN
                PY_ScheduledHoursIn(PY_LeaveSpan(doc.LeaveDate, doc.LeaveTime, doc.ToLeaveDate, doc.ToLeaveTime),
                                    day, schedule) / schedule.NormalTime
            WHEN day BETWEEN doc.LeaveDate AND doc.ToLeaveDate THEN
                doc.LeaveDays / (doc.ToLeaveDate - doc.LeaveDate + 1)
        END) today (part)
        WHERE part > 0;
    END IF;
    share := least(coalesce(share, 0), 1);
    paidShare := least(coalesce(paidShare, 0), 1);
    lostHours := coalesce(lostHours, 0);
END $$;

-- One day's figures. Only what the schedule compensates in the payroll (code 1) is counted as overtime or lost time;
-- the lost time of leave always is. The attendance's lost time includes the hours of leave, which are taken out here.
CREATE OR REPLACE FUNCTION PY_FiguresOfDay(emp PY_Employee, day date, isWorkday boolean, normalHours numeric,
                                           schedule PY_Schedule, worked PY_Attendance, documents PY_Leave[],
                                           OUT f PY_Figures) LANGUAGE plpgsql STABLE AS $$
DECLARE
    missed numeric := 0;
BEGIN
    IF isWorkday THEN
        IF cardinality(documents) > 0 THEN
            SELECT share, paidShare, lostHours INTO f.OnLeave, f.OnPaidLeave, f.LostTime
            FROM PY_LeaveOn(documents, day, schedule);
        END IF;
        f.Workdays := 1;
        f.WorkHours := normalHours;
        f.OnLeave := coalesce(f.OnLeave, 0);
        IF worked.DateID IS NOT NULL THEN
            missed := greatest(worked.LostTime - f.OnLeave * normalHours, 0);
            f.Present := 1 - f.OnLeave;
            f.ScheduledTime := f.Present * normalHours;
            f.NormalTime := greatest(f.ScheduledTime - missed, 0);
            f.LateCount := ((worked.Starts > schedule.Starts OR PY_IsPastMidnight(schedule, worked.Starts))
                            AND (f.OnLeave = 0 OR missed > 0))::integer;
        END IF;
        f.LostTime := coalesce(f.LostTime, 0) + CASE coalesce(schedule.CompLostTime, PY_CompensationPayroll())
                                                   WHEN PY_CompensationPayroll() THEN missed ELSE 0 END;
        f.LostTimeAmt := CASE schedule.FixLosRate_ WHEN 1 THEN sign(f.LostTime) * emp.FixLosttimeRate
                                                   ELSE f.LostTime * emp.LosttimeRate END;
    END IF;

    IF worked.Overtime_Actual > 0 AND worked.Overtime_Actual >= round(coalesce(schedule.Min_Ovt, 0) / 60, 2) THEN
        f.OvertimeDays := 1;
    END IF;
    IF worked.DateID IS NOT NULL
       AND coalesce(schedule.CompOverTime, PY_CompensationPayroll()) = PY_CompensationPayroll() THEN
        f.OvertimeActual := worked.Overtime_Actual;
        f.OvertimeRounded := worked.Overtime_AftRound;
        f.Overtime1 := worked.Overtime1;
        f.Overtime2 := worked.Overtime2;
        f.Overtime3 := worked.Overtime3;
        f.Overtime4 := worked.Overtime4;
        f.OvertimeIndexed := worked.Overtime1 * coalesce(schedule.Index1, 1)
                           + worked.Overtime2 * coalesce(schedule.Index2, 1)
                           + worked.Overtime3 * coalesce(schedule.Index3, 1)
                           + worked.Overtime4 * coalesce(schedule.Index4, 1);
        f.OvertimeAmt := CASE schedule.FixOvtRate_ WHEN 1 THEN sign(worked.Overtime_AftRound) * emp.FixOvertimeRate
                                                   ELSE f.OvertimeIndexed * emp.OvertimeRate END;
    END IF;
END $$;

-- The figures that the attendance and the approved leave of a range add up to. A day is judged by the shift under
-- which it was worked, else by the employee's.
CREATE OR REPLACE FUNCTION PY_RecordedAttendance(pay PY_Payroll, days daterange, OUT total PY_Figures)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    employed daterange := PY_DaysEmployed(pay, days);
    emp PY_Employee := (SELECT e FROM PY_Employee e WHERE e.EmpID = pay.EmpID);
    profile PY_ADProfile := (SELECT p FROM PY_ADProfile p WHERE p.ProfileID = pay.ProfileID);
    documents PY_Leave[] := ARRAY(SELECT doc FROM PY_Leave doc
                                  WHERE doc.EmpID = pay.EmpID AND doc.Transcode = PY_LeaveTaken() AND doc.Approved = 1
                                    AND doc.LeaveDate <= upper(employed) AND doc.ToLeaveDate >= lower(employed));
BEGIN
    SELECT coalesce(sum(f.Workdays), 0), coalesce(sum(f.WorkHours), 0), round(PY_DayCount(employed) / 7.0),
           coalesce(sum(f.Present), 0), 0, coalesce(sum(f.OnLeave), 0), coalesce(sum(f.OnPaidLeave), 0),
           coalesce(sum(f.LateCount), 0), coalesce(sum(f.ScheduledTime), 0), coalesce(sum(f.NormalTime), 0),
           coalesce(sum(f.LostTime), 0), coalesce(sum(f.LostTimeAmt), 0), coalesce(sum(f.OvertimeDays), 0),
           coalesce(sum(f.OvertimeActual), 0), coalesce(sum(f.OvertimeRounded), 0), coalesce(sum(f.Overtime1), 0),
           coalesce(sum(f.Overtime2), 0), coalesce(sum(f.Overtime3), 0), coalesce(sum(f.Overtime4), 0),
           coalesce(sum(f.OvertimeIndexed), 0), coalesce(sum(f.OvertimeAmt), 0)
    INTO total
    FROM PY_EachDay(employed) day
    LEFT JOIN PY_Attendance worked ON worked.EmpID = pay.EmpID AND worked.DateID = day
                                  AND worked.DateID >= lower(employed) AND worked.DateID < upper(employed),
    LATERAL (SELECT coalesce(worked.ShiftID, emp.ShiftID)) shift (id),
    PY_DayPlan(shift.id, day) plan,
    PY_FiguresOfDay(emp, day, plan.IsWorkday OR shift.id IS NULL,
                    coalesce((plan.Schedule).NormalTime, profile.Hours_in_a_day, 0), plan.Schedule, worked,
                    documents) f
    WHERE plan.IsWorkday OR shift.id IS NULL OR worked.DateID IS NOT NULL;

    IF emp.ShiftID IS NULL THEN
        total.Workdays := PY_WorkdaysByProfile(profile, days, employed);
        total.WorkHours := total.Workdays * coalesce(profile.Hours_in_a_day, 0);
    END IF;
    total.Absent := round(greatest(total.Workdays - total.Present - total.OnLeave, 0), 2);
END $$;

CREATE OR REPLACE FUNCTION PY_StoredFigures(pay PY_Payroll) RETURNS PY_Figures LANGUAGE sql IMMUTABLE AS $$
    SELECT ROW(pay.Workdays, pay.WorkHours, pay.WorkWeeks, pay.Days_Present, pay.Days_Absent, 0, 0, pay.LateCount,
               pay.NormalTimeSch, pay.NormalTime, pay.Losttime, pay.LosttimeAmt, 0, pay.Overtime_Actual,
               pay.Overtime_AftRound, pay.Overtime1, pay.Overtime2, pay.Overtime3, pay.Overtime4, pay.Overtime_St,
               pay.OvertimeAmt)::PY_Figures
$$;

-- Opens the sheet of a payroll with these figures.
CREATE OR REPLACE FUNCTION PY_SheetOf(pay PY_Payroll, f PY_Figures) RETURNS PY_Sheet LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    pay.Workdays := f.Workdays;
    pay.WorkHours := f.WorkHours;
    pay.WorkWeeks := f.WorkWeeks;
    pay.Days_Present := f.Present;
    pay.Days_Absent := f.Absent;
    pay.LateCount := f.LateCount;
    pay.NormalTimeSch := f.ScheduledTime;
    pay.NormalTime := f.NormalTime;
    pay.Losttime := f.LostTime;
    pay.LosttimeAmt := f.LostTimeAmt;
    pay.Overtime_Actual := f.OvertimeActual;
    pay.Overtime_AftRound := f.OvertimeRounded;
    pay.Overtime1 := f.Overtime1;
    pay.Overtime2 := f.Overtime2;
    pay.Overtime3 := f.Overtime3;
    pay.Overtime4 := f.Overtime4;
    pay.Overtime_St := f.OvertimeIndexed;
    pay.OvertimeAmt := f.OvertimeAmt;
    RETURN ROW(pay, f, NULL, NULL, NULL)::PY_Sheet;
END $$;

CREATE OR REPLACE FUNCTION PY_CountAttendance(pays PY_Payroll[], run PY_Run, areNew boolean) RETURNS PY_Sheet[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF run.FromAttendance THEN
        RETURN ARRAY(SELECT PY_SheetOf(pay, PY_RecordedAttendance(pay, PY_FiguresRange(pay, run)))
                     FROM unnest(pays) pay);
    ELSIF NOT areNew THEN
        RETURN ARRAY(SELECT PY_SheetOf(pay, PY_StoredFigures(pay)) FROM unnest(pays) pay);
    END IF;

    -- Full attendance is worked out once for all who share a schedule.
    RETURN ARRAY(
        SELECT PY_SheetOf(member, alike.figures)
        FROM (SELECT array_agg(pay) AS members, PY_FullAttendance(emp.ShiftID, pay.ProfileID, days, employed) AS figures
              FROM unnest(pays) pay
              JOIN PY_Employee emp USING (EmpID),
              PY_FiguresRange(pay, run) days, PY_DaysEmployed(pay, days) employed
              GROUP BY emp.ShiftID, pay.ProfileID, days, employed) alike,
        unnest(alike.members) member);
END $$;

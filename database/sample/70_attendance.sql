-- A night shift, the holidays of fixed date, and this month's attendance.
-- The settings leave the payroll's figures to the clerk, since the other months have no attendance. With
-- "Recapitulation From Attendance", this month's payroll is added up from these days.

INSERT INTO PY_DayType VALUES (8, 'Public holiday');
INSERT INTO PY_ExceptionCalendar (DateID, Description, DayTypeID, Holiday)
SELECT make_date(extract(year FROM current_date)::integer, month, day), name, 8, 1
FROM (VALUES (1, 1, 'New Year'), (5, 1, 'Labour Day'), (6, 1, 'Pancasila Day'), (8, 17, 'Independence Day'),
             (12, 25, 'Christmas')) holiday (month, day, name);

-- On a holiday the first eight hours count twice, the ninth three times and any further four times.
INSERT INTO PY_Schedule (ShiftID, DayTypeID, Starts, Break1, Break2, Ends, Min_Ovt, Limit1, Limit2, Limit3,
                         Index1, Index2, Index3, Index4, CompOverTime)
VALUES (1, 8, '08:00', '12:00', '13:00', '17:00', 30, 1, 8, 9, 2, 2, 3, 4, 1);

-- The day shift's rules from 22:00 to 07:00, for the two who tend the drying kiln.
INSERT INTO PY_Shift (ShiftID, ShiftName, DayOff1, DayOff2) VALUES (2, 'Night', 6, 7);
INSERT INTO PY_Schedule (ShiftID, DayTypeID, Starts, Break1, Break2, Ends, NormalTime, Min_Ovt, Limit1, Limit2, Limit3,
                         Index1, Index2, Index3, Index4, CompOverTime, CompLostTime)
SELECT 2, DayTypeID, '22:00', '02:00', '03:00', '07:00', NormalTime, Min_Ovt, Limit1, Limit2, Limit3,
       Index1, Index2, Index3, Index4, CompOverTime, CompLostTime
FROM PY_Schedule
WHERE ShiftID = 1;
UPDATE PY_Employee SET ShiftID = 2 WHERE EmpID IN ('E00015', 'E00017');

-- Overtime is rounded to the nearest half hour.
UPDATE PY_Setup
SET RoundLimit1 = 15, RoundTime1 = 0, RoundLimit2 = 45, RoundTime2 = 30, RoundLimit3 = 60, RoundTime3 = 60;

-- Now and then somebody is absent or late. Production has overtime, and its operators work the second Saturday.
INSERT INTO PY_Attendance
SELECT worked.*
FROM PY_Employee emp,
     KVPeriod period,
     PY_EachDay(PY_DaysFromTo(period.StartDate, period.EndDate)) day,
     PY_DayPlan(emp.ShiftID, day) plan,
     LATERAL (SELECT (plan.Schedule).*) schedule,
     LATERAL (SELECT (emp.EmpNo::integer * 7 + (day - period.StartDate) * 11) % 59) dice (roll),
     PY_WithFigures(ROW(emp.EmpID, day, emp.ShiftID,
                        schedule.Starts + make_interval(mins => CASE WHEN roll <= 3 THEN roll * 15 ELSE 0 END),
                        schedule.Break1, schedule.Break2,
                        schedule.Ends + make_interval(mins => CASE WHEN emp.Group1_ID = 'PROD' AND emp.GradeID < 'G4'
                                                                   THEN greatest(roll - 50, 0) * 20 ELSE 0 END),
                        0, 0, 0, 0, 0, 0, 0)::PY_Attendance) worked
WHERE current_date BETWEEN period.StartDate AND period.EndDate
  AND roll > 0
  AND (plan.IsWorkday
       OR (emp.Group1_ID, emp.GradeID, plan.DayType) = ('PROD', 'G1', 6) AND extract(day FROM day) BETWEEN 8 AND 14)
  AND NOT EXISTS (SELECT FROM PY_LeaveTakenIn(emp.EmpID,
                                              PY_SpanAtWork(emp.ShiftID, day, worked.Starts, worked.Ends)));

-- The number of days on which the employee was at work inside a span of leave; 0 when the leave may be taken.
CREATE OR REPLACE FUNCTION PY_AllowedLeave(document text, employee text, fromDay date, fromTime time, toDay date,
                                           toTime time) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer
    FROM PY_Attendance
    WHERE EmpID = employee AND DateID BETWEEN fromDay - 1 AND toDay
      AND PY_SpanAtWork(ShiftID, DateID, Starts, Ends) && PY_LeaveSpan(fromDay, fromTime, toDay, toTime)
$$;

-- The number of the employee's other documents of leave taken that share time with a span. Spans may touch.
CREATE OR REPLACE FUNCTION PY_OverlappingLeave(document text, employee text, fromDay date, fromTime time, toDay date,
                                               toTime time) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer
    FROM PY_LeaveTakenIn(employee, PY_LeaveSpan(fromDay, fromTime, toDay, toTime))
    WHERE DocNo <> document
$$;

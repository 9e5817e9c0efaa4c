-- The attendance summary: an employee's days of absence, which the clerk turns into leave.

-- One line for each work day of the employment that has no attendance. Where leave explains the day, the line says so.
CREATE OR REPLACE PROCEDURE PY_CreateSummAtt(session integer, employee text, fromDay date, toDay date)
LANGUAGE plpgsql AS $$
DECLARE
    emp PY_Employee := (SELECT e FROM PY_Employee e WHERE e.EmpID = employee);
BEGIN
    IF fromDay IS NULL OR toDay IS NULL THEN
        RAISE EXCEPTION 'The summary needs a From Date and a To Date';
    ELSIF emp.ShiftID IS NULL THEN
        RAISE EXCEPTION 'Employee % has no shift', employee;
    END IF;
    DELETE FROM PY_SummAtt WHERE SessionID = session AND EmpID = employee;

    INSERT INTO PY_SummAtt (SessionID, LineNo, EmpID, DateID, LeaveTime, ToLeaveTime, LeaveTypeID, FromLeaveTrans_)
    SELECT session, row_number() OVER (ORDER BY day), employee, day, lower(shown)::time, upper(shown)::time,
           coalesce(doc.LeaveTypeID, 0), (doc.DocNo IS NOT NULL)::integer
    FROM PY_EachDay(PY_DaysFromTo(fromDay, toDay) * PY_DaysFromTo(emp.HireDate, PY_LastDayOf(emp))) day
    CROSS JOIN PY_DayPlan(emp.ShiftID, day) plan
    CROSS JOIN PY_SpanOf(day, (plan.Schedule).Starts, (plan.Schedule).Starts, (plan.Schedule).Ends) duty
    LEFT JOIN LATERAL (SELECT DocNo, LeaveTypeID, PY_LeaveSpan(LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime) AS span
                       FROM PY_LeaveTakenIn(employee, duty)
                       ORDER BY span
                       LIMIT 1) doc ON true,
    coalesce(duty * doc.span, duty) shown
    WHERE plan.IsWorkday AND NOT EXISTS (SELECT FROM PY_Attendance WHERE EmpID = employee AND DateID = day);
END $$;

CREATE OR REPLACE FUNCTION PY_SpanOfLine(line PY_SummAtt) RETURNS tsrange LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_SpanOf(line.DateID, line.LeaveTime, line.LeaveTime, line.ToLeaveTime)
$$;

CREATE OR REPLACE PROCEDURE PY_RefuseUnfitLine(line PY_SummAtt) LANGUAGE plpgsql AS $$
DECLARE
    day text := to_char(line.DateID, 'DD-MM-YYYY');
    approvedIn integer := PY_AllowedRecalpayroll(line.EmpID, line.DateID);
BEGIN
    IF NOT EXISTS (SELECT FROM PY_LeaveType WHERE LeaveTypeID = line.LeaveTypeID AND Transcode = PY_LeaveTaken()) THEN
        RAISE EXCEPTION 'The line of % needs a leave type for "Leave Taken"', day;
    ELSIF approvedIn <> 0 THEN
        RAISE EXCEPTION 'The payroll that covers % has been approved (PmtID:%)', day, approvedIn;
    END IF;
END $$;

-- Each marked day becomes a leave document that awaits approval. A day that has leave or attendance by now is passed
-- over.
CREATE OR REPLACE PROCEDURE PY_ProcessSummAtt(session integer, employee text, site text, accountingPeriod integer,
                                              who text) LANGUAGE plpgsql AS $$
DECLARE
    shiftNo integer := (SELECT ShiftID FROM PY_Employee WHERE EmpID = employee);
    lines PY_SummAtt[];
    checked PY_SummAtt;
    numbers text[];
BEGIN
    CALL PY_TakeTurn();
    lines := ARRAY(SELECT line
                   FROM PY_SummAtt line
                   WHERE SessionID = session AND EmpID = employee AND Process_ = 1 AND DateID IS NOT NULL
                     AND NOT EXISTS (SELECT FROM PY_LeaveTakenIn(employee, PY_SpanOfLine(line)))
                     AND DateID NOT IN (SELECT DateID FROM PY_Attendance WHERE EmpID = employee)
                   ORDER BY DateID);
    FOREACH checked IN ARRAY lines LOOP
        CALL PY_RefuseUnfitLine(checked);
    END LOOP;
    numbers := PY_NewLeaveNumbers(accountingPeriod, cardinality(lines));

    INSERT INTO PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveTypeID, ShiftID, LeaveDate, LeaveTime, ToLeaveDate,
                          ToLeaveTime, LeaveDays, LeaveProposed, LostTimeHours, Remarks, CreatedBy)
    SELECT numbers[n], employee, accountingPeriod, PY_LeaveTaken(), (lines[n]).LeaveTypeID, shiftNo, lower(span)::date,
           lower(span)::time, upper(span)::date, upper(span)::time, counted.LeaveDays, counted.LeaveProposed,
           counted.LostTimeHours, 'From the attendance summary', rtrim(who)
    FROM generate_subscripts(lines, 1) n, PY_SpanOfLine(lines[n]) span,
         PY_LeaveFigures(employee, shiftNo, (lines[n]).LeaveTypeID, span) counted;
    CALL PY_CreateApprovers(PY_ApprovalCodeLeave(), 0, numbers);
END $$;

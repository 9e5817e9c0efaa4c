-- Leave documents for many employees at once. They wait for approval like any other, and a second run adds none.
-- The site that the routines take is the caller's: it limits neither the employees nor the numbers.

CREATE OR REPLACE FUNCTION PY_ActiveEmployees(day date) RETURNS SETOF PY_Employee LANGUAGE sql STABLE AS $$
    SELECT * FROM PY_Employee WHERE TerminationStatus = PY_TerminationStatusActive() AND coalesce(HireDate, day) <= day
$$;

-- The first step of each run: waits its turn, and gives what all its documents have in common.
CREATE OR REPLACE FUNCTION PY_BeginLeaveRun(code integer, leaveType integer, day date, clock time, who text,
                                            remark text) RETURNS PY_Leave LANGUAGE plpgsql AS $$
DECLARE
    model PY_Leave;
BEGIN
    CALL PY_TakeTurn();
    model.PeriodID := PY_AccountingPeriodOf(day);
    IF model.PeriodID IS NULL THEN
        RAISE EXCEPTION 'No accounting period holds the leave date %', to_char(day, 'DD-MM-YYYY');
    ELSIF NOT EXISTS (SELECT FROM PY_LeaveType WHERE LeaveTypeID = leaveType AND Transcode = code) THEN
        RAISE EXCEPTION 'Leave type % is not of transaction code %', leaveType, code;
    END IF;
    model.Transcode := code;
    model.LeaveTypeID := leaveType;
    model.LeaveDate := day;
    model.LeaveTime := clock;
    model.CreatedBy := rtrim(who);
    model.Remarks := coalesce(remark, '');
    RETURN model;
END $$;

-- Stores one document after the model for each grant that has days, with its number and its approvers.
CREATE OR REPLACE PROCEDURE PY_AddLeaveDocuments(model PY_Leave, grants PY_LeaveGrant[]) LANGUAGE plpgsql AS $$
DECLARE
    numbers text[] := PY_NewLeaveNumbers(model.PeriodID,
                                         (SELECT count(*)::integer FROM unnest(grants) WHERE LeaveDays > 0));
BEGIN
    INSERT INTO PY_Leave (DocNo, EmpID, ShiftID, LeaveDays, LeaveProposed, LostTimeHours, PeriodID, Transcode,
                          LeaveTypeID, LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime, Remarks, CreatedBy)
    SELECT numbered.DocNo, EmpID, emp.ShiftID,
           LeaveDays, coalesce(LeaveProposed, LeaveDays), coalesce(LostTimeHours, 0),
           model.PeriodID, model.Transcode, model.LeaveTypeID, model.LeaveDate, model.LeaveTime, model.ToLeaveDate,
           model.ToLeaveTime, model.Remarks, model.CreatedBy
    FROM (SELECT *, row_number() OVER (ORDER BY EmpID) AS place FROM unnest(grants) WHERE LeaveDays > 0) granted
    JOIN unnest(numbers) WITH ORDINALITY numbered (DocNo, place) USING (place)
    JOIN PY_Employee emp USING (EmpID);
    CALL PY_CreateApprovers(PY_ApprovalCodeLeave(), 0, numbers);
END $$;

-- Days that are credited or debited, rather than taken over a span.
CREATE OR REPLACE FUNCTION PY_GrantOfDays(employee text, days numeric) RETURNS PY_LeaveGrant
LANGUAGE sql IMMUTABLE AS $$
    SELECT ROW(employee, days, NULL, NULL)::PY_LeaveGrant
$$;

-- The employee has a document of the model's type in its 'month' or 'year' already, approved or not.
CREATE OR REPLACE FUNCTION PY_HasLeaveLike(model PY_Leave, employee text, unit text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM PY_Leave
                   WHERE EmpID = employee AND LeaveTypeID = model.LeaveTypeID
                     AND date_trunc(unit, LeaveDate) = date_trunc(unit, model.LeaveDate))
$$;

-- Passes over those who are at work or on leave in the span, or would not have worked in it.
CREATE OR REPLACE PROCEDURE PY_CreateGroupLeave(fromDay date, fromTime time, toDay date, toTime time, grade1 text,
                                                grade2 text, workType1 text, workType2 text, who text, remark text,
                                                leaveType integer, site text) LANGUAGE plpgsql AS $$
DECLARE
    model PY_Leave := PY_BeginLeaveRun(PY_LeaveTaken(), leaveType, fromDay, fromTime, who, remark);
    span tsrange := PY_LeaveSpan(fromDay, fromTime, toDay, toTime);
    grants PY_LeaveGrant[];
BEGIN
    IF isempty(span) THEN
        RAISE EXCEPTION 'The leave must begin before it ends';
    END IF;
    model.ToLeaveDate := toDay;
    model.ToLeaveTime := toTime;
    grants := ARRAY(
        SELECT ROW(EmpID, LeaveDays, LeaveProposed, LostTimeHours)::PY_LeaveGrant
        FROM PY_ActiveEmployees(fromDay), PY_LeaveFigures(EmpID, ShiftID, leaveType, span)
        WHERE GradeID BETWEEN grade1 AND grade2 AND WorkTypeID BETWEEN workType1 AND workType2
          AND PY_OverlappingLeave('', EmpID, fromDay, fromTime, toDay, toTime) = 0
          AND PY_AllowedLeave('', EmpID, fromDay, fromTime, toDay, toTime) = 0);
    CALL PY_AddLeaveDocuments(model, grants);
END $$;

CREATE OR REPLACE PROCEDURE PY_CreateMonthlyLeave(day date, clock time, who text, remark text, leaveType integer,
                                                  site text) LANGUAGE plpgsql AS $$
DECLARE
    model PY_Leave := PY_BeginLeaveRun(PY_LeaveAccrued(), leaveType, day, clock, who, remark);
    grants PY_LeaveGrant[] := ARRAY(SELECT PY_GrantOfDays(EmpID, Monthly_Leave_Acc) FROM PY_ActiveEmployees(day)
                                    WHERE NOT PY_HasLeaveLike(model, EmpID, 'month'));
BEGIN
    CALL PY_AddLeaveDocuments(model, grants);
END $$;

-- The days of the highest rule that the completed years of service reach. Without a hiring date, none.
CREATE OR REPLACE FUNCTION PY_LeaveForService(hired date, day date) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT LeaveAcc FROM PY_LeaveRule WHERE hired IS NOT NULL AND MinWorks <= PY_CompletedYears(hired, day)
    ORDER BY MinWorks DESC LIMIT 1
$$;

CREATE OR REPLACE PROCEDURE PY_CreateAdjLeaveAcc(day date, clock time, who text, remark text, leaveType integer,
                                                 site text) LANGUAGE plpgsql AS $$
DECLARE
    model PY_Leave := PY_BeginLeaveRun(PY_LeaveAdjustmentAccrued(), leaveType, day, clock, who, remark);
    grants PY_LeaveGrant[] := ARRAY(SELECT PY_GrantOfDays(EmpID, PY_LeaveForService(HireDate, day))
                                    FROM PY_ActiveEmployees(day)
                                    WHERE NOT PY_HasLeaveLike(model, EmpID, 'year'));
BEGIN
    CALL PY_AddLeaveDocuments(model, grants);
END $$;

-- What the year opened with, less what has been used since: last year's days are used first. Documents that still
-- wait for approval count as used, so that no day is charged twice.
CREATE OR REPLACE FUNCTION PY_LeaveLeftOfLastYear(employee text, day date) RETURNS numeric LANGUAGE sql STABLE AS $$
    WITH thisYear AS (SELECT PeriodID FROM KVPeriod
                      WHERE YearID = (SELECT YearID FROM KVPeriod WHERE PeriodID = PY_AccountingPeriodOf(day)))
    SELECT (SELECT sum(Leave_Begin) FILTER (WHERE PeriodID = (SELECT min(PeriodID) FROM thisYear))
                   + least(sum(Leave_Correction), 0)
            FROM PY_EmpBalance JOIN thisYear USING (PeriodID) WHERE EmpID = employee)
         + (SELECT coalesce(sum(PY_LeaveEffect(Transcode, LeaveDays, LeaveProposed)), 0)
            FROM PY_Leave JOIN thisYear USING (PeriodID)
            WHERE EmpID = employee AND (Transcode = PY_LeaveAdjustmentTaken() OR Transcode = PY_LeaveTaken() AND LeaveDate <= day))
$$;

CREATE OR REPLACE PROCEDURE PY_CreateAdjLeaveTaken(day date, clock time, who text, remark text, leaveType integer,
                                                   site text) LANGUAGE plpgsql AS $$
DECLARE
    model PY_Leave := PY_BeginLeaveRun(PY_LeaveAdjustmentTaken(), leaveType, day, clock, who, remark);
    grants PY_LeaveGrant[] := ARRAY(SELECT PY_GrantOfDays(EmpID, PY_LeaveLeftOfLastYear(EmpID, day))
                                    FROM PY_ActiveEmployees(day));
BEGIN
    CALL PY_AddLeaveDocuments(model, grants);
END $$;

-- The leave balance follows the approved documents, and the attendance that is compensated in leave.

-- The days that one day's overtime earns and its lost time costs: a full day or the fixed days.
-- Hours of approved leave are charged by their document, and not again as lost time.
CREATE OR REPLACE FUNCTION PY_LeaveCompensation(worked PY_Attendance) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    schedule PY_Schedule;
    missed numeric;
BEGIN
    IF NOT coalesce(worked.Overtime_AftRound > 0 OR worked.LostTime > 0, false) THEN
        RETURN 0;
    END IF;
    schedule := (SELECT plan.Schedule FROM PY_DayPlan(worked.ShiftID, worked.DateID) plan);
    missed := worked.LostTime - PY_LeaveHoursOn(worked.EmpID, worked.DateID, schedule, approvedOnly => true);
    RETURN sign(worked.Overtime_AftRound)
               * CASE schedule.CompOverTime WHEN PY_CompensationFullDayOfLeave() THEN 1
                                           WHEN PY_CompensationFixedDaysOfLeave() THEN schedule.FixedDayOver ELSE 0 END
         - (missed > 0)::integer
               * CASE schedule.CompLostTime WHEN PY_CompensationFullDayOfLeave() THEN 1
                                           WHEN PY_CompensationFixedDaysOfLeave() THEN schedule.FixedDayLost ELSE 0 END;
END $$;

-- What a document adds to the balance: the days it credits, less the days that leave taken is charged (its proposed
-- days) or that an adjustment takes. The balance, the bulk processes and the leave form all count by it.
CREATE OR REPLACE FUNCTION PY_LeaveEffect(transcode integer, days numeric, proposed numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE transcode WHEN PY_LeaveTaken() THEN -proposed WHEN PY_LeaveAdjustmentTaken() THEN -days ELSE days END
$$;

-- What an employee has left at the end of an accounting period: the leave days, and the loans.
CREATE OR REPLACE FUNCTION PY_LeaveAtEnd(balance PY_EmpBalance) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT balance.Leave_Begin + balance.Leave_Accrued - balance.Leave_Taken + balance.Leave_Correction
$$;

CREATE OR REPLACE FUNCTION PY_LoanAtEnd(balance PY_EmpBalance) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT balance.Loan_Begin + balance.Loan_Add - balance.Loan_Pmt
$$;

-- Adds up one employee's leave in one accounting period again. Leave_Carried is the transfer's, and stays.
CREATE OR REPLACE PROCEDURE PY_RefreshLeaveBalance(employee text, accountingPeriod integer) LANGUAGE plpgsql AS $$
BEGIN
    IF employee IS NULL OR accountingPeriod IS NULL THEN
        RETURN;
    END IF;
    CALL PY_TakeTurn();
    INSERT INTO PY_EmpBalance AS balance (EmpID, PeriodID, Leave_Begin, Leave_Accrued, Leave_Taken, Leave_Correction)
    SELECT employee, accountingPeriod,
           coalesce(sum(effect) FILTER (WHERE Transcode = PY_LeaveBegin()), 0),
           coalesce(sum(effect) FILTER (WHERE Transcode IN (PY_LeaveAccrued(), PY_LeaveAdjustmentAccrued())), 0),
           coalesce(-sum(effect) FILTER (WHERE Transcode IN (PY_LeaveTaken(), PY_LeaveAdjustmentTaken())), 0),
           (SELECT coalesce(sum(PY_LeaveCompensation(worked)), 0)
            FROM PY_Attendance worked JOIN KVPeriod period ON worked.DateID BETWEEN period.StartDate AND period.EndDate
            WHERE worked.EmpID = employee AND period.PeriodID = accountingPeriod)
    FROM PY_Leave, PY_LeaveEffect(Transcode, LeaveDays, LeaveProposed) effect
    WHERE EmpID = employee AND PeriodID = accountingPeriod AND Approved = 1
    ON CONFLICT (EmpID, PeriodID) DO UPDATE
    SET Leave_Begin = balance.Leave_Carried + excluded.Leave_Begin, Leave_Accrued = excluded.Leave_Accrued,
        Leave_Taken = excluded.Leave_Taken, Leave_Correction = excluded.Leave_Correction;
END $$;

CREATE OR REPLACE FUNCTION PY_BookLeave() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.Approved = 1 THEN
        CALL PY_RefreshLeaveBalance(OLD.EmpID, OLD.PeriodID);
    END IF;
    IF NEW.Approved = 1 THEN
        CALL PY_RefreshLeaveBalance(NEW.EmpID, NEW.PeriodID);
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER book_leave AFTER INSERT OR UPDATE OR DELETE ON PY_Leave
    FOR EACH ROW EXECUTE FUNCTION PY_BookLeave();

CREATE OR REPLACE FUNCTION PY_BookLeaveCompensation() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF PY_LeaveCompensation(OLD) <> 0 THEN
        CALL PY_RefreshLeaveBalance(OLD.EmpID, PY_AccountingPeriodOf(OLD.DateID));
    END IF;
    IF PY_LeaveCompensation(NEW) <> 0 THEN
        CALL PY_RefreshLeaveBalance(NEW.EmpID, PY_AccountingPeriodOf(NEW.DateID));
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER book_leave_compensation AFTER INSERT OR UPDATE OR DELETE ON PY_Attendance
    FOR EACH ROW EXECUTE FUNCTION PY_BookLeaveCompensation();

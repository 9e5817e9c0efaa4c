-- A period's closing balances become the next period's opening ones. A later transfer replaces an earlier.

-- The first step of a transfer: waits its turn, and answers the period that receives.
CREATE OR REPLACE FUNCTION PY_BeginTransfer(accountingPeriod integer) RETURNS integer LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    IF NOT EXISTS (SELECT FROM KVPeriod WHERE PeriodID = accountingPeriod) THEN
        RAISE EXCEPTION 'There is no accounting period %', accountingPeriod;
    ELSIF NOT EXISTS (SELECT FROM KVPeriod WHERE PeriodID = accountingPeriod + 1) THEN
        RAISE EXCEPTION 'There is no accounting period after %', accountingPeriod;
    END IF;
    RETURN accountingPeriod + 1;
END $$;

-- December's leave reaches January only when the settings say so: otherwise it lapses, or the payroll has settled it.
CREATE OR REPLACE PROCEDURE PY_TransferLeaveBalance(accountingPeriod integer, recalculate integer)
LANGUAGE plpgsql AS $$
DECLARE
    nextPeriod integer := PY_BeginTransfer(accountingPeriod);
    carries boolean := PY_NumberSetting('PY_LeaveAmt') = PY_DecemberLeaveTransferred()
                       OR (SELECT extract(month FROM EndDate) <> 12 FROM KVPeriod WHERE PeriodID = accountingPeriod);
    employee text;
BEGIN
    IF recalculate = 1 THEN
        FOR employee IN SELECT EmpID FROM PY_EmpBalance WHERE PeriodID = accountingPeriod
                        UNION SELECT EmpID FROM PY_Leave WHERE PeriodID = accountingPeriod AND Approved = 1
                        UNION SELECT EmpID FROM PY_Attendance worked
                              JOIN KVPeriod ON DateID BETWEEN StartDate AND EndDate
                              WHERE KVPeriod.PeriodID = accountingPeriod AND PY_LeaveCompensation(worked) <> 0 LOOP
            CALL PY_RefreshLeaveBalance(employee, accountingPeriod);
        END LOOP;
    END IF;

    INSERT INTO PY_EmpBalance AS balance (EmpID, PeriodID, Leave_Carried, Leave_Begin)
    SELECT EmpID, nextPeriod, days, days
    FROM PY_EmpBalance ending,
    LATERAL (SELECT CASE WHEN carries THEN PY_LeaveAtEnd(ending) ELSE 0 END) closing (days)
    WHERE PeriodID = accountingPeriod
    ON CONFLICT (EmpID, PeriodID) DO UPDATE
    SET Leave_Carried = excluded.Leave_Carried,
        Leave_Begin = balance.Leave_Begin - balance.Leave_Carried + excluded.Leave_Carried;
END $$;

CREATE OR REPLACE PROCEDURE PY_TransferLoanBalance(accountingPeriod integer, recalculate integer)
LANGUAGE plpgsql AS $$
DECLARE
    nextPeriod integer := PY_BeginTransfer(accountingPeriod);
    employee text;
BEGIN
    IF recalculate = 1 THEN
        FOR employee IN SELECT EmpID FROM PY_Loan
                        UNION SELECT EmpID FROM PY_EmpBalance
                              WHERE PeriodID = accountingPeriod AND (Loan_Add <> 0 OR Loan_Pmt <> 0) LOOP
            CALL PY_RefreshLoanBalance(employee, accountingPeriod);
        END LOOP;
    END IF;

    INSERT INTO PY_EmpBalance (EmpID, PeriodID, Loan_Begin)
    SELECT EmpID, nextPeriod, PY_LoanAtEnd(ending) FROM PY_EmpBalance ending WHERE PeriodID = accountingPeriod
    ON CONFLICT (EmpID, PeriodID) DO UPDATE SET Loan_Begin = excluded.Loan_Begin;
END $$;

-- Approve All: approves what a pending list shows for a login, through the routine of each kind that a single
-- approval calls, and so passes over what that would refuse. Each waiting row looks its document up by key: the
-- server's statistics take a period that was just created for empty, and would plan a join badly.

-- The list's search: nothing, a whole value, or a beginning followed by "%". No other character is special.
CREATE OR REPLACE FUNCTION PY_MatchesSearch(value text, search text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(search, '') = '' THEN true
                WHEN right(search, 1) = '%' THEN starts_with(lower(value COLLATE "default"), lower(left(search, -1)))
                ELSE value = trim(search) END
$$;

-- The column by which the lists of payroll and A/D payroll are sorted and searched.
CREATE OR REPLACE FUNCTION PY_PayrollSearchColumn(emp PY_Employee, pmt integer, sortColumn integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE sortColumn WHEN 2 THEN pmt::text WHEN 3 THEN emp.EmpName ELSE emp.EmpID END
$$;

-- Whether Approve All takes a login's waiting row of a payroll or an A/D payroll: the login sees the employee, and the
-- list's search finds the row.
CREATE OR REPLACE FUNCTION PY_ApproveAllTakes(employee text, pmt integer, who text, site1 text, site2 text,
                                              entity1 text, entity2 text, search text, sortColumn integer)
RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM PY_EmployeesSeenBy(who, site1, site2, entity1, entity2) emp
                   WHERE emp.EmpID = employee
                     AND PY_MatchesSearch(PY_PayrollSearchColumn(emp, pmt, sortColumn), search))
$$;

CREATE OR REPLACE PROCEDURE PY_PY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer, who text,
                                             search text, sortColumn integer) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecidePayroll(ARRAY(
        SELECT own FROM PY_PayrollApproval own
        WHERE PmtID = pmt AND ApproverID = rtrim(who) AND Approved = 0
          AND (SELECT Approved = 0 AND Posted = 0 FROM PY_Payroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID))
          AND PY_ApproveAllTakes(EmpID, pmt, who, site1, site2, entity1, entity2, search, sortColumn)
    ), true, who, true);
END $$;

CREATE OR REPLACE PROCEDURE PY_ADPY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                               who text, search text, sortColumn integer) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecideADPayroll(ARRAY(
        SELECT own FROM PY_ADPayrollApproval own
        WHERE PmtID = pmt AND ApproverID = rtrim(who) AND Approved = 0
          AND (SELECT Approved = 0 FROM PY_ADPayroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID))
          AND PY_ApproveAllTakes(EmpID, pmt, who, site1, site2, entity1, entity2, search, sortColumn)
    ), true, who, true);
END $$;

-- The list's columns are the first date, the last date and the document number.
CREATE OR REPLACE PROCEDURE PY_Leave_ApproveAll(site1 text, site2 text, entity1 text, entity2 text,
                                                accountingPeriod integer, who text, day date, search text,
                                                sortColumn integer) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecideLeave(ARRAY(
        SELECT own FROM PY_LeaveApproval own
        WHERE ApproverID = rtrim(who) AND Approved = 0
          AND (SELECT PeriodID = accountingPeriod AND Approved = 0
                      AND EXISTS (SELECT FROM PY_EmployeesSeenBy(who, site1, site2, entity1, entity2)
                                  WHERE EmpID = doc.EmpID)
                      AND (coalesce(search, '') = '' OR CASE sortColumn WHEN 1 THEN LeaveDate = day
                                                                        WHEN 2 THEN ToLeaveDate = day
                                                                        ELSE PY_MatchesSearch(DocNo, search) END)
               FROM PY_Leave doc WHERE DocNo = own.DocNo)
    ), true, who, true);
END $$;

-- The list's columns are the date, the employee and the payment period.
CREATE OR REPLACE PROCEDURE PY_Loan_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                               who text, day date, search text, sortColumn integer)
LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecideLoan(ARRAY(
        SELECT own FROM PY_LoanApproval own
        WHERE PmtID = pmt AND ApproverID = rtrim(who) AND Approved = 0
          AND (SELECT Approved = 0 AND EXISTS (SELECT FROM PY_EmployeesSeenBy(who, site1, site2, entity1, entity2)
                                               WHERE EmpID = doc.EmpID)
                      AND (coalesce(search, '') = '' OR CASE sortColumn WHEN 1 THEN TrDate = day
                                                                        WHEN 2 THEN PY_MatchesSearch(EmpID, search)
                                                                        ELSE PY_MatchesSearch(pmt::text, search) END)
               FROM PY_Loan doc WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID))
    ), true, who, true);
END $$;

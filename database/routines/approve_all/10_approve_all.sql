-- Approve All: approves what a pending list shows for a login, passes over what a single approval would refuse, and
-- makes the same follow-up calls. Each waiting row looks its document up by key: the server's statistics take a
-- period that was just created for empty, and would plan a join badly.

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

-- Whether Approve All takes a login's waiting row of a payroll or an A/D payroll: the login sees the employee, the
-- list's search finds the row, and it is the approver's turn. A row that is not seen or found gives no answer.
CREATE OR REPLACE FUNCTION PY_ApproveAllTakes(docKind text, employee text, ownNo integer, ownGroup integer,
                                              pmt integer, who text, site1 text, site2 text, entity1 text,
                                              entity2 text, search text, sortColumn integer)
RETURNS SETOF boolean LANGUAGE sql STABLE AS $$
    SELECT PY_TurnRefusal(docKind, employee, pmt, NULL, ownNo, ownGroup, true, true) IS NULL
    FROM PY_EmployeesSeenBy(who, site1, site2, entity1, entity2) emp
    WHERE emp.EmpID = employee AND PY_MatchesSearch(PY_PayrollSearchColumn(emp, pmt, sortColumn), search)
$$;

CREATE OR REPLACE PROCEDURE PY_PY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer, who text,
                                             search text, sortColumn integer) LANGUAGE plpgsql AS $$
DECLARE
    borrowers text[];
    borrower text;
BEGIN
    CALL PY_TakeTurn();
    WITH approved AS (
        UPDATE PY_PayrollApproval own SET Approved = 1, ApprovedDate = current_date
        WHERE PmtID = pmt AND ApproverID = rtrim(who) AND Approved = 0
          AND (SELECT Approved = 0 AND Posted = 0 FROM PY_Payroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID))
          AND (SELECT taken FROM PY_ApproveAllTakes('PY', own.EmpID, own.ApproverNo, own.GroupNo, pmt, who,
                                                    site1, site2, entity1, entity2, search, sortColumn) taken)
        RETURNING EmpID, PmtID)
    SELECT coalesce(array_agg(EmpID), '{}') INTO borrowers
    FROM approved own
    WHERE (SELECT LoanInstalment > 0 FROM PY_Payroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID));

    FOREACH borrower IN ARRAY borrowers LOOP
        CALL PY_CreateAlloPayment(borrower, pmt, who);
    END LOOP;
END $$;

CREATE OR REPLACE PROCEDURE PY_ADPY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                               who text, search text, sortColumn integer) LANGUAGE plpgsql AS $$
DECLARE
    employees text[];
BEGIN
    CALL PY_TakeTurn();
    WITH approved AS (
        UPDATE PY_ADPayrollApproval own SET Approved = 1, ApprovedDate = current_date
        WHERE PmtID = pmt AND ApproverID = rtrim(who) AND Approved = 0
          AND (SELECT Approved = 0 FROM PY_ADPayroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID))
          AND (SELECT count(*) > 0 FROM PY_ADPayrollDtl WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID))
          AND (SELECT Approved FROM PY_Payroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID)) IS DISTINCT FROM 1
          AND (SELECT taken FROM PY_ApproveAllTakes('PA', own.EmpID, own.ApproverNo, own.GroupNo, pmt, who,
                                                    site1, site2, entity1, entity2, search, sortColumn) taken)
        RETURNING EmpID)
    SELECT array_agg(EmpID) INTO employees FROM approved;

    IF employees IS NOT NULL THEN
        CALL PY_Recalculate(pmt, employees);
    END IF;
END $$;

-- The list's columns are the first date, the last date and the document number.
CREATE OR REPLACE PROCEDURE PY_Leave_ApproveAll(site1 text, site2 text, entity1 text, entity2 text,
                                                accountingPeriod integer, who text, day date, search text,
                                                sortColumn integer) LANGUAGE plpgsql AS $$
DECLARE
    documents text[];
    document text;
BEGIN
    CALL PY_TakeTurn();
    WITH approved AS (
        UPDATE PY_LeaveApproval own SET Approved = 1, ApprovedDate = current_date
        WHERE ApproverID = rtrim(who) AND Approved = 0
          AND (SELECT PeriodID = accountingPeriod AND Approved = 0
                      AND EXISTS (SELECT FROM PY_EmployeesSeenBy(who, site1, site2, entity1, entity2)
                                  WHERE EmpID = doc.EmpID)
                      AND (coalesce(search, '') = '' OR CASE sortColumn WHEN 1 THEN LeaveDate = day
                                                                        WHEN 2 THEN ToLeaveDate = day
                                                                        ELSE PY_MatchesSearch(DocNo, search) END)
                      AND PY_TurnRefusal('PL', EmpID, NULL, DocNo, own.ApproverNo, own.GroupNo, true, true) IS NULL
                      AND (Transcode <> PY_LeaveTaken()
                           OR PY_AllowedLeave(DocNo, EmpID, LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime) = 0
                              AND PY_AllowedRecalpayrollLeave(DocNo) = 0)
               FROM PY_Leave doc WHERE DocNo = own.DocNo)
        RETURNING DocNo)
    SELECT array_agg(DocNo) INTO documents FROM approved;

    FOR document IN SELECT DocNo FROM PY_Leave
                    WHERE DocNo = ANY (documents) AND Transcode = PY_LeaveTaken() AND Approved = 1
                    ORDER BY LeaveDate LOOP
        CALL PY_RecalpayrollLeave(document);
    END LOOP;
END $$;

-- The list's columns are the date, the employee and the payment period.
CREATE OR REPLACE PROCEDURE PY_Loan_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                               who text, day date, search text, sortColumn integer)
LANGUAGE plpgsql AS $$
DECLARE
    waiting record;
BEGIN
    CALL PY_TakeTurn();
    FOR waiting IN
        SELECT EmpID, own.ApproverNo, doc.TrDate
        FROM PY_LoanApproval own JOIN PY_Loan doc USING (EmpID, PmtID)
        JOIN PY_EmployeesSeenBy(who, site1, site2, entity1, entity2) emp USING (EmpID)
        WHERE PmtID = pmt AND own.ApproverID = rtrim(who) AND own.Approved = 0 AND doc.Approved = 0
          AND (coalesce(search, '') = '' OR CASE sortColumn WHEN 1 THEN doc.TrDate = day
                                                            WHEN 2 THEN PY_MatchesSearch(EmpID, search)
                                                            ELSE PY_MatchesSearch(pmt::text, search) END)
          AND PY_TurnRefusal('PN', EmpID, pmt, NULL, own.ApproverNo, own.GroupNo, true, true) IS NULL
          AND PY_ApprovedPayrollsInSchedule(doc) = 0
          AND NOT EXISTS (SELECT FROM PY_Payroll pay
                          WHERE pay.EmpID = doc.EmpID AND pay.PmtID = pmt AND pay.Approved = 1)
        ORDER BY EmpID
    LOOP
        UPDATE PY_LoanApproval SET Approved = 1, ApprovedDate = current_date
        WHERE (EmpID, PmtID, ApproverNo) = (waiting.EmpID, pmt, waiting.ApproverNo);
        -- An approval takes no invoice back.
        IF EXISTS (SELECT FROM PY_Loan WHERE (EmpID, PmtID, Approved) = (waiting.EmpID, pmt, 1)) THEN
            CALL PY_Create_ARSalesInv(waiting.EmpID, pmt, waiting.TrDate, who);
        END IF;
        CALL PY_Loan_ApproveUnapprove(waiting.EmpID, pmt);
        PERFORM PY_LoanAllowedapproved(waiting.EmpID, pmt, 0, 1);
    END LOOP;
END $$;

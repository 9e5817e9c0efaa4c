-- Approve All: approves the login's waiting rows that a pending list shows, or without a list all of them, through the
-- routine of their kind that a single approval calls, and so passes over what that would refuse.

-- The login's approver rows of a kind that wait for it in a period (the payment period, or for leave the accounting
-- period), of those that a list shows, or without one of all: neither they nor their documents are approved, and the
-- login sees the documents' employees. Each row looks its document up by key: the server's statistics take a period
-- that was just created for empty, and would plan a join badly.
CREATE OR REPLACE FUNCTION PY_WaitingFor(who text, site1 text, site2 text, entity1 text, entity2 text, docKind text,
                                         period integer, shown anyarray) RETURNS anyarray LANGUAGE plpgsql STABLE AS $$
DECLARE
    tables record := PY_TablesOfKind(docKind);
    byPeriod boolean := docKind <> PY_ApprovalCodeLeave();
    waiting shown%TYPE;
BEGIN
    EXECUTE format(
        'SELECT array_agg(own) FROM %1$s own
         WHERE %4$s AND ApproverID = rtrim($1) AND Approved = 0
           AND ($7 IS NULL OR (%2$s, ApproverNo) IN (SELECT %2$s, ApproverNo FROM unnest($7)))
           AND (SELECT Approved = 0 AND %5$s = $6
                       AND EXISTS (SELECT FROM PY_EmployeesSeenBy($1, $2, $3, $4, $5) emp WHERE emp.EmpID = doc.EmpID)
                FROM %3$s doc WHERE (%2$s) = (%6$s))',
        tables.approvers, tables.key, tables.documents, CASE WHEN byPeriod THEN 'PmtID = $6' ELSE 'true' END,
        CASE WHEN byPeriod THEN 'PmtID' ELSE 'PeriodID' END, 'own.' || replace(tables.key, ', ', ', own.'))
    INTO waiting USING who, site1, site2, entity1, entity2, period, shown;
    RETURN waiting;
END $$;

CREATE OR REPLACE FUNCTION PY_PY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer, who text,
                                            shown PY_PayrollApproval[] DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecidePayroll(
        PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodePayroll(), pmt, shown), true, who, true);
END $$;

CREATE OR REPLACE FUNCTION PY_ADPY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                              who text, shown PY_ADPayrollApproval[] DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecideADPayroll(
        PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodeADPayroll(), pmt, shown), true, who, true);
END $$;

CREATE OR REPLACE FUNCTION PY_Leave_ApproveAll(site1 text, site2 text, entity1 text, entity2 text,
                                               accountingPeriod integer, who text,
                                               shown PY_LeaveApproval[] DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecideLeave(
        PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodeLeave(), accountingPeriod, shown),
        true, who, true);
END $$;

CREATE OR REPLACE FUNCTION PY_Loan_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                              who text, shown PY_LoanApproval[] DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_TakeTurn();
    PERFORM PY_DecideLoan(
        PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodeLoan(), pmt, shown), true, who, true);
END $$;

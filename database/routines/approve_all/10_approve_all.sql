-- Approve All: approves the login's waiting rows that a pending list shows, or without a list all of them, through the
-- routine of their kind that a single approval calls, and so passes over what that would refuse.

-- A list read in the snapshot `seen` has shown an approver row that came to wait in the transaction `since`: the
-- snapshot sees that transaction. A transaction that this server has not yet begun is another server's, whose rows
-- were restored here: they came to wait before any list here was read.
CREATE OR REPLACE FUNCTION PY_WasShown(since xid8, seen pg_snapshot) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT pg_visible_in_snapshot(since, seen) OR since >= pg_snapshot_xmax(pg_current_snapshot())
$$;

-- The login's approver rows of a kind that wait for it in a period (the payment period, or for leave the accounting
-- period), of those that a list shows, or without one of all: neither they nor their documents are approved, and the
-- login sees the documents' employees. Each row looks its document up by key: the server's statistics take a period
-- that was just created for empty, and would plan a join badly.
-- Given the snapshot in which the list read its rows, only those that came to wait in a transaction that it sees are
-- taken: the others came in after the list was read, and are counted.
CREATE OR REPLACE FUNCTION PY_WaitingFor(who text, site1 text, site2 text, entity1 text, entity2 text, docKind text,
                                         period integer, shown anyarray, seen pg_snapshot, OUT waiting anyarray,
                                         OUT cameSince integer) LANGUAGE plpgsql STABLE AS $$
DECLARE
    tables record := PY_TablesOfKind(docKind);
    byPeriod boolean := docKind <> PY_ApprovalCodeLeave();
BEGIN
    EXECUTE format(
        'SELECT array_agg(own) FILTER (WHERE wasSeen), count(*) FILTER (WHERE NOT wasSeen)
         FROM (SELECT own, ($8 IS NULL OR PY_WasShown(WaitsSince, $8)) AS wasSeen
               FROM %1$s own
               WHERE %4$s AND ApproverID = rtrim($1) AND Approved = 0
                 AND ($7 IS NULL OR (%2$s, ApproverNo) IN (SELECT %2$s, ApproverNo FROM unnest($7)))
                 AND (SELECT Approved = 0 AND %5$s = $6
                             AND EXISTS (SELECT FROM PY_EmployeesSeenBy($1, $2, $3, $4, $5) emp
                                         WHERE emp.EmpID = doc.EmpID)
                      FROM %3$s doc WHERE (%2$s) = (%6$s))) waiting',
        tables.approvers, tables.key, tables.documents, CASE WHEN byPeriod THEN 'PmtID = $6' ELSE 'true' END,
        CASE WHEN byPeriod THEN 'PmtID' ELSE 'PeriodID' END, PY_ColumnsOf('own', tables.key))
    INTO waiting, cameSince USING who, site1, site2, entity1, entity2, period, shown, seen;
END $$;

-- Each answers how many rows of the list came in after it was read, and were not approved.
CREATE OR REPLACE FUNCTION PY_PY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer, who text,
                                            shown PY_PayrollApproval[] DEFAULT NULL, seen pg_snapshot DEFAULT NULL)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    taken record;
BEGIN
    CALL PY_TakeTurn();
    taken := PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodePayroll(), pmt, shown, seen);
    PERFORM PY_DecidePayroll(taken.waiting, true, who, true);
    RETURN taken.cameSince;
END $$;

CREATE OR REPLACE FUNCTION PY_ADPY_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                              who text, shown PY_ADPayrollApproval[] DEFAULT NULL,
                                              seen pg_snapshot DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    taken record;
BEGIN
    CALL PY_TakeTurn();
    taken := PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodeADPayroll(), pmt, shown, seen);
    PERFORM PY_DecideADPayroll(taken.waiting, true, who, true);
    RETURN taken.cameSince;
END $$;

CREATE OR REPLACE FUNCTION PY_Leave_ApproveAll(site1 text, site2 text, entity1 text, entity2 text,
                                               accountingPeriod integer, who text,
                                               shown PY_LeaveApproval[] DEFAULT NULL, seen pg_snapshot DEFAULT NULL)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
    taken record;
BEGIN
    CALL PY_TakeTurn();
    taken := PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodeLeave(), accountingPeriod, shown, seen);
    PERFORM PY_DecideLeave(taken.waiting, true, who, true);
    RETURN taken.cameSince;
END $$;

CREATE OR REPLACE FUNCTION PY_Loan_ApproveAll(site1 text, site2 text, entity1 text, entity2 text, pmt integer,
                                              who text, shown PY_LoanApproval[] DEFAULT NULL,
                                              seen pg_snapshot DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    taken record;
BEGIN
    CALL PY_TakeTurn();
    taken := PY_WaitingFor(who, site1, site2, entity1, entity2, PY_ApprovalCodeLoan(), pmt, shown, seen);
    PERFORM PY_DecideLoan(taken.waiting, true, who, true);
    RETURN taken.cameSince;
END $$;

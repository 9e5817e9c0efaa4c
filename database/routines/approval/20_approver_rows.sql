-- A document's approver rows, and the approved flag that follows from them.

-- Gives documents the approver rows that their sets ask for now. They are named by employee within a payment period,
-- leave by its numbers. A document on which an approval has been given keeps the rows that it has.
CREATE OR REPLACE PROCEDURE PY_CreateApprovers(docKind text, pmt integer, names text[])
LANGUAGE plpgsql SET work_mem = '64MB' AS $$
DECLARE
    tables record := PY_TablesOfKind(docKind);
    untouched text := format('%1$s AND (%2$s) NOT IN (SELECT %2$s FROM %3$s WHERE %1$s AND Approved = 1)',
                             CASE docKind WHEN PY_ApprovalCodeLeave() THEN 'DocNo = ANY ($3)'
                                          ELSE 'PmtID = $2 AND EmpID = ANY ($3)' END,
                             tables.key, tables.approvers);
    wanted text := format('WITH approver AS MATERIALIZED (SELECT * FROM PY_ApproversByLevel($1))
                           SELECT %s, ApproverNo, ApproverID, GroupNo
                           FROM (SELECT %1$s, (SELECT SecurityLvlID FROM PY_Employee WHERE EmpID = doc.EmpID)
                                 FROM %s doc WHERE %s AND Approved = 0 OFFSET 0) doc
                           JOIN approver USING (SecurityLvlID)',
                          tables.key, tables.documents, untouched);
BEGIN
    CALL PY_TakeTurn();
    EXECUTE format('DELETE FROM %s WHERE %s AND (%s, ApproverNo, ApproverID, GroupNo) NOT IN (%s)',
                   tables.approvers, untouched, tables.key, wanted)
    USING docKind, pmt, names;
    EXECUTE format('INSERT INTO %s (%s, ApproverNo, ApproverID, GroupNo) %s ON CONFLICT DO NOTHING',
                   tables.approvers, tables.key, wanted)
    USING docKind, pmt, names;
END $$;

CREATE OR REPLACE PROCEDURE PY_CreatePayrollApproval(employee text, pmt integer) LANGUAGE sql AS $$
    CALL PY_CreateApprovers(PY_ApprovalCodePayroll(), pmt, ARRAY[employee])
$$;

CREATE OR REPLACE PROCEDURE PY_CreateADPayrollApproval(employee text, pmt integer) LANGUAGE sql AS $$
    CALL PY_CreateApprovers(PY_ApprovalCodeADPayroll(), pmt, ARRAY[employee])
$$;

CREATE OR REPLACE PROCEDURE PY_CreateLoanApproval(employee text, pmt integer) LANGUAGE sql AS $$
    CALL PY_CreateApprovers(PY_ApprovalCodeLoan(), pmt, ARRAY[employee])
$$;

CREATE OR REPLACE PROCEDURE PY_CreateLeaveApproval(employee text, document text) LANGUAGE sql AS $$
    CALL PY_CreateApprovers(PY_ApprovalCodeLeave(), 0, ARRAY[document])
$$;

-- Sets and clears the approved flag of the documents whose approver rows a statement has marked. A document that has
-- lost its approval waits again for those of its approvers who had not given theirs, as a set that needs fewer than
-- all leaves them: their rows come to wait in this transaction.
CREATE OR REPLACE FUNCTION PY_FollowApprovals() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    tables record := PY_TablesOfKind(TG_ARGV[0]);
    unapproved jsonb;
BEGIN
    EXECUTE format(
        'WITH turned AS (
             UPDATE %1$s doc SET Approved = 1 - Approved
             WHERE (%3$s) IN (SELECT %3$s FROM old_rows JOIN new_rows USING (%3$s, ApproverNo)
                              WHERE old_rows.Approved <> new_rows.Approved)
               AND (Approved = 1) <> (SELECT count(*) FILTER (WHERE Approved = 1)
                                             >= PY_ApprovalsNeeded(doc.EmpID, $1, count(*))
                                      FROM %2$s WHERE (%3$s) = (%4$s))
             RETURNING %4$s, doc.Approved)
         SELECT jsonb_agg(turned) FILTER (WHERE Approved = 0) FROM turned',
        tables.documents, tables.approvers, tables.key, PY_ColumnsOf('doc', tables.key))
    INTO unapproved USING TG_ARGV[0];
    IF unapproved IS NOT NULL THEN
        EXECUTE PY_StampDocuments(TG_ARGV[0]) USING unapproved;
    END IF;
    RETURN NULL;
END $$;

-- The statement that stamps the waiting approver rows `own` of a kind that a condition chooses, among those of the
-- documents whose keys a query gives, or among all of them: they come to wait in this transaction. A row that has come
-- to wait in it already is left as it is.
CREATE OR REPLACE FUNCTION PY_StampApprovers(docKind text, chosen text, condition text DEFAULT 'true') RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_ChangeApprovers(docKind, 'WaitsSince = pg_current_xact_id()', chosen,
                              format('own.Approved = 0 AND own.WaitsSince <> pg_current_xact_id() AND %s', condition))
$$;

-- The same for the documents whose keys the statement is given as a JSON array of objects, in $1.
CREATE OR REPLACE FUNCTION PY_StampDocuments(docKind text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_StampApprovers(docKind, format('SELECT %s FROM jsonb_populate_recordset(NULL::%s, $1)', key, documents))
    FROM PY_TablesOfKind(docKind)
$$;

-- An approver row comes to wait for its approver when it is written, when it no longer waits for an earlier group, when
-- its approval is taken back, and when it is given to another approver; a list that was read in a snapshot that does
-- not see that transaction has not shown it (PY_WaitingFor). Rows that are brought into a list otherwise, and those of
-- a document that changes: 50_brought_in.sql and 60_changed.sql.
CREATE OR REPLACE FUNCTION PY_StampWaiting() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.WaitsSince := pg_current_xact_id();
    RETURN NEW;
END $$;

DO $$
DECLARE
    docKind text;
    approvers text;
BEGIN
    FOREACH docKind IN ARRAY PY_ApprovalCodes() LOOP
        approvers := (PY_TablesOfKind(docKind)).approvers;
        EXECUTE format('CREATE OR REPLACE TRIGGER take_turn BEFORE UPDATE ON %s EXECUTE FUNCTION PY_TakeTurnFirst()',
                       approvers);
        EXECUTE format('CREATE OR REPLACE TRIGGER follow_approvals AFTER UPDATE ON %s
                        REFERENCING OLD TABLE old_rows NEW TABLE new_rows EXECUTE FUNCTION PY_FollowApprovals(%L)',
                       approvers, docKind);
        EXECUTE format('CREATE OR REPLACE TRIGGER stamp_waiting BEFORE UPDATE ON %s FOR EACH ROW
                        WHEN (OLD.Approved <> 0 AND NEW.Approved = 0
                              OR OLD.AwaitsEarlierGroup AND NOT NEW.AwaitsEarlierGroup
                              OR OLD.ApproverID IS DISTINCT FROM NEW.ApproverID)
                        EXECUTE FUNCTION PY_StampWaiting()',
                       approvers);
    END LOOP;
END $$;

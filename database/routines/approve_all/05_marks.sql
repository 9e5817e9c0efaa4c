-- What every kind's approval does alike. Each kind has a routine that checks, marks and follows up its approver rows,
-- which a single press calls with one row and Approve All with all that it takes.

-- How the exception log names a kind's document: its name, and the words that come before the last column of its key.
CREATE OR REPLACE FUNCTION PY_LoggedAs(docKind text, OUT docName text, OUT beforeKey text)
LANGUAGE sql IMMUTABLE AS $$
    SELECT name, words
    FROM (VALUES (PY_ApprovalCodePayroll(), 'Payroll', ' at payment Period '),
                 (PY_ApprovalCodeADPayroll(), 'A/D Payroll', ' at payment Period '),
                 (PY_ApprovalCodeLeave(), 'Leave', ' at Leave No '),
                 (PY_ApprovalCodeLoan(), 'Loan', ' at PmtID ')) logged (kind, name, words)
    WHERE kind = docKind
$$;

-- Marks those of the chosen approver rows of a kind that are not so already, that the kind's own checks let through
-- (a function of the row and whether it is approved, that answers a refusal or NULL), and whose approver's turn it is:
-- approved on this day, or not approved without a day. Whoever takes back another's approval leaves a line in the
-- exception log, in the same words for every kind. Returns the rows as they now stand, or NULL when there are none.
CREATE OR REPLACE FUNCTION PY_MarkApprovers(docKind text, refusal regproc, chosen anyarray, approving boolean,
                                            who text, firstGroupPasses boolean) RETURNS anyarray LANGUAGE plpgsql AS $$
DECLARE
    tables record := PY_TablesOfKind(docKind);
    logged record := PY_LoggedAs(docKind);
    ownKey text := 'own.' || replace(tables.key, ', ', ', own.');
    marked chosen%TYPE;
BEGIN
    CALL PY_TakeTurn();
    -- The checks are asked of the chosen rows, which the caller has read in its turn: asked of the table's, they would
    -- be asked of each row of the table that the server reads.
    EXECUTE format(
        'WITH marked AS (
             UPDATE %1$s own SET Approved = $2::integer, ApprovedDate = CASE WHEN $2 THEN current_date END
             FROM unnest($1) one
             WHERE (%2$s, own.ApproverNo) = (%3$s, one.ApproverNo) AND (own.Approved = 1) <> $2 AND %5$s
               AND PY_TurnRefusal($3, %4$s, one.ApproverNo, one.GroupNo, $2, $4) IS NULL
             RETURNING own)
         SELECT array_agg(own) FROM marked',
        tables.approvers, ownKey, 'one.' || replace(tables.key, ', ', ', one.'),
        CASE docKind WHEN PY_ApprovalCodeLeave() THEN 'NULL, NULL, one.DocNo' ELSE 'one.EmpID, one.PmtID, NULL' END,
        CASE WHEN refusal IS NULL THEN 'true' ELSE format('%s(one, $2) IS NULL', refusal) END)
    INTO marked USING chosen, approving, docKind, firstGroupPasses;

    IF NOT approving THEN
        EXECUTE format(
            'SELECT PY_LogTakenBack($2, doc.EmpID, $3 || own.%s, own.ApproverID, $4)
             FROM unnest($1) own JOIN %s doc ON (%s) = (%s)',
            split_part(tables.key, ', ', -1), tables.documents, 'doc.' || replace(tables.key, ', ', ', doc.'), ownKey)
        USING marked, logged.docName, logged.beforeKey, who;
    END IF;
    RETURN marked;
END $$;

-- A line of that log, unless the approver takes back his own approval.
CREATE OR REPLACE FUNCTION PY_LogTakenBack(docName text, employee text, place text, approver text, who text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF rtrim(approver) <> rtrim(who) THEN
        CALL KVInsert_KVExceptionLog(0, format('Supervisor (%s) unapproves A/D Payroll Employee %s%s', rtrim(who),
                                               employee, place), 'PY', 'Transaction', docName);
    END IF;
END $$;

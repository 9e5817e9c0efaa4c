-- What every kind's approval does alike. Each kind has a routine that checks, marks and follows up its approver rows,
-- which a single press calls with one row and Approve All with all that it takes. It answers how many it marked and,
-- of a single row that it did not mark, why: the refusal, and whether it was the order's rather than the kind's checks.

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
-- (a call of them, of the row `one` and whether it is approved `$2`, that answers a refusal or NULL), and whose
-- approver's turn it is: approved on this day, or not approved without a day. Whoever takes back another's approval
-- leaves a line in the exception log, in the same words for every kind. Answers the rows as they now stand, or NULL
-- when there are none, and how many they are. A single row is asked on its own first, so that its approver learns
-- why it was not marked, by the kind's checks or by the order, or in which step the question failed; of more, those
-- that would be refused are passed over without a word, and without the cost of catching an error in each.
CREATE OR REPLACE FUNCTION PY_MarkApprovers(docKind text, refusal text, chosen anyarray, approving boolean, who text,
                                            firstGroupPasses boolean, OUT markedRows anyarray, OUT marked integer,
                                            OUT refused text, OUT outOfTurn boolean) LANGUAGE plpgsql AS $$
DECLARE
    tables record := PY_TablesOfKind(docKind);
    logged record := PY_LoggedAs(docKind);
    ownKey text := PY_ColumnsOf('own', tables.key);
    oneKey text := CASE docKind WHEN PY_ApprovalCodeLeave() THEN 'NULL, NULL, one.DocNo'
                                ELSE 'one.EmpID, one.PmtID, NULL' END;
    asked boolean := coalesce(cardinality(chosen) = 1, false);
    state text;
    message text;
    detail text;
    failedTable text;
BEGIN
    outOfTurn := false;
    CALL PY_TakeTurn();
    IF asked THEN
        BEGIN
            EXECUTE format('SELECT %s FROM unnest($1) one WHERE (one.Approved = 1) <> $2', coalesce(refusal, 'NULL'))
            INTO refused USING chosen, approving;
        EXCEPTION WHEN OTHERS THEN
            GET STACKED DIAGNOSTICS state = RETURNED_SQLSTATE, message = MESSAGE_TEXT, detail = PG_EXCEPTION_DETAIL,
                                    failedTable = TABLE_NAME;
            PERFORM PY_FailInStep(PY_ApprovalStepRefusal(), state, message, detail, failedTable);
        END;
        IF refused IS NULL THEN
            EXECUTE format('SELECT PY_TurnRefusalNamingStep($3, %s, one.ApproverNo, one.GroupNo, $2, $4)
                            FROM unnest($1) one WHERE (one.Approved = 1) <> $2', oneKey)
            INTO refused USING chosen, approving, docKind, firstGroupPasses;
            outOfTurn := refused IS NOT NULL;
        END IF;
        IF refused IS NOT NULL THEN
            marked := 0;
            RETURN;
        END IF;
    END IF;
    -- The checks are asked of the chosen rows, which the caller has read in its turn: asked of the table's, they would
    -- be asked of each row of the table that the server reads. A single row has been asked already.
    EXECUTE format(
        'WITH marked AS (
             UPDATE %1$s own SET Approved = $2::integer, ApprovedDate = CASE WHEN $2 THEN current_date END
             FROM unnest($1) one
             WHERE (%2$s, own.ApproverNo) = (%3$s, one.ApproverNo) AND (own.Approved = 1) <> $2
               AND ($5 OR %5$s AND PY_TurnRefusal($3, %4$s, one.ApproverNo, one.GroupNo, $2, $4) IS NULL)
             RETURNING own)
         SELECT array_agg(own), count(*) FROM marked',
        tables.approvers, ownKey, PY_ColumnsOf('one', tables.key), oneKey,
        CASE WHEN refusal IS NULL THEN 'true' ELSE format('(%s) IS NULL', refusal) END)
    INTO markedRows, marked USING chosen, approving, docKind, firstGroupPasses, asked;

    IF NOT approving THEN
        EXECUTE format(
            'SELECT PY_LogTakenBack($2, doc.EmpID, $3 || own.%s, own.ApproverID, $4)
             FROM unnest($1) own JOIN %s doc ON (%s) = (%s)',
            split_part(tables.key, ', ', -1), tables.documents, PY_ColumnsOf('doc', tables.key), ownKey)
        USING markedRows, logged.docName, logged.beforeKey, who;
    END IF;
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

-- A document that changes comes to wait anew for all its approvers, so that a list read before has not shown it
-- (PY_WaitingFor), and neither Approve All nor a single press of that list takes it: an approver approves what he saw.
-- The approvals already given on it are withdrawn, as they were given on what it was, and it waits for its approvers in
-- the set's order again. What changes is anything that the document's details show: its own row and its lines, but for
-- what the database keeps of its own accord (the approved flag, which follows the approver rows, a loan's invoice and
-- what is outstanding on it) and who changed it last; and what they show from its employee as money or act on (a
-- loan's currency). The statement that changes lines reopens their documents, once for all that it changes, and a
-- document's own row reopens it as it changes; one that writes what was there already reopens nothing, and neither do
-- approving, posting and unposting, which change the approved flag and approved documents. A new document has no
-- approver rows yet, and a deleted one none left.

-- The tables that hold the documents of each kind and their lines.
CREATE OR REPLACE FUNCTION PY_ContentTables(OUT docKind text, OUT name text) RETURNS SETOF record
LANGUAGE sql IMMUTABLE AS $$
    VALUES (PY_ApprovalCodePayroll(), 'PY_Payroll'), (PY_ApprovalCodePayroll(), 'PY_PayrollDtl'),
           (PY_ApprovalCodePayroll(), 'PY_PayrollBankDtl'), (PY_ApprovalCodeADPayroll(), 'PY_ADPayroll'),
           (PY_ApprovalCodeADPayroll(), 'PY_ADPayrollDtl'), (PY_ApprovalCodeLeave(), 'PY_Leave'),
           (PY_ApprovalCodeLoan(), 'PY_Loan')
$$;

-- The columns of a document's table, or of its lines', whose change is a change of the document.
CREATE OR REPLACE FUNCTION PY_ContentColumns(contents text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT string_agg(quote_ident(attname), ', ' ORDER BY attnum)
    FROM pg_attribute
    WHERE attrelid = contents::regclass AND attnum > 0 AND NOT attisdropped
      AND attname NOT IN ('approved', 'changedby', 'loanno', 'outstandingamt')
$$;

-- The statement that reopens the documents of a kind whose keys a query gives: of those that wait, the approvals given
-- are withdrawn, and every approver row comes to wait in this transaction. A row that has come to wait in it already is
-- left as it is.
CREATE OR REPLACE FUNCTION PY_ReopenDocuments(docKind text, chosen text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_ChangeApprovers(
        docKind, 'Approved = 0, ApprovedDate = NULL, WaitsSince = pg_current_xact_id()', chosen,
        format('(own.Approved = 0 AND own.WaitsSince <> pg_current_xact_id()
                 OR own.Approved = 1 AND (SELECT Approved = 0 FROM %s doc WHERE (%s) = (%s)))',
               documents, PY_ColumnsOf('doc', key), PY_ColumnsOf('own', key)))
    FROM PY_TablesOfKind(docKind)
$$;

-- The same for the documents whose keys the statement is given as a JSON array of objects, in $1.
CREATE OR REPLACE FUNCTION PY_ReopenDocuments(docKind text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_ReopenDocuments(docKind, format('SELECT %s FROM jsonb_populate_recordset(NULL::%s, $1)', key, documents))
    FROM PY_TablesOfKind(docKind)
$$;

-- Reopens those documents at once. A process that writes the own rows of many documents at once does so with the
-- triggers standing by (PY_SetStoring) and then reopens those that it has changed here, as the calculation does.
CREATE OR REPLACE PROCEDURE PY_ReopenAtOnce(docKind text, documents jsonb) LANGUAGE plpgsql AS $$
BEGIN
    IF documents IS NOT NULL THEN
        EXECUTE PY_ReopenDocuments(docKind) USING documents;
    END IF;
END $$;

-- After a statement on a table of a kind's lines: the documents whose lines it has changed. Its arguments are the kind
-- and the columns that count. A line may leave its document, which changes that document too.
CREATE OR REPLACE FUNCTION PY_StampChanged() RETURNS trigger LANGUAGE plpgsql SET enable_seqscan = off AS $$
DECLARE
    tables record;
    isChanged boolean;
    documents jsonb;
BEGIN
    -- A statement fires its triggers even when it changes no row, as those that follow a stamp do.
    EXECUTE format('SELECT EXISTS (SELECT FROM %s)', CASE TG_OP WHEN 'DELETE' THEN 'old_rows' ELSE 'new_rows' END)
    INTO isChanged;
    IF NOT isChanged THEN
        RETURN NULL;
    END IF;
    tables := PY_TablesOfKind(TG_ARGV[0]);
    EXECUTE format('SELECT jsonb_agg(changed) FROM (%s) changed', CASE TG_OP
        WHEN 'INSERT' THEN format('SELECT %s FROM new_rows', tables.key)
        WHEN 'DELETE' THEN format('SELECT %s FROM old_rows', tables.key)
        ELSE format('SELECT %1$s FROM (SELECT %2$s FROM new_rows EXCEPT SELECT %2$s FROM old_rows) changed
                     UNION SELECT %1$s FROM (SELECT %2$s FROM old_rows EXCEPT SELECT %2$s FROM new_rows) gone',
                    tables.key, TG_ARGV[1]) END)
    INTO documents;
    CALL PY_ReopenAtOnce(TG_ARGV[0], documents);
    RETURN NULL;
END $$;

-- After an employee's column that the details of a kind show has changed: his documents of that kind that wait.
CREATE OR REPLACE FUNCTION PY_ReopenEmployeesDocuments() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    tables record := PY_TablesOfKind(TG_ARGV[0]);
    documents jsonb;
BEGIN
    EXECUTE format('SELECT jsonb_agg(doc) FROM (SELECT %s FROM %s WHERE EmpID = $1 AND Approved = 0) doc', tables.key,
                   tables.documents)
    INTO documents USING NEW.EmpID;
    CALL PY_ReopenAtOnce(TG_ARGV[0], documents);
    RETURN NULL;
END $$;

-- After a document of a kind that waits has changed: that document. The trigger asks that of each row in the server's
-- own code, so that the statements that approve, post and unpost, which change approved documents or their approved
-- flag alone, cost no more than the question; and each kind's function reopens the row's document by a statement of
-- its own, which the server plans once (PY_ReopenPayroll and the like). The processes that change the rows of
-- many documents, the calculation and back pay, reopen them all at once instead (PY_ReopenAtOnce).
DO $$
DECLARE
    contents record;
BEGIN
    FOR contents IN SELECT docKind, name, PY_ContentColumns(name) AS columns,
                           name = (PY_TablesOfKind(docKind)).documents AS isDocument, (PY_TablesOfKind(docKind)).key,
                           'PY_Reopen' || substr(name, length('PY_') + 1) AS reopen
                    FROM PY_ContentTables() LOOP
        IF contents.isDocument THEN
            EXECUTE format('CREATE OR REPLACE FUNCTION %s() RETURNS trigger LANGUAGE plpgsql AS %L',
                           contents.reopen,
                           format('BEGIN %s; RETURN NULL; END',
                                  PY_ReopenDocuments(contents.docKind,
                                                     format('SELECT %s', PY_ColumnsOf('NEW', contents.key)))));
            EXECUTE format('CREATE OR REPLACE TRIGGER stamp_changed_after_update AFTER UPDATE ON %s FOR EACH ROW
                            WHEN (OLD.Approved = 0 AND NEW.Approved = 0 AND NOT PY_IsStoring()
                                  AND ROW(%s) IS DISTINCT FROM ROW(%s))
                            EXECUTE FUNCTION %s()',
                           contents.name, PY_ColumnsOf('OLD', contents.columns),
                           PY_ColumnsOf('NEW', contents.columns), contents.reopen);
            CONTINUE;
        END IF;
        EXECUTE format('CREATE OR REPLACE TRIGGER stamp_changed_after_update AFTER UPDATE ON %s
                        REFERENCING OLD TABLE old_rows NEW TABLE new_rows
                        EXECUTE FUNCTION PY_StampChanged(%L, %L)',
                       contents.name, contents.docKind, contents.columns);
        EXECUTE format('CREATE OR REPLACE TRIGGER stamp_changed_after_insert AFTER INSERT ON %s
                        REFERENCING NEW TABLE new_rows EXECUTE FUNCTION PY_StampChanged(%L)',
                       contents.name, contents.docKind);
        EXECUTE format('CREATE OR REPLACE TRIGGER stamp_changed_after_delete AFTER DELETE ON %s
                        REFERENCING OLD TABLE old_rows EXECUTE FUNCTION PY_StampChanged(%L)',
                       contents.name, contents.docKind);
    END LOOP;
END $$;

-- A loan's deduction is shown, and invoiced, in the employee's currency. The employee takes the turn before such an
-- update (40_waiting.sql).
DO $$
BEGIN
    EXECUTE format('CREATE OR REPLACE TRIGGER reopen_documents AFTER UPDATE OF Ccy ON PY_Employee
                    FOR EACH ROW WHEN (OLD.Ccy IS DISTINCT FROM NEW.Ccy)
                    EXECUTE FUNCTION PY_ReopenEmployeesDocuments(%L)',
                   PY_ApprovalCodeLoan());
END $$;

-- Which approver rows wait for their approver now, kept with the rows so that a pending list and its count are read
-- through an index. A row awaits an earlier group while it is not approved and the rule of the order, PY_TurnAwaits,
-- names an earlier group of a set that goes by group. The statement that changes what the rule reads brings the rows
-- up to date, in its own transaction and in the turn of whoever changes payroll: a document's approver rows, the
-- rules of a set, the set of a security level, an employee's security level and a leave document's employee.

-- The statement that brings the approver rows of a kind up to date: those of the documents whose keys a query gives,
-- or all of them.
CREATE OR REPLACE FUNCTION PY_KeepWaiting(docKind text, chosen text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_ChangeApprovers(
        docKind, 'AwaitsEarlierGroup = NOT AwaitsEarlierGroup', chosen,
        format('AwaitsEarlierGroup <> (Approved = 0 AND EXISTS (
                    SELECT FROM PY_TurnAwaits(%L, %s, own.ApproverNo, own.GroupNo, true) WHERE ByGroup))',
               docKind,
               CASE docKind WHEN PY_ApprovalCodeLeave()
                                THEN '(SELECT EmpID FROM PY_Leave WHERE DocNo = own.DocNo), NULL, own.DocNo'
                            ELSE 'own.EmpID, own.PmtID, NULL' END))
$$;

-- After a statement on the approver rows of a kind: the documents whose rows it has added, removed, marked or moved to
-- another group.
CREATE OR REPLACE FUNCTION PY_FollowApproverRows() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    key text := (PY_TablesOfKind(TG_ARGV[0])).key;
    changed text := CASE TG_OP
        WHEN 'INSERT' THEN format('SELECT %s FROM new_rows', key)
        WHEN 'DELETE' THEN format('SELECT %s FROM old_rows', key)
        -- Not those of PY_KeepWaiting, which changes nothing that the rule reads.
        ELSE format('SELECT %1$s FROM (SELECT %1$s, ApproverNo, Approved, GroupNo FROM new_rows
                                       EXCEPT SELECT %1$s, ApproverNo, Approved, GroupNo FROM old_rows) changed',
                    key) END;
    isChanged boolean;
BEGIN
    -- Without a set that goes by group no row awaits an earlier group, and none is to be brought up to date.
    IF NOT PY_AnySetGoesByGroup() THEN
        RETURN NULL;
    END IF;
    -- A statement fires its triggers even when it changes no row.
    EXECUTE format('SELECT EXISTS (%s)', changed) INTO isChanged;
    IF isChanged THEN
        EXECUTE PY_KeepWaiting(TG_ARGV[0], changed);
    END IF;
    RETURN NULL;
END $$;

-- After a change of the rules of sets or of the set of a security level: all documents of all kinds.
CREATE OR REPLACE FUNCTION PY_FollowApprovalRules() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    docKind text;
BEGIN
    FOREACH docKind IN ARRAY PY_ApprovalCodes() LOOP
        EXECUTE PY_KeepWaiting(docKind, NULL);
    END LOOP;
    RETURN NULL;
END $$;

-- After an employee has moved to another security level: the employee's documents of every kind; after a leave
-- document has moved to another employee: that employee's leave.
CREATE OR REPLACE FUNCTION PY_FollowEmployeesRules() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    docKind text;
    tables record;
BEGIN
    FOREACH docKind IN ARRAY CASE TG_TABLE_NAME WHEN 'py_leave' THEN ARRAY[PY_ApprovalCodeLeave()]
                                                ELSE PY_ApprovalCodes() END LOOP
        tables := PY_TablesOfKind(docKind);
        EXECUTE PY_KeepWaiting(docKind, format('SELECT %s FROM %s WHERE EmpID = %L', tables.key, tables.documents,
                                               NEW.EmpID));
    END LOOP;
    RETURN NULL;
END $$;

DO $$
DECLARE
    made record;
BEGIN
    FOR made IN SELECT docKind, (PY_TablesOfKind(docKind)).approvers, event, transitions
                FROM unnest(PY_ApprovalCodes()) docKind,
                     (VALUES ('insert', 'NEW TABLE new_rows'), ('update', 'OLD TABLE old_rows NEW TABLE new_rows'),
                             ('delete', 'OLD TABLE old_rows')) events (event, transitions) LOOP
        EXECUTE format('CREATE OR REPLACE TRIGGER keep_waiting_after_%1$s AFTER %1$s ON %2$s REFERENCING %3$s
                        EXECUTE FUNCTION PY_FollowApproverRows(%4$L)',
                       made.event, made.approvers, made.transitions, made.docKind);
    END LOOP;
END $$;

CREATE OR REPLACE TRIGGER take_turn BEFORE INSERT OR UPDATE OR DELETE ON KVAPPROVALSETDTL
    EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER keep_waiting AFTER INSERT OR UPDATE OR DELETE ON KVAPPROVALSETDTL
    EXECUTE FUNCTION PY_FollowApprovalRules();
CREATE OR REPLACE TRIGGER take_turn BEFORE UPDATE OF AppSetID ON PY_SecurityLvl EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER keep_waiting AFTER UPDATE OF AppSetID ON PY_SecurityLvl
    EXECUTE FUNCTION PY_FollowApprovalRules();
-- As before the rows that are brought into an approver's list are stamped (50_brought_in.sql), and the documents that
-- show the employee's currency are reopened (60_changed.sql).
CREATE OR REPLACE TRIGGER take_turn BEFORE UPDATE OF SecurityLvlID, SiteID, EntityID, EmpName, Ccy ON PY_Employee
    EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER keep_waiting AFTER UPDATE OF SecurityLvlID ON PY_Employee
    FOR EACH ROW WHEN (OLD.SecurityLvlID IS DISTINCT FROM NEW.SecurityLvlID)
    EXECUTE FUNCTION PY_FollowEmployeesRules();
-- A leave document takes the turn before any update.
CREATE OR REPLACE TRIGGER keep_waiting AFTER UPDATE OF EmpID ON PY_Leave
    FOR EACH ROW WHEN (OLD.EmpID IS DISTINCT FROM NEW.EmpID) EXECUTE FUNCTION PY_FollowEmployeesRules();

-- An approver row that is brought into a pending list without being written comes to wait for its approver anew, so
-- that a list read before has not shown it (PY_WaitingFor). A row is brought into a list where its approver comes to
-- see the employee's security level, and where the employee moves to another security level, site or entity or, in the
-- lists that show it, takes another name. The statement that does so stamps the rows of those approvers who may see
-- the document now. What the database cannot know is a session's range of sites and entities: an employee who moves
-- to another site or entity is brought into the list of every approver of his security level. Nothing that is taken
-- away brings a row in: a deletion stamps nothing. A document that changes, and so brings its rows in by what its list
-- searches too: 60_changed.sql.

-- The statement that stamps the waiting approver rows of a kind that a condition chooses, over the approver row `own`
-- and the document's employee `emp`, among those of the documents whose keys a query gives, or of all.
CREATE OR REPLACE FUNCTION PY_StampBroughtIn(docKind text, chosen text, condition text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_StampApprovers(
        docKind, chosen,
        format('EXISTS (SELECT FROM PY_Employee emp WHERE emp.EmpID = %s AND %s)',
               CASE docKind WHEN PY_ApprovalCodeLeave() THEN '(SELECT EmpID FROM PY_Leave WHERE DocNo = own.DocNo)'
                            ELSE 'own.EmpID' END,
               condition))
$$;

-- The approver of the row `own` is listed by the security level of the employee `emp`.
CREATE OR REPLACE FUNCTION PY_ApproverSeesLevel() RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT 'own.ApproverID IN (SELECT LoginID FROM PY_SecurityLvlDtl WHERE ID = emp.SecurityLvlID)'
$$;

-- After logins have come to be listed by security levels: each login's rows of the employees of its new levels.
CREATE OR REPLACE FUNCTION PY_StampNewLevelLines() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    docKind text;
    granted text := CASE TG_OP WHEN 'INSERT' THEN 'SELECT ID, LoginID FROM new_rows'
                               ELSE 'SELECT ID, LoginID FROM new_rows EXCEPT SELECT ID, LoginID FROM old_rows' END;
    isGranted boolean;
BEGIN
    EXECUTE format('SELECT EXISTS (%s)', granted) INTO isGranted;
    IF isGranted THEN
        FOREACH docKind IN ARRAY PY_ApprovalCodes() LOOP
            EXECUTE PY_StampBroughtIn(docKind, NULL,
                                      format('own.ApproverID IN (SELECT LoginID FROM (%1$s) granted)
                                              AND (emp.SecurityLvlID, own.ApproverID) IN (%1$s)', granted));
        END LOOP;
    END IF;
    RETURN NULL;
END $$;

-- After an employee has moved or been renamed: the rows of his documents whose approvers see him now and had not seen
-- his former security level or, where he has moved to another site or entity or a list shows his new name, all of them.
CREATE OR REPLACE FUNCTION PY_StampMovedEmployee() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    docKind text;
    tables record;
    everyApprover boolean;
BEGIN
    FOREACH docKind IN ARRAY PY_ApprovalCodes() LOOP
        -- The lists of leave and loans do not show the name.
        everyApprover := OLD.SiteID IS DISTINCT FROM NEW.SiteID OR OLD.EntityID IS DISTINCT FROM NEW.EntityID
                         OR OLD.EmpName IS DISTINCT FROM NEW.EmpName
                            AND docKind IN (PY_ApprovalCodePayroll(), PY_ApprovalCodeADPayroll());
        CONTINUE WHEN NOT everyApprover AND OLD.SecurityLvlID IS NOT DISTINCT FROM NEW.SecurityLvlID;
        tables := PY_TablesOfKind(docKind);
        EXECUTE PY_StampBroughtIn(
            docKind, format('SELECT %s FROM %s WHERE EmpID = %L', tables.key, tables.documents, NEW.EmpID),
            format('%s AND (%L::boolean
                            OR own.ApproverID NOT IN (SELECT LoginID FROM PY_SecurityLvlDtl WHERE ID = %s))',
                   PY_ApproverSeesLevel(), everyApprover, coalesce(OLD.SecurityLvlID::text, 'NULL')));
    END LOOP;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER take_turn BEFORE INSERT OR UPDATE ON PY_SecurityLvlDtl EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER stamp_brought_in AFTER INSERT ON PY_SecurityLvlDtl REFERENCING NEW TABLE new_rows
    EXECUTE FUNCTION PY_StampNewLevelLines();
CREATE OR REPLACE TRIGGER stamp_brought_in_after_update AFTER UPDATE ON PY_SecurityLvlDtl
    REFERENCING OLD TABLE old_rows NEW TABLE new_rows EXECUTE FUNCTION PY_StampNewLevelLines();
-- The employee takes the turn before such an update (40_waiting.sql).
CREATE OR REPLACE TRIGGER stamp_brought_in AFTER UPDATE OF SecurityLvlID, SiteID, EntityID, EmpName ON PY_Employee
    FOR EACH ROW WHEN (OLD.SecurityLvlID IS DISTINCT FROM NEW.SecurityLvlID OR OLD.SiteID IS DISTINCT FROM NEW.SiteID
                       OR OLD.EntityID IS DISTINCT FROM NEW.EntityID OR OLD.EmpName IS DISTINCT FROM NEW.EmpName)
    EXECUTE FUNCTION PY_StampMovedEmployee();

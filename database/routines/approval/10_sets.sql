-- Who approves a document, and how many approvals it needs. The kinds are PY payroll, PA A/D payroll, PL leave and
-- PN loan.

-- The rules that the employee's security level names for a kind of document: one row, or none.
CREATE OR REPLACE FUNCTION PY_ApprovalRules(employee text, docKind text) RETURNS SETOF KVAPPROVALSETDTL
LANGUAGE sql STABLE AS $$
    SELECT rules.*
    FROM PY_Employee emp
    JOIN PY_SecurityLvl level ON level.ID = emp.SecurityLvlID
    JOIN KVAPPROVALSETDTL rules USING (AppSetID)
    WHERE emp.EmpID = employee AND rules.Kind = docKind
$$;

CREATE OR REPLACE FUNCTION GetPK_Approval(employee text, pmt integer, docKind text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(min(ApprovalSetDtlID), 0) FROM PY_ApprovalRules(employee, docKind)
$$;

CREATE OR REPLACE FUNCTION PY_GetPKLeave_Approval(document text, docKind text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT GetPK_Approval((SELECT EmpID FROM PY_Leave WHERE DocNo = document), 0, docKind)
$$;

-- The approvers of every security level: those of its set or, without one, all its logins.
CREATE OR REPLACE FUNCTION PY_ApproversByLevel(docKind text)
RETURNS TABLE (SecurityLvlID integer, ApproverNo integer, ApproverID text, GroupNo integer) LANGUAGE sql STABLE AS $$
    SELECT level.ID, approver.ApproverNo::integer, approver.ApproverID::text, approver.GroupNo::integer
    FROM PY_SecurityLvl level
    JOIN KVAPPROVALSETDTL rules USING (AppSetID)
    JOIN KVApprovalSetApprover approver USING (ApprovalSetDtlID)
    WHERE rules.Kind = docKind
    UNION ALL
    SELECT ID, (row_number() OVER (PARTITION BY ID ORDER BY LoginID))::integer, LoginID::text, 1
    FROM PY_SecurityLvl level
    JOIN PY_SecurityLvlDtl USING (ID)
    WHERE NOT EXISTS (SELECT FROM KVAPPROVALSETDTL rules WHERE rules.AppSetID = level.AppSetID AND rules.Kind = docKind)
$$;

-- All approvers must approve, or the minimum of a partial set; without a set, one is enough.
CREATE OR REPLACE FUNCTION PY_ApprovalsNeeded(employee text, docKind text, approvers bigint) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce((SELECT CASE WHEN Partial = 1 AND Minimal > 0 THEN least(Minimal, approvers) ELSE approvers END
                     FROM PY_ApprovalRules(employee, docKind)), 1);
END $$;

-- Where each kind keeps its documents and approver rows, for the statements that serve all four.
CREATE OR REPLACE FUNCTION PY_TablesOfKind(docKind text, OUT documents text, OUT approvers text, OUT key text)
LANGUAGE sql IMMUTABLE AS $$
    SELECT name, name || 'Approval', CASE docKind WHEN PY_ApprovalCodeLeave() THEN 'DocNo' ELSE 'EmpID, PmtID' END
    FROM (VALUES (PY_ApprovalCodePayroll(), 'PY_Payroll'), (PY_ApprovalCodeADPayroll(), 'PY_ADPayroll'),
                 (PY_ApprovalCodeLeave(), 'PY_Leave'), (PY_ApprovalCodeLoan(), 'PY_Loan')) kinds (kind, name)
    WHERE kind = docKind
$$;

-- A list of columns, such as a kind's key, under a table's name in a statement: 'own.EmpID, own.PmtID'.
CREATE OR REPLACE FUNCTION PY_ColumnsOf(tableName text, columns text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT tableName || '.' || replace(columns, ', ', ', ' || tableName || '.')
$$;

-- The statement that changes the approver rows `own` of a kind that a condition chooses, among those of the documents
-- whose keys a query gives, or among all of them.
CREATE OR REPLACE FUNCTION PY_ChangeApprovers(docKind text, change text, chosen text, condition text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT format('UPDATE %s own SET %s WHERE %s AND %s', approvers, change,
                  CASE WHEN chosen IS NULL THEN 'true'
                       ELSE format('(%s) IN (%s)', PY_ColumnsOf('own', key), chosen) END,
                  condition)
    FROM PY_TablesOfKind(docKind)
$$;

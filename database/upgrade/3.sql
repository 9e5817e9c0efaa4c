-- From schema 2, whose approver rows did not keep whether they wait for an earlier group.

DO $$
DECLARE
    kind record;
BEGIN
    FOR kind IN SELECT * FROM (VALUES ('PY', 'PY_PayrollApproval', 'EmpID, PmtID'),
                                      ('PA', 'PY_ADPayrollApproval', 'EmpID, PmtID'),
                                      ('PN', 'PY_LoanApproval', 'EmpID, PmtID'), ('PL', 'PY_LeaveApproval', 'DocNo'))
                         kinds (code, approvers, key) LOOP
        EXECUTE format('ALTER TABLE %s ADD AwaitsEarlierGroup boolean NOT NULL DEFAULT false', kind.approvers);
        -- In a set that goes by group, a row that is not approved awaits every earlier group that has a row not
        -- approved.
        EXECUTE format(
            'UPDATE %1$s own SET AwaitsEarlierGroup = true
             WHERE Approved = 0
               AND EXISTS (SELECT FROM %1$s earlier
                           WHERE (%3$s) = (%4$s) AND earlier.Approved = 0 AND earlier.GroupNo < own.GroupNo)
               AND EXISTS (SELECT FROM PY_Employee emp
                           JOIN PY_SecurityLvl level ON level.ID = emp.SecurityLvlID
                           JOIN KVAPPROVALSETDTL rules USING (AppSetID)
                           WHERE emp.EmpID = %5$s
                             AND rules.Kind = %2$L AND rules.Sequential = 1 AND rules.GroupApproval <> 0)',
            kind.approvers, kind.code, 'earlier.' || replace(kind.key, ', ', ', earlier.'),
            'own.' || replace(kind.key, ', ', ', own.'),
            CASE kind.code WHEN 'PL' THEN '(SELECT EmpID FROM PY_Leave WHERE DocNo = own.DocNo)' ELSE 'own.EmpID' END);
    END LOOP;
END $$;

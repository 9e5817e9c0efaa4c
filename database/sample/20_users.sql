-- The clerk is a supervisor and may do everything. Ani and then Budi approve. All get the one password that is chosen.

INSERT INTO SEC_User (LoginID, FullName, Level) VALUES
    ('CLERK', 'Sari Handayani', 3), ('ANI', 'Ani Kusumawati', 1), ('BUDI', 'Budi Santoso', 1);
CALL PY_EnrolSupervisor('CLERK');

INSERT INTO KVApprovalSet VALUES ('TWO', 'Ani, then Budi');
INSERT INTO KVAPPROVALSETDTL (ApprovalSetDtlID, AppSetID, Kind, Sequential)
VALUES (1, 'TWO', 'PY', 1), (2, 'TWO', 'PA', 1), (3, 'TWO', 'PL', 1), (4, 'TWO', 'PN', 1);
INSERT INTO KVApprovalSetApprover (ApprovalSetDtlID, ApproverNo, ApproverID, GroupNo)
SELECT ApprovalSetDtlID, place, name, place
FROM KVAPPROVALSETDTL, (VALUES (1, 'ANI'), (2, 'BUDI')) approver (place, name);

UPDATE PY_SecurityLvl SET AppSetID = 'TWO';
INSERT INTO PY_SecurityLvlDtl VALUES (1, 'ANI'), (1, 'BUDI');

-- The approvers may approve and see what they approve, in the approval windows and the payroll list, but change nothing.
INSERT INTO SEC_Grant
SELECT LoginID, AccessKey, Slot
FROM SEC_User, SEC_Right
WHERE Level = 1 AND (AccessKey IN ('TPYApproval', 'TPYApprovalLoanLeave', 'FPYPayroll')
                     OR AccessKey = 'TPYPayroll' AND Name IN ('Access', 'Base Pay'));

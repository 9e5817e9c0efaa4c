-- From schema 3, whose approver rows did not keep the transaction in which they came to wait. They are given that of
-- the upgrade.

ALTER TABLE PY_PayrollApproval ADD WaitsSince xid8 NOT NULL DEFAULT pg_current_xact_id();
ALTER TABLE PY_ADPayrollApproval ADD WaitsSince xid8 NOT NULL DEFAULT pg_current_xact_id();
ALTER TABLE PY_LeaveApproval ADD WaitsSince xid8 NOT NULL DEFAULT pg_current_xact_id();
ALTER TABLE PY_LoanApproval ADD WaitsSince xid8 NOT NULL DEFAULT pg_current_xact_id();

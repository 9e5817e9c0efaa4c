-- What an approver has approved stays as it is, even for a form that was opened before the approval.

CREATE OR REPLACE FUNCTION PY_KeepApprovedLeave() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT FROM PY_LeaveApproval WHERE DocNo = OLD.DocNo AND Approved = 1) THEN
        RAISE EXCEPTION 'Leave % has been approved: unapprove it first', OLD.DocNo;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE FUNCTION PY_KeepApprovedLoan() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT FROM PY_LoanApproval WHERE EmpID = OLD.EmpID AND PmtID = OLD.PmtID AND Approved = 1) THEN
        RAISE EXCEPTION 'The loan of employee % in payment period % has been approved: unapprove it first',
            OLD.EmpID, OLD.PmtID;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER keep_approved
    BEFORE UPDATE OF ShiftID, LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime, LeaveDays, LeaveProposed, LostTimeHours
    ON PY_Leave FOR EACH ROW EXECUTE FUNCTION PY_KeepApprovedLeave();

CREATE OR REPLACE TRIGGER keep_approved
    BEFORE UPDATE OF TrDate, XRPeriod, LoanAmt, InterestType_, InterestAmt, Inst_Type, Inst_Times, First_Inst_Date
    ON PY_Loan FOR EACH ROW EXECUTE FUNCTION PY_KeepApprovedLoan();

-- A loan that loses its approval loses its invoice, which the ledger or a payment may hold.
CREATE OR REPLACE FUNCTION PY_KeepInvoicedLoan() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_RefuseToTakeBackInvoice(OLD);
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER keep_invoiced BEFORE UPDATE OF Approved ON PY_Loan
    FOR EACH ROW WHEN (OLD.Approved = 1 AND NEW.Approved <> 1) EXECUTE FUNCTION PY_KeepInvoicedLoan();

-- The last approval may come in while the clerk is asked to confirm the deletion.
CREATE OR REPLACE FUNCTION PY_RefuseToDeleteApproved() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'Cannot delete Approved record.';
END $$;

CREATE OR REPLACE TRIGGER keep_approved_row BEFORE DELETE ON PY_Leave
    FOR EACH ROW WHEN (OLD.Approved = 1) EXECUTE FUNCTION PY_RefuseToDeleteApproved();
CREATE OR REPLACE TRIGGER keep_approved_row BEFORE DELETE ON PY_Loan
    FOR EACH ROW WHEN (OLD.Approved = 1) EXECUTE FUNCTION PY_RefuseToDeleteApproved();

CREATE OR REPLACE TRIGGER take_turn BEFORE UPDATE OR DELETE ON PY_Leave EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER take_turn BEFORE UPDATE OR DELETE ON PY_Loan EXECUTE FUNCTION PY_TakeTurnFirst();

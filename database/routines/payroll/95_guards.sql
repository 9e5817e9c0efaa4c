-- Two promises that hold for any statement: an approved or posted payroll does not change, and a stored payroll
-- adds up.

CREATE OR REPLACE TRIGGER take_turn BEFORE UPDATE OR DELETE ON PY_Payroll EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER take_turn BEFORE INSERT OR UPDATE OR DELETE ON PY_PayrollDtl
    EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER take_turn BEFORE INSERT OR UPDATE OR DELETE ON PY_PayrollBankDtl
    EXECUTE FUNCTION PY_TakeTurnFirst();

CREATE OR REPLACE PROCEDURE PY_RefuseIfFinal(pay PY_Payroll) LANGUAGE plpgsql AS $$
BEGIN
    IF pay.Approved = 1 OR pay.Posted <> 0 THEN
        RAISE EXCEPTION 'The payroll of employee % in payment period % is % and cannot be changed',
            pay.EmpID, pay.PmtID, CASE pay.Posted WHEN 0 THEN 'approved' ELSE 'posted' END;
    END IF;
END $$;

-- A final payroll can still be posted and unposted, be unapproved while it is not posted, and take the back-pay memo.
CREATE OR REPLACE FUNCTION PY_GuardFinalPayroll() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    allowed PY_Payroll := OLD;
BEGIN
    IF TG_OP = 'UPDATE' THEN
        allowed.Posted := NEW.Posted;
        allowed.GLTRno := NEW.GLTRno;
        allowed.BackpayBPAdd := NEW.BackpayBPAdd;
        IF OLD.Posted = 0 OR NEW.Posted = 0 THEN
            allowed.Approved := NEW.Approved;
        END IF;
    END IF;
    IF TG_OP = 'DELETE' OR NEW IS DISTINCT FROM allowed THEN
        CALL PY_RefuseIfFinal(OLD);
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER guard_final AFTER UPDATE OR DELETE ON PY_Payroll
    FOR EACH ROW WHEN (OLD.Approved = 1 OR OLD.Posted <> 0) EXECUTE FUNCTION PY_GuardFinalPayroll();

-- After an edit the payroll is worked out again at once. The edit withdraws the approvals given on the old figures, as
-- any change of a payroll does (60_changed.sql).
CREATE OR REPLACE FUNCTION PY_FollowEdit() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    employee text := coalesce(NEW.EmpID, OLD.EmpID);
    pmt integer := coalesce(NEW.PmtID, OLD.PmtID);
    pay PY_Payroll := (SELECT p FROM PY_Payroll p WHERE EmpID = employee AND PmtID = pmt);
    period PY_PmtPeriod := PY_LockPeriod(pmt);
BEGIN
    CALL PY_RefuseIfFinal(pay);
    IF NOT PY_IsOpen(period) THEN
        RAISE EXCEPTION 'Payment period % is closed', pmt;
    END IF;
    CALL PY_Recalculate(pmt, ARRAY[employee]);
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER recalculate AFTER UPDATE ON PY_Payroll FOR EACH ROW
    WHEN (NOT PY_IsStoring() AND OLD.Approved = 0 AND NEW.Approved = 0
          AND (PY_StoredFigures(NEW), NEW.AnnualBonus, NEW.Paid, NEW.Cash_Pmt, NEW.TaxPaid)
              IS DISTINCT FROM (PY_StoredFigures(OLD), OLD.AnnualBonus, OLD.Paid, OLD.Cash_Pmt, OLD.TaxPaid))
    EXECUTE FUNCTION PY_FollowEdit();

---- Lines

CREATE OR REPLACE FUNCTION PY_MarkEditedLine() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF (NEW.EmpID, NEW.PmtID, NEW.AD_, NEW.ADNo) <> (OLD.EmpID, OLD.PmtID, OLD.AD_, OLD.ADNo) THEN
        RAISE EXCEPTION 'Only the value of a payroll line can be changed';
    ELSIF NEW.ADValue <> OLD.ADValue THEN
        NEW.Edited := 1;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER mark_edited BEFORE UPDATE ON PY_PayrollDtl
    FOR EACH ROW WHEN (NOT PY_IsStoring()) EXECUTE FUNCTION PY_MarkEditedLine();

CREATE OR REPLACE FUNCTION PY_MarkEditedTransfer() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    sameAccount PY_PayrollBankDtl := OLD;
BEGIN
    IF (NEW.EmpID, NEW.PmtID, NEW.BankNo) <> (OLD.EmpID, OLD.PmtID, OLD.BankNo) THEN
        RAISE EXCEPTION 'The number of a bank line cannot be changed';
    END IF;
    sameAccount.Amount := NEW.Amount;
    IF NEW IS DISTINCT FROM sameAccount THEN
        NEW.AccountEdited := 1;
    END IF;
    IF NEW.Amount IS DISTINCT FROM OLD.Amount THEN
        NEW.Edited := 1;
        -- The later edit wins: the cash follows the transfers again.
        UPDATE PY_Payroll SET CalculatedCash = Cash_Pmt WHERE EmpID = NEW.EmpID AND PmtID = NEW.PmtID;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER mark_edited BEFORE INSERT OR UPDATE ON PY_PayrollBankDtl
    FOR EACH ROW WHEN (NOT PY_IsStoring()) EXECUTE FUNCTION PY_MarkEditedTransfer();

-- Lines that go with their payroll are deleted from within a trigger, and need no following.
DO $$
DECLARE
    lines text;
BEGIN
    FOREACH lines IN ARRAY ARRAY['PY_PayrollDtl', 'PY_PayrollBankDtl'] LOOP
        EXECUTE format('CREATE OR REPLACE TRIGGER recalculate AFTER INSERT OR UPDATE ON %s FOR EACH ROW
                        WHEN (NOT PY_IsStoring()) EXECUTE FUNCTION PY_FollowEdit()', lines);
        EXECUTE format('CREATE OR REPLACE TRIGGER restore AFTER DELETE ON %s FOR EACH ROW
                        WHEN (pg_trigger_depth() = 0 AND NOT PY_IsStoring()) EXECUTE FUNCTION PY_FollowEdit()', lines);
    END LOOP;
END $$;

---- Components

-- The payrolls of a profile and period whose net pay is not what their calculated lines give.
CREATE OR REPLACE FUNCTION PY_PayrollsNotAddingUp(profile text, pmt integer) RETURNS text[] LANGUAGE sql STABLE AS $$
    SELECT ARRAY(
        SELECT EmpID::text
        FROM (SELECT EmpID, ActualBasePay + Arrears + BonusPaidAlone + TaxBenefit + Loan + RoundOff - TaxAmt - NetPay
              FROM PY_Payroll WHERE PmtID = pmt AND ProfileID = profile
              UNION ALL
              SELECT EmpID, CASE AD_ WHEN 'A' THEN ADValue ELSE -ADValue END
              FROM PY_PayrollDtl JOIN PY_ADProfileDtl USING (ProfileID, AD_, ADNo, PmtID)
              WHERE PmtID = pmt AND ProfileID = profile AND Calculate_ = 1) amounts (EmpID, amount)
        GROUP BY EmpID HAVING sum(amount) <> 0 ORDER BY EmpID)
$$;

-- A component that is switched on or off, or taken away, changes which stored lines count.
CREATE OR REPLACE FUNCTION PY_FollowComponent() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    employees text[];
BEGIN
    CALL PY_TakeTurn();
    employees := PY_PayrollsNotAddingUp(OLD.ProfileID, OLD.PmtID);
    IF cardinality(employees) > 0 THEN
        CALL PY_Recalculate(OLD.PmtID, employees);
        employees := PY_PayrollsNotAddingUp(OLD.ProfileID, OLD.PmtID);
    END IF;
    IF cardinality(employees) > 0 THEN
        RAISE EXCEPTION 'This would change the payroll of employee % in payment period %, which is approved or closed',
            employees[1], OLD.PmtID;
    END IF;
    RETURN NULL;
END $$;

-- At the end of the transaction, when components that are being replaced are all there again.
DROP TRIGGER IF EXISTS follow_component ON PY_ADProfileDtl;
CREATE CONSTRAINT TRIGGER follow_component AFTER UPDATE OF Calculate_, ProfileID, AD_, ADNo, PmtID OR DELETE
    ON PY_ADProfileDtl INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION PY_FollowComponent();

-- A period's payroll is worked out with its payment date and rate and for the days it pays, and booked in its
-- accounting period on its journal date. Once the period has payroll, all of these stay as they are, even for a form
-- that was opened before: a leave or an attendance day would otherwise fall outside every payroll that pays it. Its
-- bonus, description and closing may still change. Creating payroll locks the period's row first, so the two take
-- turns.

CREATE OR REPLACE FUNCTION PY_KeepWhatPayrollWasWorkedOutWith() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT FROM PY_Payroll WHERE PmtID = OLD.PmtID) THEN
        RAISE EXCEPTION 'Payment period % has payroll: % cannot change', OLD.PmtID, TG_ARGV[0];
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER keep_dates BEFORE UPDATE OF PmtDate, PeriodID, JournalDate, XRPeriod ON PY_PmtPeriod
    FOR EACH ROW WHEN ((NEW.PmtDate, NEW.PeriodID, NEW.JournalDate, NEW.XRPeriod)
                       IS DISTINCT FROM (OLD.PmtDate, OLD.PeriodID, OLD.JournalDate, OLD.XRPeriod))
    EXECUTE FUNCTION PY_KeepWhatPayrollWasWorkedOutWith('its payment date, accounting period, journal date and rate');

CREATE OR REPLACE TRIGGER keep_days
    BEFORE UPDATE OF Monthly_, MDate1, MDate2, BiWeekly_, BDate1, BDate2, Weekly_, WDate1, WDate2, Daily_, DDate
    ON PY_PmtPeriod
    FOR EACH ROW WHEN ((NEW.Monthly_, NEW.MDate1, NEW.MDate2, NEW.BiWeekly_, NEW.BDate1, NEW.BDate2, NEW.Weekly_,
                        NEW.WDate1, NEW.WDate2, NEW.Daily_, NEW.DDate)
                       IS DISTINCT FROM (OLD.Monthly_, OLD.MDate1, OLD.MDate2, OLD.BiWeekly_, OLD.BDate1, OLD.BDate2,
                                         OLD.Weekly_, OLD.WDate1, OLD.WDate2, OLD.Daily_, OLD.DDate))
    EXECUTE FUNCTION PY_KeepWhatPayrollWasWorkedOutWith('the days it pays');

-- A period closes only when every payroll of it is approved, and a closed period's approvals are not taken back.
-- Both take the turn that payroll approval takes, so that whichever comes second sees what the first has done. This is
-- the one home of the rule: the payment period's form asks PY_HasUnapprovedPayroll as the box is ticked, and knows
-- the refusal of its save by its code (Refusal::UnapprovedPayroll in src/tables/routine_codes.h), to word both alike.
CREATE OR REPLACE FUNCTION PY_RefusalUnapprovedPayroll() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'QP001'$$;

CREATE OR REPLACE FUNCTION PY_HasUnapprovedPayroll(pmt integer) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM PY_Payroll WHERE PmtID = pmt AND Approved = 0)
$$;

CREATE OR REPLACE FUNCTION PY_CloseOnlyApproved() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF PY_HasUnapprovedPayroll(NEW.PmtID) THEN
        RAISE EXCEPTION USING ERRCODE = PY_RefusalUnapprovedPayroll(),
            MESSAGE = format('Payment period %s has payroll that is not approved, and cannot be closed', NEW.PmtID);
    END IF;
    RETURN NEW;
END $$;

-- Any change of a period waits its turn, not only its closing: a process that changes its payroll holds the period's
-- row until it ends, and the wait for the turn is told.
CREATE OR REPLACE TRIGGER take_turn BEFORE UPDATE ON PY_PmtPeriod EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER close_only_approved BEFORE UPDATE OF Closed_ ON PY_PmtPeriod
    FOR EACH ROW WHEN (OLD.Closed_ = 0 AND NEW.Closed_ <> 0) EXECUTE FUNCTION PY_CloseOnlyApproved();

CREATE OR REPLACE FUNCTION PY_KeepClosedApprovals() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF (SELECT Closed_ <> 0 FROM PY_PmtPeriod WHERE PmtID = NEW.PmtID) THEN
        RAISE EXCEPTION 'Payment period % is closed: the approval of its payroll cannot be taken back', NEW.PmtID;
    END IF;
    RETURN NULL;
END $$;

-- The approver rows take the turn before any of them is written.
CREATE OR REPLACE TRIGGER keep_closed_approvals AFTER UPDATE OF Approved ON PY_PayrollApproval
    FOR EACH ROW WHEN (OLD.Approved = 1 AND NEW.Approved = 0) EXECUTE FUNCTION PY_KeepClosedApprovals();

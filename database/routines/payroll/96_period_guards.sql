-- A period's payroll is worked out with its payment date and rate and booked in its accounting period on its journal
-- date. Once the period has payroll, these four stay as they are, even for a form that was opened before; its ranges,
-- bonus and description may still change. Creating payroll locks the period's row first, so the two take turns.

CREATE OR REPLACE FUNCTION PY_KeepDatesOfPaidPeriod() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT FROM PY_Payroll WHERE PmtID = OLD.PmtID) THEN
        RAISE EXCEPTION 'Payment period % has payroll: its payment date, accounting period, journal date and rate '
                        'cannot change', OLD.PmtID;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER keep_dates BEFORE UPDATE OF PmtDate, PeriodID, JournalDate, XRPeriod ON PY_PmtPeriod
    FOR EACH ROW WHEN ((NEW.PmtDate, NEW.PeriodID, NEW.JournalDate, NEW.XRPeriod)
                       IS DISTINCT FROM (OLD.PmtDate, OLD.PeriodID, OLD.JournalDate, OLD.XRPeriod))
    EXECUTE FUNCTION PY_KeepDatesOfPaidPeriod();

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

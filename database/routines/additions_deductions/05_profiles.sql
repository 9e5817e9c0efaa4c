-- The latest earlier period, by payment date, in which the profile has components; null for none.
CREATE OR REPLACE FUNCTION PY_PreviousPeriodOfProfile(profile text, pmt integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT earlier.PmtID
    FROM PY_PmtPeriod own
    JOIN PY_PmtPeriod earlier ON (earlier.PmtDate, earlier.PmtID) < (own.PmtDate, own.PmtID)
    WHERE own.PmtID = pmt AND EXISTS (SELECT FROM PY_ADProfileDtl WHERE ProfileID = profile AND PmtID = earlier.PmtID)
    ORDER BY earlier.PmtDate DESC, earlier.PmtID DESC
    LIMIT 1
$$;

-- A period's components without what is bound to differ from period to period.
CREATE OR REPLACE FUNCTION PY_TermsOfProfile(profile text, pmt integer) RETURNS jsonb LANGUAGE sql STABLE AS $$
    SELECT jsonb_agg(to_jsonb(component) - ARRAY['pmtid', 'fromdate', 'todate'] ORDER BY AD_, ADNo)
    FROM PY_ADProfileDtl component
    WHERE ProfileID = profile AND PmtID = pmt
$$;

-- 1 when the profile's components differ from those of its previous period, else 0.
CREATE OR REPLACE FUNCTION PY_CheckADProfile(profile text, pmt integer) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT (previous IS NOT NULL
            AND PY_TermsOfProfile(profile, previous) IS DISTINCT FROM PY_TermsOfProfile(profile, pmt))::integer
    FROM PY_PreviousPeriodOfProfile(profile, pmt) previous
$$;

CREATE OR REPLACE FUNCTION PY_HasApprovedPayroll(profile text, pmt integer) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM PY_Payroll pay JOIN PY_Employee emp USING (EmpID)
                   WHERE pay.PmtID = pmt AND pay.Approved = 1 AND emp.ProfileID = profile)
$$;

-- A day of a cut-off window, as it falls in another period. Between monthly periods it moves by whole months, and a
-- month's last day stays the last; otherwise it moves with the payment date.
CREATE OR REPLACE FUNCTION PY_CutOffDayIn(target PY_PmtPeriod, source PY_PmtPeriod, day date) RETURNS date
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN source.Monthly_ = 0 OR target.Monthly_ = 0 THEN day + (target.PmtDate - source.PmtDate)
                WHEN extract(day FROM day + 1) = 1 THEN (day + 1 + months)::date - 1
                ELSE (day + months)::date END
    FROM age(date_trunc('month', target.MDate2::timestamp), date_trunc('month', source.MDate2::timestamp)) months
$$;

-- Gives the target period the source period's components in place of its own.
CREATE OR REPLACE PROCEDURE PY_ReplaceComponents(profile text, sourcePmt integer, targetPmt integer)
LANGUAGE plpgsql AS $$
DECLARE
    target PY_PmtPeriod := PY_LockPeriod(targetPmt);
    source PY_PmtPeriod := PY_LockPeriod(sourcePmt);
BEGIN
    IF NOT PY_IsOpen(target) THEN
        RAISE EXCEPTION 'Payment period % has been closed or posted', targetPmt;
    ELSIF PY_HasApprovedPayroll(profile, targetPmt) THEN
        RAISE EXCEPTION 'Payment period % has approved payroll of profile %', targetPmt, profile;
    END IF;

    DELETE FROM PY_ADProfileDtl WHERE ProfileID = profile AND PmtID = targetPmt;

    INSERT INTO PY_ADProfileDtl
    SELECT copied.*
    FROM PY_ADProfileDtl component,
         jsonb_populate_record(component, jsonb_build_object('pmtid', targetPmt)) copied
    WHERE component.ProfileID = profile AND component.PmtID = sourcePmt;

    -- Left where it was, a window would pay the same days' attendance twice. A limit date of service stays.
    UPDATE PY_ADProfileDtl
    SET FromDate = PY_CutOffDayIn(target, source, FromDate), ToDate = PY_CutOffDayIn(target, source, ToDate)
    WHERE ProfileID = profile AND PmtID = targetPmt AND UseCOD_ = 1
      AND ValueFormula <> PY_ValueFormulaLengthOfService();
END $$;

-- The source period is passed over when it lies in the range.
CREATE OR REPLACE PROCEDURE PY_CopyADProfileDtl(firstPmt integer, lastPmt integer, sourcePmt integer, profile text)
LANGUAGE plpgsql AS $$
DECLARE
    target integer;
BEGIN
    CALL PY_TakeTurn();
    IF NOT EXISTS (SELECT FROM PY_ADProfileDtl WHERE ProfileID = profile AND PmtID = sourcePmt) THEN
        RAISE EXCEPTION 'Profile % has no components in payment period %', profile, sourcePmt;
    END IF;
    FOR target IN SELECT PmtID FROM PY_PmtPeriod WHERE PmtID BETWEEN firstPmt AND lastPmt AND PmtID <> sourcePmt
                  ORDER BY PmtID LOOP
        CALL PY_ReplaceComponents(profile, sourcePmt, target);
    END LOOP;
END $$;

-- Takes the components of the profile's previous period, and leaves an entry in the audit trail.
CREATE OR REPLACE PROCEDURE py_changeADProfile(profile text, pmt integer, who text) LANGUAGE plpgsql AS $$
DECLARE
    previous integer;
BEGIN
    CALL PY_TakeTurn();
    previous := PY_PreviousPeriodOfProfile(profile, pmt);
    IF previous IS NULL THEN
        RAISE EXCEPTION 'Profile % has no components before payment period %', profile, pmt;
    END IF;
    CALL PY_ReplaceComponents(profile, previous, pmt);
    INSERT INTO PY_AuditTrail (EventStr, Menu, SubMenu, Field, PrevValue, NewValue, LoginID)
    VALUES ('Change A/D Profile', 'Setup', 'A/D Profile', profile, previous, pmt, rtrim(who));
END $$;

-- Taking a posting back.

CREATE OR REPLACE FUNCTION PY_PayablesOf(journal text) RETURNS SETOF RPTransHdr LANGUAGE sql STABLE AS $$
    SELECT * FROM RPTransHdr WHERE Transcode = 11 AND TrManualRef = nullif(journal, '') AND Note LIKE 'Payroll%'
$$;

-- The ledger has posted the journal, or the payables one of its credit adjustments.
CREATE OR REPLACE FUNCTION PY_IsPostedOnward(journal text) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM GLTRHdr WHERE JournalNo = journal AND Posted = 1)
        OR EXISTS (SELECT FROM PY_PayablesOf(journal) WHERE Posted = 1)
$$;

-- The payables go even when their journal is gone already, or the next posting would book them twice.
CREATE OR REPLACE PROCEDURE PY_UnPosting(pmt integer) LANGUAGE plpgsql AS $$
DECLARE
    period PY_PmtPeriod := PY_LockPeriod(pmt);
BEGIN
    IF period.Posted_ = 0 THEN
        RETURN;
    END IF;
    PERFORM FROM GLTRHdr WHERE JournalNo = period.GLTRno FOR UPDATE;
    PERFORM FROM RPTransHdr WHERE (SiteID, Sys) IN (SELECT SiteID, Sys FROM PY_PayablesOf(period.GLTRno)) FOR UPDATE;
    IF PY_IsPostedOnward(period.GLTRno) THEN
        RAISE EXCEPTION 'Payment period % cannot be unposted: its journal % or one of its payables has been posted',
            pmt, period.GLTRno;
    END IF;

    DELETE FROM GLTRHdr WHERE JournalNo = period.GLTRno AND Posted = 0;
    DELETE FROM RPTransHdr WHERE (SiteID, Sys) IN (SELECT SiteID, Sys FROM PY_PayablesOf(period.GLTRno));
    UPDATE PY_Payroll SET Posted = 0, GLTRno = '' WHERE PmtID = pmt;
    UPDATE PY_PmtPeriod SET Posted_ = 0, GLTRno = '' WHERE PmtID = pmt;
END $$;

-- All or none of the range's posted periods.
CREATE OR REPLACE PROCEDURE PY_BatchUnPosting(firstPmt integer, lastPmt integer) LANGUAGE plpgsql AS $$
DECLARE
    pmt integer;
BEGIN
    CALL PY_TakeTurn();
    FOR pmt IN SELECT PmtID FROM PY_PmtPeriod WHERE PmtID BETWEEN firstPmt AND lastPmt AND Posted_ <> 0
               ORDER BY PmtID LOOP
        CALL PY_UnPosting(pmt);
    END LOOP;
END $$;

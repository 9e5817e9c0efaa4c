-- Taking a posting back.

-- The journals of a period's posting, one for each entity; its payroll names them.
CREATE OR REPLACE FUNCTION PY_JournalsOf(pmt integer) RETURNS SETOF text LANGUAGE sql STABLE AS $$
    SELECT GLTRno FROM PY_Payroll WHERE PmtID = pmt AND GLTRno IS NOT NULL
    UNION
    SELECT GLTRno FROM PY_PmtPeriod WHERE PmtID = pmt AND GLTRno IS NOT NULL
    ORDER BY 1
$$;

CREATE OR REPLACE FUNCTION PY_PayablesOf(journal text) RETURNS SETOF RPTransHdr LANGUAGE sql STABLE AS $$
    SELECT * FROM RPTransHdr
    WHERE Transcode = PY_PayablesCreditAdjustment() AND TrManualRef = journal AND Note LIKE 'Payroll%'
$$;

-- The ledger has posted the journal, or the payables one of its credit adjustments.
CREATE OR REPLACE FUNCTION PY_IsPostedOnward(journal text) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM GLTRHdr WHERE JournalNo = journal AND Posted = 1)
        OR EXISTS (SELECT FROM PY_PayablesOf(journal) WHERE Posted = 1)
$$;

-- The first of the period's journals that is posted onward, which keeps the whole posting.
CREATE OR REPLACE FUNCTION PY_JournalPostedOnward(pmt integer) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT journal FROM PY_JournalsOf(pmt) journal WHERE PY_IsPostedOnward(journal) ORDER BY 1 LIMIT 1
$$;

-- The journals go last, as the period and its payroll refer to them.
CREATE OR REPLACE PROCEDURE PY_UnPosting(pmt integer) LANGUAGE plpgsql AS $$
DECLARE
    period PY_PmtPeriod := PY_LockPeriod(pmt);
    journals text[] := ARRAY(SELECT PY_JournalsOf(pmt));
    kept text;
BEGIN
    IF period.Posted_ = 0 THEN
        RETURN;
    END IF;
    PERFORM FROM GLTRHdr WHERE JournalNo = ANY (journals) FOR UPDATE;
    PERFORM FROM RPTransHdr WHERE (SiteID, Sys) IN (SELECT SiteID, Sys FROM unnest(journals) journal, PY_PayablesOf(journal))
    FOR UPDATE;
    kept := PY_JournalPostedOnward(pmt);
    IF kept IS NOT NULL THEN
        RAISE EXCEPTION 'Payment period % cannot be unposted: its journal % or one of its payables has been posted',
            pmt, kept;
    END IF;

    DELETE FROM RPTransHdr
    WHERE (SiteID, Sys) IN (SELECT SiteID, Sys FROM unnest(journals) journal, PY_PayablesOf(journal));
    UPDATE PY_Payroll SET Posted = 0, GLTRno = NULL WHERE PmtID = pmt;
    UPDATE PY_PmtPeriod SET Posted_ = 0, GLTRno = NULL WHERE PmtID = pmt;
    DELETE FROM GLTRHdr WHERE JournalNo = ANY (journals);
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

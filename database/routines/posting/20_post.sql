-- Posting: a journal for each entity of a payment period's payroll, and the two payables that each leaves.

CREATE OR REPLACE PROCEDURE PY_RefuseUnfitPosting(period PY_PmtPeriod) LANGUAGE plpgsql AS $$
DECLARE
    employee text;
BEGIN
    IF period.Posted_ <> 0 THEN
        RAISE EXCEPTION 'Payment period % is already posted', period.PmtID;
    ELSIF NOT EXISTS (SELECT FROM PY_Payroll WHERE PmtID = period.PmtID) THEN
        RAISE EXCEPTION 'Payment period % has no payroll to post', period.PmtID;
    END IF;

    SELECT EmpID INTO employee FROM PY_Payroll WHERE PmtID = period.PmtID AND Approved = 0 ORDER BY EmpID LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'The payroll of employee % in payment period % is not approved', employee, period.PmtID;
    END IF;
END $$;

-- The journal type and a counter.
CREATE OR REPLACE FUNCTION PY_NextJournalNo(journalType text, digits integer) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT journalType || lpad(next::text, greatest(least(digits, 15 - length(journalType)), length(next::text)), '0')
    FROM (SELECT coalesce(max(substring(substr(JournalNo, length(journalType) + 1) FROM '^\d+$')::bigint), 0) + 1
          FROM GLTRHdr WHERE starts_with(JournalNo, journalType)) counter (next)
$$;

-- The journal of one entity, headed by it, which takes the payroll of that entity's employees. A payroll without an
-- entity goes with the entity that posts.
CREATE OR REPLACE FUNCTION PY_WriteJournal(period PY_PmtPeriod, batch text, site text, entity text, posting text)
RETURNS GLTRHdr LANGUAGE plpgsql AS $$
DECLARE
    setup PY_Setup := (SELECT s FROM PY_Setup s);
    day date := coalesce(period.JournalDate, period.PmtDate);
    journal GLTRHdr;
BEGIN
    IF setup.PYTrType IS NULL THEN
        RAISE EXCEPTION 'The settings name no journal type for payroll';
    END IF;
    INSERT INTO GLTRHdr (JournalNo, JournalType, BatchID, EntityID, SiteID, PeriodID, TrDate, Description)
    VALUES (PY_NextJournalNo(setup.PYTrType, setup.PYCL), setup.PYTrType, batch, entity, site,
            coalesce(PY_AccountingPeriodOf(day), period.PeriodID), day, trim('Payroll ' || period.Description))
    RETURNING * INTO journal;
    UPDATE PY_Payroll SET Posted = 1, GLTRno = journal.JournalNo
    WHERE PmtID = period.PmtID AND coalesce(EntityID, posting) = entity;

    INSERT INTO GLTRDtl (JournalNo, LineNo, COAID, CCNo, CCID, Description, Debit, Credit)
    SELECT journal.JournalNo, row_number() OVER (ORDER BY Place, Description, Account, CCNo, CCID), Account, CCNo, CCID,
           Description, greatest(Amount, 0), greatest(-Amount, 0)
    FROM PY_JournalLines(period.PmtID, journal.JournalNo, entity);

    IF EXISTS (SELECT FROM GLTRDtl WHERE JournalNo = journal.JournalNo AND COAID IS NULL) THEN
        RAISE EXCEPTION 'An amount has no account of entity %, and the entity has no system error account', entity;
    ELSIF (SELECT sum(Debit - Credit) FROM GLTRDtl WHERE JournalNo = journal.JournalNo) <> 0 THEN
        RAISE EXCEPTION 'The journal of entity % in payment period % does not balance', entity, period.PmtID;
    END IF;
    RETURN journal;
END $$;

-- A payables credit adjustment for the supplier that the setting names.
CREATE OR REPLACE PROCEDURE PY_WritePayable(journal GLTRHdr, pmt integer, supplierSetting text, subject text,
                                            total numeric) LANGUAGE plpgsql AS $$
DECLARE
    type text := (SELECT TrType FROM RPTrType WHERE TrType = PY_Setting('PY_RPTrType'));
    supplier text := (SELECT SuppID FROM APSUPPLIER WHERE SuppID = PY_Setting(supplierSetting));
    number integer := nextval(pg_get_serial_sequence('RPTransHdr', 'sys'));
BEGIN
    IF type IS NULL OR supplier IS NULL THEN
        RAISE EXCEPTION 'The settings name no transaction type or no supplier for the % payable', subject;
    END IF;
    INSERT INTO RPTransHdr (SiteID, Sys, TrNo, EntityID, TrType, Transcode, TrDate, PeriodID, SuppID, CurrencyID,
                            Amount, TrManualRef, TrManualRef2, Note)
    VALUES (journal.SiteID, number, type || to_char(number, 'FM0000000000'), journal.EntityID, type,
            PY_PayablesCreditAdjustment(),
            journal.TrDate, journal.PeriodID, supplier, PY_HomeCurrency(), total, journal.JournalNo, pmt,
            journal.Description || ': ' || subject);
END $$;

-- One journal for each entity of the period's payroll, each with the payables of its own salaries and tax. The period
-- names the journal of the entity that posts, or else the lowest.
CREATE OR REPLACE PROCEDURE PY_Posting(pmt integer, batch text, site text, entity text) LANGUAGE plpgsql
-- The statistics know nothing yet of a payroll that has just been created.
SET enable_nestloop = off AS $$
DECLARE
    period PY_PmtPeriod := PY_LockPeriod(pmt);
    own text;
    journal GLTRHdr;
    salaries numeric;
    tax numeric;
BEGIN
    CALL PY_RefuseUnfitPosting(period);
    FOR own IN SELECT DISTINCT coalesce(EntityID, entity) FROM PY_Payroll WHERE PmtID = pmt ORDER BY 1 LOOP
        journal := PY_WriteJournal(period, batch, site, own, entity);

        SELECT sum(round(NetPay * rate)), sum(round(TaxAmt * rate)) INTO salaries, tax
        FROM PY_Payroll, PY_StoredRupiahRate(Ccy, XRate) rate
        WHERE PmtID = pmt AND GLTRno = journal.JournalNo;
        CALL PY_WritePayable(journal, pmt, 'PY_RPSuppID', 'salary', salaries);
        CALL PY_WritePayable(journal, pmt, 'PY_RPSuppIDTax', 'income tax', tax);
    END LOOP;

    UPDATE PY_PmtPeriod SET Posted_ = 1, GLTRno = (SELECT JournalNo FROM GLTRHdr
                                                   WHERE JournalNo IN (SELECT PY_JournalsOf(pmt))
                                                   ORDER BY (EntityID = entity) IS TRUE DESC, JournalNo LIMIT 1)
    WHERE PmtID = pmt;
END $$;

-- All or none of the range's periods that have payroll and are not posted yet.
CREATE OR REPLACE PROCEDURE PY_BatchPosting(firstPmt integer, lastPmt integer, batch text, site text, entity text)
LANGUAGE plpgsql AS $$
DECLARE
    pmt integer;
BEGIN
    CALL PY_TakeTurn();
    FOR pmt IN SELECT PmtID FROM PY_PmtPeriod period
               WHERE PmtID BETWEEN firstPmt AND lastPmt AND Posted_ = 0
                 AND EXISTS (SELECT FROM PY_Payroll WHERE PmtID = period.PmtID)
               ORDER BY PmtID LOOP
        CALL PY_Posting(pmt, batch, site, entity);
    END LOOP;
END $$;

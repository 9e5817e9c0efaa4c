-- From schema 1, which kept "no journal" in GLTRno as '' and did not refer to the journal.

DO $$
DECLARE
    named record;
BEGIN
    SELECT PmtID, GLTRno INTO named
    FROM (SELECT PmtID, GLTRno FROM PY_PmtPeriod UNION ALL SELECT PmtID, GLTRno FROM PY_Payroll) naming
    WHERE GLTRno <> '' AND NOT EXISTS (SELECT FROM GLTRHdr WHERE JournalNo = GLTRno)
    ORDER BY PmtID LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Payment period % names journal %, which the ledger no longer holds. Unpost the period with '
                        'the earlier version of QARMO first.', named.PmtID, named.GLTRno;
    END IF;
END $$;

ALTER TABLE PY_PmtPeriod ALTER GLTRno DROP NOT NULL, ALTER GLTRno DROP DEFAULT;
ALTER TABLE PY_Payroll ALTER GLTRno DROP NOT NULL, ALTER GLTRno DROP DEFAULT;
ALTER TABLE PY_Temp_Payroll ALTER GLTRno DROP NOT NULL, ALTER GLTRno DROP DEFAULT;
UPDATE PY_PmtPeriod SET GLTRno = NULL WHERE GLTRno = '';
UPDATE PY_Payroll SET GLTRno = NULL WHERE GLTRno = '';
UPDATE PY_Temp_Payroll SET GLTRno = NULL WHERE GLTRno = '';
ALTER TABLE PY_PmtPeriod ADD FOREIGN KEY (GLTRno) REFERENCES GLTRHdr;
ALTER TABLE PY_Payroll ADD FOREIGN KEY (GLTRno) REFERENCES GLTRHdr;
CREATE INDEX ON PY_Payroll (GLTRno) WHERE GLTRno IS NOT NULL;

CREATE TABLE SEC_SignInFailure (
    Login       text COLLATE "C" PRIMARY KEY CHECK (Login = lower(Login)),
    Failures    integer NOT NULL CHECK (Failures > 0),
    LastFailure timestamptz NOT NULL
);

-- Routines whose arguments have changed; the new ones are installed next.
DROP FUNCTION IF EXISTS PY_Bookings(integer);
DROP FUNCTION IF EXISTS PY_JournalLines(integer, text);
DROP FUNCTION IF EXISTS PY_WriteJournal(PY_PmtPeriod, text, text, text);

-- Form 1721, the employer's annual return.

-- Lines 8 and 9: what was paid in all, and by how much that misses what is payable.
CREATE OR REPLACE PROCEDURE PY_SettleF1721(taxYear integer) LANGUAGE sql AS $$
    UPDATE PY_F1721
    SET A0804 = A0604 + A0704, A09A04 = greatest(A0504 - A0604 - A0704, 0), A09B04 = greatest(A0604 + A0704 - A0504, 0)
    WHERE ThnTakwim = taxYear;
$$;

-- Lines 1 to 6 total the year's statements; what the clerk has entered stays. The mode is always PY_ModeRecalculate().
CREATE OR REPLACE PROCEDURE PY_CreateF1721(taxYear integer, mode integer) LANGUAGE plpgsql AS $$
DECLARE
    paid numeric;
BEGIN
    CALL PY_TakeTurn();
    SELECT round(sum(TaxPaid * XRate)) INTO paid
    FROM PY_Payroll JOIN PY_PmtPeriod USING (PmtID) WHERE extract(year FROM PmtDate) = taxYear;
    IF paid IS NOT NULL AND NOT EXISTS (SELECT FROM PY_F1721_A1 WHERE ThnTakwim = taxYear) THEN
        RAISE EXCEPTION 'The forms 1721-A1 of % have not been created yet', taxYear;
    END IF;

    INSERT INTO PY_F1721 (ID, ThnTakwim) VALUES (1, taxYear) ON CONFLICT DO NOTHING;
    UPDATE PY_F1721 SET (A0102, A0103, A0104, A0202, A0203, A0204, A0302, A0303, A0304, A0404, A0504, A0604) = (
        SELECT count(*) FILTER (WHERE TaxGroupID IS NULL),
               coalesce(sum(A01_9JmlPB) FILTER (WHERE TaxGroupID IS NULL), 0),
               coalesce(sum(A03_21PPh21TU) FILTER (WHERE TaxGroupID IS NULL), 0),
               count(TaxGroupID),
               coalesce(sum(A01_9JmlPB) FILTER (WHERE TaxGroupID IS NOT NULL), 0),
               coalesce(sum(A03_21PPh21TU) FILTER (WHERE TaxGroupID IS NOT NULL), 0),
               count(*), coalesce(sum(A01_9JmlPB), 0), coalesce(sum(A03_21PPh21TU), 0),
               coalesce(sum(A03_22PPh21DP), 0), coalesce(sum(A03_21PPh21TU - A03_22PPh21DP), 0), coalesce(paid, 0)
        FROM PY_F1721_A1 WHERE ThnTakwim = taxYear)
    WHERE ThnTakwim = taxYear;
    CALL PY_SettleF1721(taxYear);
END $$;

-- The return and its attachments count every employee with a statement of the year, so they are printed only for a
-- supervisor, or for a login whose security levels list every one of them. Without a login, for no one.
CREATE OR REPLACE FUNCTION PY_MayPrintReturn(taxYear integer, who text) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT who IS NOT NULL
       AND (EXISTS (SELECT FROM SEC_User WHERE LoginID = rtrim(who) AND Level = PY_UserLevelSupervisor())
            OR NOT EXISTS (SELECT FROM PY_F1721_A1
                           WHERE ThnTakwim = taxYear
                             AND EmpID NOT IN (SELECT EmpID
                                               FROM PY_EmployeesSeenBy(who, bySecurityLevelAlone => true))))
$$;

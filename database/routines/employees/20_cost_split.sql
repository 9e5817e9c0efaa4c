-- An employee's cost is split over cost centres as that of each grouping code is, until the clerk edits the split.

CREATE OR REPLACE VIEW PY_GroupCode (dimension, code, CCNo) AS
          SELECT 1, Group1_ID, CCNo FROM PY_EmpGroup1
UNION ALL SELECT 2, Group2_ID, CCNo FROM PY_EmpGroup2
UNION ALL SELECT 3, Group3_ID, CCNo FROM PY_EmpGroup3
UNION ALL SELECT 4, Group4_ID, CCNo FROM PY_EmpGroup4
UNION ALL SELECT 5, Group5_ID, CCNo FROM PY_EmpGroup5;

CREATE OR REPLACE VIEW PY_GroupShare (dimension, code, CCNo, CCID, Pct) AS
          SELECT 1, Group1_ID, CCNo, CCID, Pct FROM PY_EmpGroup1Dtl
UNION ALL SELECT 2, Group2_ID, CCNo, CCID, Pct FROM PY_EmpGroup2Dtl
UNION ALL SELECT 3, Group3_ID, CCNo, CCID, Pct FROM PY_EmpGroup3Dtl
UNION ALL SELECT 4, Group4_ID, CCNo, CCID, Pct FROM PY_EmpGroup4Dtl
UNION ALL SELECT 5, Group5_ID, CCNo, CCID, Pct FROM PY_EmpGroup5Dtl;

CREATE OR REPLACE FUNCTION PY_GroupCodesOf(employee PY_Employee) RETURNS text[] LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[employee.Group1_ID, employee.Group2_ID, employee.Group3_ID, employee.Group4_ID, employee.Group5_ID]::text[]
$$;

CREATE OR REPLACE FUNCTION PY_CopyGroupSplits() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    taken record;
BEGIN
    -- Where two dimensions share a set of cost centres, the lower one decides.
    FOR taken IN
        SELECT DISTINCT ON (CCNo) dimension, code, CCNo
        FROM PY_GroupCode
        WHERE code = (PY_GroupCodesOf(NEW))[dimension]
          AND code IS DISTINCT FROM (PY_GroupCodesOf(OLD))[dimension]
          AND CCNo IS NOT NULL
        ORDER BY CCNo, dimension
    LOOP
        DELETE FROM PY_EmpCC WHERE EmpID = NEW.EmpID AND CCNo = taken.CCNo;
        INSERT INTO PY_EmpCC (EmpID, CCNo, CCID, Pct)
        SELECT NEW.EmpID, CCNo, CCID, Pct
        FROM PY_GroupShare
        WHERE (dimension, code, CCNo) = (taken.dimension, taken.code, taken.CCNo);
    END LOOP;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER copy_group_splits
    AFTER INSERT OR UPDATE OF Group1_ID, Group2_ID, Group3_ID, Group4_ID, Group5_ID ON PY_Employee
    FOR EACH ROW WHEN (num_nonnulls(NEW.Group1_ID, NEW.Group2_ID, NEW.Group3_ID, NEW.Group4_ID, NEW.Group5_ID) > 0)
    EXECUTE FUNCTION PY_CopyGroupSplits();

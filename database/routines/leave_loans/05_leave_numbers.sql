-- A leave document's number is the prefix, the sequence set and the counter of that set.

-- The set under which an accounting period's documents are counted. Continuous numbering has the empty set.
CREATE OR REPLACE FUNCTION PY_LeaveSequenceSet(accountingPeriod integer) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    numbering integer := PY_NumberSetting('PY_LvNumbering');
    firstDay date := (SELECT StartDate FROM KVPeriod WHERE PeriodID = accountingPeriod);
BEGIN
    IF numbering NOT IN (PY_LeaveNumberingPeriodic(), PY_LeaveNumberingMonthAndYear(), PY_LeaveNumberingYear()) THEN
        RETURN '';
    ELSIF firstDay IS NULL THEN
        RAISE EXCEPTION 'There is no accounting period %', accountingPeriod;
    END IF;
    RETURN CASE numbering WHEN PY_LeaveNumberingPeriodic() THEN to_char(accountingPeriod % 10000, 'FM0000')
                          WHEN PY_LeaveNumberingMonthAndYear() THEN to_char(firstDay, 'MMYY')
                          ELSE to_char(firstDay, 'YYYY') END;
END $$;

-- Hands out the next numbers, in order, passing over those in use. None is handed out twice, even if it stays unused.
CREATE OR REPLACE FUNCTION PY_NewLeaveNumbers(accountingPeriod integer, wanted integer) RETURNS text[]
LANGUAGE plpgsql AS $$
DECLARE
    width CONSTANT integer := 15;
    sequenceSet text := PY_LeaveSequenceSet(accountingPeriod);
    stem text := PY_Setting('PY_LvNoPrefix') || sequenceSet;
    digits integer := least(PY_NumberSetting('PY_LvCL'), width - length(stem));
    numbers text[] := ARRAY[]::text[];
    missing integer := wanted;
    counter integer;
BEGIN
    IF stem IS NULL THEN
        RAISE EXCEPTION 'Missing Leave Doc No Prefix';
    END IF;
    CALL PY_TakeTurn();
    WHILE missing > 0 LOOP
        INSERT INTO PY_LvNumbering AS sequence VALUES (sequenceSet, 1 + missing)
        ON CONFLICT (SeqSet) DO UPDATE SET NextNo = greatest(sequence.NextNo, 1) + missing
        RETURNING NextNo INTO counter;

        numbers := numbers || ARRAY(
            SELECT candidate
            FROM generate_series(counter - missing, counter - 1) n,
                 concat(stem, repeat('0', digits - length(n::text)), n) candidate
            WHERE NOT EXISTS (SELECT FROM PY_Leave WHERE DocNo = candidate COLLATE "C")
            ORDER BY n);
        missing := wanted - cardinality(numbers);
    END LOOP;
    IF length(numbers[wanted]) > width THEN
        RAISE EXCEPTION 'The leave document numbers that begin with % are used up', stem;
    END IF;
    RETURN numbers;
END $$;

-- All sites share the sequences.
CREATE OR REPLACE FUNCTION PY_GetDocNoLeave(site text, accountingPeriod integer) RETURNS text LANGUAGE sql AS $$
    SELECT (PY_NewLeaveNumbers(accountingPeriod, 1))[1]
$$;

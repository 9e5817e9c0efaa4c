-- An approval's routines name the step in which they met an error, so that a press can tell the user of each step as
-- its window does: reading the set's rules, following up what was marked, and a loan's last recalculation. A step is
-- the body of a block whose handler names it; what the block's declarations do, as the marks of a kind's routine, is
-- not caught there, and is no step.

-- Raises again, from the handler of a step, the error that the step met: with its code, its words, its detail and its
-- table, so that the user reads what the database said, and with the step as its hint. An empty step names none.
CREATE OR REPLACE FUNCTION PY_FailInStep(step text, state text, message text, detail text, failedTable text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = state, MESSAGE = message, DETAIL = detail, TABLE = failedTable, HINT = step;
END $$;

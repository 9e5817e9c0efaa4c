-- An approval's routines name the step in which they met an error, so that a press can tell the user of each step as
-- its window does: the kind's checks of what is stored, reading the set's rules, the order, following up what was
-- marked, and a loan's last recalculation. A step is the body of a block whose handler names it; what the block's
-- declarations do, as the marks of a kind's routine, is not caught there, and is no step.

-- Each step is an error code of our own, of the class QA (ApprovalStep in src/tables/routine_codes.h).
CREATE OR REPLACE FUNCTION PY_ApprovalStepRefusal() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'QA001'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalStepSet() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'QA002'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalStepOrder() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'QA003'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalStepFollowUp() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'QA004'$$;
CREATE OR REPLACE FUNCTION PY_ApprovalStepRecalculation() RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT 'QA005'$$;

-- Raises again, from the handler of a step, the error that the step met: under the step's code, with its words, its
-- detail and its table, so that the user reads what the database said; the step is named in the hint for whoever
-- reads the server's log. An error has no field for a second code, so the server's own code goes on in the one that
-- no error of class QA fills otherwise, the column's name, where the connection alone reads it (serversOwnCode in
-- src/platform/database/connection.cpp) to word a broken key or a full disk as it would have without the step.
CREATE OR REPLACE FUNCTION PY_FailInStep(step text, serversOwnCode text, message text, detail text, failedTable text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = step, MESSAGE = message, DETAIL = detail, TABLE = failedTable,
        COLUMN = serversOwnCode,
        HINT = CASE step WHEN PY_ApprovalStepRefusal() THEN 'approval checks'
                         WHEN PY_ApprovalStepSet() THEN 'approval set'
                         WHEN PY_ApprovalStepOrder() THEN 'approval order'
                         WHEN PY_ApprovalStepFollowUp() THEN 'approval follow-up'
                         ELSE 'approval recalculation' END;
END $$;

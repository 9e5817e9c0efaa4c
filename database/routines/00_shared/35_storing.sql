-- The triggers that watch the clerk's edits, and those that follow a change of a waiting document, stand by while the
-- calculation itself writes the payroll tables.
CREATE OR REPLACE FUNCTION PY_IsStoring() RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT coalesce(current_setting('qarmo.storing', true), '') = 'on'
$$;

CREATE OR REPLACE PROCEDURE PY_SetStoring(isStoring boolean) LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('qarmo.storing', CASE WHEN isStoring THEN 'on' ELSE '' END, true);
END $$;

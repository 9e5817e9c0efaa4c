-- 1 when the settings give this set of cost centres to another grouping dimension, else 0.
CREATE OR REPLACE FUNCTION py_checkcc(costCentreSet integer, dimension integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT (count(*) > 0)::integer
    FROM PY_Setup,
         unnest(ARRAY[GROUP1CCNO, GROUP2CCNO, GROUP3CCNO, GROUP4CCNO, GROUP5CCNO]) WITH ORDINALITY given (setNo, owner)
    WHERE setNo = costCentreSet AND owner <> dimension
$$;

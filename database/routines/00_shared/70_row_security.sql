-- The employees whom a login may see: their security level lists it. Without a login, every employee, as for the
-- routines that work for the whole company.
CREATE OR REPLACE FUNCTION PY_EmployeesSeenBy(who text) RETURNS SETOF text LANGUAGE sql STABLE AS $$
    SELECT EmpID FROM PY_Employee
    WHERE who IS NULL OR SecurityLvlID IN (SELECT ID FROM PY_SecurityLvlDtl WHERE LoginID = rtrim(who))
$$;

-- The employees whom a login may see: their security level lists it. Without a login, every employee, as for the
-- routines that work for the whole company.
CREATE OR REPLACE FUNCTION PY_EmployeesSeenBy(who text) RETURNS SETOF text LANGUAGE sql STABLE AS $$
    SELECT EmpID FROM PY_Employee
    WHERE who IS NULL OR SecurityLvlID IN (SELECT ID FROM PY_SecurityLvlDtl WHERE LoginID = rtrim(who))
$$;

-- The employees whom a login sees in the lists: their security level lists it, and their site and entity lie within
-- the session's ranges, where an employee without one counts as having the empty code. Without a login, no one.
CREATE OR REPLACE FUNCTION PY_EmployeesSeenBy(who text, site1 text, site2 text, entity1 text, entity2 text)
RETURNS SETOF PY_Employee LANGUAGE sql STABLE AS $$
    SELECT emp.*
    FROM PY_Employee emp JOIN PY_SecurityLvlDtl member ON member.ID = emp.SecurityLvlID
    WHERE member.LoginID = rtrim(who)
      AND coalesce(emp.SiteID, '') BETWEEN site1 AND site2 AND coalesce(emp.EntityID, '') BETWEEN entity1 AND entity2
$$;

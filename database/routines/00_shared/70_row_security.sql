-- Who may see whom. PY_MaySee is the rule; the lists, the reports, Approve All and the processes all ask it.

-- Stands in for a login where a process works for the whole company, as creating every employee's payroll does. No
-- login is as long, so nobody signs in as it.
CREATE OR REPLACE FUNCTION PY_WholeCompany() RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT '(whole company)'
$$;

-- The security levels that list a login: none without one.
CREATE OR REPLACE FUNCTION PY_SecurityLevelsOf(who text) RETURNS integer[] LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT ARRAY(SELECT ID FROM PY_SecurityLvlDtl WHERE LoginID = rtrim(who))
$$;

-- Whether a login may see an employee, given the security levels that list the login: his is one of them. In the
-- lists, and in what they lead to, his site and entity also lie within the session's ranges, where an employee without
-- one counts as having the empty code. The processes over a range of employee numbers, an employee typed by number and
-- the annual return go by the security level alone. An employee without a security level is seen by no login.
--
-- The server takes the body into the statement and plans the ranges from what it knows of the columns. Pass the
-- levels as a subquery, (SELECT PY_SecurityLevelsOf(login)), so that they are read once for the statement.
CREATE OR REPLACE FUNCTION PY_MaySee(levels integer[], emp PY_Employee, site1 text DEFAULT NULL,
                                     site2 text DEFAULT NULL, entity1 text DEFAULT NULL, entity2 text DEFAULT NULL,
                                     bySecurityLevelAlone boolean DEFAULT false)
RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT emp.SecurityLvlID = ANY (levels)
       AND (bySecurityLevelAlone
            OR (emp.SiteID BETWEEN site1 AND site2 OR emp.SiteID IS NULL AND '' BETWEEN site1 AND site2)
               AND (emp.EntityID BETWEEN entity1 AND entity2
                    OR emp.EntityID IS NULL AND '' BETWEEN entity1 AND entity2))
$$;

-- The employees whom a login may see, by that rule; for PY_WholeCompany(), every one.
CREATE OR REPLACE FUNCTION PY_EmployeesSeenBy(who text, site1 text DEFAULT NULL, site2 text DEFAULT NULL,
                                              entity1 text DEFAULT NULL, entity2 text DEFAULT NULL,
                                              bySecurityLevelAlone boolean DEFAULT false)
RETURNS SETOF PY_Employee LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT * FROM PY_Employee emp
    WHERE who = PY_WholeCompany()
       OR PY_MaySee((SELECT PY_SecurityLevelsOf(who)), emp, site1, site2, entity1, entity2, bySecurityLevelAlone)
$$;

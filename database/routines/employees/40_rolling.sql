-- Rolling moves employees to another code of a grouping dimension. Their cost-centre splits follow the new code.

CREATE OR REPLACE PROCEDURE PY_RequireGroupCode(dimensionNo integer, wanted text) LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM PY_GroupCode WHERE dimension = dimensionNo AND code = wanted) THEN
        RAISE EXCEPTION 'Employee group % has no code "%"', dimensionNo, wanted;
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE PY_MoveEmployees(dimensionNo integer, employees text[], newCode text) LANGUAGE sql AS $$
    CALL PY_RequireGroupCode(dimensionNo, newCode);

    UPDATE PY_Employee SET
        Group1_ID = CASE dimensionNo WHEN 1 THEN newCode ELSE Group1_ID END,
        Group2_ID = CASE dimensionNo WHEN 2 THEN newCode ELSE Group2_ID END,
        Group3_ID = CASE dimensionNo WHEN 3 THEN newCode ELSE Group3_ID END,
        Group4_ID = CASE dimensionNo WHEN 4 THEN newCode ELSE Group4_ID END,
        Group5_ID = CASE dimensionNo WHEN 5 THEN newCode ELSE Group5_ID END
    WHERE EmpID = ANY (employees);
$$;

CREATE OR REPLACE FUNCTION PY_EmployeesOfGroup(dimensionNo integer, groupCode text) RETURNS text[]
LANGUAGE sql STABLE AS $$
    SELECT array_agg(EmpID::text) FROM PY_Employee employee WHERE (PY_GroupCodesOf(employee))[dimensionNo] = groupCode
$$;

CREATE OR REPLACE PROCEDURE PY_RollingEmpGroupAll(dimensionNo integer, oldCode text, newCode text) LANGUAGE sql AS $$
    CALL PY_MoveEmployees(dimensionNo, PY_EmployeesOfGroup(dimensionNo, oldCode), newCode);
$$;

-- Fills a sheet with the employees of the old code whom the login sees in the lists, unmarked, and offers it every
-- code of the dimension. The sheet moves only its own rows, so it moves no one else.
CREATE OR REPLACE PROCEDURE PY_CreateEmp2Rolling(dimensionNo integer, oldCode text, newCode text, sheet integer,
                                                 who text, site1 text, site2 text, entity1 text, entity2 text)
LANGUAGE sql AS $$
    CALL PY_RequireGroupCode(dimensionNo, newCode);

    DELETE FROM PY_Emp2Rolling WHERE SessionID = sheet AND EmpID <> '-';
    INSERT INTO PY_Emp2Rolling (SessionID, EmpID, OldGroup, NewGroup)
    SELECT sheet, employee, oldCode, newCode
    FROM unnest(PY_EmployeesOfGroup(dimensionNo, oldCode)) employee
    WHERE employee IN (SELECT EmpID FROM PY_EmployeesSeenBy(who, site1, site2, entity1, entity2));

    DELETE FROM PY_NewEmpGroup WHERE SessionID = sheet;
    INSERT INTO PY_NewEmpGroup (SessionID, GroupID) SELECT sheet, code FROM PY_GroupCode WHERE dimension = dimensionNo;
$$;

CREATE OR REPLACE PROCEDURE PY_RollingSheetEmpGroup(dimensionNo integer, sheet integer) LANGUAGE plpgsql AS $$
DECLARE
    move record;
BEGIN
    FOR move IN
        SELECT NewGroup, array_agg(EmpID::text) AS employees
        FROM PY_Emp2Rolling WHERE SessionID = sheet AND Process_ = 1 GROUP BY NewGroup
    LOOP
        CALL PY_MoveEmployees(dimensionNo, move.employees, move.NewGroup);
    END LOOP;
END $$;

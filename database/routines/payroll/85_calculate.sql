-- The one calculation, and the ways into it. The accounting period that callers pass is not needed: the payment
-- period knows its own.

-- Works out the payrolls of one period, without writing anything. Each step looks its few rows up by index, so one
-- plan serves one employee and ten thousand, however small the tables were when it was made.
CREATE OR REPLACE FUNCTION PY_Calculate(pays PY_Payroll[], run PY_Run, areNew boolean, OUT sheets PY_Sheet[])
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan SET enable_seqscan = off SET jit = off AS $$
BEGIN
    sheets := PY_CountAttendance(pays, run, areNew);
    sheets := PY_EarnBasePay(sheets, run);
    sheets := PY_ValueComponents(sheets, run, areNew);
    sheets := PY_WithholdTax(sheets, run);
    sheets := PY_SettleNetPay(sheets, run);
    sheets := PY_ArrangePayment(sheets, areNew);
END $$;

-- A large company is worked out a part at a time, so that the sheets stay in memory.
CREATE OR REPLACE FUNCTION PY_InParts(pays PY_Payroll[]) RETURNS SETOF PY_Payroll[] LANGUAGE sql IMMUTABLE AS $$
    SELECT pays[first : first + size - 1]
    FROM (VALUES (2000)) part (size), generate_series(1, cardinality(pays), size) first
$$;

---- Creation

-- Replaces the unapproved payroll of a range of employees in a locked period. A null bound leaves that end open; the
-- login leaves out the employees whom it may not see.
CREATE OR REPLACE PROCEDURE PY_CreateIn(period PY_PmtPeriod, firstEmployee text, lastEmployee text, who text)
LANGUAGE plpgsql SET work_mem = '64MB' AS $$
DECLARE
    run PY_Run := PY_RunOf(period);
    pays PY_Payroll[];
    part PY_Payroll[];
BEGIN
    CALL PY_RequireOpen(period);

    DELETE FROM PY_Payroll
    WHERE PmtID = run.PmtID AND Approved = 0 AND Posted = 0
      AND EmpID >= coalesce(firstEmployee, '') AND (EmpID <= lastEmployee OR lastEmployee IS NULL)
      AND EmpID IN (SELECT EmpID FROM PY_EmployeesSeenBy(who, bySecurityLevelAlone => true));

    pays := ARRAY(SELECT PY_NewPayroll(emp, run.PmtID)
                  FROM PY_Employee emp
                  WHERE EmpID >= coalesce(firstEmployee, '') AND (EmpID <= lastEmployee OR lastEmployee IS NULL)
                    AND PY_IsPaidIn(run, emp)
                    AND EmpID NOT IN (SELECT EmpID FROM PY_Payroll WHERE PmtID = run.PmtID)
                    AND EmpID IN (SELECT EmpID FROM PY_EmployeesSeenBy(who, bySecurityLevelAlone => true))
                  ORDER BY EmpID);
    FOR part IN SELECT PY_InParts(pays) LOOP
        CALL PY_StoreNew(PY_Calculate(part, run, true));
    END LOOP;
    IF cardinality(pays) > 0 THEN
        CALL PY_CreateApprovers(PY_ApprovalCodePayroll(), run.PmtID, PY_EmployeesOf(pays));
    END IF;
END $$;

CREATE OR REPLACE FUNCTION PY_EmployeesOf(pays PY_Payroll[]) RETURNS text[] LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY(SELECT EmpID::text FROM unnest(pays))
$$;

CREATE OR REPLACE PROCEDURE py_createpayroll(pmt integer, accountingPeriod integer) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_CreateIn(PY_LockPeriod(pmt), NULL, NULL, PY_WholeCompany());
END $$;

-- The window has asked whether the user may see the employee.
CREATE OR REPLACE PROCEDURE PY_CreatePayrollEmp(pmt integer, accountingPeriod integer, employee text)
LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_CreateIn(PY_LockPeriod(pmt), coalesce(employee, ''), coalesce(employee, ''), PY_WholeCompany());
END $$;

---- Recalculation

-- Recalculates the unapproved payrolls that these employees have in a period, keeping what the clerk has entered.
-- They keep the terms with which they were created, unless these are to be renewed from the employees.
CREATE OR REPLACE PROCEDURE PY_Recalculate(pmt integer, employees text[], renewTerms boolean DEFAULT false)
LANGUAGE plpgsql SET plan_cache_mode = force_generic_plan SET enable_seqscan = off SET jit = off
SET work_mem = '64MB' AS $$
DECLARE
    period PY_PmtPeriod := PY_LockPeriod(pmt);
    pays PY_Payroll[] := ARRAY(SELECT CASE WHEN renewTerms THEN PY_WithTerms(pay, emp) ELSE pay END
                               FROM PY_Payroll pay JOIN PY_Employee emp USING (EmpID)
                               WHERE pay.PmtID = pmt AND EmpID = ANY (employees)
                                 AND pay.Approved = 0 AND pay.Posted = 0);
    part PY_Payroll[];
BEGIN
    FOR part IN SELECT PY_InParts(pays) WHERE PY_IsOpen(period) LOOP
        CALL PY_StoreAgain(pmt, PY_Calculate(part, PY_RunOf(period), false));
    END LOOP;
END $$;

-- PY_ModeCreate() creates one employee's payroll; PY_ModeRecalculate() recalculates it, if there is one.
CREATE OR REPLACE PROCEDURE PY_CreatePayrollEmp(pmt integer, employee text, accountingPeriod integer, mode integer)
LANGUAGE plpgsql AS $$
BEGIN
    IF mode = PY_ModeCreate() THEN
        CALL PY_CreatePayrollEmp(pmt, accountingPeriod, employee);
    ELSE
        CALL PY_Recalculate(pmt, ARRAY[employee]);
    END IF;
END $$;

-- Creates, or recalculates on the employees' present terms, in every open period that is paid between two dates.
-- Earlier periods come first, because later ones build on their tax and instalments. It leaves alone the employees
-- whom the login may not see.
CREATE OR REPLACE PROCEDURE py_createpayrollAll(firstEmployee text, lastEmployee text, firstDay date, lastDay date,
                                                accountingPeriod integer, mode integer, who text)
LANGUAGE plpgsql AS $$
DECLARE
    period PY_PmtPeriod;
    employees text[] := ARRAY(SELECT EmpID FROM PY_Employee
                              WHERE EmpID BETWEEN firstEmployee AND lastEmployee
                                AND EmpID IN (SELECT EmpID FROM PY_EmployeesSeenBy(who, bySecurityLevelAlone => true)));
BEGIN
    FOR period IN SELECT * FROM PY_LockOpenPeriods(firstDay, lastDay) LOOP
        IF mode = PY_ModeCreate() THEN
            CALL PY_CreateIn(period, firstEmployee, lastEmployee, who);
        ELSE
            CALL PY_Recalculate(period.PmtID, employees, true);
        END IF;
    END LOOP;
END $$;

---- The calculator

-- A trial payroll with another base pay and profile, written into the scratch tables.
CREATE OR REPLACE PROCEDURE PY_CalculatorPayroll(session integer, employee text, pmt integer, trialPay numeric,
                                                 trialProfile text) LANGUAGE plpgsql AS $$
DECLARE
    period PY_PmtPeriod := (SELECT p FROM PY_PmtPeriod p WHERE PmtID = pmt);
    emp PY_Employee := (SELECT e FROM PY_Employee e WHERE EmpID = employee);
    profile PY_ADProfile := (SELECT p FROM PY_ADProfile p
                             WHERE ProfileID = coalesce(nullif(trialProfile, ''), emp.ProfileID));
    run PY_Run;
    s PY_Sheet;
BEGIN
    IF emp.EmpID IS NULL THEN
        RAISE EXCEPTION 'There is no employee %', employee;
    ELSIF period.PmtID IS NULL THEN
        RAISE EXCEPTION 'There is no payment period %', pmt;
    ELSIF profile.ProfileID IS NULL THEN
        RAISE EXCEPTION 'There is no A/D profile %', trialProfile;
    END IF;
    run := PY_RunOf(period);
    IF NOT PY_IsPaidIn(run, emp) THEN
        RAISE EXCEPTION 'Employee % is not paid in payment period %', employee, pmt;
    END IF;

    -- The daily rate follows the base pay, as it does on the employee form.
    IF (trialPay, profile.ProfileID) IS DISTINCT FROM (emp.BasePay, emp.ProfileID) THEN
        emp.DailyRate := PY_DailyRateOf(emp.RateType, trialPay, profile.Days_in_a_month);
    END IF;
    emp.BasePay := trialPay;
    emp.ProfileID := profile.ProfileID;
    s := (PY_Calculate(ARRAY[PY_NewPayroll(emp, pmt)], run, true))[1];

    DELETE FROM PY_Temp_Payroll WHERE (SessionID, EmpID, PmtID) = (session, employee, pmt);
    INSERT INTO PY_Temp_Payroll SELECT session, (s.Pay).*;
    INSERT INTO PY_Temp_PayrollDtl (SessionID, EmpID, PmtID, AD_, ADNo, ProfileID, ADValue)
    SELECT session, employee, pmt, AD_, ADNo, profile.ProfileID, Value FROM unnest(s.Lines);
END $$;

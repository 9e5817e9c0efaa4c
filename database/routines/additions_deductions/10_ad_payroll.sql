-- The A/D payroll: the amounts of user-entry (99) and bonus (97) components that are entered by hand.

---- Creation

-- Gives unapproved A/D payrolls a line for each such component of the employee's profile. A reset also sets the
-- lines that they have to 0, and drops those that the profile no longer has.
CREATE OR REPLACE PROCEDURE PY_FillADPayrolls(pmt integer, employees text[], reset boolean) LANGUAGE plpgsql AS $$
DECLARE
    unapproved text[] := ARRAY(SELECT EmpID FROM PY_ADPayroll
                               WHERE PmtID = pmt AND EmpID = ANY (employees) AND Approved = 0);
BEGIN
    UPDATE PY_ADPayroll header SET Ccy = (SELECT Ccy FROM PY_Employee WHERE EmpID = header.EmpID)
    WHERE PmtID = pmt AND EmpID = ANY (unapproved) AND (reset OR Ccy IS NULL);

    DELETE FROM PY_ADPayrollDtl line
    WHERE reset AND PmtID = pmt AND EmpID = ANY (unapproved)
      AND NOT EXISTS (SELECT FROM PY_Employee emp JOIN PY_ADProfileDtl c USING (ProfileID)
                      WHERE (emp.EmpID, c.PmtID, c.AD_, c.ADNo) = (line.EmpID, pmt, line.AD_, line.ADNo)
                        AND c.ValueFormula = ANY (PY_EnteredFormulas()));

    INSERT INTO PY_ADPayrollDtl AS line (EmpID, ProfileID, PmtID, AD_, ADNo)
    SELECT EmpID, ProfileID, pmt, AD_, ADNo
    FROM PY_Employee JOIN PY_ADProfileDtl USING (ProfileID)
    WHERE EmpID = ANY (unapproved) AND PmtID = pmt
      AND ValueFormula = ANY (PY_EnteredFormulas())
    ON CONFLICT (EmpID, PmtID, AD_, ADNo) DO UPDATE
    SET ProfileID = excluded.ProfileID, Amount_ = CASE WHEN reset THEN 0 ELSE line.Amount_ END
    WHERE reset OR line.ProfileID <> excluded.ProfileID;
END $$;

-- The lines of one A/D payroll, whose header the form has inserted. The form asks for the approver rows on OK.
CREATE OR REPLACE PROCEDURE PY_CreateADPYEmp1(employee text, pmt integer, unused text) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_RequireOpen(PY_LockPeriod(pmt));
    CALL PY_FillADPayrolls(pmt, ARRAY[employee], false);
END $$;

-- Those of a range whom the login may see, and whose payroll of the period can still take an entered amount.
CREATE OR REPLACE FUNCTION PY_EmployeesWithEntries(period PY_PmtPeriod, firstEmployee text, lastEmployee text, who text)
RETURNS text[] LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN ARRAY(
        SELECT EmpID FROM PY_Employee emp
        WHERE EmpID BETWEEN firstEmployee AND lastEmployee
          AND EmpID IN (SELECT EmpID FROM PY_EmployeesSeenBy(who, bySecurityLevelAlone => true))
          AND PY_DaysFromTo(HireDate, PY_LastDayOf(emp)) && PY_RangeFor(PY_RangesOf(period), Pmt_PeriodTypeOS)
          AND (ProfileID IN (SELECT ProfileID FROM PY_ADProfileDtl
                             WHERE PmtID = period.PmtID
                               AND ValueFormula = ANY (PY_EnteredFormulas()))
               OR EmpID IN (SELECT EmpID FROM PY_ADPayroll WHERE PmtID = period.PmtID))
          AND EmpID NOT IN (SELECT EmpID FROM PY_Payroll WHERE PmtID = period.PmtID AND Approved = 1));
END $$;

-- Creates A/D payroll in every open period that is paid between two dates. With `onlyMissing` PY_ADPayrollModeReset()
-- it also resets the amounts that are not approved.
CREATE OR REPLACE PROCEDURE PY_CreateADPYEmpAll(firstEmployee text, lastEmployee text, firstDay date, lastDay date,
                                                who text, onlyMissing integer) LANGUAGE plpgsql AS $$
DECLARE
    period PY_PmtPeriod;
    employees text[];
BEGIN
    FOR period IN SELECT * FROM PY_LockOpenPeriods(firstDay, lastDay) LOOP
        employees := PY_EmployeesWithEntries(period, firstEmployee, lastEmployee, who);
        INSERT INTO PY_ADPayroll (EmpID, PmtID, Ccy)
        SELECT EmpID, period.PmtID, Ccy FROM PY_Employee WHERE EmpID = ANY (employees)
        ON CONFLICT DO NOTHING;
        CALL PY_FillADPayrolls(period.PmtID, employees, onlyMissing = PY_ADPayrollModeReset());
        CALL PY_CreateApprovers(PY_ApprovalCodeADPayroll(), period.PmtID, employees);
    END LOOP;
END $$;

---- What follows from the lines

CREATE OR REPLACE FUNCTION PY_SignedAmount(line PY_ADPayrollDtl) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE line.AD_ WHEN 'A' THEN line.Amount_ ELSE -line.Amount_ END
$$;

-- The additions less the deductions of one value formula.
CREATE OR REPLACE FUNCTION PY_CountADAmt(employee text, pmt integer, formula integer) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(PY_SignedAmount(line)), 0)
    FROM PY_ADPayrollDtl line JOIN PY_ADProfileDtl USING (ProfileID, AD_, ADNo, PmtID)
    WHERE EmpID = employee AND PmtID = pmt AND ValueFormula = formula
$$;

CREATE OR REPLACE PROCEDURE PY_RefuseApprovedEntries(employee text, pmt integer) LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'The A/D payroll of employee % in payment period % is approved and cannot be changed',
        employee, pmt;
END $$;

-- Keeps the control amount, and the amounts of an approved A/D payroll. An entry that changes withdraws the approvals
-- given on the A/D payroll that waits, as any change of it does (60_changed.sql).
CREATE OR REPLACE FUNCTION PY_FollowEntry() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    line PY_ADPayrollDtl := coalesce(NEW, OLD);
    isApproved boolean;
BEGIN
    IF coalesce(PY_SignedAmount(NEW), 0) = coalesce(PY_SignedAmount(OLD), 0) THEN
        RETURN NULL;
    END IF;
    UPDATE PY_ADPayroll header
    SET ControlAmt = (SELECT coalesce(sum(PY_SignedAmount(entry)), 0) FROM PY_ADPayrollDtl entry
                      WHERE (EmpID, PmtID) = (header.EmpID, header.PmtID))
    WHERE (EmpID, PmtID) = (line.EmpID, line.PmtID)
    RETURNING Approved = 1 INTO isApproved;

    IF isApproved AND TG_OP <> 'INSERT' THEN
        CALL PY_RefuseApprovedEntries(line.EmpID, line.PmtID);
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION PY_GuardApprovedEntries() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_RefuseApprovedEntries(OLD.EmpID, OLD.PmtID);
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER take_turn BEFORE INSERT OR UPDATE OR DELETE ON PY_ADPayroll
    EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER take_turn BEFORE INSERT OR UPDATE OR DELETE ON PY_ADPayrollDtl
    EXECUTE FUNCTION PY_TakeTurnFirst();
CREATE OR REPLACE TRIGGER follow_entry AFTER INSERT OR UPDATE OR DELETE ON PY_ADPayrollDtl
    FOR EACH ROW EXECUTE FUNCTION PY_FollowEntry();
CREATE OR REPLACE TRIGGER guard_approved AFTER DELETE ON PY_ADPayroll
    FOR EACH ROW WHEN (OLD.Approved = 1) EXECUTE FUNCTION PY_GuardApprovedEntries();

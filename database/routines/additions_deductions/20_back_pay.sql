-- Back pay: a higher base pay from an earlier period on. The payroll of the last period pays it, with the arrears.

---- The memo on the earlier payrolls

CREATE OR REPLACE FUNCTION PY_ArrearsPaidFor(employee text, pmt integer) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(Amount), 0) FROM PY_BackPayArrears WHERE EmpID = employee AND BPPmtID = pmt
$$;

-- The arrears go with the payroll that pays them, so the memo also follows when that is deleted or created anew.
CREATE OR REPLACE FUNCTION PY_FollowArrears() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE PY_Payroll SET BackpayBPAdd = PY_ArrearsPaidFor(EmpID, PmtID)
    WHERE (EmpID, PmtID) IN (SELECT EmpID, BPPmtID FROM changed);
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER follow_added AFTER INSERT ON PY_BackPayArrears
    REFERENCING NEW TABLE changed EXECUTE FUNCTION PY_FollowArrears();
CREATE OR REPLACE TRIGGER follow_removed AFTER DELETE ON PY_BackPayArrears
    REFERENCING OLD TABLE changed EXECUTE FUNCTION PY_FollowArrears();

---- Undoing

-- Gives these payrolls their former base pay again. The caller recalculates them. Those that change are reopened at
-- once (60_changed.sql).
CREATE OR REPLACE PROCEDURE PY_TakeBackBackPay(pmt integer, employees text[]) LANGUAGE plpgsql AS $$
DECLARE
    changed jsonb;
BEGIN
    CALL PY_SetStoring(true);
    WITH restored AS (
        UPDATE PY_Payroll pay SET BackPay_ = 0, Arrears = 0, BasePay = run.BasePayBefore, DailyRate = run.DailyRateBefore
        FROM PY_BackPay run
        WHERE (run.EmpID, run.PmtID) = (pay.EmpID, pay.PmtID) AND pay.PmtID = pmt AND pay.EmpID = ANY (employees)
          AND (pay.BackPay_, pay.Arrears, pay.BasePay, pay.DailyRate)
              IS DISTINCT FROM (0, 0, run.BasePayBefore, run.DailyRateBefore)
        RETURNING pay.EmpID, pay.PmtID
    )
    SELECT jsonb_agg(restored) INTO changed FROM restored;
    CALL PY_SetStoring(false);
    CALL PY_ReopenAtOnce(PY_ApprovalCodePayroll(), changed);
    DELETE FROM PY_BackPay WHERE PmtID = pmt AND EmpID = ANY (employees);
END $$;

-- Passes over approved and posted payrolls, and over the employees whom the login may not see.
CREATE OR REPLACE PROCEDURE PY_PUnBackPay(frequency integer, firstEmployee text, lastEmployee text, pmt integer,
                                          who text)
LANGUAGE plpgsql AS $$
DECLARE
    employees text[];
BEGIN
    CALL PY_TakeTurn();
    SELECT array_agg(EmpID) INTO employees
    FROM PY_Payroll
    WHERE PmtID = pmt AND EmpID BETWEEN firstEmployee AND lastEmployee
      AND EmpID IN (SELECT EmpID FROM PY_EmployeesSeenBy(who, bySecurityLevelAlone => true))
      AND frequency IN (Pmt_PeriodType, Pmt_PeriodTypeOS) AND BackPay_ = 1 AND Approved = 0 AND Posted = 0;
    IF employees IS NOT NULL THEN
        CALL PY_RequireOpen(PY_LockPeriod(pmt));
        CALL PY_TakeBackBackPay(pmt, employees);
        CALL PY_Recalculate(pmt, employees);
    END IF;
END $$;

---- The run

-- The daily rate follows the base pay, as it does on the employee form and in the calculator.
CREATE OR REPLACE FUNCTION PY_DailyRateAt(pay PY_Payroll, basePay numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT PY_DailyRateOf(pay.RateType, basePay,
                          (SELECT Days_in_a_month FROM PY_ADProfile WHERE ProfileID = pay.ProfileID))
$$;

-- What an earlier payroll would have earned at the new rate, less what it and other runs have paid.
CREATE OR REPLACE FUNCTION PY_ArrearsOf(pay PY_Payroll, period PY_PmtPeriod, newBasePay numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    raised PY_Payroll := pay;
BEGIN
    IF pay.Approved = 0 THEN
        RAISE EXCEPTION 'The payroll of employee % in payment period % is not approved', pay.EmpID, pay.PmtID;
    END IF;
    raised.BasePay := newBasePay;
    raised.DailyRate := PY_DailyRateAt(pay, newBasePay);
    RETURN PY_BasePayEarned(raised, pay.Pmt_PeriodType, PY_RangeFor(PY_RangesOf(period), pay.Pmt_PeriodType), NULL)
         - pay.ActualBasePay - PY_ArrearsPaidFor(pay.EmpID, pay.PmtID);
END $$;

-- Back pay never lowers pay: neither in an earlier period of the scratch table, nor in the last.
CREATE OR REPLACE PROCEDURE PY_RefuseLowerPay(pmt integer, employees text[], newBasePay numeric) LANGUAGE plpgsql AS $$
DECLARE
    lowered record;
BEGIN
    SELECT EmpID, PmtID INTO lowered FROM py_BP_payrollDtlTemp WHERE Amount < 0
    UNION ALL
    SELECT EmpID, PmtID FROM PY_Payroll WHERE PmtID = pmt AND EmpID = ANY (employees) AND BasePay > newBasePay
    ORDER BY 1, 2 LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'The new base pay is lower than that of employee % in payment period %',
            lowered.EmpID, lowered.PmtID;
    END IF;
END $$;

-- Records the run, and puts the new base pay and the arrears of the scratch table on the last period's payrolls. Those
-- that change are reopened at once (60_changed.sql).
CREATE OR REPLACE PROCEDURE PY_GrantBackPay(fromPmt integer, toPmt integer, employees text[], newBasePay numeric)
LANGUAGE plpgsql AS $$
DECLARE
    changed jsonb;
BEGIN
    INSERT INTO PY_BackPay (EmpID, PmtID, BasePay_, BasePayBefore, DailyRateBefore, BasePayAfter, FromPmtID, ToPmtID)
    SELECT EmpID, toPmt, 1, BasePay, DailyRate, newBasePay, fromPmt, toPmt
    FROM PY_Payroll WHERE PmtID = toPmt AND EmpID = ANY (employees);

    INSERT INTO PY_BackPayArrears (EmpID, PmtID, BPPmtID, Amount)
    SELECT EmpID, toPmt, PmtID, Amount FROM py_BP_payrollDtlTemp;

    CALL PY_SetStoring(true);
    WITH raised AS (
        UPDATE PY_Payroll pay SET (BackPay_, BasePay, DailyRate, Arrears) = (1, newBasePay, raise.DailyRate, raise.Arrears)
        FROM (SELECT EmpID, PY_DailyRateAt(pay, newBasePay) AS DailyRate,
                     (SELECT coalesce(sum(Amount), 0) FROM py_BP_payrollDtlTemp owed WHERE owed.EmpID = pay.EmpID)
                     AS Arrears
              FROM PY_Payroll pay WHERE PmtID = toPmt AND EmpID = ANY (employees)) raise
        WHERE pay.PmtID = toPmt AND pay.EmpID = raise.EmpID
          AND (pay.BackPay_, pay.BasePay, pay.DailyRate, pay.Arrears)
              IS DISTINCT FROM (1, newBasePay, raise.DailyRate, raise.Arrears)
        RETURNING pay.EmpID, pay.PmtID
    )
    SELECT jsonb_agg(raised) INTO changed FROM raised;
    CALL PY_SetStoring(false);
    CALL PY_ReopenAtOnce(PY_ApprovalCodePayroll(), changed);
END $$;

-- Raises these employees' payrolls of the last period, and pays them the arrears of their earlier ones on a monthly rate
-- in the same currency. An earlier run in that period is replaced.
CREATE OR REPLACE PROCEDURE PY_PayBack(fromPmt integer, toPmt integer, employees text[], newBasePay numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF fromPmt >= toPmt THEN
        RAISE EXCEPTION 'Back pay must start before payment period %', toPmt;
    END IF;
    CALL PY_RequireOpen(PY_LockPeriod(toPmt));
    CALL PY_TakeBackBackPay(toPmt, employees);

    DELETE FROM py_BP_payrollDtlTemp;
    INSERT INTO py_BP_payrollDtlTemp (EmpID, PmtID, Amount)
    SELECT pay.EmpID, pay.PmtID, PY_ArrearsOf(pay, period, newBasePay)
    FROM PY_Payroll pay
    JOIN PY_PmtPeriod period USING (PmtID)
    JOIN PY_Payroll raised ON (raised.EmpID, raised.PmtID, raised.Ccy) = (pay.EmpID, toPmt, pay.Ccy)
    WHERE pay.PmtID >= fromPmt AND pay.PmtID < toPmt AND pay.EmpID = ANY (employees)
      AND pay.RateType = PY_RateTypeMonthly();
    CALL PY_RefuseLowerPay(toPmt, employees, newBasePay);
    CALL PY_GrantBackPay(fromPmt, toPmt, employees, newBasePay);
    DELETE FROM py_BP_payrollDtlTemp;

    CALL PY_Recalculate(toPmt, employees);
END $$;

CREATE OR REPLACE PROCEDURE PY_RefuseComponentBackPay(forComponent integer) LANGUAGE plpgsql AS $$
BEGIN
    IF forComponent <> 0 THEN
        RAISE EXCEPTION 'Only base pay can be paid back, not a component';
    END IF;
END $$;

-- Takes the unapproved payrolls of the last period that are on a monthly rate in the given currency, so it needs no
-- exchange rate. Of the arguments for components, only the flag is read. It passes over the employees whom the login
-- may not see.
CREATE OR REPLACE PROCEDURE PY_PBackPay(
    forBasePay integer, forComponent integer, unused integer, firstEmployee text, lastEmployee text, fromPmt integer,
    toPmt integer, ratePeriod integer, currency text, componentCurrency text, profile text, addOrDeduct text,
    number integer, newBasePay numeric, componentAmount numeric, factor numeric, who text)
LANGUAGE plpgsql AS $$
DECLARE
    employees text[];
BEGIN
    CALL PY_RefuseComponentBackPay(forComponent);
    CALL PY_TakeTurn();
    employees := ARRAY(SELECT EmpID FROM PY_Payroll
                       WHERE forBasePay = 1 AND PmtID = toPmt AND EmpID BETWEEN firstEmployee AND lastEmployee
                         AND EmpID IN (SELECT EmpID FROM PY_EmployeesSeenBy(who, bySecurityLevelAlone => true))
                         AND RateType = PY_RateTypeMonthly() AND Ccy = currency AND Approved = 0 AND Posted = 0);
    CALL PY_PayBack(fromPmt, toPmt, employees, newBasePay);
END $$;

---- One employee's run, after its record has been changed

-- Runs it again from the first period, and at the base pay, that its record now names.
CREATE OR REPLACE PROCEDURE PY_BackPayEmp(employee text, unused1 integer, pmt integer, unused2 integer,
                                          unused3 integer) LANGUAGE plpgsql AS $$
DECLARE
    run PY_BackPay;
    pay PY_Payroll;
BEGIN
    CALL PY_TakeTurn();
    SELECT * INTO run FROM PY_BackPay WHERE EmpID = employee AND PmtID = pmt;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Employee % has no back pay in payment period %', employee, pmt;
    ELSIF run.FromPmtID IS NULL OR run.ToPmtID IS DISTINCT FROM pmt THEN
        RAISE EXCEPTION 'The back pay needs a first period, and must end with payment period %', pmt;
    END IF;
    CALL PY_RefuseComponentBackPay(run.Component_);
    SELECT * INTO pay FROM PY_Payroll WHERE EmpID = employee AND PmtID = pmt;
    CALL PY_RefuseIfFinal(pay);
    IF run.BasePay_ = 1 THEN
        CALL PY_PayBack(run.FromPmtID, pmt, ARRAY[employee], run.BasePayAfter);
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE PY_ReNewPayroll(employee text, pmt integer) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_Recalculate(pmt, ARRAY[employee]);
END $$;

-- An A/D payroll is approved only with a line, and is neither approved nor unapproved while the payroll that pays it
-- is approved. Where both hold, some windows tell of the missing line first.
CREATE OR REPLACE FUNCTION PY_ADPayrollRefusal(own PY_ADPayrollApproval, approving boolean,
                                               linesFirst boolean DEFAULT false) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN paid AND NOT (empty AND linesFirst)
                THEN 'Payroll of this transaction have been approved.|Check Payroll!'
                WHEN empty THEN 'Access denied !|Transaction detail is empty.' END
    FROM (SELECT approving AND NOT EXISTS (SELECT FROM PY_ADPayrollDtl WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID)),
                 EXISTS (SELECT FROM PY_Payroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID) AND Approved = 1)
         ) asked (empty, paid)
$$;

-- After each approval and unapproval the payroll is calculated again, with what the A/D payroll now adds or deducts.
-- A window that tells of a missing line first says so.
CREATE OR REPLACE FUNCTION PY_DecideADPayroll(chosen PY_ADPayrollApproval[], approving boolean, who text,
                                              firstGroupPasses boolean, linesFirst boolean DEFAULT false,
                                              OUT marked integer, OUT refusal text, OUT outOfTurn boolean)
LANGUAGE plpgsql AS $$
DECLARE
    answer record := PY_MarkApprovers(PY_ApprovalCodeADPayroll(),
                                      format('PY_ADPayrollRefusal(one, $2, %L)', linesFirst), chosen, approving, who,
                                      firstGroupPasses);
    period record;
    detail text;
    failedTable text;
BEGIN
    SELECT answer.marked, answer.refused, answer.outOfTurn INTO marked, refusal, outOfTurn;
    FOR period IN SELECT PmtID, array_agg(EmpID) AS employees FROM unnest(answer.markedRows) GROUP BY PmtID LOOP
        CALL PY_Recalculate(period.PmtID, period.employees);
    END LOOP;
EXCEPTION WHEN OTHERS THEN
    GET STACKED DIAGNOSTICS detail = PG_EXCEPTION_DETAIL, failedTable = TABLE_NAME;
    PERFORM PY_FailInStep(PY_ApprovalStepFollowUp(), SQLSTATE, SQLERRM, detail, failedTable);
END $$;

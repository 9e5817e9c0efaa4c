-- Approving a payroll asks nothing of its own. Once it is approved, its loan instalment is settled from its pay; once
-- an unapproval leaves it unapproved, the instalment is given back.
CREATE OR REPLACE FUNCTION PY_DecidePayroll(chosen PY_PayrollApproval[], approving boolean, who text,
                                            firstGroupPasses boolean, OUT marked integer, OUT refusal text,
                                            OUT outOfTurn boolean) LANGUAGE plpgsql AS $$
DECLARE
    answer record := PY_MarkApprovers(PY_ApprovalCodePayroll(), NULL, chosen, approving, who, firstGroupPasses);
    pay record;
    detail text;
    failedTable text;
BEGIN
    SELECT answer.marked, answer.refused, answer.outOfTurn INTO marked, refusal, outOfTurn;
    FOR pay IN SELECT doc.* FROM unnest(answer.markedRows) own,
                   LATERAL (SELECT EmpID, PmtID FROM PY_Payroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID)
                              AND (Approved = 1) = approving AND (LoanInstalment > 0 OR NOT approving)) doc
               ORDER BY doc.EmpID LOOP
        IF approving THEN
            CALL PY_CreateAlloPayment(pay.EmpID, pay.PmtID, who);
        ELSE
            CALL PY_DeletePayment(pay.EmpID, pay.PmtID);
        END IF;
    END LOOP;
EXCEPTION WHEN OTHERS THEN
    GET STACKED DIAGNOSTICS detail = PG_EXCEPTION_DETAIL, failedTable = TABLE_NAME;
    PERFORM PY_FailInStep(PY_ApprovalStepFollowUp(), SQLSTATE, SQLERRM, detail, failedTable);
END $$;

-- A loan keeps its approval, or the want of one, once a payroll that pays it out or deducts an instalment is approved;
-- and an approved one keeps it while its invoice is posted or paid, or its other instalments would not be deducted.
CREATE OR REPLACE FUNCTION PY_LoanRefusal(own PY_LoanApproval, approving boolean) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT FROM PY_Payroll WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID) AND Approved = 1)
                THEN 'Access denied !|Payroll(s) have been approved'
                WHEN PY_ApprovedPayrollsInSchedule(lent) > 0
                THEN 'Access denied !|Several payroll(s) in duedate schedule payment have been approved'
                WHEN approving THEN NULL
                WHEN PY_IsInvoicePosted(LoanNo)
                THEN 'Access denied !|Loan Sales Invoice already posted. Unpost ' || LoanNo || ' first!'
                WHEN PY_IsInvoicePaid(LoanNo)
                THEN 'Access denied !|Loan has been approved and paid. Check Payment Loan..' END
    FROM PY_Loan lent WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID)
$$;

-- An approved loan is invoiced, and one that has lost its approval gives its invoice back. Either way its balance is
-- added up again, and the payrolls from the one that pays it out are calculated again.
CREATE OR REPLACE FUNCTION PY_DecideLoan(chosen PY_LoanApproval[], approving boolean, who text,
                                         firstGroupPasses boolean, OUT marked integer, OUT refusal text,
                                         OUT outOfTurn boolean) LANGUAGE plpgsql AS $$
DECLARE
    answer record :=
        PY_MarkApprovers(PY_ApprovalCodeLoan(), 'PY_LoanRefusal(one, $2)', chosen, approving, who, firstGroupPasses);
    lent PY_Loan;
    step text := PY_ApprovalStepFollowUp();
    detail text;
    failedTable text;
BEGIN
    SELECT answer.marked, answer.refused, answer.outOfTurn INTO marked, refusal, outOfTurn;
    FOR lent IN SELECT doc.* FROM unnest(answer.markedRows) own,
                    LATERAL (SELECT * FROM PY_Loan WHERE (EmpID, PmtID) = (own.EmpID, own.PmtID)) doc
                ORDER BY doc.EmpID LOOP
        step := PY_ApprovalStepFollowUp();
        IF lent.Approved = 1 THEN
            CALL PY_Create_ARSalesInv(lent.EmpID, lent.PmtID, lent.TrDate, who);
        END IF;
        CALL PY_Loan_ApproveUnapprove(lent.EmpID, lent.PmtID);
        IF NOT approving THEN
            CALL PY_RemoveLoanInvoice(lent.EmpID, lent.PmtID);
        END IF;
        step := PY_ApprovalStepRecalculation();
        PERFORM PY_LoanAllowedapproved(lent.EmpID, lent.PmtID, lent.PeriodID, PY_LoanCallRecalculate());
    END LOOP;
EXCEPTION WHEN OTHERS THEN
    GET STACKED DIAGNOSTICS detail = PG_EXCEPTION_DETAIL, failedTable = TABLE_NAME;
    PERFORM PY_FailInStep(step, SQLSTATE, SQLERRM, detail, failedTable);
END $$;

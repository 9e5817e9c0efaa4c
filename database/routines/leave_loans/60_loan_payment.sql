-- An approved payroll pays its instalment: a receivables payment, allocated to the loan schedule.

-- The payments by which payrolls repay loans, less those that are void.
CREATE OR REPLACE FUNCTION PY_LoanPayments() RETURNS SETOF RPTransHdr LANGUAGE sql STABLE AS $$
    SELECT * FROM RPTransHdr WHERE Transcode = PY_PaymentReceived() AND Void_ = 0
$$;

-- Each part of an instalment that a loan payment has settled. The balance, the instalments still due and posting
-- count these and no others, so that a voided payment has paid nothing anywhere.
CREATE OR REPLACE FUNCTION PY_LoanRepaid() RETURNS SETOF RPPmtAllocation LANGUAGE sql STABLE AS $$
    SELECT part.*
    FROM PY_LoanPayments() payment
    JOIN RPPmtAllocation part ON (part.SiteID, part.CATRSys) = (payment.SiteID, payment.Sys)
$$;

-- What is still unpaid of an instalment, and of its principal. Always one row.
CREATE OR REPLACE FUNCTION PY_UnpaidOf(due RPPMTSCH) RETURNS TABLE (Unpaid numeric, UnpaidPrincipal numeric)
LANGUAGE sql STABLE AS $$
    SELECT due.Amount - coalesce(sum(Amount), 0), due.PrincipalAmt - coalesce(sum(PrincipalAmt), 0)
    FROM PY_LoanRepaid()
    WHERE (SchSiteID, SchSys, SchNo_) = (due.SiteID, due.Sys, due.No_)
$$;

-- The instalments of the loans' invoices, and what is still unpaid of each.
CREATE OR REPLACE VIEW vpy_pmtSummary (SiteID, Sys, No_, TrNo, TrManualRef, TrManualRef2, DueDate, Amount,
                                       Discrepancy) AS
SELECT due.SiteID, due.Sys, due.No_, invoice.TrNo, invoice.TrManualRef, invoice.TrManualRef2, due.DueDate, due.Amount,
       owed.Unpaid::amount
FROM RPTransHdr invoice
JOIN RPPMTSCH due USING (SiteID, Sys)
CROSS JOIN LATERAL PY_UnpaidOf(due) owed
WHERE invoice.Transcode = PY_SalesInvoice() AND invoice.Void_ = 0;

CREATE OR REPLACE FUNCTION PY_LoanPaymentOf(employee text, pmt integer) RETURNS SETOF RPTransHdr
LANGUAGE sql STABLE AS $$
    SELECT * FROM PY_LoanPayments() WHERE TrManualRef = employee AND TrManualRef2 = pmt::text
$$;

-- The oldest instalment is settled first; a part of one is principal and interest in proportion.
CREATE OR REPLACE PROCEDURE PY_CreateAlloPayment(employee text, pmt integer, who text) LANGUAGE plpgsql AS $$
DECLARE
    period PY_PmtPeriod := PY_LockPeriod(pmt);
    instalment numeric := (SELECT LoanInstalment FROM PY_Payroll
                           WHERE EmpID = employee AND PmtID = pmt AND Approved = 1);
    payment RPTransHdr;
BEGIN
    IF coalesce(instalment, 0) = 0 OR EXISTS (SELECT FROM PY_LoanPaymentOf(employee, pmt)) THEN
        RETURN;
    ELSIF instalment > PY_Loan_Discrepancy(employee, pmt) THEN
        RAISE EXCEPTION 'The payroll of employee % in payment period % deducts more than is owed: recalculate it',
            employee, pmt;
    END IF;

    payment := PY_NewEmployeeTransaction(employee, pmt, PY_PaymentReceived(), 'PY_PaymentTrType', period.PmtDate, instalment,
                                         'Loan instalment deducted from payroll', who);
    INSERT INTO RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, SchSys, SchNo_,
                                 Amount, PrincipalAmt, InterestAmt, DateAllocated)
    SELECT payment.SiteID, payment.Sys, 1, due.place, payment.TrNo, due.SiteID, due.Sys, due.No_,
           due.part, principal, due.part - principal, period.PmtDate
    FROM (SELECT *, row_number() OVER oldest AS place,
                 least(Unpaid, instalment - (sum(Unpaid) OVER oldest - Unpaid)) AS part
          FROM PY_UnpaidInstalments(employee, period.PmtDate)
          WINDOW oldest AS (ORDER BY DueDate, Sys, No_)) due,
    LATERAL (SELECT CASE due.part WHEN due.Unpaid THEN due.UnpaidPrincipal
                    ELSE PY_Money(due.part * due.UnpaidPrincipal / due.Unpaid, payment.CurrencyID) END
    ) split (principal)
    WHERE due.part > 0;
    CALL PY_RefreshLoanBalance(employee, payment.PeriodID);
END $$;

-- Gives the instalment back, once the payroll is no longer approved.
CREATE OR REPLACE PROCEDURE PY_DeletePayment(employee text, pmt integer) LANGUAGE plpgsql AS $$
DECLARE
    payment RPTransHdr;
BEGIN
    CALL PY_TakeTurn();
    SELECT * INTO payment FROM PY_LoanPaymentOf(employee, pmt);
    IF NOT FOUND OR EXISTS (SELECT FROM PY_Payroll WHERE EmpID = employee AND PmtID = pmt AND Approved = 1) THEN
        RETURN;
    ELSIF payment.Posted = 1 THEN
        RAISE EXCEPTION 'Loan payment % of employee % is posted: unpost it first', payment.TrNo, employee;
    END IF;
    DELETE FROM RPTransHdr WHERE SiteID = payment.SiteID AND Sys = payment.Sys;
    CALL PY_RefreshLoanBalance(employee, payment.PeriodID);
END $$;

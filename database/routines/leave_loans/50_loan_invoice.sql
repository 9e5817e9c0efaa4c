-- An approved loan is a sales invoice with a schedule of instalments.

-- The time between instalments. A loan without a method of its own follows the employee's pay frequency.
CREATE OR REPLACE FUNCTION PY_InstalmentInterval(lent PY_Loan) RETURNS interval LANGUAGE sql STABLE AS $$
    SELECT CASE coalesce(nullif(lent.Inst_Type, 0), Pmt_PeriodType)
               WHEN PY_PayFrequencyBiweekly() THEN interval '14 days' WHEN PY_PayFrequencyWeekly() THEN interval '7 days' WHEN PY_PayFrequencyDaily() THEN interval '1 day'
               ELSE interval '1 month' END
    FROM PY_Employee
    WHERE EmpID = lent.EmpID
$$;

-- One of so many equal parts; the last takes the rounding.
CREATE OR REPLACE FUNCTION PY_EqualPart(total numeric, part integer, parts integer, currency text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN part < parts THEN least(share, greatest(total - share * (part - 1), 0))
                ELSE greatest(total - share * (parts - 1), 0) END
    FROM PY_Money(total / parts, currency) share
$$;

-- The loan's own invoice, unless it is void. A loan whose number is still empty has none, whatever other
-- transactions lack a number.
CREATE OR REPLACE FUNCTION PY_InvoiceOf(invoiceNo text) RETURNS SETOF RPTransHdr LANGUAGE sql STABLE AS $$
    SELECT * FROM RPTransHdr WHERE invoiceNo <> '' AND TrNo = invoiceNo AND Void_ = 0
$$;

CREATE OR REPLACE FUNCTION PY_InvoiceOf(lent PY_Loan) RETURNS SETOF RPTransHdr LANGUAGE sql STABLE AS $$
    SELECT * FROM PY_InvoiceOf(lent.LoanNo::text)
$$;

-- What an instalment of the employee's loan deducts of a total, the last apart: the figure that the loan form shows.
-- It is worked in the currency of the loan's invoice, as its schedule is, or before there is one in the employee's,
-- in which the invoice will be made.
CREATE OR REPLACE FUNCTION PY_InstalmentOf(total numeric, parts integer, employee text, invoiceNo text)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT PY_EqualPart(total, 1, parts, coalesce((SELECT CurrencyID FROM PY_InvoiceOf(invoiceNo)),
                                                  (SELECT Ccy FROM PY_Employee WHERE EmpID = employee)))
    WHERE parts > 0
$$;

-- Gives an approved loan its invoice. One that has its invoice keeps it.
CREATE OR REPLACE PROCEDURE PY_Create_ARSalesInv(employee text, pmt integer, day date, who text)
LANGUAGE plpgsql AS $$
DECLARE
    lent PY_Loan;
    invoice RPTransHdr;
BEGIN
    CALL PY_TakeTurn();
    SELECT * INTO lent FROM PY_Loan WHERE EmpID = employee AND PmtID = pmt AND Approved = 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'The loan of employee % in payment period % is not approved, and is not invoiced',
            employee, pmt;
    ELSIF EXISTS (SELECT FROM PY_InvoiceOf(lent)) THEN
        RETURN;
    ELSIF lent.Inst_Times < 1 OR lent.First_Inst_Date IS NULL THEN
        RAISE EXCEPTION 'The loan of employee % in payment period % lacks the number or first date of its instalments',
            employee, pmt;
    END IF;

    BEGIN
        invoice := PY_NewEmployeeTransaction(employee, pmt, PY_SalesInvoice(), 'PY_ARTRType', coalesce(day, lent.TrDate),
                                             lent.LoanAmt + lent.InterestAmt, 'Employee loan', who);
        INSERT INTO RPPMTSCH (SiteID, Sys, No_, DueDate, Amount, PrincipalAmt, InterestAmt)
        SELECT invoice.SiteID, invoice.Sys, n, (lent.First_Inst_Date + (n - 1) * PY_InstalmentInterval(lent))::date,
               principal + interest, principal, interest
        FROM generate_series(1, lent.Inst_Times) n,
             PY_EqualPart(lent.LoanAmt, n, lent.Inst_Times, invoice.CurrencyID) principal,
             PY_EqualPart(lent.InterestAmt, n, lent.Inst_Times, invoice.CurrencyID) interest;
    EXCEPTION WHEN integrity_constraint_violation THEN
        RAISE EXCEPTION 'The loan of employee % in payment period % cannot be invoiced: %', employee, pmt, SQLERRM;
    END;
    UPDATE PY_Loan SET LoanNo = invoice.TrNo WHERE EmpID = employee AND PmtID = pmt;
END $$;

CREATE OR REPLACE FUNCTION PY_IsInvoicePosted(invoiceNo text) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM RPTransHdr WHERE invoiceNo <> '' AND TrNo = invoiceNo AND Posted = 1)
$$;

-- In part or in full, by a loan payment.
CREATE OR REPLACE FUNCTION PY_IsInvoicePaid(invoiceNo text) RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM RPTransHdr invoice
                   JOIN PY_LoanRepaid() paid ON (paid.SchSiteID, paid.SchSys) = (invoice.SiteID, invoice.Sys)
                   WHERE invoiceNo <> '' AND invoice.TrNo = invoiceNo)
$$;

-- Refuses, naming the loan, to take back an invoice that the ledger or a payment holds.
CREATE OR REPLACE PROCEDURE PY_RefuseToTakeBackInvoice(lent PY_Loan) LANGUAGE plpgsql AS $$
BEGIN
    IF PY_IsInvoicePosted(lent.LoanNo) THEN
        RAISE EXCEPTION 'The loan of employee % in payment period % keeps its invoice %, which is posted: unpost it',
            lent.EmpID, lent.PmtID, lent.LoanNo;
    ELSIF PY_IsInvoicePaid(lent.LoanNo) THEN
        RAISE EXCEPTION 'The loan of employee % in payment period % keeps its invoice %, which has payments',
            lent.EmpID, lent.PmtID, lent.LoanNo;
    END IF;
END $$;

-- Takes the invoice back from a loan that has lost its approval. A voided one stays on record, and so does one that
-- an allocation of another transaction names, such as a voided payment: it is voided with it.
CREATE OR REPLACE PROCEDURE PY_RemoveLoanInvoice(employee text, pmt integer) LANGUAGE plpgsql AS $$
DECLARE
    lent PY_Loan;
BEGIN
    CALL PY_TakeTurn();
    SELECT * INTO lent FROM PY_Loan WHERE EmpID = employee AND PmtID = pmt AND Approved = 0 AND LoanNo <> '';
    IF NOT FOUND THEN
        RETURN;
    END IF;
    CALL PY_RefuseToTakeBackInvoice(lent);
    UPDATE RPTransHdr invoice SET Void_ = 1
    WHERE TrNo = lent.LoanNo AND Void_ = 0
      AND EXISTS (SELECT FROM RPPmtAllocation WHERE (SchSiteID, SchSys) = (invoice.SiteID, invoice.Sys));
    DELETE FROM RPTransHdr WHERE TrNo = lent.LoanNo AND Void_ = 0;
    UPDATE PY_Loan SET LoanNo = '' WHERE EmpID = employee AND PmtID = pmt;
END $$;

-- What is left of each instalment of the loans that were paid out by a date.
CREATE OR REPLACE FUNCTION PY_UnpaidInstalments(employee text, paidOutBy date)
RETURNS TABLE (LoanPmtID integer, SiteID text, Sys integer, No_ integer, DueDate date, Unpaid numeric,
               UnpaidPrincipal numeric) LANGUAGE sql STABLE AS $$
    SELECT lent.PmtID, due.SiteID::text, due.Sys, due.No_, due.DueDate, owed.Unpaid, owed.UnpaidPrincipal
    FROM PY_Loan lent
    JOIN PY_PmtPeriod period USING (PmtID)
    JOIN LATERAL PY_InvoiceOf(lent) invoice ON true
    JOIN RPPMTSCH due USING (SiteID, Sys),
    LATERAL PY_UnpaidOf(due) owed
    WHERE lent.EmpID = employee AND lent.Approved = 1 AND period.PmtDate <= paidOutBy AND owed.Unpaid > 0
$$;

-- The employee's outstanding loans, of those paid out by this period.
CREATE OR REPLACE FUNCTION PY_Loan_Discrepancy(employee text, pmt integer) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(Unpaid), 0)
    FROM PY_PmtPeriod period, PY_UnpaidInstalments(employee, period.PmtDate)
    WHERE period.PmtID = pmt
$$;

-- What is still owed on a loan: the unpaid part of its instalments once it is invoiced, else all of it.
CREATE OR REPLACE FUNCTION PY_OutstandingOf(lent PY_Loan) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN lent.Approved = 1 AND lent.LoanNo <> ''
                THEN (SELECT coalesce(sum(Unpaid), 0) FROM PY_UnpaidInstalments(lent.EmpID, 'infinity')
                      WHERE LoanPmtID = lent.PmtID)
                ELSE lent.LoanAmt + lent.InterestAmt END
$$;

-- Adds up again what an employee still owes on each loan, and the principal lent and repaid in one accounting period.
-- Loan_Begin is the transfer's, and stays.
CREATE OR REPLACE PROCEDURE PY_RefreshLoanBalance(employee text, accountingPeriod integer) LANGUAGE plpgsql AS $$
DECLARE
    added numeric := (SELECT coalesce(sum(LoanAmt), 0) FROM PY_Loan
                      WHERE EmpID = employee AND PeriodID = accountingPeriod AND Approved = 1);
    repaid numeric := (SELECT coalesce(sum(part.PrincipalAmt), 0)
                       FROM RPTransHdr payment
                       JOIN PY_LoanRepaid() part ON (part.SiteID, part.CATRSys) = (payment.SiteID, payment.Sys)
                       WHERE payment.TrManualRef = employee AND payment.PeriodID = accountingPeriod);
BEGIN
    UPDATE PY_Loan lent SET OutstandingAmt = PY_OutstandingOf(lent) WHERE EmpID = employee;

    UPDATE PY_EmpBalance SET Loan_Add = added, Loan_Pmt = repaid WHERE EmpID = employee AND PeriodID = accountingPeriod;
    IF NOT FOUND AND (added <> 0 OR repaid <> 0) THEN
        INSERT INTO PY_EmpBalance (EmpID, PeriodID, Loan_Add, Loan_Pmt)
        VALUES (employee, accountingPeriod, added, repaid);
    END IF;
END $$;

-- Follows every change of a loan's approval.
CREATE OR REPLACE PROCEDURE PY_Loan_ApproveUnapprove(employee text, pmt integer) LANGUAGE plpgsql AS $$
DECLARE
    accountingPeriod integer := (SELECT PeriodID FROM PY_Loan WHERE EmpID = employee AND PmtID = pmt);
BEGIN
    CALL PY_TakeTurn();
    CALL PY_RefreshLoanBalance(employee, accountingPeriod);
END $$;

-- The approved payrolls in which one of a loan's instalments falls due.
CREATE OR REPLACE FUNCTION PY_ApprovedPayrollsInSchedule(lent PY_Loan) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer
    FROM PY_Payroll JOIN PY_PmtPeriod USING (PmtID)
    WHERE EmpID = lent.EmpID AND Approved = 1 AND PmtDate >= lent.First_Inst_Date
      AND PmtDate < lent.First_Inst_Date + lent.Inst_Times * PY_InstalmentInterval(lent)
$$;

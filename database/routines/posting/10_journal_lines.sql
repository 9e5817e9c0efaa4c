-- What a period's payroll books. Amounts are in rupiah, a debit positive and a credit negative.

-- Each employee's split over the cost centres of the lowest dimension whose shares total 100.
CREATE OR REPLACE FUNCTION PY_CostSplits()
RETURNS TABLE (EmpID code, CCNo integer, LastCentre text, OtherCentres text[], OtherShares numeric[])
LANGUAGE sql STABLE AS $$
    SELECT DISTINCT ON (EmpID) EmpID, CCNo, max(CCID)::text, trim_array(array_agg(CCID::text ORDER BY CCID), 1),
           trim_array(array_agg(Pct * 0.01 ORDER BY CCID), 1)
    FROM PY_EmpCC
    WHERE Pct <> 0
    GROUP BY EmpID, CCNo
    HAVING sum(Pct) = 100
    ORDER BY EmpID, array_position((SELECT ARRAY[Group1CCNo, Group2CCNo, Group3CCNo, Group4CCNo, Group5CCNo]
                                    FROM PY_Setup), CCNo), CCNo
$$;

-- The interest within the instalments that the period's payrolls have paid.
CREATE OR REPLACE FUNCTION PY_InterestPaidIn(pmt integer) RETURNS TABLE (EmpID code, Interest numeric)
LANGUAGE sql STABLE AS $$
    SELECT payment.CustID, sum(part.InterestAmt)
    FROM RPTransHdr payment JOIN PY_LoanRepaid() part ON (part.SiteID, part.CATRSys) = (payment.SiteID, payment.Sys)
    WHERE payment.TrManualRef2 = pmt::text
    GROUP BY payment.CustID
$$;

-- The components that count, but for the loan instalment, which is booked as principal and interest.
CREATE OR REPLACE FUNCTION PY_ComponentsToBook(pmt integer)
RETURNS TABLE (EmpID code, IsAddition boolean, ADName text, OwnAccount integer, Amount numeric)
LANGUAGE sql STABLE AS $$
    SELECT EmpID, AD_ = 'A', ADName, OwnAccount, CASE AD_ WHEN 'A' THEN Amount ELSE -Amount END
    FROM PY_ComponentsPaidIn(pmt)
    WHERE Counts AND NOT IsInstalment AND Amount <> 0
$$;

-- Every amount of every employee whose payroll the journal holds, once. Place orders the journal.
CREATE OR REPLACE FUNCTION PY_Bookings(pmt integer, journal text)
RETURNS TABLE (EmpID code, Place integer, Description text, Account integer, IsExpense boolean, Amount numeric)
LANGUAGE sql STABLE AS $$
    WITH pay AS NOT MATERIALIZED (
        SELECT p.*, SalaryExpAcc, SalaryPayableAcc, EmpLoanAcc, SalaryRoundAcc, IncomeTaxAlwExp, IncomeTaxPayable,
               InterestLoanAcc, PY_StoredRupiahRate(p.Ccy, p.XRate) AS Rate
        FROM PY_Payroll p LEFT JOIN PY_GLGroupDtl accounts ON (accounts.ID, accounts.EntityID) = (p.GLGroupID, p.EntityID)
        WHERE p.PmtID = pmt AND p.GLTRno = journal
    ), booked AS (
        SELECT EmpID, SalaryRoundAcc, item.Place, item.Description, item.Account, item.IsExpense,
               round(item.Amount * Rate) AS Amount
        FROM pay LEFT JOIN PY_InterestPaidIn(pmt) USING (EmpID),
        LATERAL (VALUES (PY_PlaceBasePay(), 'Base pay', SalaryExpAcc, true, ActualBasePay::numeric),
                        (PY_PlaceBackPay(), 'Back pay', SalaryExpAcc, true, Arrears),
                        (PY_PlaceAnnualBonus(), 'Annual bonus', SalaryExpAcc, true, BonusPaidAlone),
                        (PY_PlaceTaxBenefit(), 'Tax benefit', IncomeTaxAlwExp, true, TaxBenefit),
                        (PY_PlaceLoansPaidOut(), 'Loans paid out', EmpLoanAcc, false, Loan),
                        (PY_PlaceLoanInstalments(), 'Loan instalments', EmpLoanAcc, false,
                         coalesce(Interest, 0) - LoanInstalment),
                        (PY_PlaceLoanInterest(), 'Loan interest', InterestLoanAcc, false, -Interest),
                        (PY_PlaceIncomeTax(), 'Income tax', IncomeTaxPayable, false, -TaxAmt),
                        (PY_PlaceNetPay(), 'Net pay', SalaryPayableAcc, false, -NetPay)
                ) item (Place, Description, Account, IsExpense, Amount)
        WHERE item.Amount <> 0
        UNION ALL
        SELECT EmpID, SalaryRoundAcc, CASE WHEN IsAddition THEN PY_PlaceAdditions() ELSE PY_PlaceDeductions() END,
               ADName,
               coalesce(OwnAccount, SalaryExpAcc), IsAddition OR OwnAccount IS NULL, round(Amount * Rate)
        FROM pay JOIN PY_ComponentsToBook(pmt) USING (EmpID)
    )
    SELECT EmpID, Place, Description, Account, IsExpense, Amount FROM booked
    UNION ALL
    -- What is left is the payroll's round-off, and in another currency the odd rupiah of the conversion too.
    SELECT EmpID, PY_PlaceRounding(), 'Rounding', SalaryRoundAcc, true, -sum(Amount)
    FROM booked GROUP BY EmpID, SalaryRoundAcc
$$;

-- The entity's own account for one that may be of another entity, such as a component's: codes repeat across
-- entities. An account of no entity serves them all.
CREATE OR REPLACE FUNCTION PY_AccountOfEntity(account integer, entity text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN chart.EntityID IS NULL OR chart.EntityID = entity THEN chart.COAID
                ELSE (SELECT own.COAID FROM GLCOA own WHERE own.EntityID = entity AND own.Code = chart.Code) END
    FROM GLCOA chart WHERE chart.COAID = account
$$;

-- An expense goes whole to the last cost centre, which hands each other its share and so keeps the rounding.
-- What has no account of the journal's entity goes to that entity's system error account.
CREATE OR REPLACE FUNCTION PY_JournalLines(pmt integer, journal text, entity text)
RETURNS TABLE (Place integer, Description text, Account integer, CCNo integer, CCID text, Amount numeric)
LANGUAGE sql STABLE AS $$
    WITH booked AS (
        SELECT booking.*, CCNo, LastCentre, OtherCentres, OtherShares
        FROM PY_Bookings(pmt, journal) booking
        LEFT JOIN PY_CostSplits() split ON split.EmpID = booking.EmpID AND IsExpense
    ), handed AS (
        SELECT Place, Description, Account, CCNo, LastCentre, other.Centre, sum(round(Amount * other.Share)) AS Amount
        FROM booked, unnest(OtherCentres, OtherShares) other (Centre, Share)
        WHERE cardinality(OtherCentres) > 0
        GROUP BY 1, 2, 3, 4, 5, 6
    ), shared AS (
        SELECT Place, Description, Account, CCNo, LastCentre AS CCID, sum(Amount) AS Amount
        FROM booked GROUP BY 1, 2, 3, 4, 5
        UNION ALL SELECT Place, Description, Account, CCNo, Centre, Amount FROM handed
        UNION ALL SELECT Place, Description, Account, CCNo, LastCentre, -Amount FROM handed
    )
    SELECT Place, Description,
           coalesce(PY_AccountOfEntity(Account, entity), (SELECT SystemErrorAcc FROM KVEntity WHERE EntityID = entity)),
           CCNo, CCID, sum(Amount)
    FROM shared
    GROUP BY 1, 2, 3, 4, 5
    HAVING sum(Amount) <> 0
$$;

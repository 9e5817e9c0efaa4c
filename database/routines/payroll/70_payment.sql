-- Step 6: how the net pay is paid, in cash and by transfer.

-- The lines that can take a share, in the order in which they are filled. An amount that the clerk has edited is
-- fixed and comes first. The cash line belongs to "Part Cash, Part Transfer" alone.
CREATE OR REPLACE FUNCTION PY_PaymentLinesOf(pay PY_Payroll, isNew boolean) RETURNS SETOF PY_PaymentLine
LANGUAGE sql STABLE AS $$
    SELECT BankNo::integer, edited.BankNo IS NULL AND own.CashBank_ = PY_PaymentLineCash(),
           edited.BankNo IS NOT NULL OR own.Fixed_ = 1,
           coalesce(edited.Amount, own.Amount)::numeric
    FROM (SELECT BankNo, CashBank_, Fixed_, Amount FROM PY_EmpBank
          WHERE EmpID = pay.EmpID AND (CashBank_ <> PY_PaymentLineCash()
                                       OR PY_PartCashPartTransfer() IN (pay.Pmt_Mtd, pay.Pmt_MtdOS))) own
    FULL JOIN (SELECT BankNo, Amount FROM PY_PayrollBankDtl
               WHERE NOT isNew AND EmpID = pay.EmpID AND PmtID = pay.PmtID AND Edited = 1) edited USING (BankNo)
    WHERE pay.Pmt_Mtd IN (PY_BankTransfer(), PY_PartCashPartTransfer())
       OR pay.Pmt_MtdOS IN (PY_BankTransfer(), PY_PartCashPartTransfer())
    ORDER BY edited.BankNo IS NULL, BankNo
$$;

-- Fills the fixed lines in order while the money lasts; the others share the rest equally, the last taking the
-- rounding. Answers the bank lines and their total: what they do not take is cash.
CREATE OR REPLACE FUNCTION PY_ShareOut(money numeric, lines PY_PaymentLine[], currency text,
                                       OUT transfers PY_PaymentLine[], OUT transferred numeric)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    rest numeric := greatest(money, 0);
    sharers integer := 0;
    share numeric;
    line PY_PaymentLine;
BEGIN
    FOR n IN 1..cardinality(lines) LOOP
        IF lines[n].IsFixed THEN
            lines[n].Amount := least(greatest(lines[n].Amount, 0), rest);
            rest := rest - lines[n].Amount;
        ELSE
            sharers := sharers + 1;
        END IF;
    END LOOP;

    share := PY_Money(rest / greatest(sharers, 1), currency);
    transfers := '{}'::PY_PaymentLine[];
    transferred := 0;
    FOREACH line IN ARRAY lines LOOP
        IF NOT line.IsFixed THEN
            line.Amount := CASE sharers WHEN 1 THEN rest ELSE least(share, rest) END;
            rest := rest - line.Amount;
            sharers := sharers - 1;
        END IF;
        IF NOT line.IsCash THEN
            transfers := transfers || line;
            transferred := transferred + line.Amount;
        END IF;
    END LOOP;
END $$;

-- The bank lines when the clerk has decided their total; the last takes what no other does.
CREATE OR REPLACE FUNCTION PY_TransfersTotalling(total numeric, lines PY_PaymentLine[], currency text)
RETURNS PY_PaymentLine[] LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    shared record := PY_ShareOut(total, ARRAY(SELECT line FROM unnest(lines) line WHERE NOT line.IsCash), currency);
    transfers PY_PaymentLine[] := shared.transfers;
    last integer := cardinality(transfers);
BEGIN
    transfers[last].Amount := transfers[last].Amount + total - shared.transferred;
    RETURN transfers;
END $$;

-- The part of the net pay that falls to some pay methods. The base pay's method and the other salary's share it in
-- the ratio of base pay to additions.
CREATE OR REPLACE FUNCTION PY_ShareOfMethods(pay PY_Payroll, baseShare numeric, methods integer[]) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN pay.Pmt_Mtd = ANY (methods) THEN baseShare ELSE 0 END
         + CASE WHEN pay.Pmt_MtdOS = ANY (methods) THEN pay.NetPay - baseShare ELSE 0 END
$$;

-- Paid, cash and tax paid follow the calculation unless the clerk has changed them; cash <= paid <= net pay.
CREATE OR REPLACE FUNCTION PY_WithPayment(s PY_Sheet, additions numeric, lines PY_PaymentLine[]) RETURNS PY_Sheet
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    pay PY_Payroll := s.Pay;
    typedPaid numeric := nullif(pay.Paid, pay.CalculatedPaid);
    typedCash numeric := nullif(pay.Cash_Pmt, pay.CalculatedCash);
    base numeric := pay.ActualBasePay + pay.Arrears;
    other numeric := greatest(additions + pay.BonusPaidAlone, 0);
    baseShare numeric := CASE WHEN other = 0 THEN pay.NetPay
                              ELSE PY_Money(pay.NetPay * base / (greatest(base, 0) + other), pay.Ccy) END;
    byBank numeric := PY_ShareOfMethods(pay, baseShare, '{2, 4}');
    shared record;
    transfers PY_PaymentLine[];
BEGIN
    pay.TaxPaid := coalesce(nullif(pay.TaxPaid, pay.CalculatedTaxPaid), pay.TaxAmt);
    pay.CalculatedTaxPaid := pay.TaxAmt;

    pay.CalculatedPaid := least(pay.NetPay - PY_ShareOfMethods(pay, baseShare, '{5}'), pay.NetPay);
    pay.Paid := least(coalesce(typedPaid, pay.CalculatedPaid), pay.NetPay);
    IF pay.Paid <> pay.CalculatedPaid AND pay.CalculatedPaid > 0 THEN
        byBank := CASE byBank WHEN pay.CalculatedPaid THEN pay.Paid
                              ELSE PY_Money(byBank * pay.Paid / pay.CalculatedPaid, pay.Ccy) END;
    END IF;

    shared := PY_ShareOut(byBank, lines, pay.Ccy);
    transfers := shared.transfers;
    pay.CalculatedCash := pay.Paid - shared.transferred;
    pay.Cash_Pmt := pay.CalculatedCash;
    IF typedCash IS NOT NULL AND cardinality(transfers) > 0 THEN
        pay.Cash_Pmt := least(greatest(typedCash, 0), pay.Paid);
        transfers := PY_TransfersTotalling(pay.Paid - pay.Cash_Pmt, lines, pay.Ccy);
    END IF;
    RETURN ROW(pay, s.Figures, s.Salary, s.Lines, transfers)::PY_Sheet;
END $$;

CREATE OR REPLACE FUNCTION PY_ArrangePayment(sheets PY_Sheet[], areNew boolean) RETURNS PY_Sheet[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN ARRAY(SELECT PY_WithPayment(s, totals.Additions,
                                       ARRAY(SELECT line FROM PY_PaymentLinesOf(s.Pay, areNew) line))
                 FROM unnest(sheets) s, PY_TotalsOf(s.Lines) totals);
END $$;

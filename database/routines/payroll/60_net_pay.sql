-- Step 5: the loan paid out, the instalment deducted, and the net pay.

-- What a payroll should deduct by the schedule, and the most that it may. Payrolls that wait for approval have not
-- paid their instalments yet, but will.
CREATE OR REPLACE FUNCTION PY_LoanClaim(employee text, run PY_Run, OUT due numeric, OUT owed numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    SELECT greatest(unpaid.due - waiting.earlier, 0), greatest(unpaid.owed - waiting.total, 0) INTO due, owed
    FROM (SELECT coalesce(sum(Unpaid) FILTER (WHERE DueDate <= run.PmtDate), 0), coalesce(sum(Unpaid), 0)
          FROM PY_UnpaidInstalments(employee, run.PmtDate)) unpaid (due, owed),
         (SELECT coalesce(sum(LoanInstalment) FILTER (WHERE (PmtDate, PmtID) < (run.PmtDate, run.PmtID)), 0),
                 coalesce(sum(LoanInstalment), 0)
          FROM PY_Payroll JOIN PY_PmtPeriod USING (PmtID)
          WHERE EmpID = employee AND PmtID <> run.PmtID AND Approved = 0) waiting (earlier, total);
END $$;

CREATE OR REPLACE FUNCTION PY_WithNetPay(s PY_Sheet, totals PY_Totals, paidOut numeric, hasLoans boolean, run PY_Run)
RETURNS PY_Sheet LANGUAGE plpgsql STABLE AS $$
DECLARE
    pay PY_Payroll := s.Pay;
    lines PY_Line[] := s.Lines;
    step numeric := CASE WHEN PY_IsHomeCurrency(pay.Ccy) THEN run.RoundTo ELSE PY_CurrencyUnit(pay.Ccy) END;
    net numeric := pay.ActualBasePay + pay.Arrears + pay.BonusPaidAlone + totals.Additions + pay.TaxBenefit
                 - totals.Deductions - pay.TaxAmt + paidOut;
    claim record;
    instalment numeric;
BEGIN
    pay.Loan := paidOut;
    pay.LoanInstalment := 0;
    FOR n IN 1..cardinality(lines) LOOP
        CONTINUE WHEN lines[n].Formula <> PY_ValueFormulaLoanInstalment();
        instalment := 0;
        IF hasLoans AND lines[n].AD_ = 'D' AND pay.LoanInstalment = 0 THEN
            claim := PY_LoanClaim(pay.EmpID, run);
            instalment := greatest(least(coalesce(lines[n].Value, claim.due), claim.owed,
                                         pay.ActualBasePay + totals.LoanDeductible, net), 0);
            pay.LoanInstalment := CASE WHEN lines[n].Counts THEN instalment ELSE 0 END;
        END IF;
        lines[n].Value := instalment;
    END LOOP;

    net := net - pay.LoanInstalment;
    pay.NetPay := ceil(net / step) * step;
    pay.RoundOff := pay.NetPay - net;
    RETURN ROW(pay, s.Figures, s.Salary, lines, NULL)::PY_Sheet;
END $$;

CREATE OR REPLACE FUNCTION PY_SettleNetPay(sheets PY_Sheet[], run PY_Run) RETURNS PY_Sheet[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN ARRAY(
        SELECT PY_WithNetPay(s, totals, loans.paidOut, loans.count > 0, run)
        FROM unnest(sheets) s, PY_TotalsOf(s.Lines) totals,
        LATERAL (SELECT coalesce(sum(LoanAmt) FILTER (WHERE PmtID = run.PmtID), 0), count(*)
                 FROM PY_Loan
                 WHERE EmpID = (s.Pay).EmpID AND Approved = 1) loans (paidOut, count));
END $$;

-- Writing calculated sheets into the payroll tables.

CREATE OR REPLACE PROCEDURE PY_InsertLines(sheets PY_Sheet[]) LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO PY_PayrollDtl (EmpID, PmtID, AD_, ADNo, ProfileID, ADValue, Edited)
    SELECT (s.Pay).EmpID, (s.Pay).PmtID, line.AD_, line.ADNo, (s.Pay).ProfileID, line.Value, line.Edited::integer
    FROM unnest(sheets) s, unnest(s.Lines) line;
END $$;

-- Adds the bank lines that are missing, with the employee's present accounts.
CREATE OR REPLACE PROCEDURE PY_InsertTransfers(sheets PY_Sheet[]) LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO PY_PayrollBankDtl (EmpID, PmtID, BankNo, Amount, BankID, BankName, BankAddress, BankPhoneNo, BankFaxNo,
                                   BankContact, BankEmail, BankAccountHolder, BankAccountType, BankAccountNo)
    SELECT EmpID, (s.Pay).PmtID, own.BankNo, transfer.Amount, BankID, BankName, BankAddress, BankPhoneNo, BankFaxNo,
           BankContact, BankEmail, BankAccountHolder, BankAccountType, BankAccountNo
    FROM unnest(sheets) s, unnest(s.Transfers) transfer
    JOIN PY_EmpBank own USING (BankNo)
    WHERE own.EmpID = (s.Pay).EmpID
    ON CONFLICT DO NOTHING;
END $$;

CREATE OR REPLACE PROCEDURE PY_StoreNew(sheets PY_Sheet[]) LANGUAGE plpgsql AS $$
BEGIN
    CALL PY_SetStoring(true);
    INSERT INTO PY_Payroll SELECT (s.Pay).* FROM unnest(sheets) s;
    CALL PY_InsertLines(sheets);
    CALL PY_InsertTransfers(sheets);
    CALL PY_SetStoring(false);
END $$;

-- Overwrites stored payrolls. Their rows stay, so that approver rows and back pay stay with them. A payroll whose row
-- changes is reopened here, all at once, and one whose lines change by the triggers of its lines (60_changed.sql).
CREATE OR REPLACE PROCEDURE PY_StoreAgain(pmt integer, sheets PY_Sheet[]) LANGUAGE plpgsql AS $$
DECLARE
    changed jsonb;
BEGIN
    CALL PY_SetStoring(true);

    -- Every column, in the table's order.
    WITH written AS (
        UPDATE PY_Payroll stored SET (
            EmpID, PmtID, EntityID, SiteID, Group1_ID, Group2_ID, Group3_ID, Group4_ID, Group5_ID, GradeID, GLGroupID,
            WorkTypeID, MARITAL_STATUS, Dependant, COUPSTATUS, Ccy, BasePay, JobTitle, ProfileID, Pmt_PeriodType,
            Pmt_PeriodTypeOS, Pmt_Mtd, PMT_MTDOS, TerminationStatus, RETIRED_, Pmt_PointID, MONTHLY_LEAVE_AMT,
            LEAVE_RED_AMT, TAXMTD, TaxGroupID, SPECIALTAXRATE, TAXBEN_, OVERTIMECALC, RATETYPE, DAILYRATE, HIREDATE,
            TERMINATIONDATE, Workdays, WORKHOURS, WORKWEEKS, Days_Absent, Days_Present, LateCount, Losttime,
            LosttimeAmt, NormalTime, NORMALTIMESCH, Overtime_Actual, OVERTIME_AFTROUND, Overtime1, Overtime2, Overtime3,
            Overtime4, OVERTIME_ST, OvertimeAmt, ActualBasePay, AnnualBonus, BonusPaidAlone, BackPay_, Arrears,
            BackpayBPAdd, TaxBenefit, RegularIncome, IrregularIncome, IncomeReduction, PensionAmt, TAXABLEINCOME,
            TaxFree, TaxAdmAlw, TaxAmt, TaxGovAmt, TAXPAID, XRate, Loan, LoanInstalment, ROUNDOFF, NetPay, Paid,
            CASH_PMT, CalculatedPaid, CalculatedCash, CalculatedTaxPaid, Approved, Posted, GLTRno
        ) = ROW((s.Pay).*)
        FROM unnest(sheets) s
        WHERE (stored.EmpID, stored.PmtID) = ((s.Pay).EmpID, (s.Pay).PmtID) AND stored IS DISTINCT FROM s.Pay
        RETURNING stored.EmpID, stored.PmtID
    )
    SELECT jsonb_agg(written) INTO changed FROM written;
    CALL PY_ReopenAtOnce(PY_ApprovalCodePayroll(), changed);

    -- Only the lines that change are written: a payroll whose lines stay as they are has not changed (60_changed.sql).
    DELETE FROM PY_PayrollDtl line USING unnest(sheets) s
    WHERE (line.EmpID, line.PmtID) = ((s.Pay).EmpID, (s.Pay).PmtID)
      AND (line.AD_, line.ADNo) NOT IN (SELECT AD_, ADNo FROM unnest(s.Lines));
    INSERT INTO PY_PayrollDtl AS line (EmpID, PmtID, AD_, ADNo, ProfileID, ADValue, Edited)
    SELECT (s.Pay).EmpID, (s.Pay).PmtID, given.AD_, given.ADNo, (s.Pay).ProfileID, given.Value, given.Edited::integer
    FROM unnest(sheets) s, unnest(s.Lines) given
    WHERE NOT EXISTS (SELECT FROM PY_PayrollDtl stored
                      WHERE (stored.EmpID, stored.PmtID, stored.AD_, stored.ADNo)
                            = ((s.Pay).EmpID, (s.Pay).PmtID, given.AD_, given.ADNo)
                        AND (stored.ProfileID, stored.ADValue, stored.Edited)
                            = ((s.Pay).ProfileID, given.Value, given.Edited::integer))
    ON CONFLICT (EmpID, PmtID, AD_, ADNo) DO UPDATE
    SET (ProfileID, ADValue, Edited) = (excluded.ProfileID, excluded.ADValue, excluded.Edited);

    -- A bank line that the clerk has edited keeps its account; the others take the employee's present one.
    DELETE FROM PY_PayrollBankDtl line USING unnest(sheets) s
    WHERE (line.EmpID, line.PmtID) = ((s.Pay).EmpID, (s.Pay).PmtID)
      AND (line.BankNo NOT IN (SELECT BankNo FROM unnest(s.Transfers))
           OR line.Edited + line.AccountEdited = 0
              AND NOT EXISTS (SELECT FROM PY_EmpBank own WHERE (own.EmpID, own.BankNo) = (line.EmpID, line.BankNo)));
    UPDATE PY_PayrollBankDtl line SET Amount = transfer.Amount
    FROM unnest(sheets) s, unnest(s.Transfers) transfer
    WHERE (line.EmpID, line.PmtID) = ((s.Pay).EmpID, (s.Pay).PmtID) AND line.BankNo = transfer.BankNo
      AND line.Edited + line.AccountEdited > 0 AND line.Amount IS DISTINCT FROM transfer.Amount;
    UPDATE PY_PayrollBankDtl line
    SET (Amount, BankID, BankName, BankAddress, BankPhoneNo, BankFaxNo, BankContact, BankEmail, BankAccountHolder,
         BankAccountType, BankAccountNo)
      = (transfer.Amount, own.BankID, own.BankName, own.BankAddress, own.BankPhoneNo, own.BankFaxNo, own.BankContact,
         own.BankEmail, own.BankAccountHolder, own.BankAccountType, own.BankAccountNo)
    FROM unnest(sheets) s, unnest(s.Transfers) transfer, PY_EmpBank own
    WHERE (line.EmpID, line.PmtID) = ((s.Pay).EmpID, (s.Pay).PmtID) AND line.BankNo = transfer.BankNo
      AND (own.EmpID, own.BankNo) = (line.EmpID, line.BankNo) AND line.Edited + line.AccountEdited = 0
      AND (line.Amount, line.BankID, line.BankName, line.BankAddress, line.BankPhoneNo, line.BankFaxNo,
           line.BankContact, line.BankEmail, line.BankAccountHolder, line.BankAccountType, line.BankAccountNo)
          IS DISTINCT FROM (transfer.Amount, own.BankID, own.BankName, own.BankAddress, own.BankPhoneNo,
                            own.BankFaxNo, own.BankContact, own.BankEmail, own.BankAccountHolder, own.BankAccountType,
                            own.BankAccountNo);
    CALL PY_InsertTransfers(sheets);

    CALL PY_SetStoring(false);
END $$;

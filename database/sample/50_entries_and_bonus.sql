-- March pays the holiday bonus (THR): one month's pay, by the months served. December's bonus is typed in by hand.
UPDATE PY_PmtPeriod SET AnnualBonus1_ = 2, FixAnnualBonus_ = 1, AnnualBonusCuttoffDate = PmtDate WHERE PmtID = 3;
UPDATE PY_PmtPeriod SET AnnualBonus1_ = 1, AnnualBonusCuttoffDate = PmtDate WHERE PmtID = 12;

-- Medical costs are refunded up to 3,000,000 a year.
UPDATE PY_ADProfileDtl SET UseLimit = 1, LimitType = 1, LimitDefault = 3000000 WHERE (AD_, ADNo) = ('A', 6);
UPDATE PY_EmpDtl SET LimitValue = 3000000 WHERE (AD_, ADNo) = ('A', 6);

-- This month's A/D payroll is there to be filled in. Three refunds have been entered and approved already.
CALL PY_CreateADPYEmpAll('E00001', 'E00025', date_trunc('month', current_date)::date,
                         (date_trunc('month', current_date) + interval '1 month - 1 day')::date, 'CLERK',
                         PY_ADPayrollModeAddMissing());
UPDATE PY_ADPayrollDtl SET Amount_ = refund
FROM (VALUES ('E00005', 450000), ('E00012', 1275000), ('E00016', 180000)) claim (employee, refund)
WHERE (EmpID, AD_, ADNo) = (employee, 'A', 6);
UPDATE PY_ADPayrollApproval SET Approved = 1, ApprovedDate = current_date
WHERE EmpID IN (SELECT EmpID FROM PY_ADPayroll WHERE ControlAmt > 0);

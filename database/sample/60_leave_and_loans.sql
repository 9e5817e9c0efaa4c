-- Leave has accrued since January. This month has one leave that is approved and one that waits for Ani and Budi.
-- One loan is being repaid, and another waits.

INSERT INTO PY_LeaveType (LeaveTypeID, Description, Transcode, LeaveTime_, Losttime_, DailySal_,
                          UnitLeaveTime, UnitLostTime)
SELECT *, 'Hours', 'Hours'
FROM (VALUES (1, 'Annual leave',       1, 1, 0, 1),
             (2, 'Sick leave',         1, 0, 0, 1),
             (3, 'Unpaid leave',       1, 0, 1, 0),
             (4, 'Monthly accrual',    2, 0, 0, 0),
             (5, 'Opening balance',    3, 0, 0, 0),
             (6, 'Long-service leave', 4, 0, 0, 0),
             (7, 'Lapsed leave',       5, 0, 0, 0)) type;
INSERT INTO PY_LeaveRule VALUES (5, 2), (10, 4);

-- Two days from the month's third Monday on, and that week's Thursday.
INSERT INTO PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveTypeID, ShiftID, LeaveDate, LeaveTime, ToLeaveDate,
                      ToLeaveTime, LeaveDays, LeaveProposed, Remarks, CreatedBy)
SELECT PY_GetDocNoLeave('HQ', PeriodID), employee, PeriodID, 1, 1, 1, monday + first, '08:00', monday + last, '17:00',
       LeaveDays, LeaveProposed, remark, 'CLERK'
FROM (VALUES ('E00005', 0, 1, 'Family wedding'), ('E00010', 3, 3, 'Moving house'))
         asked (employee, first, last, remark),
     KVPeriod,
     LATERAL (SELECT date_trunc('week', StartDate + 20)::date) week (monday),
     PY_LeaveFigures(employee, 1, 1, PY_LeaveSpan(monday + first, '08:00', monday + last, '17:00'))
WHERE current_date BETWEEN StartDate AND EndDate;
CALL PY_CreateApprovers(PY_ApprovalCodeLeave(), 0, '{LV000001,LV000002}');

-- The first is of last month, where the year has one. Instalments begin with the payroll after the one that pays out.
INSERT INTO PY_Loan (EmpID, PmtID, TrDate, PeriodID, XRPeriod, LoanAmt, InterestType_, InterestPct, InterestAmt,
                     GrandTotal, OutstandingAmt, Inst_Type, Inst_Times, First_Inst_Date, Remarks)
SELECT employee, PmtID, MDate1 + 9, PeriodID, XRPeriod, lent, CASE percent WHEN 0 THEN 0 ELSE 2 END, percent, interest,
       lent + interest, lent + interest, 1, times, MDate1 + interval '2 months - 1 day', remark
FROM (VALUES ('E00012', 1, 6000000, 1, 6, 'Roof repair'), ('E00016', 0, 1500000, 0, 3, 'School fees'))
         asked (employee, monthsAgo, lent, percent, times, remark)
JOIN PY_PmtPeriod ON PmtID = greatest(extract(month FROM current_date) - monthsAgo, 1),
     LATERAL (SELECT lent * percent / 100) terms (interest);

DO $$
DECLARE
    period PY_PmtPeriod;
    approver text;
BEGIN
    FOR period IN SELECT * FROM PY_PmtPeriod WHERE MDate1 <= current_date ORDER BY PmtID LOOP
        CALL PY_CreateMonthlyLeave(period.MDate1, '08:00', 'CLERK', period.Description, 4, 'HQ');
        IF period.PmtID = 1 THEN
            CALL PY_CreateAdjLeaveAcc(period.MDate1, '08:00', 'CLERK', 'For years of service', 6, 'HQ');
        END IF;
        CALL PY_CreateApprovers(PY_ApprovalCodeLoan(), period.PmtID, '{E00012,E00016}');
        FOREACH approver IN ARRAY ARRAY['ANI', 'BUDI'] LOOP
            PERFORM PY_Loan_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', period.PmtID, approver,
                                       ARRAY(SELECT own FROM PY_LoanApproval own WHERE EmpID = 'E00012'));
        END LOOP;
        UPDATE PY_LeaveApproval SET Approved = 1, ApprovedDate = period.MDate1
        WHERE DocNo IN (SELECT DocNo FROM PY_Leave WHERE PeriodID = period.PeriodID) AND DocNo <> 'LV000002';
        IF period.MDate2 < current_date THEN
            CALL PY_TransferLeaveBalance(period.PeriodID, 0);
            CALL PY_TransferLoanBalance(period.PeriodID, 0);
        END IF;
    END LOOP;
END $$;

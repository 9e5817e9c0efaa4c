-- The company of tools/bench, with as many employees as the setting bench.employees says.

-- Payment periods 1 to 12 are the months of this year.
INSERT INTO PY_PmtPeriod (PmtID, PmtDate, PeriodID, Description, Monthly_, MDate1, MDate2)
SELECT MonthCode, EndDate, PeriodID, Description, 1, StartDate, EndDate
FROM KVPeriod
WHERE YearID = extract(year FROM current_date);

INSERT INTO SEC_User (LoginID, FullName, Level) VALUES ('ANI', 'Ani', 3), ('BUDI', 'Budi', 3);
INSERT INTO PY_Grade VALUES ('G1', 'Staff'), ('G2', 'First thousand');
INSERT INTO PY_WorkType VALUES ('STAFF', 'Staff');
INSERT INTO PY_GLGroup VALUES ('STAFF', 'Staff');
INSERT INTO PY_GLGroupDtl VALUES ('STAFF', 'MAIN', 1, 2, 3, 4, 5, 6, 7);
INSERT INTO PY_Shift (ShiftID, ShiftName, DayOff1, DayOff2) VALUES (1, 'Day', 6, 7);
INSERT INTO PY_Schedule (ShiftID, DayTypeID, Starts, Ends, NormalTime, CompOverTime, CompLostTime)
SELECT 1, day, '08:00', '16:00', 8, 1, 1 FROM generate_series(1, 5) day;

INSERT INTO KVApprovalSet VALUES ('TWO', 'Two approvers');
INSERT INTO KVAPPROVALSETDTL (ApprovalSetDtlID, AppSetID, Kind, Sequential) VALUES (1, 'TWO', 'PY', 1);
INSERT INTO KVApprovalSetApprover VALUES (1, 1, 'ANI', 1), (1, 2, 'BUDI', 2);
INSERT INTO PY_SecurityLvlDtl VALUES (1, 'ANI'), (1, 'BUDI');
UPDATE PY_SecurityLvl SET AppSetID = 'TWO';

INSERT INTO PY_ADProfile VALUES ('STD', 'Standard', 173, 8, 40, 22);
WITH components (AD_, ADNo, ADName, formula, weight, value, factor, taxable) AS (VALUES
    ('A', 1, 'Position', 0, 0, 500000, 0, 1), ('A', 2, 'Meals', 0, 2, 25000, 0, 1),
    ('A', 3, 'Housing', 1, 0, 0, 0.1, 1), ('A', 4, 'Overtime', 2, 0, 0, 0, 1),
    ('A', 5, 'Service', 4, 0, 50000, 0, 1), ('A', 6, 'Medical', 99, 0, 0, 0, 0),
    ('D', 1, 'JHT', 0, 0, 0, 0, 1), ('D', 2, 'Lost time', 2, 0, 0, 0, 1),
    ('D', 3, 'Union', 0, 0, 20000, 0, 0), ('D', 4, 'Loan', 98, 0, 0, 0, 0)
), names AS (INSERT INTO PY_ADName SELECT AD_, ADNo, ADName FROM components)
INSERT INTO PY_ADProfileDtl (ProfileID, PmtID, Calculate_, AD_, ADNo, ADName, ValueFormula, WhenFormula, Default_Value,
                             F, Taxable)
SELECT 'STD', PmtID, 1, components.* FROM components, PY_PmtPeriod;
UPDATE KVCONFIG SET ConfigValue = '1' WHERE ConfigName = 'PY_JamJHT';

-- Half are paid by bank, and one in five is grossed up. The names are in no order.
INSERT INTO PY_Employee (EmpID, EmpNo, EmpName, BasePay, HireDate, Marital_Status, Dependant, Pmt_Mtd, Pmt_MtdOS,
                         TaxMtd, EntityID, SiteID, SecurityLvlID, GradeID, WorkTypeID, GLGroupID, ProfileID, ShiftID,
                         Ccy, RateType, Pmt_PeriodType, Pmt_PeriodTypeOS, TerminationStatus)
SELECT 'E' || to_char(n, 'FM0000000'), n, initcap(translate(overlay(left(md5(n::text), 16) PLACING ' ' FROM 7),
                                                            '0123456789', 'aiuslmnrtw')),
       4000000 + n % 997 * 25000, date '2010-01-01' + n % 4000,
       1 + n % 2, n % 4, 1 + n % 2, 1 + n % 2, CASE n % 5 WHEN 0 THEN 2 ELSE 1 END,
       'MAIN', 'HQ', 1, CASE WHEN n <= 1000 THEN 'G2' ELSE 'G1' END, 'STAFF', 'STAFF', 'STD', 1, 'IDR', 1, 1, 1, 1
FROM generate_series(1, current_setting('bench.employees')::integer) n;
INSERT INTO PY_EmpBank (EmpID, BankNo, CashBank_, BankID, BankAccountNo)
SELECT EmpID, 1, 2, 'BANK', EmpNo FROM PY_Employee WHERE Pmt_Mtd = 2;
INSERT INTO PY_EmpCC SELECT EmpID, CC_No, CC_ID, 50 FROM PY_Employee, GLCOSTCENTER;

CREATE PROCEDURE enter_own_values(month integer) LANGUAGE sql AS $$
    INSERT INTO PY_EmpDtl SELECT EmpID, AD_, ADNo, PmtID, Default_Value FROM PY_Employee, PY_ADProfileDtl
    WHERE PmtID = month
$$;

-- Every work day. One in ten has overtime, one in ten lost time, and one in fifty is missed.
CREATE PROCEDURE enter_attendance(month integer) LANGUAGE sql AS $$
    INSERT INTO PY_Attendance (EmpID, DateID, ShiftID, Starts, Ends, LostTime, Overtime_Actual, Overtime_AftRound,
                               Overtime1)
    SELECT EmpID, day, 1, time '08:00' + lost * interval '1 hour', time '16:00' + extra * interval '1 hour', lost,
           extra, extra, extra
    FROM PY_PmtPeriod, PY_EachDay(PY_DaysFromTo(MDate1, MDate2)) day, PY_Employee,
         LATERAL (SELECT (EmpNo::integer + 7 * (day - MDate1)) % 50) dice (roll),
         LATERAL (SELECT (roll % 10 = 1)::integer, (roll % 10 = 2)::integer) hours (lost, extra)
    WHERE PmtID = month AND extract(isodow FROM day) <= 5 AND roll > 0
$$;

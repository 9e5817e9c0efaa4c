-- The company and the measurements of tools/bench.
SET search_path = dba, public;
SET jit = off;
SET client_min_messages = warning;

---- The company

INSERT INTO PY_PmtPeriod (PmtID, PmtDate, Monthly_, MDate1, MDate2)
SELECT 1, next - 1, 1, first, next - 1
FROM make_date(extract(year FROM current_date)::integer, 6, 1) first, LATERAL (SELECT first + 30) month (next);

INSERT INTO PY_Grade VALUES ('G1', 'Staff');
INSERT INTO PY_WorkType VALUES ('STAFF', 'Staff');
INSERT INTO PY_GLGroup VALUES ('STAFF', 'Staff');
INSERT INTO PY_GLGroupDtl VALUES ('STAFF', 'MAIN', 1, 2, 3, 4, 5, 6, 7);
INSERT INTO PY_Shift (ShiftID, ShiftName, DayOff1, DayOff2) VALUES (1, 'Day', 6, 7);
INSERT INTO PY_Schedule (ShiftID, DayTypeID, Starts, Ends, NormalTime)
SELECT 1, day, '08:00', '16:00', 8 FROM generate_series(1, 5) day;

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
SELECT 'STD', 1, 1, * FROM components;
UPDATE KVCONFIG SET ConfigValue = '1' WHERE ConfigName = 'PY_JamJHT';

-- Half are paid by bank, and one in five is grossed up.
INSERT INTO PY_Employee (EmpID, EmpNo, EmpName, BasePay, HireDate, Marital_Status, Dependant, Pmt_Mtd, Pmt_MtdOS,
                         TaxMtd, EntityID, SiteID, SecurityLvlID, GradeID, WorkTypeID, GLGroupID, ProfileID, ShiftID,
                         Ccy, RateType, Pmt_PeriodType, Pmt_PeriodTypeOS, TerminationStatus)
SELECT 'E' || to_char(n, 'FM0000000'), n, 'Employee ' || n, 4000000 + n % 997 * 25000, date '2010-01-01' + n % 4000,
       1 + n % 2, n % 4, 1 + n % 2, 1 + n % 2, CASE n % 5 WHEN 0 THEN 2 ELSE 1 END,
       'MAIN', 'HQ', 1, 'G1', 'STAFF', 'STAFF', 'STD', 1, 'IDR', 1, 1, 1, 1
FROM generate_series(1, :employees) n;
INSERT INTO PY_EmpBank (EmpID, BankNo, CashBank_, BankID, BankAccountNo)
SELECT EmpID, 1, 2, 'BANK', EmpNo FROM PY_Employee WHERE Pmt_Mtd = 2;
INSERT INTO PY_EmpCC SELECT EmpID, CC_No, CC_ID, 50 FROM PY_Employee, GLCOSTCENTER;
INSERT INTO PY_EmpDtl SELECT EmpID, AD_, ADNo, PmtID, Default_Value FROM PY_Employee, PY_ADProfileDtl;
ANALYZE;

---- The measurements

-- The best of several runs, in milliseconds; "setup" runs before each and is not timed.
CREATE FUNCTION pg_temp.timed(statements text, runs integer, setup text DEFAULT 'SELECT', OUT best numeric)
LANGUAGE plpgsql AS $$
DECLARE
    started timestamptz;
BEGIN
    FOR run IN 1..runs LOOP
        EXECUTE setup;
        started := clock_timestamp();
        EXECUTE statements;
        best := least(best, round(extract(epoch FROM clock_timestamp() - started) * 1000, 1));
    END LOOP;
END $$;

SELECT pg_temp.timed('CALL py_createpayroll(1, 0)', 3, 'TRUNCATE PY_Payroll CASCADE') AS creation \gset

CREATE TEMPORARY TABLE payrolls AS TABLE PY_Payroll;
CREATE TEMPORARY TABLE lines AS TABLE PY_PayrollDtl;
CREATE TEMPORARY TABLE transfers AS TABLE PY_PayrollBankDtl;
CREATE TEMPORARY TABLE approvers AS TABLE PY_PayrollApproval;

-- Like the calculation, the floor writes with the triggers that follow a clerk's edits standing by.
SELECT pg_temp.timed('INSERT INTO PY_Payroll TABLE payrolls; INSERT INTO PY_PayrollDtl TABLE lines;
                      INSERT INTO PY_PayrollBankDtl TABLE transfers; INSERT INTO PY_PayrollApproval TABLE approvers',
                     3, 'TRUNCATE PY_Payroll CASCADE; CALL PY_SetStoring(true)') AS floor \gset
ANALYZE;

\set one 'CALL PY_CreatePayrollEmp(1, ''E0000001'', 0, 1)'
SELECT format('%s payrolls, %s lines, %s transfers, %s approver rows', (SELECT count(*) FROM payrolls),
              (SELECT count(*) FROM lines), (SELECT count(*) FROM transfers), (SELECT count(*) FROM approvers));
SELECT format('recalculate one, first call  %s ms', pg_temp.timed(:'one', 1));
SELECT format('recalculate one              %s ms', pg_temp.timed(:'one', 10));
SELECT format('recalculate all              %s ms',
              pg_temp.timed($$CALL py_createpayrollAll('A', 'Z', '2000-01-01', 'infinity', 0, 1)$$, 1));
SELECT format('approve all, twice           %s ms',
              pg_temp.timed($$CALL PY_PY_ApproveAll('A', 'Z', 'A', 'Z', 1, 'ANI', '', 1);
                              CALL PY_PY_ApproveAll('A', 'Z', 'A', 'Z', 1, 'BUDI', '', 1)$$, 1));
SELECT format('post                         %s ms', pg_temp.timed($$CALL PY_Posting(1, 'PAYROLL', 'HQ', 'MAIN')$$, 1));
SELECT format('unpost                       %s ms', pg_temp.timed('CALL PY_UnPosting(1)', 1));
SELECT format('create                       %s ms', :creation);
SELECT format('floor                        %s ms', :floor);
SELECT format('create/floor %s', round(:creation / :floor, 2));

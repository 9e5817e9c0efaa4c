-- 25 employees, E00001 to E00025, all hired before this year. The first twenty are permanent and paid by the month.
--   sex: 1 male, 2 female     status: TK single, K married, KI a wife whose husband works; then the dependants
--   rate: 1 monthly, 2 daily, 3 hourly     method: 1 cash, 2 transfer, 3 payment point, 4 part cash and part transfer
--   tax: 0 exempt, 1 net, 2 gross up, 3 net and gross up, 4 special
WITH people (n, name, sex, status, dependants, years, department, grade, job, rate, pay, method, tax, taxGroup) AS (VALUES
    ( 1, 'Hendra Wijaya',      1, 'K',  3, 16, 'MGT',   'G4', 'Managing director',     1, 45000000, 2, 2, NULL::integer),
    ( 2, 'Budi Santoso',       1, 'K',  2, 12, 'MGT',   'G4', 'Finance director',      1, 28000000, 2, 3, NULL),
    ( 3, 'Ani Kusumawati',     2, 'KI', 2,  9, 'FIN',   'G4', 'Personnel manager',     1, 17500000, 2, 1, NULL),
    ( 4, 'Sari Handayani',     2, 'TK', 0,  4, 'FIN',   'G2', 'Payroll clerk',         1,  6500000, 2, 1, NULL),
    ( 5, 'Dewi Anggraini',     2, 'K',  1,  7, 'FIN',   'G3', 'Accountant',            1,  9800000, 2, 1, NULL),
    ( 6, 'Rizky Pratama',      1, 'TK', 0,  2, 'FIN',   'G2', 'Cashier',               1,  5200000, 2, 1, NULL),
    ( 7, 'Maria Simanjuntak',  2, 'TK', 1,  8, 'SALES', 'G4', 'Sales manager',         1, 19000000, 2, 2, NULL),
    ( 8, 'Agus Setiawan',      1, 'K',  2,  6, 'SALES', 'G2', 'Export officer',        1,  8250000, 4, 1, NULL),
    ( 9, 'Putu Ayu Lestari',   2, 'TK', 0,  3, 'SALES', 'G2', 'Showroom assistant',    1,  5750000, 2, 1, NULL),
    (10, 'Fajar Nugroho',      1, 'K',  0,  5, 'SALES', 'G2', 'Sales representative',  1,  7000000, 2, 1, NULL),
    (11, 'Bambang Sutrisno',   1, 'K',  3, 15, 'PROD',  'G4', 'Plant manager',         1, 21000000, 2, 1, NULL),
    (12, 'Darto Wibowo',       1, 'K',  4, 14, 'PROD',  'G3', 'Workshop foreman',      1,  9250000, 4, 1, NULL),
    (13, 'Siti Rahmawati',     2, 'KI', 3, 10, 'PROD',  'G3', 'Quality supervisor',    1,  8400000, 2, 1, NULL),
    (14, 'Yusuf Maulana',      1, 'K',  1,  6, 'PROD',  'G2', 'Designer',              1, 10500000, 2, 1, NULL),
    (15, 'Eko Purnomo',        1, 'K',  2,  9, 'PROD',  'G1', 'Frame maker',           1,  4900000, 3, 1, NULL),
    (16, 'Nur Aisyah',         2, 'TK', 0,  3, 'PROD',  'G1', 'Weaver',                1,  4300000, 3, 1, NULL),
    (17, 'Wahyu Hidayat',      1, 'TK', 0,  2, 'PROD',  'G1', 'Finisher',              1,  4450000, 1, 1, NULL),
    (18, 'Lilis Suryani',      2, 'K',  2, 11, 'PROD',  'G1', 'Upholsterer',           1,  4700000, 3, 1, NULL),
    (19, 'Asep Kurniawan',     1, 'K',  1,  5, 'PROD',  'G1', 'Driver',                1,  4200000, 1, 1, NULL),
    (20, 'Yohanes Manurung',   1, 'TK', 2,  4, 'PROD',  'G2', 'Storekeeper',           1,  5600000, 2, 1, NULL),
    (21, 'Tarno',              1, 'K',  2,  1, 'PROD',  'G1', 'Packer',                2,   150000, 3, 1, 1),
    (22, 'Ujang Saepudin',     1, 'TK', 0,  1, 'PROD',  'G1', 'Carver',                2,   275000, 1, 1, 1),
    (23, 'Intan Permatasari',  2, 'TK', 0,  1, 'SALES', 'G1', 'Trainee',               3,    18000, 1, 0, NULL),
    (24, 'Ratna Siregar',      2, 'K',  0,  3, 'MGT',   'G4', 'Legal adviser',         1, 12000000, 2, 4, 8),
    (25, 'Lars Vestergaard',   1, 'K',  1,  1, 'SALES', 'G4', 'Design consultant',     1, 30000000, 2, 1, 9)
)
INSERT INTO PY_Employee (EmpID, EmpNo, EmpName, Gender, Marital_Status, CoupStatus, Dependant, DOB, HireDate, HireType,
                         AddressEmp, TaxID, Group1_ID, GradeID, JobTitle, GLGroupID, WorkTypeID, ProfileID,
                         RateType, BasePay, DailyRate, HourlyRate, OvertimeRate, LostTimeRate, OvertimeCalc,
                         Pmt_Mtd, Pmt_MtdOS, Pmt_PointID, Pmt_PeriodType, Pmt_PeriodTypeOS,
                         TaxMtd, TaxGroupID, TaxBenefit_, SpecialTaxRate, Expatriate_, Annual_Leave, Monthly_Leave_Acc,
                         EntityID, SiteID, SecurityLvlID, ShiftID, Ccy, TerminationStatus, AddedBy)
SELECT 'E' || to_char(n, 'FM00000'), (1000 + n)::text, name, sex, CASE status WHEN 'TK' THEN 1 ELSE 2 END,
       (status = 'KI')::integer, dependants,
       make_date(thisYear - years - 22 - n % 9, 1 + n * 7 % 12, n), make_date(thisYear - years, 1 + n * 5 % 12, 1), 1,
       format('Jl. Melati %s, Cirebon', n * 3),
       CASE WHEN rate = 1 AND n <> 25 THEN format('09.%s.%s.%s-426.000', 100 + n * 31, 900 - n * 17, n % 10) ELSE '' END,
       department, grade, job, CASE department WHEN 'PROD' THEN 'PLANT' ELSE 'OFFICE' END,
       CASE WHEN n <= 20 THEN 'PERM' WHEN rate = 2 THEN 'DAILY' ELSE 'CONTRACT' END,
       CASE WHEN n <= 20 THEN 'STAFF' WHEN rate <> 1 THEN 'DAILY' ELSE 'FEE' END,
       rate, pay, daily, hourly, hourly, hourly, 1,
       method, method, CASE method WHEN 3 THEN 'WORKSHOP' END, 1, 1,
       tax, taxGroup, (tax IN (2, 3))::integer, CASE tax WHEN 4 THEN 5 ELSE 0 END, (n = 25)::integer,
       CASE WHEN n <= 20 THEN 12 ELSE 0 END, (n <= 20)::integer,
       'MAIN', 'HQ', 1, 1, 'IDR', 1, 'CLERK'
FROM people,
     LATERAL (SELECT extract(year FROM current_date)::integer,
                     round(CASE rate WHEN 1 THEN pay / 22.0 WHEN 2 THEN pay ELSE pay * 8 END),
                     round(CASE rate WHEN 1 THEN pay / 173.0 WHEN 2 THEN pay / 8.0 ELSE pay END)
             ) derived (thisYear, daily, hourly);
UPDATE KVCONFIG SET ConfigValue = '26' WHERE ConfigName = 'PY_EmpIDNextNo';

-- Those paid partly in cash get 1,000,000 of it; the rest goes to the bank.
INSERT INTO PY_EmpBank (EmpID, BankNo, CashBank_, BankID, BankName, BankAccountHolder, BankAccountNo)
SELECT EmpID, 1, 2, 'BANK', 'Bank Pesisir', EmpName, '134-00-' || EmpNo::integer * 7919
FROM PY_Employee WHERE Pmt_Mtd IN (2, 4);
INSERT INTO PY_EmpBank (EmpID, BankNo, CashBank_, Fixed_, Amount)
SELECT EmpID, 2, 1, 1, 1000000 FROM PY_Employee WHERE Pmt_Mtd = 4;

-- Each employee's own values: the defaults, and a position allowance by grade.
CALL PY_CopyProfileDtl('E00001', 'E00025', '-infinity', 'infinity', 0);
UPDATE PY_EmpDtl line SET ADValue = CASE GradeID WHEN 'G4' THEN 3000000 ELSE 1000000 END
FROM PY_Employee employee
WHERE employee.EmpID = line.EmpID AND (AD_, ADNo) = ('A', 1) AND GradeID IN ('G3', 'G4');

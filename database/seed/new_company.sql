-- What a new company starts with. The first sections stand in for the suite's other modules, which have no windows
-- here: change their rows with SQL. Everything from "Payroll" on can be changed in the program.

---- Entity, site and currency

INSERT INTO KVEntity (EntityID, Description) VALUES ('MAIN', 'Main entity');
INSERT INTO KVSITE (SiteID, Description) VALUES ('HQ', 'Head office');

-- Another currency also needs a KVXRATE row in every rate period in which it is paid.
INSERT INTO KVCURRENCY (CurrencyID, Description, FormatType, LocalSymbol) VALUES ('IDR', 'Rupiah', 'Standard', 'Rp');

---- Accounting and rate periods

-- One of each for every month from last year to ten years ahead. Both are numbered by the months since the year 2000
-- began: January 2026 is 313. The books open in the month in which the company is created.
WITH months AS (
    SELECT (extract(year FROM day) - 2000) * 12 + extract(month FROM day) AS id,
           day::date AS firstDay,
           (day + interval '1 month - 1 day')::date AS lastDay
    FROM generate_series(date_trunc('year', localtimestamp) - interval '1 year',
                         date_trunc('year', localtimestamp) + interval '10 years 11 months', '1 month') day
), rate_periods AS (
    INSERT INTO KVXRPERIOD (XRPeriod, Date1, Date2, XRType) SELECT id, firstDay, lastDay, 'TAX' FROM months
)
INSERT INTO KVPeriod (PeriodID, Description, StartDate, EndDate, MonthCode, YearID, StartingPeriod, ClosingRateID,
                      AllowINTransfer)
SELECT id, to_char(firstDay, 'FMMonth YYYY'), firstDay, lastDay, extract(month FROM firstDay),
       extract(year FROM firstDay), (current_date BETWEEN firstDay AND lastDay)::integer, id, 1
FROM months;

---- General ledger

INSERT INTO GLCOA (COAID, Code, EntityID, LongDesc) VALUES
    (1, '6100', 'MAIN', 'Salary expense'),
    (2, '2100', 'MAIN', 'Salary payable'),
    (3, '1300', 'MAIN', 'Employee loans'),
    (4, '6190', 'MAIN', 'Salary rounding'),
    (5, '6120', 'MAIN', 'Income tax allowance'),
    (6, '2110', 'MAIN', 'Income tax payable (PPh 21)'),
    (7, '7100', 'MAIN', 'Interest on employee loans'),
    (8, '6110', 'MAIN', 'Allowances and overtime'),
    (9, '2120', 'MAIN', 'Jamsostek payable'),
    (10, '9999', 'MAIN', 'System error account');
UPDATE KVEntity SET SystemErrorAcc = 10;

INSERT INTO GLCOSTCENTERNAMES (No_, Description) VALUES (1, 'Departments');
INSERT INTO GLCOSTCENTER (CC_No, CC_ID, Description) VALUES (1, 'ADM', 'Administration'), (1, 'OPS', 'Operations');

INSERT INTO GLJournalType (JournalType, Description, System_, SystemType, Numbering, XRType, CL)
VALUES ('PY', 'Payroll journal', 1, 'PY', '2', 'TAX', 6);
INSERT INTO GLBATCH (BatchID, Description) VALUES ('PAYROLL', 'Payroll');

INSERT INTO CABanks (BankID, Description) VALUES ('BANK', 'Company bank');

---- Payables: a posting leaves the salaries and the tax payable to these two suppliers

INSERT INTO APSUPPLIER (SuppID, SuppName, CurrencyID) VALUES
    ('SALARY', 'Salaries payable', 'IDR'),
    ('TAX', 'Tax office', 'IDR');

INSERT INTO RPTrType (TrType, SiteID, EntityID, Description, Transcode, Numbering, System_) VALUES
    ('PYCR', 'HQ', 'MAIN', 'Payroll credit adjustment', 11, '2', 1),
    ('LOAN', 'HQ', 'MAIN', 'Employee loan invoice', 3, '2', 0),
    ('LPAY', 'HQ', 'MAIN', 'Employee loan payment', 14, '2', 0);

---- Receivables and inventory: what the loan defaults choose from

INSERT INTO ARTABLENAMES (ID, GroupA, GroupB, GroupC, GroupD) VALUES (1, 'Group A', 'Group B', 'Group C', 'Group D');
INSERT INTO ARCUSTOMERGROUPA VALUES (1, 'Employees');
INSERT INTO ARCUSTOMERGROUPB VALUES (1, 'General');
INSERT INTO ARCUSTOMERGROUPC VALUES (1, 'General');
INSERT INTO ARCUSTOMERGROUPD VALUES (1, 'General');
INSERT INTO KVCOUNTRY VALUES ('ID', 'Indonesia');
INSERT INTO KVDELIVERYMTD VALUES ('NONE', 'No delivery');
INSERT INTO KVDISPATCH VALUES ('NONE', 'No dispatch');
INSERT INTO KVFORWARDER VALUES ('NONE', 'No forwarder');
INSERT INTO ARSALESREP VALUES ('HR', 'Personnel department');
INSERT INTO ARCOLLECTOR VALUES ('HR', 'Personnel department');
INSERT INTO ARGLGROUP VALUES ('EMP', 'Employee receivables');
INSERT INTO ARAREAE VALUES ('HQ', 'Head office');
INSERT INTO INPRICEMASTER (PriceID, Description, SP) VALUES ('STD', 'Standard', 'S');
INSERT INTO INWAREHOUSE (ID, EntityID, SiteID) VALUES ('HQ', 'MAIN', 'HQ');
INSERT INTO INLOCATION (LocationID, WarehouseID, Description) VALUES ('OFFICE', 'HQ', 'Office');
INSERT INTO INItem (ItemID, Description, ItemType) VALUES
    ('LOAN', 'Employee loan', 3),
    ('INTEREST', 'Interest on an employee loan', 3);

---- Payroll

INSERT INTO PY_Setup (ID, RoundTo, AttendanceCalc, Leave_in_a_year, Astek1, Astek2, Astek3, Astek4, Astek,
                      PYTrType, PYTrTypeDesc, PYNumbering, PYCL, PYXRType)
VALUES (1, 1, 2, 12, 0.24, 2, 0.3, 3, 6, 'PY', 'Payroll journal', 2, 6, 'TAX');

INSERT INTO KVCONFIG (ConfigName, ConfigType, ConfigSubKey, ConfigValue)
SELECT name, 'G', 'G', value
FROM (VALUES
    -- the settings window
    ('PY_RefCABanks', '0'), ('PY_AmtFormat', '2'), ('PY_CalcTax', '1'), ('PY_StandAlone', '0'), ('PY_LeaveAmt', '0'),
    ('PY_RPTrType', 'PYCR'), ('PY_RPSuppID', 'SALARY'), ('PY_RPSuppIDTax', 'TAX'), ('PY_JamsostekNPP', '0'),
    ('PY_JamJKK', '0'), ('PY_JamJHT', '0'), ('PY_JamJKM', '0'), ('PY_JamJPKJ1', '0'), ('PY_JamJPKJ2', '0'),
    -- numbering
    ('PY_EmpIDPrefix', 'E'), ('PY_EmpIDNextNo', '1'), ('PY_EmpIDCL', '5'),
    ('PY_LvNoPrefix', 'LV'), ('PY_LvNumbering', '1'), ('PY_LvCL', '6'),
    -- loan defaults
    ('PY_CountryID', 'ID'), ('PY_GroupA_ID', '1'), ('PY_GroupB_ID', '1'), ('PY_GroupC_ID', '1'), ('PY_GroupD_ID', '1'),
    ('PY_PriceID', 'STD'), ('PY_DeliveryMtdID', 'NONE'), ('PY_DispatchID', 'NONE'), ('PY_ForwarderID', 'NONE'),
    ('PY_SalesRepID', 'HR'), ('PY_CollectorID', 'HR'), ('PY_DayToSubmit', '0'), ('PY_DayToCollect', '0'),
    ('PY_LocationID', 'OFFICE'), ('PY_BatchID', 'PAYROLL'), ('PY_GLGroupID', 'EMP'), ('PY_AreaID', 'HQ'),
    ('PY_CreditStatus', '1'), ('PY_ARTRType', 'LOAN'), ('PY_LoanItem', 'LOAN'), ('PY_InterestItem', 'INTEREST'),
    ('PY_PaymentTrType', 'LPAY')
) setting (name, value);

-- Without an approval set, any one login of the level approves.
INSERT INTO PY_SecurityLvl (ID, Description) VALUES (1, 'All employees');

INSERT INTO PY_DayType (DayTypeID, Description) VALUES
    (1, 'Monday'), (2, 'Tuesday'), (3, 'Wednesday'), (4, 'Thursday'), (5, 'Friday'), (6, 'Saturday'), (7, 'Sunday');

INSERT INTO PY_TaxSetup (YearID, TaxFreeS, TaxFreeM, TaxFreeD, MaxDependants,
                         TaxAdmAlw_Pct, TaxAdmAlw_LimitA, TaxAdmAlw_LimitB,
                         UseTaxLimitNo, Tax_Limit1, Tax_Limit2, Tax_Limit3, Tax_Limit4,
                         Tax_Rate1, Tax_Rate2, Tax_Rate3, Tax_Rate4, Tax_Rate5,
                         Tax_RateSpecialistEmp, LimitDayTax, LimitMonthTax)
SELECT extract(year FROM current_date) - back, 54000000, 4500000, 4500000, 3,
       5, 6000000, 2400000,
       4, 60000000, 250000000, 500000000, 5000000000,
       5, 15, 25, 30, 35,
       50, 450000, 4500000
FROM generate_series(0, 1) back;

-- Permanent employees have no tax group.
INSERT INTO PY_TaxGroup (TaxGroupID, PrintNo, PPH, Description, DescriptionDtl) VALUES
    (1, 1, 1, 'Pegawai harian lepas', 'Day workers'),
    (2, 2, 1, 'Pegawai tidak tetap, pemagang dan calon pegawai', 'Temporary staff and trainees'),
    (3, 3, 1, 'Penerima honorarium dan imbalan lainnya', 'Recipients of fees'),
    (4, 4, 1, 'Komisaris yang bukan pegawai tetap', 'Commissioners who are not employees'),
    (5, 5, 1, 'Mantan pegawai', 'Former employees'),
    (6, 6, 1, 'Peserta kegiatan', 'Participants in an event'),
    (7, 7, 2, 'Penerima pesangon, tebusan pensiun dan THT/JHT', 'Recipients of severance and pension lump sums'),
    (8, 8, 1, 'Tenaga ahli', 'Specialists, taxed at the special rate'),
    (9, 9, 3, 'Wajib pajak luar negeri', 'Non-residents, taxed under article 26'),
    (10, 10, 4, 'Pegawai yang pajaknya ditanggung pemerintah', 'Employees whose tax the government bears');

INSERT INTO KVReport (ReportID, ReportName, ReportGroup, ReportType, EngineType, CRID) VALUES
    ('PYSLIP', 'Payroll slip', 'PY', 'S', 1, 'PY_PayrollSlip.rpt'),
    ('PYSLIPG', 'Payroll slips by grouping', 'PY', 'S', 1, 'PY_PayrollSlipByGrouping.rpt'),
    ('PYSLIPGS', 'Payroll slips by grouping, stand-alone', 'PY', 'S', 1, 'PY_PayrollSlipByGroupingStandAl.rpt'),
    ('PY1721', 'Formulir 1721', 'PY', 'S', 1, 'PY_FORMULIR-1721.rpt'),
    ('PY1721A', 'Formulir 1721-A', 'PY', 'S', 1, 'PY_FORMULIR-1721-A.rpt'),
    ('PY1721A1', 'Formulir 1721-A1', 'PY', 'S', 1, 'PY_FORMULIR-1721-A1.rpt'),
    ('PY1721B', 'Formulir 1721-B', 'PY', 'S', 1, 'PY_FORMULIR-1721-B.rpt'),
    ('PY1721C', 'Formulir 1721-C', 'PY', 'S', 1, 'PY_FORMULIR-1721-C.rpt');

-- The sample company. Its files are installed in name order on top of the seed, with dates relative to this year.
-- Every name and number in them is made up.

UPDATE KVEntity SET Description = 'PT Rimba Rotan Lestari', TaxID = '01.234.567.8-426.000';
UPDATE PY_Setup
SET NamaPP = 'PT Rimba Rotan Lestari', NpwpPP = '01.234.567.8-426.000', AlamatPP = 'Jl. Kenanga Raya 18',
    KelurahanPP = 'Sukamaju', KecamatanPP = 'Kedawung', KotaPP = 'Cirebon', KodePosPP = '45153',
    TeleponPP = '0231 555 0118', JenisUsahaPP = 'Industri mebel rotan', NamaPimpinanPP = 'Hendra Wijaya',
    RoundTo = 100, Group1Name = 'Department', Group1CCNo = 1;

INSERT INTO PY_Grade VALUES ('G1', 'Operator'), ('G2', 'Staff'), ('G3', 'Supervisor'), ('G4', 'Manager');
INSERT INTO PY_WorkType VALUES ('CONTRACT', 'Contract'), ('DAILY', 'Day worker'), ('PERM', 'Permanent');
INSERT INTO PY_PaymentPoint (Pmt_PointID, Description, Contact) VALUES ('WORKSHOP', 'the workshop office', 'Pak Darto');

INSERT INTO GLCOA (COAID, Code, EntityID, LongDesc) VALUES
    (11, '5100', 'MAIN', 'Production wages'),
    (12, '6130', 'MAIN', 'Jamsostek expense'),
    (13, '2130', 'MAIN', 'Cooperative dues payable');
INSERT INTO PY_GLGroup VALUES ('OFFICE', 'Office salaries'), ('PLANT', 'Production wages');
INSERT INTO PY_GLGroupDtl VALUES ('OFFICE', 'MAIN', 1, 2, 3, 4, 5, 6, 7), ('PLANT', 'MAIN', 11, 2, 3, 4, 5, 6, 7);

INSERT INTO PY_EmpGroup1 VALUES
    ('FIN', 'Finance and personnel', 1), ('MGT', 'Management', 1), ('PROD', 'Production', 1), ('SALES', 'Sales', 1);
INSERT INTO PY_EmpGroup1Dtl VALUES
    ('FIN', 1, 'ADM', 100), ('MGT', 1, 'ADM', 60), ('MGT', 1, 'OPS', 40), ('PROD', 1, 'OPS', 100),
    ('SALES', 1, 'ADM', 25), ('SALES', 1, 'OPS', 75);

-- 08:00 to 17:00, Monday to Friday. The first hour of overtime counts 1.5 times, all others twice.
INSERT INTO PY_Shift (ShiftID, ShiftName, DayOff1, DayOff2) VALUES (1, 'Day', 6, 7);
INSERT INTO PY_Schedule (ShiftID, DayTypeID, Starts, Break1, Break2, Ends, NormalTime, Min_Ovt, Limit1, Limit2, Limit3,
                         Index1, Index2, Index3, Index4, CompOverTime, CompLostTime)
SELECT 1, day, '08:00', '12:00', '13:00', '17:00', 8, 30, 1, 8, 9, CASE WHEN day <= 5 THEN 1.5 ELSE 2 END, 2, 2, 2, 1, 1
FROM generate_series(1, 7) day;

-- Payment periods 1 to 12 are the months of this year, each paid on its last day.
INSERT INTO PY_PmtPeriod (PmtID, PmtDate, PeriodID, JournalDate, XRPeriod, Description, Monthly_, MDate1, MDate2)
SELECT MonthCode, EndDate, PeriodID, EndDate, ClosingRateID, Description, 1, StartDate, EndDate
FROM KVPeriod
WHERE YearID = extract(year FROM current_date);

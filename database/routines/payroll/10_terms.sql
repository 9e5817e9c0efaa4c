-- What a calculation starts from: the period, the settings, and each employee's terms.

CREATE OR REPLACE FUNCTION PY_RunOf(period PY_PmtPeriod) RETURNS PY_Run LANGUAGE plpgsql STABLE AS $$
DECLARE
    settings PY_Setup;
    run PY_Run;
BEGIN
    SELECT * INTO settings FROM PY_Setup;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'The payroll settings have not been entered';
    END IF;
    run.Ranges := PY_RangesOf(period);
    IF period.PmtDate IS NULL OR EXISTS (SELECT FROM unnest(run.Ranges) r WHERE lower_inf(r) OR upper_inf(r)) THEN
        RAISE EXCEPTION 'Payment period % lacks one of its dates', period.PmtID;
    END IF;

    run.PmtID := period.PmtID;
    run.PmtDate := period.PmtDate;
    run.XRPeriod := period.XRPeriod;
    run.BonusMode := period.AnnualBonus1_;
    run.BonusProration := period.FixAnnualBonus_;
    run.BonusCutOff := coalesce(period.AnnualBonusCuttoffDate, period.PmtDate);
    run.FromAttendance := settings.AttendanceCalc = PY_AttendanceCalcFromAttendance();
    run.RoundTo := greatest(settings.RoundTo, 1);
    run.TaxForOneYear := PY_NumberSetting('PY_CalcTax') = PY_TaxCalculationForOneYear();
    run.PaysOutLeave := PY_NumberSetting('PY_LeaveAmt') = PY_DecemberLeavePaidOut();
    run.JamsostekNo := ARRAY[PY_NumberSetting('PY_JamJKK'), PY_NumberSetting('PY_JamJHT'),
                             PY_NumberSetting('PY_JamJKM'), PY_NumberSetting('PY_JamJPKJ1'),
                             PY_NumberSetting('PY_JamJPKJ2')];
    run.JamsostekPct := ARRAY[settings.Astek1, settings.Astek2, settings.Astek3, settings.Astek4, settings.Astek];
    RETURN run;
END $$;

-- A period pays those who are employed on a day for which it serves one of their two frequencies.
CREATE OR REPLACE FUNCTION PY_IsPaidIn(run PY_Run, emp PY_Employee) RETURNS boolean LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    employed daterange := PY_DaysFromTo(emp.HireDate, PY_LastDayOf(emp));
BEGIN
    RETURN employed && PY_RangeFor(run.Ranges, emp.Pmt_PeriodType)
        OR employed && PY_RangeFor(run.Ranges, emp.Pmt_PeriodTypeOS);
END $$;

CREATE OR REPLACE FUNCTION PY_DaysEmployed(pay PY_Payroll, days daterange) RETURNS daterange
LANGUAGE sql IMMUTABLE AS $$
    SELECT days * PY_DaysFromTo(pay.HireDate, pay.TerminationDate)
$$;

-- Copies the employee's present terms into a payroll. The base pay of a back-pay run stays.
CREATE OR REPLACE FUNCTION PY_WithTerms(INOUT pay PY_Payroll, emp PY_Employee) LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    pay.EntityID := emp.EntityID;
    pay.SiteID := emp.SiteID;
    pay.Group1_ID := emp.Group1_ID;
    pay.Group2_ID := emp.Group2_ID;
    pay.Group3_ID := emp.Group3_ID;
    pay.Group4_ID := emp.Group4_ID;
    pay.Group5_ID := emp.Group5_ID;
    pay.GradeID := emp.GradeID;
    pay.GLGroupID := emp.GLGroupID;
    pay.WorkTypeID := emp.WorkTypeID;
    pay.JobTitle := emp.JobTitle;
    pay.HireDate := emp.HireDate;
    pay.TerminationDate := PY_LastDayOf(emp);
    pay.TerminationStatus := (emp.TerminationStatus = PY_TerminationStatusActive())::integer;
    pay.Retired_ := emp.Retired_;

    pay.Ccy := emp.Ccy;
    pay.RateType := emp.RateType;
    IF pay.BackPay_ = 0 THEN
        pay.BasePay := emp.BasePay;
        pay.DailyRate := emp.DailyRate;
    END IF;
    pay.ProfileID := emp.ProfileID;
    pay.OvertimeCalc := emp.OvertimeCalc;
    pay.Monthly_Leave_Amt := emp.Leave_Subst_Amt;
    pay.Leave_Red_Amt := emp.Leave_Red_Amt;

    pay.Pmt_PeriodType := emp.Pmt_PeriodType;
    pay.Pmt_PeriodTypeOS := emp.Pmt_PeriodTypeOS;
    pay.Pmt_Mtd := emp.Pmt_Mtd;
    pay.Pmt_MtdOS := emp.Pmt_MtdOS;
    pay.Pmt_PointID := emp.Pmt_PointID;

    pay.TaxMtd := emp.TaxMtd;
    pay.TaxGroupID := emp.TaxGroupID;
    pay.SpecialTaxRate := emp.SpecialTaxRate;
    pay.TaxBen_ := emp.TaxBenefit_;
    pay.Marital_Status := emp.Marital_Status;
    pay.Dependant := emp.Dependant;
    -- The employee's flag keeps its value while it does not apply.
    pay.CoupStatus := (emp.CoupStatus = 1 AND emp.Gender = PY_Female() AND emp.Marital_Status = PY_Married())::integer;
END $$;

-- A payroll in which nothing has been entered or calculated yet.
CREATE OR REPLACE FUNCTION PY_NewPayroll(emp PY_Employee, pmt integer, OUT pay PY_Payroll)
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    pay.EmpID := emp.EmpID;
    pay.PmtID := pmt;
    pay.AnnualBonus := 0;
    pay.BackPay_ := 0;
    pay.Arrears := 0;
    pay.BackpayBPAdd := 0;
    pay.Approved := 0;
    pay.Posted := 0;
    pay.GLTRno := NULL;
    pay := PY_WithTerms(pay, emp);
END $$;

-- Step 2: the base pay earned, and a fixed annual bonus.

-- The base pay for the range of one frequency. A joiner or leaver on a monthly rate is paid by calendar days.
CREATE OR REPLACE FUNCTION PY_BasePayEarned(pay PY_Payroll, frequency integer, days daterange, f PY_Figures)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT PY_Money(CASE
        WHEN isempty(days) THEN 0
        WHEN pay.RateType = PY_RateTypeMonthly() THEN
            CASE frequency WHEN PY_PayFrequencyMonthly() THEN pay.BasePay
                           WHEN PY_PayFrequencyBiweekly() THEN pay.BasePay * 12 / 26
                           WHEN PY_PayFrequencyWeekly() THEN pay.BasePay * 12 / 52
                           ELSE pay.DailyRate END
            * PY_DayCount(PY_DaysEmployed(pay, days)) / PY_DayCount(days)
        WHEN pay.RateType = PY_RateTypeDaily() THEN pay.BasePay * (f.Present + f.OnPaidLeave)
        WHEN pay.RateType = PY_RateTypeHourly() THEN pay.BasePay * f.NormalTime
        ELSE 0 -- by the piece: all is paid through components
    END, pay.Ccy)
$$;

-- One month's pay, for the part served of the twelve months that end at the cut-off date.
CREATE OR REPLACE FUNCTION PY_FixedBonus(pay PY_Payroll, run PY_Run) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    year daterange := daterange((run.BonusCutOff + 1 - interval '1 year')::date, run.BonusCutOff, '[]');
    served daterange := PY_DaysEmployed(pay, year);
    monthlyPay numeric := pay.BasePay;
BEGIN
    IF pay.RateType <> PY_RateTypeMonthly() THEN
        SELECT pay.BasePay * CASE pay.RateType WHEN PY_RateTypeDaily() THEN Days_in_a_month
                                                WHEN PY_RateTypeHourly() THEN Hours_in_a_month ELSE 0 END
        INTO monthlyPay
        FROM PY_ADProfile
        WHERE ProfileID = pay.ProfileID;
    END IF;
    RETURN coalesce(PY_Money(CASE
        WHEN served = year THEN monthlyPay
        WHEN run.BonusProration = PY_BonusProrationWeek() THEN monthlyPay * (PY_DayCount(served) / 7) / 52
        WHEN run.BonusProration = PY_BonusProrationDay() THEN monthlyPay * PY_DayCount(served) / 365
        WHEN run.BonusProration = PY_BonusProrationFullYear() THEN 0
        ELSE monthlyPay * extract(month FROM age(upper(served), lower(served))) / 12
    END, pay.Ccy), 0);
END $$;

CREATE OR REPLACE FUNCTION PY_WithBasePay(pay PY_Payroll, figures PY_Figures, run PY_Run) RETURNS PY_Sheet
LANGUAGE plpgsql STABLE AS $$
DECLARE
    baseDays daterange := PY_RangeFor(run.Ranges, pay.Pmt_PeriodType);
    otherDays daterange := PY_RangeFor(run.Ranges, pay.Pmt_PeriodTypeOS);
    baseFigures PY_Figures := figures;
BEGIN
    -- When both frequencies are paid at once, the figures describe the other salary's range, not the base pay's.
    IF pay.RateType IN (PY_RateTypeDaily(), PY_RateTypeHourly())
       AND NOT isempty(baseDays) AND baseDays <> PY_FiguresRange(pay, run) THEN
        baseFigures := CASE WHEN run.FromAttendance THEN PY_RecordedAttendance(pay, baseDays)
                            ELSE PY_FullAttendance((SELECT ShiftID FROM PY_Employee WHERE EmpID = pay.EmpID),
                                                   pay.ProfileID, baseDays, PY_DaysEmployed(pay, baseDays)) END;
    END IF;
    pay.ActualBasePay := PY_BasePayEarned(pay, pay.Pmt_PeriodType, baseDays, baseFigures);
    pay.AnnualBonus := CASE run.BonusMode WHEN PY_BonusModeUserEntry() THEN pay.AnnualBonus
                                           WHEN PY_BonusModeFixed() THEN PY_FixedBonus(pay, run) ELSE 0 END;
    RETURN ROW(pay, figures,
               CASE pay.Pmt_PeriodTypeOS WHEN pay.Pmt_PeriodType THEN pay.ActualBasePay
                                         ELSE PY_BasePayEarned(pay, pay.Pmt_PeriodTypeOS, otherDays, figures) END,
               NULL, NULL)::PY_Sheet;
END $$;

CREATE OR REPLACE FUNCTION PY_EarnBasePay(sheets PY_Sheet[], run PY_Run) RETURNS PY_Sheet[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN ARRAY(SELECT PY_WithBasePay(s.Pay, s.Figures, run) FROM unnest(sheets) s);
END $$;

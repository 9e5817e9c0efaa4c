-- The values that the steps of the payroll calculation hand to each other. Nothing here is stored.

-- What the payment period and the settings say, read once for a whole calculation.
CREATE TYPE PY_Run AS (
    PmtID          integer,
    PmtDate        date,
    XRPeriod       integer,
    Ranges         daterange[], -- by pay frequency; empty where the period does not serve it
    BonusMode      integer,
    BonusProration integer,
    BonusCutOff    date,
    FromAttendance boolean,
    RoundTo        integer,
    TaxForOneYear  boolean,
    PaysOutLeave   boolean,
    JamsostekNo    integer[], -- the deductions for JKK, JHT, JKM, JPK single and JPK married
    JamsostekPct   numeric[]
);

-- Attendance over a range of days. Days can be fractions here; the payroll shows them rounded.
CREATE TYPE PY_Figures AS (
    Workdays        numeric,
    WorkHours       numeric,
    WorkWeeks       numeric,
    Present         numeric,
    Absent          numeric,
    OnLeave         numeric,
    OnPaidLeave     numeric, -- of types that are used in the daily salary
    LateCount       numeric,
    ScheduledTime   numeric, -- of the days present
    NormalTime      numeric,
    LostTime        numeric,
    LostTimeAmt     numeric,
    OvertimeDays    numeric, -- days with at least the minimum overtime
    OvertimeActual  numeric,
    OvertimeRounded numeric,
    Overtime1       numeric,
    Overtime2       numeric,
    Overtime3       numeric,
    Overtime4       numeric,
    OvertimeIndexed numeric,
    OvertimeAmt     numeric
);

-- A payroll line, with what its component says about it.
CREATE TYPE PY_Line AS (
    AD_            text,
    ADNo           integer,
    Formula        integer,
    Counts         boolean,
    Taxable        boolean,
    TaxBenefit     boolean,
    LoanDeductible boolean,
    Edited         boolean,
    Value          numeric
);

-- The sums of the lines that count, the loan instalment apart.
CREATE TYPE PY_Totals AS (
    Additions        numeric,
    Deductions       numeric,
    LoanDeductible   numeric,
    Regular          numeric, -- taxable additions but the bonus
    RegularBenefited numeric, -- those of them whose tax the employer bears
    Bonus            numeric,
    BonusBenefited   numeric,
    Reduction        numeric,
    Pension          numeric,
    HasBonusLine     boolean
);

CREATE TYPE PY_PaymentLine AS (
    BankNo  integer,
    IsCash  boolean,
    IsFixed boolean,
    Amount  numeric
);

-- One employee's payroll while it is being worked out.
CREATE TYPE PY_Sheet AS (
    Pay       PY_Payroll,
    Figures   PY_Figures,
    Salary    numeric, -- the base pay for the other salary's range, of which factors and Jamsostek are taken
    Lines     PY_Line[],
    Transfers PY_PaymentLine[]
);

-- The taxable income of one or more payrolls and the tax on it, in rupiah.
CREATE TYPE PY_Income AS (
    Regular   numeric, -- less the deductions that lower the gross
    Irregular numeric,
    Pension   numeric,
    DaysPaid  numeric, -- at a daily rate
    Tax       numeric, -- withheld
    GovTax    numeric  -- borne by the government
);

-- What decides an employee's tax, besides the income.
CREATE TYPE PY_Taxpayer AS (
    FlatRate    numeric, -- percent of the gross; null when the brackets apply
    Kind        integer, -- of the tax group
    IsDayWorker boolean,
    IsRetired   boolean,
    Relief      numeric,
    Months      integer, -- of the tax year
    MonthsLeft  integer  -- this one included; null when each month is taxed by itself
);

-- What a bulk process gives one employee. Only leave that is taken has the last two.
CREATE TYPE PY_LeaveGrant AS (
    EmpID         text COLLATE "C",
    LeaveDays     numeric,
    LeaveProposed numeric,
    LostTimeHours numeric
);

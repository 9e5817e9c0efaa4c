-- Payrolls: what each employee is paid in each payment period.

-- An employee's payroll in one payment period: the terms at the time, the attendance, the results.
CREATE TABLE PY_Payroll (
    EmpID             code REFERENCES PY_Employee,
    PmtID             integer REFERENCES PY_PmtPeriod,
    EntityID          code REFERENCES KVEntity,
    SiteID            code REFERENCES KVSITE,
    Group1_ID         code REFERENCES PY_EmpGroup1,
    Group2_ID         code REFERENCES PY_EmpGroup2,
    Group3_ID         code REFERENCES PY_EmpGroup3,
    Group4_ID         code REFERENCES PY_EmpGroup4,
    Group5_ID         code REFERENCES PY_EmpGroup5,
    GradeID           code REFERENCES PY_Grade,
    GLGroupID         code REFERENCES PY_GLGroup,
    WorkTypeID        code REFERENCES PY_WorkType,
    MARITAL_STATUS    smallint NOT NULL DEFAULT 0,
    Dependant         smallint NOT NULL DEFAULT 0,
    COUPSTATUS        smallint NOT NULL DEFAULT 0, -- 1: a married woman whose husband works
    Ccy               varchar(3) COLLATE "C" REFERENCES KVCURRENCY,
    BasePay           amount NOT NULL DEFAULT 0,
    JobTitle          varchar(50) NOT NULL DEFAULT '',
    ProfileID         code REFERENCES PY_ADProfile,
    Pmt_PeriodType    smallint NOT NULL DEFAULT 0,
    Pmt_PeriodTypeOS  smallint NOT NULL DEFAULT 0,
    Pmt_Mtd           smallint NOT NULL DEFAULT 0,
    PMT_MTDOS         smallint NOT NULL DEFAULT 0,
    TerminationStatus smallint NOT NULL DEFAULT 0, -- 1 active, 0 resigned
    RETIRED_          smallint NOT NULL DEFAULT 0,
    Pmt_PointID       code REFERENCES PY_PaymentPoint,
    MONTHLY_LEAVE_AMT amount NOT NULL DEFAULT 0, -- paid for a day of leave left
    LEAVE_RED_AMT     amount NOT NULL DEFAULT 0,
    TAXMTD            smallint NOT NULL DEFAULT 0,
    TaxGroupID        smallint REFERENCES PY_TaxGroup,
    SPECIALTAXRATE    numeric(7, 2) NOT NULL DEFAULT 0,
    TAXBEN_           smallint NOT NULL DEFAULT 0,
    OVERTIMECALC      smallint NOT NULL DEFAULT 0,
    RATETYPE          integer NOT NULL DEFAULT 0,
    DAILYRATE         amount NOT NULL DEFAULT 0,
    HIREDATE          date,
    TERMINATIONDATE   date,
    Workdays          integer NOT NULL DEFAULT 0,
    WORKHOURS         numeric(7, 2) NOT NULL DEFAULT 0,
    WORKWEEKS         integer NOT NULL DEFAULT 0,
    Days_Absent       integer NOT NULL DEFAULT 0,
    Days_Present      integer NOT NULL DEFAULT 0,
    LateCount         integer NOT NULL DEFAULT 0,
    Losttime          quantity NOT NULL DEFAULT 0,
    LosttimeAmt       amount NOT NULL DEFAULT 0,
    NormalTime        quantity NOT NULL DEFAULT 0,
    NORMALTIMESCH     quantity NOT NULL DEFAULT 0,
    Overtime_Actual   quantity NOT NULL DEFAULT 0,
    OVERTIME_AFTROUND quantity NOT NULL DEFAULT 0,
    Overtime1         quantity NOT NULL DEFAULT 0,
    Overtime2         quantity NOT NULL DEFAULT 0,
    Overtime3         quantity NOT NULL DEFAULT 0,
    Overtime4         quantity NOT NULL DEFAULT 0,
    OVERTIME_ST       quantity NOT NULL DEFAULT 0, -- each band's hours times its index
    OvertimeAmt       amount NOT NULL DEFAULT 0,
    ActualBasePay     amount NOT NULL DEFAULT 0, -- the base pay earned in the period
    AnnualBonus       amount NOT NULL DEFAULT 0,
    BonusPaidAlone    amount NOT NULL DEFAULT 0, -- AnnualBonus, when no line of the bonus formula pays it
    BackPay_          smallint NOT NULL DEFAULT 0, -- 1: BasePay is a back-pay run's new base pay
    Arrears           amount NOT NULL DEFAULT 0, -- the back pay for earlier periods that is paid here
    BackpayBPAdd      amount NOT NULL DEFAULT 0, -- a memo: what later payrolls have paid as arrears for this one
    TaxBenefit        amount NOT NULL DEFAULT 0,
    RegularIncome     amount NOT NULL DEFAULT 0, -- base pay, taxable additions and their tax benefit, without the bonus
    IrregularIncome   amount NOT NULL DEFAULT 0, -- taxable bonus, arrears and their tax benefit
    IncomeReduction   amount NOT NULL DEFAULT 0, -- taxable deductions for lost time and overdrawn leave
    PensionAmt        amount NOT NULL DEFAULT 0, -- all other taxable deductions
    TAXABLEINCOME     amount NOT NULL DEFAULT 0,
    TaxFree           amount NOT NULL DEFAULT 0, -- the month's share of the reliefs
    TaxAdmAlw         amount NOT NULL DEFAULT 0, -- the month's occupation allowance
    TaxAmt            amount NOT NULL DEFAULT 0,
    TaxGovAmt         amount NOT NULL DEFAULT 0, -- the tax borne by the government, outside TaxAmt
    TAXPAID           amount NOT NULL DEFAULT 0,
    XRate             quantity NOT NULL DEFAULT 0, -- rupiah for one unit of Ccy
    Loan              amount NOT NULL DEFAULT 0, -- the loan paid out with this payroll
    LoanInstalment    amount NOT NULL DEFAULT 0, -- what the loan line deducts
    ROUNDOFF          amount NOT NULL DEFAULT 0,
    NetPay            amount NOT NULL DEFAULT 0,
    Paid              amount NOT NULL DEFAULT 0,
    CASH_PMT          amount NOT NULL DEFAULT 0,
    CalculatedPaid    amount NOT NULL DEFAULT 0, -- where Paid differs from this, the clerk has changed it
    CalculatedCash    amount NOT NULL DEFAULT 0, -- the same for CASH_PMT
    CalculatedTaxPaid amount NOT NULL DEFAULT 0, -- the same for TAXPAID
    Approved          smallint NOT NULL DEFAULT 0, -- kept by the database from the approver rows
    Posted            smallint NOT NULL DEFAULT 0,
    GLTRno            varchar(15) COLLATE "C" REFERENCES GLTRHdr, -- the journal of its entity, while it is posted
    PRIMARY KEY (EmpID, PmtID)
);
CREATE INDEX ON PY_Payroll (PmtID, EmpID);
-- For taking a journal back, which must find no payroll that still names it.
CREATE INDEX ON PY_Payroll (GLTRno) WHERE GLTRno IS NOT NULL;
-- The order in which the payroll list opens. No look-up by key must use this index, for each would read a whole period:
-- so the period does not lead, and the condition shuts out the plans that are kept for any period.
CREATE INDEX ON PY_Payroll (EntityID NULLS FIRST, PmtID, EmpID) WHERE PmtID > 0;
-- The server learns of a new period at once, also when it is a small part of the table.
ALTER TABLE PY_Payroll SET (autovacuum_analyze_scale_factor = 0.005);

-- An addition or deduction of a payroll.
CREATE TABLE PY_PayrollDtl (
    EmpID     code,
    PmtID     integer,
    AD_       varchar(1) COLLATE "C",
    ADNo      smallint,
    ProfileID code NOT NULL DEFAULT '',
    ADValue   amount NOT NULL DEFAULT 0,
    Edited    smallint NOT NULL DEFAULT 0, -- 1: the clerk's value, which a recalculation keeps
    PRIMARY KEY (EmpID, PmtID, AD_, ADNo),
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_Payroll ON DELETE CASCADE,
    FOREIGN KEY (AD_, ADNo) REFERENCES PY_ADName
);

-- A bank transfer of a payroll.
CREATE TABLE PY_PayrollBankDtl (
    EmpID             code,
    PmtID             integer,
    BankNo            smallint,
    BankID            code NOT NULL DEFAULT '',
    BankName          varchar(50) NOT NULL DEFAULT '',
    BankAddress       varchar(100) NOT NULL DEFAULT '',
    BankPhoneNo       varchar(25) NOT NULL DEFAULT '',
    BankFaxNo         varchar(25) NOT NULL DEFAULT '',
    BankContact       varchar(40) NOT NULL DEFAULT '',
    BankEmail         varchar(25) NOT NULL DEFAULT '',
    BankAccountHolder varchar(40) NOT NULL DEFAULT '',
    BankAccountType   varchar(40) NOT NULL DEFAULT '',
    BankAccountNo     varchar(40) NOT NULL DEFAULT '',
    Amount            amount NOT NULL DEFAULT 0,
    Edited            smallint NOT NULL DEFAULT 0, -- 1: the clerk's amount, which a recalculation keeps
    AccountEdited     smallint NOT NULL DEFAULT 0, -- the same for the account
    PRIMARY KEY (EmpID, PmtID, BankNo),
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_Payroll ON DELETE CASCADE
);

-- An approver of a payroll.
CREATE TABLE PY_PayrollApproval (
    EmpID        code,
    PmtID        integer,
    ApproverNo   smallint, -- the place in the chain, from 1
    ApproverID   login NOT NULL DEFAULT '',
    Approved     smallint NOT NULL DEFAULT 0,
    GroupNo      smallint NOT NULL DEFAULT 0,
    ApprovedDate date,
    -- Kept by the database: true while the row waits for an earlier group, in a set that goes by group.
    AwaitsEarlierGroup boolean NOT NULL DEFAULT false,
    -- Kept by the database: the transaction in which the row last came to wait for its approver.
    WaitsSince   xid8 NOT NULL DEFAULT pg_current_xact_id(),
    PRIMARY KEY (EmpID, PmtID, ApproverNo),
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_Payroll ON DELETE CASCADE
);
CREATE INDEX ON PY_PayrollApproval (ApproverID, PmtID, EmpID);

-- Scratch: the calculator's trial payroll.
CREATE TABLE PY_Temp_Payroll (
    SessionID integer NOT NULL DEFAULT 0,
    LIKE PY_Payroll INCLUDING DEFAULTS,
    PRIMARY KEY (SessionID, EmpID, PmtID)
);

-- Scratch: a line of a trial payroll.
CREATE TABLE PY_Temp_PayrollDtl (
    SessionID integer,
    EmpID     code,
    PmtID     integer,
    AD_       varchar(1) COLLATE "C",
    ADNo      smallint,
    ProfileID code NOT NULL DEFAULT '',
    ADValue   amount NOT NULL DEFAULT 0,
    PRIMARY KEY (SessionID, EmpID, PmtID, AD_, ADNo),
    FOREIGN KEY (SessionID, EmpID, PmtID) REFERENCES PY_Temp_Payroll ON DELETE CASCADE
);

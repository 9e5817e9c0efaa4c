-- Employees and what belongs to each of them.

-- An employee and the terms of employment.
CREATE TABLE PY_Employee (
    EmpID             code PRIMARY KEY REFERENCES ARCustomer,
    EmpNo             varchar(30) COLLATE "C" NOT NULL DEFAULT '',
    EmpName           varchar(50) NOT NULL DEFAULT '',
    DOB               date,
    ADDRESSEMP        varchar(200) NOT NULL DEFAULT '',
    EntityID          code REFERENCES KVEntity,
    SiteID            code REFERENCES KVSITE,
    SecurityLvlID     integer REFERENCES PY_SecurityLvl,
    HIREDATE          date,
    HIRETYPE          smallint NOT NULL DEFAULT 0,
    GradeID           code REFERENCES PY_Grade,
    JobTitle          varchar(50) NOT NULL DEFAULT '',
    Group1_ID         code REFERENCES PY_EmpGroup1,
    Group2_ID         code REFERENCES PY_EmpGroup2,
    Group3_ID         code REFERENCES PY_EmpGroup3,
    Group4_ID         code REFERENCES PY_EmpGroup4,
    Group5_ID         code REFERENCES PY_EmpGroup5,
    GLGROUPID         code REFERENCES PY_GLGroup,
    WorkTypeID        code REFERENCES PY_WorkType,
    ProfileID         code REFERENCES PY_ADProfile,
    RATETYPE          integer NOT NULL DEFAULT 0,
    ShiftID           integer REFERENCES PY_Shift,
    Ccy               varchar(3) COLLATE "C" REFERENCES KVCURRENCY,
    BasePay           amount NOT NULL DEFAULT 0, -- for a month, a day or an hour, as the rate type says
    PREVBASE          amount NOT NULL DEFAULT 0, -- the base pay before its last change
    DAILYRATE         amount NOT NULL DEFAULT 0,
    HOURLYRATE        amount NOT NULL DEFAULT 0,
    LOSTTIMERATE      amount NOT NULL DEFAULT 0, -- for an hour
    OVERTIMERATE      amount NOT NULL DEFAULT 0,
    FIXLOSTTIMERATE   amount NOT NULL DEFAULT 0, -- for a day
    FIXOVERTIMERATE   amount NOT NULL DEFAULT 0,
    Annual_Leave      smallint NOT NULL DEFAULT 0,
    MONTHLY_LEAVE_ACC numeric(5, 2) NOT NULL DEFAULT 0,
    LEAVE_SUBST_AMT   amount NOT NULL DEFAULT 0, -- paid for a day of leave left
    LEAVE_RED_AMT     amount NOT NULL DEFAULT 0, -- deducted for a day overdrawn
    Pmt_Mtd           smallint NOT NULL DEFAULT 0, -- the pay method of the base pay
    Pmt_PointID       code REFERENCES PY_PaymentPoint,
    Pmt_PeriodType    smallint NOT NULL DEFAULT 0, -- the pay frequency of the base pay
    TerminationStatus smallint NOT NULL DEFAULT 0, -- 1 active, 2 resigned
    TERMINATIONDATE   date,
    TaxID             varchar(25) NOT NULL DEFAULT '',
    TAXMTD            smallint NOT NULL DEFAULT 0,
    TAXBENEFIT_       smallint NOT NULL DEFAULT 0, -- 1: the employer bears the tax on the base pay
    SPECIALTAXRATE    numeric(5, 2) NOT NULL DEFAULT 0,
    TaxGroupID        smallint REFERENCES PY_TaxGroup,
    Gender            smallint NOT NULL DEFAULT 0,
    MARITAL_STATUS    smallint NOT NULL DEFAULT 0,
    COUPSTATUS        smallint NOT NULL DEFAULT 0, -- 1: a married woman's husband works
    Dependant         smallint NOT NULL DEFAULT 0,
    EXPATRIATE_       smallint NOT NULL DEFAULT 0,
    RETIRED_          smallint NOT NULL DEFAULT 0,
    Probation         smallint NOT NULL DEFAULT 0,
    STRING1           varchar(50) NOT NULL DEFAULT '',
    STRING2           varchar(50) NOT NULL DEFAULT '',
    STRING3           varchar(50) NOT NULL DEFAULT '',
    MONEY1            amount NOT NULL DEFAULT 0,
    MONEY2            amount NOT NULL DEFAULT 0,
    MONEY3            amount NOT NULL DEFAULT 0,
    PCT1              numeric(7, 3) NOT NULL DEFAULT 0,
    PCT2              numeric(7, 3) NOT NULL DEFAULT 0,
    Date1             date,
    DATE2             date,
    Remarks           varchar(500) NOT NULL DEFAULT '',
    PICTUREFILE       varchar(255) NOT NULL DEFAULT '',
    ADDEDBY           login NOT NULL DEFAULT '',
    CHANGEDBY         login NOT NULL DEFAULT '',
    PMT_MTDOS         smallint NOT NULL DEFAULT 0, -- the pay method of the other salary
    PMT_PERIODTYPEOS  smallint NOT NULL DEFAULT 0, -- its pay frequency
    OVERTIMECALC      smallint NOT NULL DEFAULT 0
);
-- A new employee can be stored before the number is typed.
CREATE UNIQUE INDEX PY_Employee_EmpNo_Unique ON PY_Employee (EmpNo) WHERE EmpNo <> '';
CREATE INDEX ON PY_Employee (EmpNo, EmpID);
-- As the lists sort and search by name.
CREATE INDEX ON PY_Employee ((lower(EmpName::text COLLATE "default") COLLATE "C") NULLS FIRST, EmpID);
CREATE INDEX ON PY_Employee (ProfileID);
-- A list counts the rows that its user may see from this alone.
CREATE INDEX ON PY_Employee (EmpID) INCLUDE (SiteID, EntityID, SecurityLvlID);

-- A payment line: a bank account, or the cash, that takes a share of an employee's pay.
CREATE TABLE PY_EmpBank (
    EmpID             code REFERENCES PY_Employee ON DELETE CASCADE,
    CashBank_         smallint NOT NULL DEFAULT 0, -- 1 cash, 2 bank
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
    Fixed_            smallint NOT NULL DEFAULT 0, -- 1: the line takes Amount; the others share the rest
    Amount            amount NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, BankNo)
);

-- An employee's share in a cost centre.
CREATE TABLE PY_EmpCC (
    EmpID code REFERENCES PY_Employee ON DELETE CASCADE,
    CCNo  integer,
    CCID  code,
    Pct   numeric(7, 3) NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, CCNo, CCID),
    FOREIGN KEY (CCNo, CCID) REFERENCES GLCOSTCENTER
);

-- An employee's own value of a component in one payment period.
CREATE TABLE PY_EmpDtl (
    EmpID      code REFERENCES PY_Employee ON DELETE CASCADE,
    AD_        varchar(1) COLLATE "C",
    ADNo       smallint,
    PmtID      integer REFERENCES PY_PmtPeriod ON DELETE CASCADE,
    ADValue    amount NOT NULL DEFAULT 0,
    LimitValue amount NOT NULL DEFAULT 0, -- the limit of a user entry; for a loan instalment 1 marks ADValue as fixed
    PRIMARY KEY (EmpID, AD_, ADNo, PmtID),
    FOREIGN KEY (AD_, ADNo) REFERENCES PY_ADName ON UPDATE CASCADE ON DELETE CASCADE
);

-- Scratch: an employee on a rolling sheet.
CREATE TABLE PY_Emp2Rolling (
    SessionID smallint,
    EmpID     code,
    OldGroup  code NOT NULL DEFAULT '',
    NEWGROUP  code NOT NULL DEFAULT '',
    Process_  smallint NOT NULL DEFAULT 0, -- 1: marked to be moved
    PRIMARY KEY (SessionID, EmpID)
);

-- Scratch: a code that a rolling sheet offers.
CREATE TABLE PY_NewEmpGroup (
    SessionID smallint,
    GroupID   code,
    PRIMARY KEY (SessionID, GroupID)
);

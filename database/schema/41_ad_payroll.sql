-- Amounts that are entered for one employee and period: A/D payroll and back pay.

-- An employee's entered additions and deductions in one payment period.
CREATE TABLE PY_ADPayroll (
    EmpID      code REFERENCES PY_Employee,
    PmtID      integer REFERENCES PY_PmtPeriod,
    Ccy        varchar(3) COLLATE "C" REFERENCES KVCURRENCY,
    ControlAmt amount NOT NULL DEFAULT 0, -- additions less deductions
    Approved   smallint NOT NULL DEFAULT 0, -- kept by the database from the approver rows
    PRIMARY KEY (EmpID, PmtID)
);
CREATE INDEX ON PY_ADPayroll (PmtID, EmpID);

-- An entered amount of one component.
CREATE TABLE PY_ADPayrollDtl (
    EmpID     code,
    ProfileID code NOT NULL DEFAULT '',
    PmtID     integer,
    AD_       varchar(1) COLLATE "C",
    ADNo      smallint,
    Amount_   amount NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, PmtID, AD_, ADNo),
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_ADPayroll ON DELETE CASCADE,
    FOREIGN KEY (AD_, ADNo) REFERENCES PY_ADName
);
CREATE INDEX ON PY_ADPayrollDtl (PmtID, AD_, ADNo, EmpID);

-- An approver of an A/D payroll.
CREATE TABLE PY_ADPayrollApproval (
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
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_ADPayroll ON DELETE CASCADE
);
CREATE INDEX ON PY_ADPayrollApproval (ApproverID, PmtID, EmpID);

-- A back-pay run for one employee. It goes with the payroll that pays the arrears.
CREATE TABLE PY_BackPay (
    EmpID           code,
    PmtID           integer,
    BasePay_        smallint NOT NULL DEFAULT 0,
    BasePayBefore   amount NOT NULL DEFAULT 0,
    BasePayAfter    amount NOT NULL DEFAULT 0,
    Component_      smallint NOT NULL DEFAULT 0,
    FromPmtID       integer REFERENCES PY_PmtPeriod,
    ToPmtID         integer REFERENCES PY_PmtPeriod,
    DailyRateBefore amount NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, PmtID),
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_Payroll ON DELETE CASCADE
);

-- The back pay of one component.
CREATE TABLE PY_BackPayDtl (
    EmpID         code,
    PmtID         integer,
    BPPmtID       integer REFERENCES PY_PmtPeriod, -- the period that is paid back
    AD_           varchar(1) COLLATE "C",
    ADNo          smallint,
    ProfileID     code NOT NULL DEFAULT '',
    ADValueBefore amount NOT NULL DEFAULT 0,
    ADVAlueAfter  amount NOT NULL DEFAULT 0,
    ADFBefore     quantity NOT NULL DEFAULT 0,
    ADFAfter      quantity NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, PmtID, BPPmtID, AD_, ADNo),
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_BackPay ON DELETE CASCADE
);

-- What a back-pay run added to an earlier payroll's BackpayBPAdd, so that it can be undone.
CREATE TABLE PY_BackPayArrears (
    EmpID   code,
    PmtID   integer,
    BPPmtID integer REFERENCES PY_PmtPeriod, -- the period that is paid back
    Amount  amount NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, PmtID, BPPmtID),
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_BackPay ON DELETE CASCADE
);

-- Scratch: the arrears of a back-pay run that is under way.
CREATE TABLE py_BP_payrollDtlTemp (
    EmpID  code,
    PmtID  integer,
    Amount amount NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, PmtID)
);

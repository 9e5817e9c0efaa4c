-- Leave, loans, and their balances.

-- A kind of leave, and how it counts.
CREATE TABLE PY_LeaveType (
    LeaveTypeID        smallint PRIMARY KEY,
    Losttime_          smallint NOT NULL DEFAULT 0, -- 1: counts as lost time
    Description        varchar(25) NOT NULL DEFAULT '',
    LeaveTime_         smallint NOT NULL DEFAULT 0, -- 1: is charged to the balance
    MaxLostTime_       numeric(5, 2) NOT NULL DEFAULT 0,
    MaxLeaveTime_      numeric(5, 2) NOT NULL DEFAULT 0,
    -- a part day beyond the maximum counts as 2 a full day, 3 FixedLeave_
    AfterMaxLeaveTime_ smallint NOT NULL DEFAULT 0,
    FixedLeave_        numeric(5, 2) NOT NULL DEFAULT 0,
    -- 1 taken, 2 accrued, 3 begin, 4 adjustment accrued, 5 adjustment taken
    Transcode          smallint NOT NULL DEFAULT 0,
    UnitLeaveTime      varchar(10) NOT NULL DEFAULT '', -- Hours or Days
    UnitLostTime       varchar(10) NOT NULL DEFAULT '',
    DailySal_          smallint NOT NULL DEFAULT 0 -- 1: paid to those on a daily rate
);

-- The extra days of yearly leave that years of service earn.
CREATE TABLE PY_LeaveRule (
    MinWorks integer PRIMARY KEY, -- years of service
    LeaveAcc integer NOT NULL DEFAULT 0
);

-- A leave document: leave taken over a span, or days credited or debited.
CREATE TABLE PY_Leave (
    DocNo         varchar(15) COLLATE "C" PRIMARY KEY,
    EmpID         code REFERENCES PY_Employee,
    PeriodID      integer REFERENCES KVPeriod,
    Transcode     smallint NOT NULL DEFAULT 0, -- a copy of the type's
    LeaveTypeID   smallint REFERENCES PY_LeaveType,
    LeaveDate     date,
    LostTimeHours numeric(7, 2) NOT NULL DEFAULT 0,
    Remarks       varchar(100) NOT NULL DEFAULT '',
    LeaveDays     numeric(5, 2) NOT NULL DEFAULT 0,
    CreatedBy     login NOT NULL DEFAULT '',
    ChangedBy     login NOT NULL DEFAULT '',
    ShiftID       integer REFERENCES PY_Shift,
    ToLeaveDate   date,
    ToLeaveTime   time(0),
    LeaveTime     time(0),
    Approved      smallint NOT NULL DEFAULT 0, -- kept by the database from the approver rows
    LeaveProposed numeric(5, 2) NOT NULL DEFAULT 0, -- the days that the balance is charged
    CHECK (DocNo <> '')
);
CREATE INDEX ON PY_Leave (EmpID, LeaveDate);
CREATE INDEX ON PY_Leave (PeriodID, DocNo);

-- A leave document's times as text.
CREATE VIEW VPY_LEAVE (DocNo, LeaveTimeText, ToLeaveTimeText) AS
SELECT DocNo, LeaveTime::varchar(8), ToLeaveTime::varchar(8)
FROM PY_Leave;

-- An approver of a leave document. The row follows a renumbered document.
CREATE TABLE PY_LeaveApproval (
    DocNo        varchar(15) COLLATE "C",
    ApproverNo   smallint, -- the place in the chain, from 1
    ApproverID   login NOT NULL DEFAULT '',
    Approved     smallint NOT NULL DEFAULT 0,
    GroupNo      smallint NOT NULL DEFAULT 0,
    ApprovedDate date,
    -- Kept by the database: true while the row waits for an earlier group, in a set that goes by group.
    AwaitsEarlierGroup boolean NOT NULL DEFAULT false,
    -- Kept by the database: the transaction in which the row last came to wait for its approver.
    WaitsSince   xid8 NOT NULL DEFAULT pg_current_xact_id(),
    PRIMARY KEY (DocNo, ApproverNo),
    FOREIGN KEY (DocNo) REFERENCES PY_Leave ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX ON PY_LeaveApproval (ApproverID, Approved, DocNo);

-- A loan, paid out with the payroll of its payment period.
CREATE TABLE PY_Loan (
    EmpID           code REFERENCES PY_Employee,
    PmtID           integer REFERENCES PY_PmtPeriod,
    TrDate          date,
    PeriodID        integer REFERENCES KVPeriod,
    XRPERIOD        integer REFERENCES KVXRPERIOD,
    LoanNo          varchar(15) COLLATE "C" NOT NULL DEFAULT '', -- the TrNo of its invoice; empty while it has none
    LoanAmt         amount NOT NULL DEFAULT 0,
    INTERESTTYPE_   smallint NOT NULL DEFAULT 0, -- 0 none, 1 a lump sum, 2 on each instalment
    INTERESTPCT     amount NOT NULL DEFAULT 0,
    InterestAmt     amount NOT NULL DEFAULT 0, -- over the whole loan
    Inst_Type       smallint NOT NULL DEFAULT 0, -- the frequency of the instalments
    INST_TIMES      smallint NOT NULL DEFAULT 0,
    FIRST_INST_DATE date,
    GrandTotal      amount NOT NULL DEFAULT 0,
    OutstandingAmt  amount NOT NULL DEFAULT 0,
    REMARKS         varchar(100) NOT NULL DEFAULT '',
    Approved        smallint NOT NULL DEFAULT 0, -- kept by the database from the approver rows
    PRIMARY KEY (EmpID, PmtID)
);
CREATE INDEX ON PY_Loan (PmtID, EmpID);

-- An approver of a loan.
CREATE TABLE PY_LoanApproval (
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
    FOREIGN KEY (EmpID, PmtID) REFERENCES PY_Loan ON DELETE CASCADE
);

-- An employee's leave days and loan principal in one accounting period.
CREATE TABLE PY_EmpBalance (
    EmpID            code REFERENCES PY_Employee ON DELETE CASCADE,
    PeriodID         integer REFERENCES KVPeriod,
    Leave_Carried    numeric(5, 2) NOT NULL DEFAULT 0, -- transferred from the period before
    Leave_Begin      numeric(5, 2) NOT NULL DEFAULT 0, -- that, and the approved opening-balance documents
    Leave_Accrued    numeric(5, 2) NOT NULL DEFAULT 0,
    Leave_Taken      numeric(5, 2) NOT NULL DEFAULT 0,
    Leave_Correction numeric(5, 2) NOT NULL DEFAULT 0, -- overtime and lost time that are compensated in leave
    Loan_Begin       amount NOT NULL DEFAULT 0,
    Loan_Add         amount NOT NULL DEFAULT 0,
    Loan_Pmt         amount NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, PeriodID)
);

-- The general ledger and the banks, as far as payroll uses them.

-- An account of the chart. Account codes repeat across entities.
CREATE TABLE GLCOA (
    COAID    integer PRIMARY KEY,
    Code     varchar(100) COLLATE "C" NOT NULL DEFAULT '',
    EntityID code REFERENCES KVEntity,
    LongDesc varchar(100) NOT NULL DEFAULT '',
    Blocked  smallint NOT NULL DEFAULT 0,
    UNIQUE (EntityID, Code)
);
ALTER TABLE KVEntity ADD FOREIGN KEY (SystemErrorAcc) REFERENCES GLCOA;

-- A set of cost centres.
CREATE TABLE GLCOSTCENTERNAMES (
    No_         integer PRIMARY KEY,
    Description varchar(25) NOT NULL DEFAULT ''
);

-- A cost centre within its set.
CREATE TABLE GLCOSTCENTER (
    CC_No       integer REFERENCES GLCOSTCENTERNAMES,
    CC_ID       code,
    Description varchar(40) NOT NULL DEFAULT '',
    Closed      smallint NOT NULL DEFAULT 0,
    PRIMARY KEY (CC_No, CC_ID)
);

-- A kind of journal.
CREATE TABLE GLJournalType (
    JournalType varchar(5) COLLATE "C" PRIMARY KEY,
    AppSetID    code REFERENCES KVApprovalSet,
    Description varchar(40) NOT NULL DEFAULT '',
    System_     smallint NOT NULL DEFAULT 0, -- 1: written by a module, not by hand
    SystemType  varchar(5) COLLATE "C" NOT NULL DEFAULT '', -- that module, PY for payroll
    Numbering   varchar(1) NOT NULL DEFAULT '',
    XRType      varchar(5) COLLATE "C" NOT NULL DEFAULT '',
    CL          integer NOT NULL DEFAULT 0 -- digits of the journal counter
);

-- A batch into which journals are posted.
CREATE TABLE GLBATCH (
    BATCHID     code PRIMARY KEY,
    DESCRIPTION varchar(50) NOT NULL DEFAULT ''
);

-- A login that may post into a batch.
CREATE TABLE GLBATCHUSERS (
    BatchID code REFERENCES GLBATCH ON DELETE CASCADE,
    LoginID login,
    PRIMARY KEY (BatchID, LoginID)
);

-- The header of a journal.
CREATE TABLE GLTRHdr (
    JournalNo   varchar(15) COLLATE "C" PRIMARY KEY,
    JournalType varchar(5) COLLATE "C" REFERENCES GLJournalType,
    BatchID     code REFERENCES GLBATCH,
    EntityID    code REFERENCES KVEntity,
    SiteID      code REFERENCES KVSITE,
    PeriodID    integer REFERENCES KVPeriod,
    TrDate      date,
    Description varchar(100) NOT NULL DEFAULT '',
    Posted      smallint NOT NULL DEFAULT 0 -- 1: the ledger has posted it, and payroll can no longer take it back
);

-- A line of a journal, in rupiah.
CREATE TABLE GLTRDtl (
    JournalNo   varchar(15) COLLATE "C" REFERENCES GLTRHdr ON DELETE CASCADE,
    LineNo      integer,
    COAID       integer REFERENCES GLCOA,
    CCNo        integer,
    CCID        code,
    Description varchar(100) NOT NULL DEFAULT '',
    Debit       amount NOT NULL DEFAULT 0,
    Credit      amount NOT NULL DEFAULT 0,
    PRIMARY KEY (JournalNo, LineNo),
    FOREIGN KEY (CCNo, CCID) REFERENCES GLCOSTCENTER
);

-- A bank of the cash-and-bank module.
CREATE TABLE CABanks (
    BankID      code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT ''
);

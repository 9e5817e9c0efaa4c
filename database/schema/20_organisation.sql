-- The settings and the codes by which employees are classified.

-- The payroll settings: one row, with ID 1.
CREATE TABLE PY_Setup (
    ID              smallint PRIMARY KEY,
    GROUP1NAME      varchar(25) NOT NULL DEFAULT '',
    GROUP2NAME      varchar(25) NOT NULL DEFAULT '',
    GROUP3NAME      varchar(25) NOT NULL DEFAULT '',
    GROUP4NAME      varchar(25) NOT NULL DEFAULT '',
    GROUP5NAME      varchar(25) NOT NULL DEFAULT '',
    GROUP1CCNO      integer REFERENCES GLCOSTCENTERNAMES,
    GROUP2CCNO      integer REFERENCES GLCOSTCENTERNAMES,
    GROUP3CCNO      integer REFERENCES GLCOSTCENTERNAMES,
    GROUP4CCNO      integer REFERENCES GLCOSTCENTERNAMES,
    GROUP5CCNO      integer REFERENCES GLCOSTCENTERNAMES,
    STRING1         varchar(25) NOT NULL DEFAULT '', -- from here to DATE2: the captions of the employee's free fields
    STRING2         varchar(25) NOT NULL DEFAULT '',
    STRING3         varchar(25) NOT NULL DEFAULT '',
    MONEY1          varchar(25) NOT NULL DEFAULT '',
    MONEY2          varchar(25) NOT NULL DEFAULT '',
    MONEY3          varchar(25) NOT NULL DEFAULT '',
    PCT1            varchar(25) NOT NULL DEFAULT '',
    PCT2            varchar(25) NOT NULL DEFAULT '',
    DATE1           varchar(25) NOT NULL DEFAULT '',
    DATE2           varchar(25) NOT NULL DEFAULT '',
    ASTEK           numeric(5, 2) NOT NULL DEFAULT 0, -- JPK J2 (married), percent
    ASTEK1          numeric(5, 2) NOT NULL DEFAULT 0, -- JKK
    ASTEK2          numeric(5, 2) NOT NULL DEFAULT 0, -- JHT
    ASTEK3          numeric(5, 2) NOT NULL DEFAULT 0, -- JKM
    ASTEK4          numeric(5, 2) NOT NULL DEFAULT 0, -- JPK J1 (single)
    PENSION         numeric(5, 2) NOT NULL DEFAULT 0, -- the fine on late contributions
    ROUNDTO         integer NOT NULL DEFAULT 0, -- net pay is rounded up to a multiple of this
    LEAVE_IN_A_YEAR smallint NOT NULL DEFAULT 0,
    ATTENDANCECALC  smallint NOT NULL DEFAULT 0, -- 1 recapitulated from attendance, 2 typed on the payroll
    NPWPPP          varchar(100) NOT NULL DEFAULT '', -- from here to KODEPOSPP: the employer, as the tax forms name it
    NAMAPP          varchar(100) NOT NULL DEFAULT '',
    ALAMATPP        varchar(100) NOT NULL DEFAULT '',
    KELURAHANPP     varchar(50) NOT NULL DEFAULT '',
    KECAMATANPP     varchar(50) NOT NULL DEFAULT '',
    KOTAPP          varchar(50) NOT NULL DEFAULT '',
    TELEPONPP       varchar(20) NOT NULL DEFAULT '',
    FAKSIMILIPP     varchar(20) NOT NULL DEFAULT '',
    JENISUSAHAPP    varchar(100) NOT NULL DEFAULT '',
    NAMAPIMPINANPP  varchar(100) NOT NULL DEFAULT '',
    KODEPOSPP       varchar(20) NOT NULL DEFAULT '',
    -- the next four are copies of this journal type's columns
    PYTRTYPE        varchar(5) COLLATE "C" REFERENCES GLJournalType,
    PYTRTYPEDESC    varchar(25) NOT NULL DEFAULT '',
    PYNUMBERING     smallint NOT NULL DEFAULT 0,
    PYCL            smallint NOT NULL DEFAULT 0,
    PYXRTYPE        varchar(6) NOT NULL DEFAULT '',
    ROUNDLIMIT1     smallint NOT NULL DEFAULT 0, -- odd minutes of overtime up to a limit count as its time
    ROUNDTIME1      smallint NOT NULL DEFAULT 0,
    ROUNDLIMIT2     smallint NOT NULL DEFAULT 0,
    ROUNDTIME2      smallint NOT NULL DEFAULT 0,
    ROUNDLIMIT3     smallint NOT NULL DEFAULT 0,
    ROUNDTIME3      smallint NOT NULL DEFAULT 0,
    ROUNDLIMIT4     smallint NOT NULL DEFAULT 0,
    ROUNDTIME4      smallint NOT NULL DEFAULT 0,
    ROUNDLIMIT5     smallint NOT NULL DEFAULT 0,
    ROUNDTIME5      smallint NOT NULL DEFAULT 0,
    CHECK (ID = 1)
);

-- A counter of leave-document numbers.
CREATE TABLE PY_LvNumbering (
    SeqSet varchar(4) COLLATE "C" PRIMARY KEY,
    NextNo integer NOT NULL DEFAULT 0
);

-- A grade: a code that the clerk types, and its name.
CREATE TABLE PY_Grade (
    GradeID     code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT ''
);

-- A work type.
CREATE TABLE PY_WorkType (
    WorktypeID  code PRIMARY KEY,
    Description varchar(50) NOT NULL DEFAULT ''
);

-- A group of employees whose pay is booked to the same accounts.
CREATE TABLE PY_GLGroup (
    ID          code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT ''
);

-- The accounts of a GL group in one entity.
CREATE TABLE PY_GLGroupDtl (
    ID               code REFERENCES PY_GLGroup ON DELETE CASCADE,
    EntityID         code REFERENCES KVEntity,
    SalaryExpAcc     integer REFERENCES GLCOA,
    SalaryPayableAcc integer REFERENCES GLCOA,
    EmpLoanAcc       integer REFERENCES GLCOA,
    SalaryRoundAcc   integer REFERENCES GLCOA,
    IncomeTaxAlwExp  integer REFERENCES GLCOA,
    IncomeTaxPayable integer REFERENCES GLCOA,
    InterestLoanAcc  integer REFERENCES GLCOA,
    PRIMARY KEY (ID, EntityID)
);

-- A place where pay is handed out, and its bank account.
CREATE TABLE PY_PaymentPoint (
    Pmt_PointID       code PRIMARY KEY,
    Description       varchar(40) NOT NULL DEFAULT '',
    Contact           varchar(50) NOT NULL DEFAULT '',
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
    Address           varchar(100) NOT NULL DEFAULT ''
);

-- A security level: it decides who sees an employee, and who approves.
CREATE TABLE PY_SecurityLvl (
    ID          integer PRIMARY KEY,
    Description varchar(25) NOT NULL DEFAULT '',
    AppSetID    code REFERENCES KVApprovalSet
);

-- A login that sees the employees of a security level.
CREATE TABLE PY_SecurityLvlDtl (
    ID      integer REFERENCES PY_SecurityLvl ON DELETE CASCADE,
    LoginID login,
    PRIMARY KEY (ID, LoginID)
);

-- A code of grouping dimension 1.
CREATE TABLE PY_EmpGroup1 (
    Group1_ID   code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT '',
    CCNo        integer REFERENCES GLCOSTCENTERNAMES -- the set of cost centres that the code's split uses
);

-- A share of a code of dimension 1 in a cost centre.
CREATE TABLE PY_EmpGroup1Dtl (
    Group1_ID code REFERENCES PY_EmpGroup1 ON DELETE CASCADE,
    CCNo      integer,
    CCID      code,
    Pct       numeric(7, 3) NOT NULL DEFAULT 0,
    PRIMARY KEY (Group1_ID, CCNo, CCID),
    FOREIGN KEY (CCNo, CCID) REFERENCES GLCOSTCENTER
);

-- A code of grouping dimension 2.
CREATE TABLE PY_EmpGroup2 (
    Group2_ID   code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT '',
    CCNo        integer REFERENCES GLCOSTCENTERNAMES -- the set of cost centres that the code's split uses
);

-- A share of a code of dimension 2 in a cost centre.
CREATE TABLE PY_EmpGroup2Dtl (
    Group2_ID code REFERENCES PY_EmpGroup2 ON DELETE CASCADE,
    CCNo      integer,
    CCID      code,
    Pct       numeric(7, 3) NOT NULL DEFAULT 0,
    PRIMARY KEY (Group2_ID, CCNo, CCID),
    FOREIGN KEY (CCNo, CCID) REFERENCES GLCOSTCENTER
);

-- A code of grouping dimension 3.
CREATE TABLE PY_EmpGroup3 (
    Group3_ID   code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT '',
    CCNo        integer REFERENCES GLCOSTCENTERNAMES -- the set of cost centres that the code's split uses
);

-- A share of a code of dimension 3 in a cost centre.
CREATE TABLE PY_EmpGroup3Dtl (
    Group3_ID code REFERENCES PY_EmpGroup3 ON DELETE CASCADE,
    CCNo      integer,
    CCID      code,
    Pct       numeric(7, 3) NOT NULL DEFAULT 0,
    PRIMARY KEY (Group3_ID, CCNo, CCID),
    FOREIGN KEY (CCNo, CCID) REFERENCES GLCOSTCENTER
);

-- A code of grouping dimension 4.
CREATE TABLE PY_EmpGroup4 (
    Group4_ID   code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT '',
    CCNo        integer REFERENCES GLCOSTCENTERNAMES -- the set of cost centres that the code's split uses
);

-- A share of a code of dimension 4 in a cost centre.
CREATE TABLE PY_EmpGroup4Dtl (
    Group4_ID code REFERENCES PY_EmpGroup4 ON DELETE CASCADE,
    CCNo      integer,
    CCID      code,
    Pct       numeric(7, 3) NOT NULL DEFAULT 0,
    PRIMARY KEY (Group4_ID, CCNo, CCID),
    FOREIGN KEY (CCNo, CCID) REFERENCES GLCOSTCENTER
);

-- A code of grouping dimension 5.
CREATE TABLE PY_EmpGroup5 (
    Group5_ID   code PRIMARY KEY,
    Description varchar(40) NOT NULL DEFAULT '',
    CCNo        integer REFERENCES GLCOSTCENTERNAMES -- the set of cost centres that the code's split uses
);

-- A share of a code of dimension 5 in a cost centre.
CREATE TABLE PY_EmpGroup5Dtl (
    Group5_ID code REFERENCES PY_EmpGroup5 ON DELETE CASCADE,
    CCNo      integer,
    CCID      code,
    Pct       numeric(7, 3) NOT NULL DEFAULT 0,
    PRIMARY KEY (Group5_ID, CCNo, CCID),
    FOREIGN KEY (CCNo, CCID) REFERENCES GLCOSTCENTER
);

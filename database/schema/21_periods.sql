-- Payment periods.

-- A payment period: the unit in which payroll is run. It pays each ticked frequency for its range.
CREATE TABLE PY_PmtPeriod (
    PmtID                  integer PRIMARY KEY,
    PmtDate                date,
    PeriodID               integer REFERENCES KVPeriod,
    JOURNALDATE            date,
    XRPERIOD               integer REFERENCES KVXRPERIOD,
    Description            varchar(50) NOT NULL DEFAULT '',
    Monthly_               smallint NOT NULL DEFAULT 0,
    MDate1                 date,
    MDate2                 date,
    BiWeekly_              smallint NOT NULL DEFAULT 0,
    BDate1                 date,
    BDate2                 date,
    Weekly_                smallint NOT NULL DEFAULT 0,
    WDate1                 date,
    WDate2                 date,
    Daily_                 smallint NOT NULL DEFAULT 0,
    DDate                  date,
    AnnualBonus1_          smallint NOT NULL DEFAULT 0, -- 0 no bonus, 1 typed, 2 fixed
    -- a fixed bonus is prorated by 1 month, 2 week, 3 day, 4 full year
    FIXANNUALBONUS_        smallint NOT NULL DEFAULT 0,
    AnnualBonusCuttoffDate date,
    Closed_                smallint NOT NULL DEFAULT 0,
    Posted_                smallint NOT NULL DEFAULT 0,
    GLTRno                 varchar(15) COLLATE "C" REFERENCES GLTRHdr, -- a journal of the posting, while it is posted
    ADJ_                   smallint NOT NULL DEFAULT 0 -- 1: last year's remaining leave may be adjusted
);

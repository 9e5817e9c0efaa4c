-- The working calendar.

-- A kind of day. 1 to 7 are Monday to Sunday.
CREATE TABLE PY_DayType (
    DayTypeID   smallint PRIMARY KEY,
    Description varchar(25) NOT NULL DEFAULT ''
);

-- A shift and its off days.
CREATE TABLE PY_Shift (
    ShiftID   integer PRIMARY KEY,
    ShiftName varchar(25) NOT NULL DEFAULT '',
    DayOff1   smallint REFERENCES PY_DayType,
    DayOff2   smallint REFERENCES PY_DayType,
    DayOff3   smallint REFERENCES PY_DayType
);

-- The working hours and overtime rules of a shift on one type of day.
CREATE TABLE PY_Schedule (
    ShiftID      integer REFERENCES PY_Shift ON DELETE CASCADE,
    DayTypeID    smallint REFERENCES PY_DayType,
    Starts       time(0),
    Break1       time(0),
    Break2       time(0),
    Ends         time(0),
    NormalTime   numeric(5, 2) NOT NULL DEFAULT 0, -- hours
    Min_Ovt      numeric(7, 2) NOT NULL DEFAULT 0, -- minutes
    Limit1       numeric(5, 2) NOT NULL DEFAULT 0, -- the hours of overtime at which band 1 ends
    Limit2       numeric(5, 2) NOT NULL DEFAULT 0,
    Limit3       numeric(5, 2) NOT NULL DEFAULT 0,
    Index1       numeric(5, 2) NOT NULL DEFAULT 0, -- what an hour of band 1 counts for
    Index2       numeric(5, 2) NOT NULL DEFAULT 0,
    Index3       numeric(5, 2) NOT NULL DEFAULT 0,
    Index4       numeric(5, 2) NOT NULL DEFAULT 0,
    FixOvtRate_  smallint NOT NULL DEFAULT 0, -- 1: overtime is paid by the day, at the employee's fixed rate
    FixLosRate_  smallint NOT NULL DEFAULT 0, -- the same for lost time
    Max_OverTime numeric(5, 2) NOT NULL DEFAULT 24, -- hours a day
    Max_LostTime numeric(5, 2) NOT NULL DEFAULT 24,
    CompOverTime smallint NOT NULL DEFAULT 0, -- compensation: 0 none, 1 payroll, 2 a day of leave, 3 the fixed days
    CompLostTime smallint NOT NULL DEFAULT 0,
    FixedDayOver numeric(19, 2) NOT NULL DEFAULT 0,
    FixedDayLost numeric(19, 2) NOT NULL DEFAULT 0,
    PRIMARY KEY (ShiftID, DayTypeID)
);

-- A schedule's times as text.
CREATE VIEW VPY_SCHEDULE (ShiftID, DayTypeID, starts_, break1_, Break2_, ends_) AS
SELECT ShiftID, DayTypeID, Starts::varchar(8), Break1::varchar(8), Break2::varchar(8), Ends::varchar(8)
FROM PY_Schedule;

-- A date that is not the day type of its weekday.
CREATE TABLE PY_ExceptionCalendar (
    DateID      date PRIMARY KEY,
    Description varchar(25) NOT NULL DEFAULT '',
    DayTypeID   smallint REFERENCES PY_DayType,
    Holiday     smallint NOT NULL DEFAULT 0
);

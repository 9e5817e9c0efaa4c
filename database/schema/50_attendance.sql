-- Days worked.

-- An employee's clock times on one day, and the hours that follow from them.
CREATE TABLE PY_Attendance (
    EmpID             code REFERENCES PY_Employee,
    DateID            date,
    ShiftID           integer REFERENCES PY_Shift,
    Starts            time(0),
    Break1            time(0),
    Break2            time(0),
    Ends              time(0),
    LostTime          numeric(7, 2) NOT NULL DEFAULT 0,
    Overtime_Actual   numeric(7, 2) NOT NULL DEFAULT 0,
    Overtime1         numeric(7, 2) NOT NULL DEFAULT 0,
    Overtime2         numeric(7, 2) NOT NULL DEFAULT 0,
    Overtime3         numeric(7, 2) NOT NULL DEFAULT 0,
    Overtime4         numeric(7, 2) NOT NULL DEFAULT 0,
    Overtime_AftRound numeric(7, 2) NOT NULL DEFAULT 0,
    PRIMARY KEY (EmpID, DateID)
);
CREATE INDEX ON PY_Attendance (DateID, EmpID);

-- A day's clock times as text.
CREATE VIEW VPY_ATTENDANCE (EmpID, DateID, starts_, break1_, Break2_, ends_) AS
SELECT EmpID, DateID, Starts::varchar(8), Break1::varchar(8), Break2::varchar(8), Ends::varchar(8)
FROM PY_Attendance;

-- Scratch: a scheduled day without attendance, which can be turned into leave.
CREATE TABLE PY_SummAtt (
    SessionID       smallint,
    LineNo          smallint,
    EmpID           code NOT NULL DEFAULT '',
    DateID          date,
    LeaveTime       time(0),
    ToLeaveTime     time(0),
    LeaveTypeID     smallint NOT NULL DEFAULT 0,
    FromLeaveTrans_ smallint NOT NULL DEFAULT 0, -- 1: a leave document covers the day already
    Process_        smallint NOT NULL DEFAULT 0, -- 1: marked to become leave
    PRIMARY KEY (SessionID, LineNo)
);

-- A summary line's times as text.
CREATE VIEW VPY_SUMMATT (SessionID, LineNo, EmpID, LvTime, TLvTime) AS
SELECT SessionID, LineNo, EmpID, LeaveTime::varchar(8), ToLeaveTime::varchar(8)
FROM PY_SummAtt;

-- The access-control kit's store: who may sign in, and what each may do.

CREATE TABLE SEC_User (
    LoginID      varchar(12) COLLATE "C" PRIMARY KEY CHECK (LoginID <> '' AND LoginID = btrim(LoginID)),
    FullName     varchar(50) NOT NULL DEFAULT '',
    -- 1 operator, 3 supervisor, who holds every right
    Level        smallint NOT NULL DEFAULT 1,
    PasswordHash text NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX ON SEC_User (lower(LoginID));

-- One named slot of an access key's rights list. Slot 1 is Access.
CREATE TABLE SEC_Right (
    AccessKey varchar(40) COLLATE "C",
    Slot      smallint CHECK (Slot BETWEEN 1 AND 32),
    Name      varchar(40) NOT NULL DEFAULT '',
    PRIMARY KEY (AccessKey, Slot)
);

CREATE TABLE SEC_Grant (
    LoginID   varchar(12) COLLATE "C" REFERENCES SEC_User ON DELETE CASCADE,
    AccessKey varchar(40) COLLATE "C",
    Slot      smallint,
    PRIMARY KEY (LoginID, AccessKey, Slot),
    FOREIGN KEY (AccessKey, Slot) REFERENCES SEC_Right
);

CREATE VIEW SEC_UserRight AS
SELECT LoginID, AccessKey, Slot, Name, (Level = 3 OR granted.Slot IS NOT NULL)::integer::smallint AS Held
FROM SEC_User CROSS JOIN SEC_Right LEFT JOIN SEC_Grant granted USING (LoginID, AccessKey, Slot);

-- The failed tries of each login as it is typed, known or not, since its last success. The next try of a login waits
-- longer for each, and the count is kept here so that neither another window nor a restart of the program escapes it.
CREATE TABLE SEC_SignInFailure (
    Login       text COLLATE "C" PRIMARY KEY CHECK (Login = lower(Login)),
    Failures    integer NOT NULL CHECK (Failures > 0),
    LastFailure timestamptz NOT NULL
);

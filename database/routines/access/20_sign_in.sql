-- The failed tries of each login as it is typed, known or not, since its last success. The next try of a login waits
-- longer for each, and the count is kept here so that neither another window nor a restart of the program escapes it.
-- A table among the routines: CREATE TABLE IF NOT EXISTS gives it to a database that was set up without it, and the
-- replacement of the routines leaves tables alone.
CREATE TABLE IF NOT EXISTS SEC_SignInFailure (
    Login       text COLLATE "C" PRIMARY KEY CHECK (Login = lower(Login)),
    Failures    integer NOT NULL CHECK (Failures > 0),
    LastFailure timestamptz NOT NULL
);

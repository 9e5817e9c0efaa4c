-- Without a supervisor nobody could grant a right again.
CREATE OR REPLACE FUNCTION SEC_KeepOneSupervisor() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM FROM SEC_User WHERE Level = PY_UserLevelSupervisor() FOR SHARE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '% is the only supervisor. Make another user a supervisor first.', OLD.LoginID;
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER KeepOneSupervisor AFTER UPDATE OF Level OR DELETE ON SEC_User
    FOR EACH ROW WHEN (OLD.Level = PY_UserLevelSupervisor()) EXECUTE FUNCTION SEC_KeepOneSupervisor();

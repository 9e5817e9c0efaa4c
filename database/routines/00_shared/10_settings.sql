-- A value of the configuration store; null when it was never set or is empty.
CREATE OR REPLACE FUNCTION PY_Setting(setting text) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT nullif(trim(ConfigValue), '')
            FROM KVCONFIG
            WHERE lower(ConfigName) = lower(setting) COLLATE "C" AND ConfigType = 'G' AND ConfigSubKey = 'G');
END $$;

-- The same as a number; 0 when it is none.
CREATE OR REPLACE FUNCTION PY_NumberSetting(setting text) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT coalesce(substring(PY_Setting(setting) FROM '^-?\d{1,9}')::integer, 0)
$$;

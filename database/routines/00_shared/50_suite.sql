-- What payroll writes into the other modules of the suite.

CREATE OR REPLACE PROCEDURE KVInsert_KVExceptionLog(level integer, entry text, moduleCode text, menuName text,
                                                    subMenuName text) LANGUAGE sql AS $$
    INSERT INTO KVExceptionLog (Severity, Message, Module, Menu, SubMenu)
    VALUES (level, entry, moduleCode, menuName, subMenuName)
$$;

-- Opens a receivables transaction of an employee for a payment period, numbered by its type and system number.
-- The type is the one that the setting names; a stand-alone payroll may have none.
CREATE OR REPLACE FUNCTION PY_NewEmployeeTransaction(employee text, pmt integer, transactionCode integer,
                                                     typeSetting text, day date, total numeric, remark text, who text)
RETURNS RPTransHdr LANGUAGE plpgsql AS $$
DECLARE
    number integer := nextval(pg_get_serial_sequence('RPTransHdr', 'sys'));
    type text := (SELECT TrType FROM RPTrType WHERE TrType = PY_Setting(typeSetting));
    header RPTransHdr;
BEGIN
    INSERT INTO RPTransHdr (SiteID, Sys, TrNo, EntityID, TrType, Transcode, TrDate, PeriodID, CustID, CurrencyID,
                            Amount, TrManualRef, TrManualRef2, Note, CreatedBy)
    SELECT coalesce(SiteID, (SELECT min(SiteID) FROM KVSITE)), number,
           coalesce(type, 'PY') || to_char(number, 'FM0000000000'), EntityID, type, transactionCode, day,
           PY_AccountingPeriodOf(day), EmpID, Ccy, total, EmpID, pmt, remark, rtrim(who)
    FROM PY_Employee
    WHERE EmpID = employee
    RETURNING * INTO header;
    RETURN header;
END $$;

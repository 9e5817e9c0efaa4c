-- The inventory module's steps on entering a new accounting period. This database keeps no stock, so there is nothing
-- to revalue or to carry forward: they only refuse a period that they could not work on.

CREATE OR REPLACE PROCEDURE IN_Recalculate(accountingPeriod text, untilDay date, time, integer, integer)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM KVPeriod
                   WHERE PeriodID = accountingPeriod::integer AND untilDay BETWEEN StartDate AND EndDate) THEN
        RAISE EXCEPTION 'Accounting period % does not hold the day %', accountingPeriod, untilDay;
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE INCreate_TransferBalance(accountingPeriod integer) LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM KVPeriod WHERE PeriodID = accountingPeriod AND AllowINTransfer = 1) THEN
        RAISE EXCEPTION 'The inventory balance of accounting period % may not be transferred', accountingPeriod;
    END IF;
END $$;

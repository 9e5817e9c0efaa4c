-- Three profiles, with their components in every payment period.

INSERT INTO PY_ADProfile VALUES
    ('STAFF', 'Permanent staff', 173, 8, 40, 22),
    ('DAILY', 'Day and hourly workers', 173, 8, 40, 22),
    ('FEE', 'Fees and non-residents', 173, 8, 40, 22);

-- Formulas: 0 from master, 1 factor of base pay, 2 overtime and lost time, 4 length of service, 97 annual bonus,
-- 98 loan instalment, 99 user entry. Weight 2 is the days present.
-- What the employer bears of Jamsostek is an addition that the deduction of the same name takes away again.
WITH components (AD_, ADNo, ADName, formula, weight, value, factor, taxable, account, profiles) AS (VALUES
    ('A', 1, 'Position allowance', 0, 0,      0, 0,      1, 8,    '{STAFF}'::text[]),
    ('A', 2, 'Meal allowance',     0, 2,  25000, 0,      1, 8,    '{STAFF,DAILY}'),
    ('A', 3, 'Transport',          0, 0, 400000, 0,      1, 8,    '{STAFF}'),
    ('A', 4, 'Long service',       4, 0,  30000, 0,      1, 8,    '{STAFF}'),
    ('A', 5, 'Overtime',           2, 0,      0, 0,      1, 8,    '{STAFF,DAILY}'),
    ('A', 6, 'Medical refund',    99, 0,      0, 0,      0, 8,    '{STAFF}'),
    ('A', 7, 'Annual bonus (THR)', 97, 0,     0, 0,      1, NULL, '{STAFF}'),
    ('A', 8, 'JKK, by employer',   1, 0,      0, 0.0024, 1, 12,   '{STAFF}'),
    ('A', 9, 'JKM, by employer',   1, 0,      0, 0.003,  1, 12,   '{STAFF}'),
    ('D', 1, 'Jamsostek JHT',      0, 0,      0, 0,      1, 9,    '{STAFF}'),
    ('D', 2, 'Jamsostek JKK',      0, 0,      0, 0,      0, 9,    '{STAFF}'),
    ('D', 3, 'Jamsostek JKM',      0, 0,      0, 0,      0, 9,    '{STAFF}'),
    ('D', 4, 'Lost time',          2, 0,      0, 0,      1, NULL, '{STAFF}'),
    ('D', 5, 'Cooperative dues',   0, 0,  25000, 0,      0, 13,   '{STAFF}'),
    ('D', 6, 'Loan instalment',   98, 0,      0, 0,      0, NULL, '{STAFF,DAILY,FEE}')
), names AS (
    INSERT INTO PY_ADName SELECT AD_, ADNo, ADName FROM components
)
INSERT INTO PY_ADProfileDtl (ProfileID, PmtID, AD_, ADNo, ADName, ValueFormula, WhenFormula, Default_Value, F, Taxable,
                             GL_, GL_Account, Print_, Calculate_)
SELECT profile, PmtID, AD_, ADNo, ADName, formula, weight, value, factor, taxable, (account IS NOT NULL)::integer,
       account, 1, 1
FROM components, unnest(profiles) profile, PY_PmtPeriod;

UPDATE KVCONFIG SET ConfigValue = number
FROM (VALUES ('PY_JamJHT', '1'), ('PY_JamJKK', '2'), ('PY_JamJKM', '3')) deduction (name, number)
WHERE ConfigName = name;

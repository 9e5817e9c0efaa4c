-- The parameters of income tax.

-- The reliefs, allowances and brackets of one tax year. Amounts are yearly, rates are percent.
CREATE TABLE PY_TaxSetup (
    YearID                smallint PRIMARY KEY,
    TaxFreeS              amount NOT NULL DEFAULT 0, -- personal relief
    TaxFreeM              amount NOT NULL DEFAULT 0, -- spousal relief
    TaxFreeD              amount NOT NULL DEFAULT 0, -- relief for each dependant
    MAXDEPENDANTS         smallint NOT NULL DEFAULT 0,
    TaxAdmAlw_Pct         numeric(5, 2) NOT NULL DEFAULT 0, -- the occupation allowance
    TaxAdmAlw_LimitA      amount NOT NULL DEFAULT 0, -- its limit for employees
    TaxAdmAlw_LimitB      amount NOT NULL DEFAULT 0, -- for retirees
    -- the number of limits in use; one more rate applies above the last
    USETAXLIMITNO         smallint NOT NULL DEFAULT 0,
    TAX_LIMIT1            amount NOT NULL DEFAULT 0,
    TAX_LIMIT2            amount NOT NULL DEFAULT 0,
    TAX_LIMIT3            amount NOT NULL DEFAULT 0,
    TAX_LIMIT4            amount NOT NULL DEFAULT 0,
    TAX_LIMIT5            amount NOT NULL DEFAULT 0,
    TAX_LIMIT6            amount NOT NULL DEFAULT 0,
    TAX_LIMIT7            amount NOT NULL DEFAULT 0,
    TAX_LIMIT8            amount NOT NULL DEFAULT 0,
    TAX_LIMIT9            amount NOT NULL DEFAULT 0,
    TAX_LIMIT10           amount NOT NULL DEFAULT 0,
    TAX_RATE1             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE2             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE3             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE4             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE5             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE6             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE7             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE8             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE9             numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE10            numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATE11            numeric(5, 2) NOT NULL DEFAULT 0,
    TAX_RATESPECIALISTEMP numeric(5, 2) NOT NULL DEFAULT 0, -- the share of a specialist's gross that is taxed
    LIMITDAYTAX           amount NOT NULL DEFAULT 0, -- a day worker's tax-free daily wage
    LIMITMONTHTAX         amount NOT NULL DEFAULT 0, -- the month's wages up to which that holds
    LIMITFROMGOVRESP      amount NOT NULL DEFAULT 0, -- the monthly gross on which the government bears the tax
    LIMITNETPAYGOVRESP    amount NOT NULL DEFAULT 0 -- for those who earn no more than this in the month
);

-- A class of recipients on the annual return. Group 8 is the specialists.
CREATE TABLE PY_TaxGroup (
    TaxGroupID     smallint PRIMARY KEY,
    Description    varchar(500) NOT NULL DEFAULT '',
    DescriptionDtl varchar(500) NOT NULL DEFAULT '',
    -- 0 permanent, 1 not final, 2 final, 3 article 26, 4 borne by the government
    PPH            smallint NOT NULL DEFAULT 0,
    PRINTNO        integer NOT NULL DEFAULT 0,
    HD             smallint NOT NULL DEFAULT 0 -- 1: a heading, not a group
);

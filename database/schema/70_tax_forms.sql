-- The annual tax forms. A column is named for the form's section, line and caption.

-- Form 1721, the employer's return for one year. Annn2 counts recipients, Annn3 is gross, Annn4 tax.
CREATE TABLE PY_F1721 (
    ID           smallint NOT NULL DEFAULT 0, -- the settings row that names the employer
    THNTAKWIM    integer PRIMARY KEY, -- the tax year
    A0102        amount NOT NULL DEFAULT 0,
    A0103        amount NOT NULL DEFAULT 0,
    A0104        amount NOT NULL DEFAULT 0,
    A0202        amount NOT NULL DEFAULT 0,
    A0203        amount NOT NULL DEFAULT 0,
    A0204        amount NOT NULL DEFAULT 0,
    A0302        amount NOT NULL DEFAULT 0,
    A0303        amount NOT NULL DEFAULT 0,
    A0304        amount NOT NULL DEFAULT 0,
    A0404        amount NOT NULL DEFAULT 0,
    A0504        amount NOT NULL DEFAULT 0,
    A0604        amount NOT NULL DEFAULT 0,
    A0704        amount NOT NULL DEFAULT 0,
    A0804        amount NOT NULL DEFAULT 0,
    A09A04       amount NOT NULL DEFAULT 0, -- underpaid
    A09B04       amount NOT NULL DEFAULT 0, -- overpaid
    A09JML9ATDPT date, -- when the underpaid tax was settled
    B00BLN       amount NOT NULL DEFAULT 0, -- the month against which overpaid tax is set off
    B00THN       amount NOT NULL DEFAULT 0, -- its year
    C01          smallint NOT NULL DEFAULT 0, -- from here to C08: the attachments
    C02          smallint NOT NULL DEFAULT 0,
    C03          smallint NOT NULL DEFAULT 0,
    C04          smallint NOT NULL DEFAULT 0,
    C05          smallint NOT NULL DEFAULT 0,
    C06          smallint NOT NULL DEFAULT 0,
    C07          smallint NOT NULL DEFAULT 0,
    C08          varchar(100) NOT NULL DEFAULT '',
    D00PP        smallint NOT NULL DEFAULT 0, -- signed by the withholder
    D00K         smallint NOT NULL DEFAULT 0, -- by an attorney
    D00NMLK      varchar(100) NOT NULL DEFAULT '', -- the signer's name
    D00NPWP      varchar(100) NOT NULL DEFAULT '',
    D01TMP       varchar(100) NOT NULL DEFAULT '', -- place
    D02TGL       date -- date
);

-- An employee's statement for one year: form 1721-A1, or with a tax group a row of form 1721-B.
CREATE TABLE PY_F1721_A1 (
    ID                    smallint NOT NULL DEFAULT 0, -- the settings row that names the employer
    THNTAKWIM             integer, -- the tax year
    EmpID                 code REFERENCES PY_Employee,
    NOURUT                integer NOT NULL DEFAULT 0, -- sequence number
    NMPGW                 varchar(100) NOT NULL DEFAULT '', -- name
    NPWPPGW               varchar(100) NOT NULL DEFAULT '', -- taxpayer number
    ALMPGW                varchar(100) NOT NULL DEFAULT '', -- address
    JBTPGW                varchar(100) NOT NULL DEFAULT '', -- position
    STSPGW                smallint NOT NULL DEFAULT 0, -- 1 single, 2 married, 3 separated
    JKPGW                 smallint NOT NULL DEFAULT 0, -- 1 male, 2 female
    KRYASING              smallint NOT NULL DEFAULT 0, -- 1: a foreigner
    JMLTNG                integer NOT NULL DEFAULT 0, -- dependants
    TaxGroupID            smallint REFERENCES PY_TaxGroup,
    MPPAWAL               date, -- the first day of the income period
    MPPAKHIR              date, -- its last
    A01_1GAJI             amount NOT NULL DEFAULT 0,
    A01_2TNJPPH           amount NOT NULL DEFAULT 0,
    A01_3TNJLAIN          amount NOT NULL DEFAULT 0,
    A01_4HDILS            amount NOT NULL DEFAULT 0,
    A01_5PADPK            amount NOT NULL DEFAULT 0,
    A01_6PDBNDKL          amount NOT NULL DEFAULT 0,
    A01_7JML1SD6          amount NOT NULL DEFAULT 0,
    A01_8TBGJP            amount NOT NULL DEFAULT 0,
    A01_9JMLPB            amount NOT NULL DEFAULT 0,
    A02_10BJAPPA7         amount NOT NULL DEFAULT 0,
    A02_11BJAPPA8         amount NOT NULL DEFAULT 0,
    A02_12IP              amount NOT NULL DEFAULT 0,
    A02_13JMLP            amount NOT NULL DEFAULT 0,
    A03_14JMLPN           amount NOT NULL DEFAULT 0,
    A03_15PNMS            amount NOT NULL DEFAULT 0,
    A03_16JMLPNUPPPH21    amount NOT NULL DEFAULT 0,
    A03_17PTKP            amount NOT NULL DEFAULT 0,
    A03_18PKP             amount NOT NULL DEFAULT 0,
    A03_19PPH21APKP       amount NOT NULL DEFAULT 0,
    A03_20PPH21YTDMS      amount NOT NULL DEFAULT 0,
    A03_21PPH21TU         amount NOT NULL DEFAULT 0,
    A03_22PPH21DP         amount NOT NULL DEFAULT 0,
    A03_23PPH21YHD        amount NOT NULL DEFAULT 0,
    A03_24PPH21DAN26YTDDD amount NOT NULL DEFAULT 0,
    A03_25JMLPPH21A       smallint NOT NULL DEFAULT 0, -- 1: too little was withheld
    A03_25JMLPPH21B       smallint NOT NULL DEFAULT 0, -- 1: too much
    A03_25JMLPPH21        amount NOT NULL DEFAULT 0,
    A03_26JMLTPA25TA      smallint NOT NULL DEFAULT 0, -- 1: deducted from the salary of the month and year that follow
    A03_26JMLTPA25TABLN   integer NOT NULL DEFAULT 0,
    A03_26JMLTPA25TATHN   integer NOT NULL DEFAULT 0,
    A03_26JMLTPA25TB      smallint NOT NULL DEFAULT 0, -- 1: set off against the tax of the month and year that follow
    A03_26JMLTPA25TBBLN   integer NOT NULL DEFAULT 0,
    A03_26JMLTPA25TBTHN   integer NOT NULL DEFAULT 0,
    A03_26JMLTPA25T       amount NOT NULL DEFAULT 0,
    B01_PP                smallint NOT NULL DEFAULT 0, -- signed by the withholder
    A03_K                 smallint NOT NULL DEFAULT 0, -- by an attorney
    A03_KNM               varchar(100) NOT NULL DEFAULT '',
    A03_KNPWP             varchar(100) NOT NULL DEFAULT '',
    Z01_TMP               varchar(100) NOT NULL DEFAULT '', -- place
    Z02_TGL               date, -- date
    Entered               text[] NOT NULL DEFAULT '{}', -- the columns that the clerk has changed
    PRIMARY KEY (THNTAKWIM, EmpID)
);
CREATE INDEX ON PY_F1721_A1 (EmpID);

-- What one employee's payrolls of a year add up to, in rupiah.
CREATE TYPE PY_YearsIncome AS (
    EmpID      text COLLATE "C",
    FirstPaid  date,
    LastPaid   date,
    LastPmtID  integer,
    BasePay    numeric, -- with arrears
    TaxBenefit numeric,
    Fees       numeric,
    Premiums   numeric,
    Bonus      numeric,
    Gross      numeric,
    Pension    numeric,
    Tax        numeric, -- withheld
    GovTax     numeric  -- borne by the government
);

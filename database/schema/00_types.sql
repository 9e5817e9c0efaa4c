-- The value types that the tables share.

-- An identifier. Codes compare and sort byte by byte, so that a range of them means the same on every server.
CREATE DOMAIN code AS varchar(10) COLLATE "C";

CREATE DOMAIN login AS varchar(12) COLLATE "C";

-- Money is exact.
CREATE DOMAIN amount AS numeric(19, 4);

-- Hours, factors and rates.
CREATE DOMAIN quantity AS numeric(19, 8);

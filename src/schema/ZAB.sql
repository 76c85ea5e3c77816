-- Empty project database. Column types: INT16 (16-bit Integer), INT32 (32-bit Long),
-- FLOAT32 (Single), FLOAT64 (Double), BOOLEAN (stored 1/0), TEXT and LONGTEXT (Memo), both
-- compared without regard to case. Every per-data-set table has the data set's ID first, and
-- export/import copies rows by column position, so the column order here is fixed.
PRAGMA user_version = 1;

-- Data-set list and iteration presets; one row per data set.
CREATE TABLE E1 (
    ID INT32 NOT NULL PRIMARY KEY,
    KEN TEXT COLLATE NOCASE,
    KOM TEXT COLLATE NOCASE,
    AKT BOOLEAN NOT NULL DEFAULT 0,
    ANSTRMAX INT16,
    NMAXSI INT16,
    NMI INT16,
    EPS FLOAT32,
    NMAX INT16
);

-- Per data set: whether a calculation has completed since the row was made (BONEU), and the
-- numbers of the most critical surface of the last run.
CREATE TABLE A1 (
    ID INT32 NOT NULL PRIMARY KEY,
    BONEU BOOLEAN NOT NULL DEFAULT 1,
    NRG INT16,
    NRGL INT32
);

-- Defaults database of the suite: the presets of the measurement-file import of the grid
-- editor, named after the program title. The program only reads them.
PRAGMA user_version = 2;

-- One row per configuration (preset) of a measurement file.
CREATE TABLE ZAB_VE1 (
    IDK INT32 NOT NULL PRIMARY KEY,
    AKVK TEXT COLLATE NOCASE,
    ZL INT16,
    DATUM TEXT COLLATE NOCASE,
    UHRZEIT TEXT COLLATE NOCASE,
    KENZ1NR TEXT COLLATE NOCASE,
    KENZ1KZ TEXT COLLATE NOCASE,
    TZS TEXT COLLATE NOCASE,
    TZZ TEXT COLLATE NOCASE
);

-- One row per measurement of a configuration, numbered 0 to N - 1. POSITION is the place of
-- the value within a cycle; Null means that the measurement takes nothing from the file.
CREATE TABLE ZAB_VE2 (
    IDK INT32 NOT NULL,
    MNR INT16 NOT NULL,
    SPALTE TEXT COLLATE NOCASE,
    POSITION FLOAT64,
    PRAEFIX TEXT COLLATE NOCASE,
    SUFFIX TEXT COLLATE NOCASE,
    FAKTOR FLOAT32,
    FORMAT TEXT COLLATE NOCASE,
    PRIMARY KEY (IDK, MNR)
);

-- Soil-profile database of a project (PROFILE.mdb in the project folder): the boreholes with
-- their soil layers and field tests. The program only reads it; the suite fills it.
PRAGMA user_version = 1;

-- One row per borehole profile; the input table E16 refers to ID. OPTK, HW and RW are the
-- coordinate system (true geodetic, false local), northing and easting of the head labelling.
CREATE TABLE E1 (
    ID INT32 NOT NULL PRIMARY KEY,
    KEN TEXT COLLATE NOCASE,
    AKT BOOLEAN NOT NULL DEFAULT 0,
    OPTK BOOLEAN,
    HW FLOAT32,
    RW FLOAT32
);

-- Soil layers of a profile from the top (I1 = 0) downwards; TUKS is the depth of the layer's
-- lower boundary below the borehole head in metres.
CREATE TABLE E2 (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    TUKS FLOAT32,
    HPTB1 TEXT COLLATE NOCASE,
    HPTB2 TEXT COLLATE NOCASE,
    NEBB TEXT COLLATE NOCASE,
    RUND TEXT COLLATE NOCASE,
    ZUST TEXT COLLATE NOCASE,
    FARBE TEXT COLLATE NOCASE,
    BEMS TEXT COLLATE NOCASE,
    BS INT16,
    PRIMARY KEY (ID, I1)
);

-- Field tests, one table per kind of column that the profile drawing offers, named after the
-- drawing routine. Every table is keyed by the profile's ID and the row index I1 from 0; the
-- first column after the key is the depth below the borehole head in metres.

-- Water content and consistency limits of the samples [%].
CREATE TABLE BILDSAMKEIT (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    VTBI FLOAT32,
    W FLOAT32,
    WP FLOAT32,
    WL FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Drilling method and borehole diameter [mm] per depth.
CREATE TABLE BOHRUNG (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    VTB FLOAT32,
    VERF TEXT COLLATE NOCASE,
    DBL FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Flat dilatometer: material index, horizontal stress index, modulus [kN/m2].
CREATE TABLE FLACHDILATOMETER (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    VTF FLOAT32,
    IND FLOAT32,
    KD FLOAT32,
    ED FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Groundwater observations: kind (1 filled, 2 open level triangle), depth, date.
CREATE TABLE GRUNDWASSER (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    GTYP INT16,
    TGW FLOAT32,
    GWDATUM DATETIME,
    PRIMARY KEY (ID, I1)
);

-- Casing: type, diameter [mm], material.
CREATE TABLE VERROHRUNG (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    VTV FLOAT32,
    VTYP TEXT COLLATE NOCASE,
    DPR FLOAT32,
    MAT TEXT COLLATE NOCASE,
    PRIMARY KEY (ID, I1)
);

-- Samples: quality class, depth, designation, sampling method (0, 1, 2).
CREATE TABLE PROBEN (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    GUETE TEXT COLLATE NOCASE,
    TUKP FLOAT32,
    HPK FLOAT32,
    BEZ TEXT COLLATE NOCASE,
    ENTVERF INT16,
    PRIMARY KEY (ID, I1)
);

-- Grain-size fractions F, S, G, X, Y and the value at 0.4 mm [%].
CREATE TABLE KORNVERTEILUNG (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    TUKP FLOAT32,
    PF FLOAT32,
    PS FLOAT32,
    PG FLOAT32,
    PPX FLOAT32,
    PPY FLOAT32,
    D04 FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Pressuremeter: modulus and limit pressure [bar].
CREATE TABLE PRESSIOMETER (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    VTP FLOAT32,
    EP FLOAT32,
    PL FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Standard penetration test: type code and the blow counts n15, n30.
CREATE TABLE STANDARDSONDE (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    STYP INT16,
    VTS FLOAT32,
    N15 FLOAT32,
    N30 FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Pocket penetrometer: mean reading and scatter [kN/m2].
CREATE TABLE TASCHENPENETROMETER (
    ID INT32 NOT NULL,
    I1 INT16 NOT NULL,
    VTT FLOAT32,
    MX FLOAT32,
    SX FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Empty project database. Column types: INT16 (16-bit Integer), INT32 (32-bit Long),
-- FLOAT32 (Single), FLOAT64 (Double), BOOLEAN (stored 1/0), TEXT and LONGTEXT (Memo), both
-- compared without regard to case. Every per-data-set table has the data set's ID first, and
-- export/import copies rows by column position, so the column order here is fixed; the input
-- tables list their columns in the order in which a save writes them.
--
-- Keys. One-row tables have ID as primary key. Tables that the program writes one value at a
-- time under complete keys (results, picture settings) have their key columns as primary key.
-- The multi-row input tables are written column by column, key columns first, overwriting the
-- data set's rows by position; between two of those statements a key may repeat, and SQLite
-- checks uniqueness per statement, so these tables carry a plain index on their key instead
-- (named <table>_KEY); the save checks the keys of the input before it writes.
--
-- Raise user_version whenever the layout changes: installations compare it with the template.
PRAGMA user_version = 2;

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

-- Calculation options; one row per data set.
CREATE TABLE E2 (
    ID INT32 NOT NULL PRIMARY KEY,
    GAW FLOAT32,
    FGA FLOAT32,
    KENTK INT16,
    BTYP INT16,
    BVERF INT16,
    BR INT16,
    RR INT16,
    KENIN INT16,
    KENIN1 INT16,
    KENTF INT16,
    Z1 INT16,
    Z11 INT16,
    Z2 INT16,
    Z3 INT16,
    Z4 INT16,
    Z5 INT16,
    NA1 INT16,
    NA2 INT16,
    NA3 INT16,
    Z7 INT16,
    FMY FLOAT32,
    HN INT16,
    ENT INT16,
    OPT INT16,
    ANITG INT16,
    ANSCH INT16,
    DE FLOAT32,
    S FLOAT32,
    RM FLOAT32,
    DERAD FLOAT32
);

-- Soil layers, numbered from 0: unit weights, Coulomb and Mohr shear parameters.
CREATE TABLE E3 (
    ID INT32 NOT NULL,
    SCHICHTNR INT16,
    KSCH INT16,
    GAOH FLOAT32,
    GAUH FLOAT32,
    BQ FLOAT32,
    C1H FLOAT32,
    C2H FLOAT32,
    PH1H FLOAT32,
    PH2H FLOAT32,
    AL FLOAT32,
    CRH FLOAT32,
    PHRH FLOAT32,
    ASH FLOAT32,
    CSH FLOAT32,
    ASRH FLOAT32,
    CSRH FLOAT32,
    SI0 FLOAT32,
    SIB FLOAT32
);
CREATE INDEX E3_KEY ON E3 (ID, SCHICHTNR);

-- Points of the layer boundary polygons; polygon 0 is the ground surface.
CREATE TABLE E4 (
    ID INT32 NOT NULL,
    POLYNR INT16,
    PKTNR INT16,
    X1 FLOAT32,
    Y1 FLOAT32,
    BOLS INT16
);
CREATE INDEX E4_KEY ON E4 (ID, POLYNR, PKTNR);

-- Points of the hydraulic height lines 0 and 1.
CREATE TABLE E5 (
    ID INT32 NOT NULL,
    POLYNR INT16,
    PKTNR INT16,
    X2 FLOAT32,
    Y2 FLOAT32,
    BOLH INT16
);
CREATE INDEX E5_KEY ON E5 (ID, POLYNR, PKTNR);

-- Nodes of the triangle net of hydraulic heads.
CREATE TABLE E6 (
    ID INT32 NOT NULL,
    KPKTNR INT16,
    XU FLOAT32,
    YU FLOAT32,
    HU FLOAT32
);
CREATE INDEX E6_KEY ON E6 (ID, KPKTNR);

-- Triangles of the net: three rows (corners 0, 1, 2) per triangle.
CREATE TABLE E7 (
    ID INT32 NOT NULL,
    ELNR INT16,
    PKTNR INT16,
    NREL INT16
);
CREATE INDEX E7_KEY ON E7 (ID, ELNR, PKTNR);

-- Geometry of the distributed loads.
CREATE TABLE E8_1 (
    ID INT32 NOT NULL,
    LASTNR INT16,
    X3 FLOAT32,
    Y3 FLOAT32,
    X5 FLOAT32,
    Y5 FLOAT32
);
CREATE INDEX E8_1_KEY ON E8_1 (ID, LASTNR);

-- Load intensities: four rows (load types 0 to 3) per load.
CREATE TABLE E8_2 (
    ID INT32 NOT NULL,
    LASTNR INT16,
    TYPNR INT16,
    P1 FLOAT32,
    P2 FLOAT32
);
CREATE INDEX E8_2_KEY ON E8_2 (ID, LASTNR, TYPNR);

-- Dowels, reinforcements and anchors.
CREATE TABLE E9 (
    ID INT32 NOT NULL,
    NR INT16,
    X4 FLOAT32,
    Y4 FLOAT32,
    X9 FLOAT32,
    Y9 FLOAT32,
    SHHH FLOAT32,
    SPS FLOAT32,
    KF FLOAT32,
    AL0 FLOAT32,
    ALG FLOAT32,
    KZS INT16,
    KENSPS INT16,
    PAS INT16
);
CREATE INDEX E9_KEY ON E9 (ID, NR);

-- Display options of the cross-section pictures that do not depend on results. Saving a data
-- set writes only ID, so a new row shows what a fresh data set shows: every input element,
-- the critical slip surfaces, labels and legend; net numbering, section-force courses, the
-- radii of the other critical circles and switched-off polygon segments stay hidden. The
-- scales are computed by the pages (0 = not yet computed).
CREATE TABLE E10 (
    ID INT32 NOT NULL PRIMARY KEY,
    BO0 INT16 DEFAULT 1,
    BO1 INT16 DEFAULT 1,
    BO2 INT16 DEFAULT 1,
    BO3 INT16 DEFAULT 1,
    BO4 INT16 DEFAULT 1,
    BO5 INT16 DEFAULT 1,
    BO7 INT16 DEFAULT 1,
    BO8 INT16 DEFAULT 1,
    BO9 INT16 DEFAULT 1,
    BO10 INT16 DEFAULT 1,
    BO11 INT16 DEFAULT 1,
    BO12 INT16 DEFAULT 0,
    BO13 INT16 DEFAULT 0,
    BO14 INT16 DEFAULT 0,
    BO15 INT16 DEFAULT 1,
    BO16 INT16 DEFAULT 0,
    BO19 INT16 DEFAULT 1,
    BO21 INT16 DEFAULT 0,
    BO22 INT16 DEFAULT 1,
    BO23 INT16 DEFAULT 1,
    BO25 INT16 DEFAULT 1,
    BO28 INT16 DEFAULT 1,
    BO43 INT16 DEFAULT 1,
    BO44 INT16 DEFAULT 1,
    BO45 INT16 DEFAULT 1,
    BOLHE INT16 DEFAULT 0,
    BOLSE INT16 DEFAULT 0,
    KMS FLOAT32 DEFAULT 0,
    KMSV FLOAT32 DEFAULT 0,
    SPMG FLOAT32 DEFAULT 0,
    SPMUS FLOAT32 DEFAULT 0,
    MV FLOAT32 DEFAULT 0
);

-- Slice width, inclination of the interslice forces, partial safety factors.
CREATE TABLE E11 (
    ID INT32 NOT NULL PRIMARY KEY,
    BS FLOAT32,
    Z10 INT16,
    FA FLOAT32,
    DES FLOAT32,
    Z20 INT16,
    GAGA FLOAT32,
    GAPHC FLOAT32,
    GACC FLOAT32,
    GAPHRC FLOAT32,
    GACRC FLOAT32,
    GAAM FLOAT32,
    GACM FLOAT32,
    GAARM FLOAT32,
    GACRM FLOAT32,
    GAP1 FLOAT32,
    GAP2 FLOAT32,
    GAP3 FLOAT32,
    GAP4 FLOAT32,
    GAZ FLOAT32
);

-- Circle centres: single centres or the corners of a quadrilateral of centres.
CREATE TABLE E12 (
    ID INT32 NOT NULL,
    MPKTNR INT16,
    XM FLOAT32,
    YM FLOAT32,
    Z8 INT16,
    RK FLOAT32,
    RG FLOAT32,
    IT INT16,
    PKTK INT16,
    XPKT FLOAT32,
    YPKT FLOAT32
);
CREATE INDEX E12_KEY ON E12 (ID, MPKTNR);

-- Points of the prismatic slip surfaces.
CREATE TABLE E13_1 (
    ID INT32 NOT NULL,
    GFNR INT16,
    PKTNR INT16,
    XPG FLOAT32,
    YPG FLOAT32
);
CREATE INDEX E13_1_KEY ON E13_1 (ID, GFNR, PKTNR);

-- Variation of each prismatic slip surface.
CREATE TABLE E13_2 (
    ID INT32 NOT NULL,
    GFNR INT16,
    DEX FLOAT32,
    DEY FLOAT32,
    IT INT16,
    PKTK INT16,
    NA INT16,
    NE INT16
);
CREATE INDEX E13_2_KEY ON E13_2 (ID, GFNR);

-- Earthquake coefficients.
CREATE TABLE E15 (
    ID INT32 NOT NULL PRIMARY KEY,
    EPSH FLOAT32,
    EPSV FLOAT32,
    BEPS FLOAT32
);

-- Borehole profiles of PROFILE.mdb drawn into the input cross-section.
CREATE TABLE E16 (
    ID INT32 NOT NULL,
    I1 INT16,
    KEN TEXT COLLATE NOCASE,
    X FLOAT32,
    Y FLOAT32,
    PID INT32,
    BEZ INT16,
    FARBE INT16
);
CREATE INDEX E16_KEY ON E16 (ID, I1);

-- Per data set: BONEU (true until a calculation of the data set has completed since the row was
-- made), the numbers of the most critical surface of the last run, and the display options of
-- the result pictures. Recalculation re-creates the row, so the options return to these
-- defaults: the most critical surface with its radius, stress distribution and slices, the
-- iso-safety lines with quadrilateral and labels (5 subdivisions), the optimisation path, and
-- every axis and label of the force polygon. KMEV is computed by the page; EXPMAX is written
-- at every drawing of the force polygon.
CREATE TABLE A1 (
    ID INT32 NOT NULL PRIMARY KEY,
    BONEU BOOLEAN NOT NULL DEFAULT 1,
    NRG INT16,
    NRGL INT32,
    BO50 INT16 DEFAULT 1,
    BO51 INT16 DEFAULT 1,
    BO52 INT16 DEFAULT 1,
    IT INT16 DEFAULT 5,
    DEF FLOAT32 DEFAULT 0,
    BO60 INT16 DEFAULT 1,
    BO61 INT16 DEFAULT 1,
    BO62 INT16 DEFAULT 0,
    BO70 INT16 DEFAULT 1,
    BO71 INT16 DEFAULT 1,
    BO72 INT16 DEFAULT 1,
    BO73 INT16 DEFAULT 0,
    BO74 INT16 DEFAULT 1,
    BO75 INT16 DEFAULT 0,
    BO76 INT16 DEFAULT 0,
    BO77 INT16 DEFAULT 0,
    BO78 INT16 DEFAULT 0,
    KMEV FLOAT32 DEFAULT 0,
    BO27 INT16 DEFAULT 1,
    BO28 INT16 DEFAULT 1,
    BO29 INT16 DEFAULT 1,
    BO30 INT16 DEFAULT 1,
    BO31 INT16 DEFAULT 1,
    BO32 INT16 DEFAULT 1,
    BO33 INT16 DEFAULT 1,
    BO34 INT16 DEFAULT 1,
    BO35 INT16 DEFAULT 1,
    BO36 INT16 DEFAULT 1,
    BO37 INT16 DEFAULT 1,
    BO38 INT16 DEFAULT 1,
    BO39 INT16 DEFAULT 1,
    EXPMAX INT16
);

-- Examined circles: the most critical circle of each centre.
CREATE TABLE A2 (
    ID INT32 NOT NULL,
    NRG INT16,
    NRGL INT32,
    NREM INT16,
    XM FLOAT32,
    YM FLOAT32,
    R FLOAT32,
    B FLOAT32,
    ETA FLOAT32,
    M FLOAT32,
    Z FLOAT32,
    XA FLOAT32,
    YA FLOAT32,
    XE FLOAT32,
    YE FLOAT32,
    OM FLOAT32,
    NST INT16,
    NI INT16,
    STF FLOAT32,
    ST FLOAT32,
    KENMY INT16,
    XARK FLOAT32,
    YARK FLOAT32,
    XERK FLOAT32,
    YERK FLOAT32,
    XARG FLOAT32,
    YARG FLOAT32,
    XERG FLOAT32,
    YERG FLOAT32,
    PRIMARY KEY (ID, NRG)
);

-- Examined prisms: the most critical surface of each prism.
CREATE TABLE A3 (
    ID INT32 NOT NULL,
    NRG INT16,
    NRGL INT32,
    DEX FLOAT32,
    DEY FLOAT32,
    B FLOAT32,
    ETA FLOAT32,
    M FLOAT32,
    Z FLOAT32,
    XA FLOAT32,
    YA FLOAT32,
    XE FLOAT32,
    YE FLOAT32,
    NST INT16,
    NI INT16,
    STF FLOAT32,
    ST FLOAT32,
    KENMY INT16,
    XARK FLOAT32,
    YARK FLOAT32,
    XERK FLOAT32,
    YERK FLOAT32,
    XARG FLOAT32,
    YARG FLOAT32,
    XERG FLOAT32,
    YERG FLOAT32,
    PRIMARY KEY (ID, NRG)
);

-- Slices of the most critical surface.
CREATE TABLE A4 (
    ID INT32 NOT NULL,
    STRNR INT16,
    X FLOAT32,
    Y FLOAT32,
    TH FLOAT32,
    G FLOAT32,
    XR FLOAT32,
    YO FLOAT32,
    YU FLOAT32,
    WV FLOAT32,
    WH FLOAT32,
    PV FLOAT32,
    PH FLOAT32,
    PVA FLOAT32,
    PHA FLOAT32,
    BV FLOAT32,
    BH FLOAT32,
    NS FLOAT32,
    SIS FLOAT32,
    NSI INT16,
    U FLOAT32,
    DEU FLOAT32,
    PHI FLOAT32,
    C FLOAT32,
    BQ FLOAT32,
    TF FLOAT32,
    TAF FLOAT32,
    T FLOAT32,
    SNZSS FLOAT32,
    STZSS FLOAT32,
    SNZS FLOAT32,
    STZS FLOAT32,
    EH FLOAT32,
    EV FLOAT32,
    US FLOAT32,
    DE FLOAT32,
    CH FLOAT32,
    KA FLOAT32,
    MY FLOAT32,
    MYB FLOAT32,
    MYZS FLOAT32,
    SCHNR INT16,
    CM INT16,
    PRIMARY KEY (ID, STRNR)
);

-- Pore-water pressures in the vertical sections of the most critical surface.
CREATE TABLE A5 (
    ID INT32 NOT NULL,
    STRNR INT16,
    PKTNR INT16,
    Y FLOAT32,
    U FLOAT32,
    DEUO FLOAT32,
    DEUU FLOAT32,
    PRIMARY KEY (ID, STRNR, PKTNR)
);

-- Interslice force at the left end of the most critical surface.
CREATE TABLE A6 (
    ID INT32 NOT NULL PRIMARY KEY,
    DE FLOAT32,
    EH FLOAT32,
    EV FLOAT32
);

-- Intersections of the construction elements with the trial surfaces. LFDPZS counts an
-- element's intersections over a whole run, which passes 32,767 in long runs: Long.
CREATE TABLE A9 (
    ID INT32 NOT NULL,
    NRZS INT16,
    LFDPZS INT32,
    NRGL INT32,
    STRNR INT16,
    XZS FLOAT32,
    YZS FLOAT32,
    ZSBH FLOAT32,
    ZS FLOAT32,
    ZSS FLOAT32,
    PRIMARY KEY (ID, NRZS, LFDPZS)
);

-- Grid of centres inside the quadrilateral with the smallest safety factor of each.
CREATE TABLE A10 (
    ID INT32 NOT NULL,
    J INT16,
    K INT16,
    X FLOAT32,
    Y FLOAT32,
    F FLOAT32,
    PRIMARY KEY (ID, J, K)
);

-- Random variables of the probabilistic analysis: rows I1 = 1 to 33.
CREATE TABLE P1 (
    ID INT32 NOT NULL,
    I1 INT16,
    YH FLOAT32,
    T INT16,
    V FLOAT32,
    KOP INT16
);
CREATE INDEX P1_KEY ON P1 (ID, I1);

-- Settings of the probabilistic analysis; MAXS is replaced by the calculation.
CREATE TABLE P2 (
    ID INT32 NOT NULL PRIMARY KEY,
    KZPZ INT16,
    KZPM INT16,
    KZPR INT16,
    KZPS INT16,
    NV INT32,
    ANKL INT16,
    MINR FLOAT32,
    MINS FLOAT32,
    MAXR FLOAT32,
    MAXS FLOAT32,
    MINZ FLOAT32,
    MAXZ FLOAT32,
    MINM FLOAT32,
    MAXM FLOAT32
);

-- Classes of the probabilistic evaluation.
CREATE TABLE P3 (
    ID INT32 NOT NULL,
    I1 INT16,
    RX FLOAT32,
    HR FLOAT32,
    SX FLOAT32,
    HS FLOAT32,
    GFR FLOAT32,
    GFS FLOAT32,
    NRX FLOAT32,
    NSX FLOAT32,
    NGFR FLOAT32,
    NGFS FLOAT32,
    ZX FLOAT32,
    HZ FLOAT32,
    MX FLOAT32,
    HM FLOAT32,
    NHR FLOAT32,
    NHS FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Statistics and failure probabilities of the probabilistic evaluation.
CREATE TABLE P4 (
    ID INT32 NOT NULL PRIMARY KEY,
    RQ FLOAT32,
    STR FLOAT32,
    SQ FLOAT32,
    STS FLOAT32,
    ZQ FLOAT32,
    STZ FLOAT32,
    MQ FLOAT32,
    STM FLOAT32,
    PFZ FLOAT32,
    PFM FLOAT32,
    PF FLOAT32,
    PFX FLOAT32,
    PFP FLOAT32,
    BEP FLOAT32,
    PFN FLOAT32,
    BEN FLOAT32,
    NV INT32,
    NVU INT32,
    ZETAR FLOAT32,
    LAMBDAR FLOAT32,
    RMIN FLOAT32,
    RMAX FLOAT32,
    ZETAS FLOAT32,
    LAMBDAS FLOAT32,
    SMIN FLOAT32,
    SMAX FLOAT32,
    ZETAZ FLOAT32,
    LAMBDAZ FLOAT32,
    ZMIN FLOAT32,
    ZMAX FLOAT32,
    ZETAM FLOAT32,
    LAMBDAM FLOAT32,
    MMIN FLOAT32,
    MMAX FLOAT32,
    NZETAR FLOAT32,
    NLAMBDAR FLOAT32,
    NRMIN FLOAT32,
    NZETAS FLOAT32,
    NLAMBDAS FLOAT32,
    NSMIN FLOAT32
);

-- Random variables at the design point.
CREATE TABLE P5 (
    ID INT32 NOT NULL,
    I1 INT16,
    IX INT16,
    XQ FLOAT32,
    PXX FLOAT32,
    VX FLOAT32,
    ALXX FLOAT32,
    ZUXX FLOAT32,
    PRIMARY KEY (ID, I1)
);

-- Picture settings: one row per data set and picture number. The pages write each picture's
-- own defaults into a missing row before they use it, so a new row carries none.
CREATE TABLE G0 (
    ID INT32 NOT NULL,
    IDOBJEKT INT16,
    OX INT16,
    OY INT16,
    RL FLOAT32,
    RR FLOAT32,
    RO FLOAT32,
    RU FLOAT32,
    XMIN FLOAT32,
    XMAX FLOAT32,
    YMIN FLOAT32,
    YMAX FLOAT32,
    MYMX FLOAT32,
    MX FLOAT32,
    MY FLOAT32,
    MSP FLOAT32,
    PRIMARY KEY (ID, IDOBJEKT)
);

-- Free texts of a picture. KEN is a kind; only kind 0 is drawn. Rows of other kinds may use
-- the same running numbers, so the kind is part of the key.
CREATE TABLE G1 (
    ID INT32 NOT NULL,
    IDOBJEKT INT16,
    KEN INT16,
    LFDNR INT16,
    SA TEXT COLLATE NOCASE,
    SG INT16,
    SF BOOLEAN,
    SU BOOLEAN,
    SK BOOLEAN,
    FB INT32,
    XP FLOAT32,
    YP FLOAT32,
    TXT TEXT COLLATE NOCASE,
    WI INT16,
    ARX INT16,
    ARY INT16,
    PRIMARY KEY (ID, IDOBJEKT, KEN, LFDNR)
);

-- Free polylines of a picture; their points are in G2_2.
CREATE TABLE G2_1 (
    ID INT32 NOT NULL,
    IDOBJEKT INT16,
    KEN INT16,
    LFDNR INT16,
    TXT TEXT COLLATE NOCASE,
    LA INT16,
    FB INT32,
    LB FLOAT32,
    PSTYP INT16,
    PSIT INT16,
    PNR INT16,
    LAGETEXT INT16,
    LAGEPFEIL INT16,
    PRIMARY KEY (ID, IDOBJEKT, KEN, LFDNR)
);

-- Points of the free polylines; only kind "W" is drawn.
CREATE TABLE G2_2 (
    ID INT32 NOT NULL,
    IDOBJEKT INT16,
    KEN TEXT COLLATE NOCASE,
    LFDNR INT16,
    PKTNR INT16,
    PX FLOAT32,
    PY FLOAT32,
    PRIMARY KEY (ID, IDOBJEKT, KEN, LFDNR, PKTNR)
);

-- Free circles and arcs of a picture.
CREATE TABLE G3 (
    ID INT32 NOT NULL,
    IDOBJEKT INT16,
    KEN INT16,
    LFDNR INT16,
    MPX FLOAT32,
    MPY FLOAT32,
    R FLOAT32,
    AL1 FLOAT32,
    AL2 FLOAT32,
    LA INT16,
    LB FLOAT32,
    FB INT32,
    LAGEPFEIL INT16,
    PRIMARY KEY (ID, IDOBJEKT, KEN, LFDNR)
);

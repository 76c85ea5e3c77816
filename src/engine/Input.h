#pragma once

// The input state of a calculation run: every input quantity of the current data set, named by
// its table column, read once by EINLESEN (Einlesen.h) with its conversions, and the quantities
// derived from it. Every later step of the run reads this state and nothing else of the input
// tables; no step queries the database inside its loops.
//
// Units as the run uses them: metres, kN/m, kN/m^2, kN/m^3; angles in radians (converted once,
// on reading, with degreesToRadians) unless a member says degrees. A quantity without a row,
// or stored as Null, is 0.

#include "engine/Polylines.h"
#include "engine/Table.h"
#include "schema/InputCodes.h"

#include <array>
#include <cstdint>

namespace engine {

using int16 = std::int16_t;
using int32 = std::int32_t;

// The input state holds every code column as its stored Integer, so an unknown code keeps its
// number; the engine compares it with the named codes of schema/InputCodes.h.
using schema::code;
using schema::Switch;

// A soil layer (E3) after reading: GAOH and GAUH multiplied by FGA; PH1H, PH2H, PHRH, ASH, CSH,
// ASRH and CSRH in radians; AL in degrees with its radian value beside it.
struct Layer {
    int16 KSCH = 0; // schema::E3::KSCH: Coulomb or Mohr
    float GAOH = 0, GAUH = 0, C1H = 0, C2H = 0, PH1H = 0, PH2H = 0, AL = 0, BQ = 0, CRH = 0,
          PHRH = 0, ASH = 0, CSH = 0, SIB = 0, SI0 = 0, ASRH = 0, CSRH = 0;
    float ALradians = 0;
};

// The design values of a layer that the slices use: with the partial safety factors of E11 in a
// deterministic run, the values themselves in a probabilistic run (whose samples replace them).
struct DesignSoil {
    float gammaAbove = 0;       // unit weight above water
    float gammaBelow = 0;       // unit weight below water
    float c1 = 0, c2 = 0;       // cohesions
    float phi1 = 0, phi2 = 0;   // friction angles
    float residualCohesion = 0; // cr
    float residualPhi = 0;      // phi r
    float mohrA = 0, mohrC = 0; // Mohr parameters a and c
    float mohrAr = 0, mohrCr = 0;
};

// The partial safety factors of E11.
struct PartialFactors {
    float GAGA = 0, GACC = 0, GAPHC = 0, GACRC = 0, GAPHRC = 0, GAAM = 0, GACM = 0, GAARM = 0,
          GACRM = 0;
    std::array<float, 4> GAP{}; // loads of TYPNR 0 ... 3 (GAP1 ... GAP4)
    float GAZ = 0;              // dowels, reinforcements, anchors
};

// A distributed load (E8_1, E8_2): its line from (X3, Y3) to (X5, Y5) and the intensities P1 at
// the start and P2 at the end per load type, multiplied by the load factor of the type.
struct Load {
    float X3 = 0, Y3 = 0, X5 = 0, Y5 = 0;
    std::array<float, 4> P1{};
    std::array<float, 4> P2{};
};

// A dowel, reinforcement or anchor (E9): SHHH divided by GAZ, ALG and AL0 in radians.
struct Element {
    int16 KZS = 0, KENSPS = 0, PAS = 0;
    float KF = 0, X4 = 0, Y4 = 0, X9 = 0, Y9 = 0, SHHH = 0, SPS = 0, ALG = 0, AL0 = 0;
};

// A row of E12: a single circle centre or a corner of the quadrilateral of centres.
struct CentreRow {
    float XM = 0, YM = 0, RK = 0, RG = 0;
    int16 IT = 0, PKTK = 0;
    float XPKT = 0, YPKT = 0;
    int16 Z8 = 0;
};

// A prism (E13_1 points with their variation row E13_2). The points are those with PKTNR
// 0 ... AN - 1, AN being the number of the prism's rows; a missing number reads as (0, 0).
struct PrismRow {
    Table<float> XPG;
    Table<float> YPG;
    int AN = 0;
    float DEX = 0, DEY = 0;
    int16 IT = 0, PKTK = 0, NA = 0, NE = 0;
};

// A row of P1: distribution type T, coefficient of variation V, coupling KOP.
struct RandomRow {
    int16 T = 0;
    float V = 0;
    int16 KOP = 0;
};

// The rows of P1 (schema::P1). Only layers 0 ... 2 have rows of their own, nine each
// (1 ... 27): a fourth layer's block would be rows 28 ... 36, which belong to the global random
// variables: the loads of type 0 ... 3 (28 ... 31), the resistance of the construction elements
// (32) and the earthquake coefficients (33).
inline constexpr int layersWithVariables = schema::P1::layersWithVariables;
inline constexpr int firstLoadRow = schema::P1::row(schema::P1::GlobalRow::PVST);
inline constexpr int elementRow = schema::P1::row(schema::P1::GlobalRow::S);
inline constexpr int earthquakeRow = schema::P1::row(schema::P1::GlobalRow::EP);

// Slip-surface kind and interslice-force kind, derived from BVERF.
enum class SurfaceKind { Circle = 1, Prism = 2 };
enum class InterSliceKind { WithEarthPressure = 1, Without = 2 };

struct Input {
    // E2: calculation options (GAW multiplied by FGA).
    float GAW = 0, FGA = 0;
    int16 BTYP = 0, BVERF = 0, KENIN = 0, KENIN1 = 0, KENTK = 0, RR = 0, KENTF = 0;
    int16 Z1 = 0, Z2 = 0, Z3 = 0, Z4 = 0, Z5 = 0, NA1 = 0, NA2 = 0, NA3 = 0, Z11 = 0, Z7 = 0;
    float FMY = 0;
    int16 HN = 0, OPT = 0, ANSCH = 0, ANITG = 0;
    float DE = 0, S = 0, RM = 0, DERAD = 0;
    int16 ENT = 0;
    // E15: earthquake.
    float EPSH = 0, EPSV = 0, BEPS = 0;
    // E1: slices and iterations.
    int16 ANSTRMAX = 0, NMAXSI = 0, NMI = 0;
    float EPS = 0;
    int16 NMAX = 0;
    // E11.
    PartialFactors factors;
    float BS = 0;
    int16 Z10 = 0;
    float FA = 0;
    float DES = 0; // degrees
    int16 Z20 = 0;
    // P2: probabilistic settings, read only in a probabilistic run.
    int16 ANKL = 0, KZPZ = 0, KZPM = 0, KZPR = 0, KZPS = 0;
    int32 NV = 0;
    float MINR = 0, MAXR = 0, MINS = 0, MINZ = 0, MAXZ = 0, MINM = 0, MAXM = 0;

    // Derived from BVERF.
    SurfaceKind surfaceKind = SurfaceKind::Circle;
    InterSliceKind interSliceKind = InterSliceKind::Without;

    // Soil: layers 0 ... n - 1 (E3.SCHICHTNR) and their design values.
    int layerCount = 0; // n, the number of E3 rows
    Table<Layer> layers;
    Table<DesignSoil> design;
    // The smallest of PH1H (Coulomb layers) and ASH (other layers) in degrees as stored; 100
    // when no layer was read.
    float smallestFrictionAngle = 0;

    // Geometry: layer polygons 0 ... n (0 the ground surface) and height lines 0, 1.
    Polylines polygons;
    Polylines heightLines;
    TriangleNet net; // the triangle-net model only
    int highestNode = -1;

    // Loads 0 ... highest LASTNR (read when Z3 is on, or any code above) and elements 0 ...
    // highest NR (Z4 the same).
    Table<Load> loads;
    int highestLoad = -1;
    LoadLines loadLines;
    Table<Element> elements;
    int highestElement = -1;
    ElementLines elementLines;
    Table<char> elementFlags; // per element, every flag 1 (true) at the start of the run

    // Trial surfaces: circle rows 0 ... highest MPKTNR, or prisms 0 ... highest GFNR.
    Table<CentreRow> centreRows;
    Table<PrismRow> prisms;
    int largestPrismPoint = 0;
    // The number of trial records K (grows in a run with construction elements) and the highest
    // row number of the trial surfaces (MPKTNR or GFNR).
    int32 trialRecords = 0;
    int highestTrialNumber = 0;

    // Probabilistic input (probabilistic runs): the rows of P1 per layer and position k = 1 ... 9,
    // the global rows 28 ... 33 (T and V only), the number of random variables N that sizes the
    // per-variable tables, the upper end of the S classes and the class widths.
    Table2<RandomRow> layerRandom; // layer x k
    std::array<RandomRow, earthquakeRow - firstLoadRow + 1> globalRandom{};
    int randomVariableCount = 0;
    float MAXS = 0;
    float classWidthR = 0, classWidthS = 0, classWidthZ = 0, classWidthM = 0;

    // The meanings of the codes as the run reads them. A code outside the listed ones reads as
    // its neighbour where the comparison is an order (BVERF 0 as Bishop, 7 as the local method).
    bool probabilistic() const { return BTYP > code(schema::E2::BTYP::Deterministic); }
    bool monteCarlo() const { return BTYP == code(schema::E2::BTYP::MonteCarlo); }
    bool pointEstimates() const { return BTYP == code(schema::E2::BTYP::PointEstimate); }
    bool circles() const { return surfaceKind == SurfaceKind::Circle; }
    bool withIntersliceForces() const {
        return interSliceKind == InterSliceKind::WithEarthPressure;
    }
    // Bishop's driving moments about the centre (BVERF 1, 2).
    bool bishop() const { return BVERF <= code(schema::E2::BVERF::CircleBishopEarthPressure); }
    // The local mobilisation method (BVERF 5, 6).
    bool localMethod() const { return BVERF >= code(schema::E2::BVERF::CircleLocalMobilisation); }
    // Water in the ground: a water table from the height lines or the triangle net (Z1 1 ... 5).
    bool groundwater() const { return Z1 > code(schema::E2::Z1::None); }
    bool heightLineWater() const { return schema::E2::usesHeightLines(schema::E2::Z1(Z1)); }
    bool slopeParallelFlow() const { return schema::E2::isSlopeParallelFlow(schema::E2::Z1(Z1)); }
    bool surfaceWaterOnly() const { return Z1 == code(schema::E2::Z1::SurfaceWaterOnly); }
    bool triangleNet() const { return Z1 == code(schema::E2::Z1::TriangleNet); }
    // Excess pore-water pressure in the vertical sections (Z2).
    bool excessPressure() const { return Z2 > code(Switch::Off); }
    // Pressures in the vertical sections: groundwater or excess pore-water pressure.
    bool sectionPressures() const { return groundwater() || excessPressure(); }
    bool withLoads() const { return Z3 == code(Switch::On); }
    bool withElements() const { return Z4 == code(Switch::On); }
    bool withEarthquake() const { return Z5 == code(Switch::On); }
    // Tension in the slip surface ends the run (KENIN).
    bool tensionExcluded() const { return KENIN == code(Switch::On); }
    // An optimisation of the centre (OPT 1 ... 3).
    bool optimisation() const { return OPT > code(schema::E2::OPT::None); }
};

// The circle row r as the run reads it; a row that does not exist reads as 0.
CentreRow centreRow(const Input& input, int r);

} // namespace engine

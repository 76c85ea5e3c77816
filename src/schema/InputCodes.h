#pragma once

// The codes stored in the input tables of a data set. Each enumeration is named after the
// column that holds it and lives in a namespace named after the table, so that
// schema::E2::BVERF is the code of column E2.BVERF. The underlying type is the column's
// 16-bit Integer; a stored value outside the listed codes still converts (static_cast), so
// readers decide themselves what an unknown code means. Readers that keep a column's raw
// Integer compare it with code(...): `in.Z1 == code(E2::Z1::TriangleNet)`.

#include <cstdint>
#include <type_traits>

namespace schema {

// The number a code column stores for `value`.
template <class Code>
requires std::is_enum_v<Code>
constexpr std::int16_t code(Code value) {
    return static_cast<std::int16_t>(value);
}

// The value of a check box of the input form: E2.KENIN, KENIN1, KENTF, Z11, Z2, Z3, Z4, Z5,
// ENT and E11.Z20. The form stores nothing else.
enum class Switch : std::int16_t { Off = 0, On = 1 };

namespace E2 {

// Calculation type.
enum class BTYP : std::int16_t {
    Deterministic = 0, // "deterministisch"
    MonteCarlo = 1,    // "prob.- Monte-Carlo-Verf."
    PointEstimate = 2, // "prob. Ber.- Pkt.Schätz.Verf."
};

// Calculation method and slip-surface type.
enum class BVERF : std::int16_t {
    CircleBishop = 1,              // circular, Bishop without earth-pressure forces
    CircleBishopEarthPressure = 2, // circular, Bishop with earth-pressure forces
    PrismJanbu = 3,                // prismatic, Janbu without earth-pressure forces
    PrismJanbuEarthPressure = 4,   // prismatic, Janbu with earth-pressure forces
    CircleLocalMobilisation = 5,   // circular, local mobilisation method ("VLM")
    PrismLocalMobilisation = 6,    // prismatic, local mobilisation method ("VLM")
};

// Circular slip surfaces (centres in E12) for 1, 2 and 5; prisms (E13_1, E13_2) otherwise.
constexpr bool isCircular(BVERF method) {
    return method == BVERF::CircleBishop || method == BVERF::CircleBishopEarthPressure ||
           method == BVERF::CircleLocalMobilisation;
}
// Forces between the slices are taken into account for 2, 4, 5 and 6.
constexpr bool hasInterSliceForces(BVERF method) {
    return method == BVERF::CircleBishopEarthPressure || method == BVERF::PrismJanbuEarthPressure ||
           method == BVERF::CircleLocalMobilisation || method == BVERF::PrismLocalMobilisation;
}
// Bishop's methods (1, 2): the driving moments about the centre of the circle.
constexpr bool isBishop(BVERF method) {
    return method == BVERF::CircleBishop || method == BVERF::CircleBishopEarthPressure;
}
constexpr bool isLocalMobilisation(BVERF method) {
    return method == BVERF::CircleLocalMobilisation || method == BVERF::PrismLocalMobilisation;
}

// Direction of the positive x axis.
enum class BR : std::int16_t {
    Right = 1, // "rechts"
    Left = -1, // "links"
};

// Direction of calculation of the local mobilisation method.
enum class RR : std::int16_t {
    AgainstX = -1, // "entgegen x-Richtung"
    AlongX = 1,    // "in x-Richtung"
};

// Groundwater model.
enum class Z1 : std::int16_t {
    None = 0,
    SurfaceWaterOnly = -1,         // "nur Oberflächenwasser"
    OneLineHorizontalFlow = 1,     // one hydraulic height line (E5 line 0), horizontal flow
    OneLineSlopeParallelFlow = 2,  // one height line, slope-parallel flow
    TwoLinesHorizontalFlow = 3,    // two height lines (E5 lines 0 and 1), horizontal flow
    TwoLinesSlopeParallelFlow = 4, // two height lines, slope-parallel flow
    TriangleNet = 5,               // triangle net of hydraulic heads (E6, E7)
};

// The water table is given by the height lines (1 to 4).
constexpr bool usesHeightLines(Z1 model) {
    return model >= Z1::OneLineHorizontalFlow && model <= Z1::TwoLinesSlopeParallelFlow;
}
// The pressures below height line 1 are reduced by cos^2 of the ground inclination (2, 4).
constexpr bool isSlopeParallelFlow(Z1 model) {
    return model == Z1::OneLineSlopeParallelFlow || model == Z1::TwoLinesSlopeParallelFlow;
}

// Combination of the pore-water pressure u with the excess pore-water pressure Δu.
enum class Z7 : std::int16_t {
    LargerOfBoth = 0,  // the larger of u and Δu
    Superposition = 1, // u and Δu superposed
};

// Optimisation of the centre.
enum class OPT : std::int16_t {
    None = 0,        // "Keine Optimierung"
    GaussSeidel = 1, // "Gauß-Seidel-Verfahren"
    Gradient = 2,    // "Gradientenverfahren"
    Evolution = 3,   // "Evolutionsverfahren"
};

} // namespace E2

namespace E3 {

// Failure condition of a layer.
enum class KSCH : std::int16_t {
    Coulomb = 1, // "C"
    Mohr = 2,    // "M"
};

} // namespace E3

namespace E4 {

// Whether the lines of a layer boundary polygon are drawn.
enum class BOLS : std::int16_t { NotDrawn = 0, Drawn = 1 };

} // namespace E4

namespace E5 {

// Whether a hydraulic height line is drawn.
enum class BOLH : std::int16_t { NotDrawn = 0, Drawn = 1 };

} // namespace E5

namespace E7 {

// Every triangle of the net has three rows, corners PKTNR 0, 1, 2.
inline constexpr int cornersPerTriangle = 3;

} // namespace E7

namespace E8_2 {

// Load type of a load intensity; every load has one row of each type. The partial safety
// factors E11.GAP1 to GAP4 belong to the types 0 to 3.
enum class TYPNR : std::int16_t {
    PermanentVertical = 0,
    PermanentHorizontal = 1,
    NonPermanentVertical = 2,
    NonPermanentHorizontal = 3,
};
inline constexpr int typesPerLoad = 4;

} // namespace E8_2

namespace E9 {

// Element type.
enum class KZS : std::int16_t {
    Dowel = 1,         // "D"
    Reinforcement = 2, // "B"
    Anchor = 3,        // "A"
};

// Kind of pull-out resistance.
enum class KENSPS : std::int16_t {
    SpecificResistance = 0,    // "h": specific bedding or pull-out resistance SPS
    FrictionSuperposition = 1, // "K": friction according to superposition, coefficient KF
};

// Direction in which the force of a reinforcement acts.
enum class PAS : std::int16_t {
    NormalAndTangential = 1, // "N,T": normal and tangential to the slip surface
    Tangential = 2,          // "T": in the direction of the slip surface
};

} // namespace E9

namespace E11 {

// Rule for the pressure line (inclination of the interslice forces).
enum class Z10 : std::int16_t {
    RelativeHeight = 1,      // pressure line at the relative height FA
    MeanInclination = 2,     // mean inclination
    ConstantInclination = 3, // constant inclination DES
    SecantOfSlipSurface = 4, // according to the secant of the slip surface
};

} // namespace E11

namespace E12 {

// Corner of the quadrilateral of circle centres, or a single centre.
enum class Z8 : std::int16_t {
    SingleCentre = 0,
    Corner1 = 1,
    Corner2 = 2,
    Corner3 = 3,
    Corner4 = 4,
};

// Slip surfaces through the fixed point (XPKT, YPKT).
enum class PKTK : std::int16_t {
    RadiusRange = 0,       // "N": radii from RK to RG
    ThroughFixedPoint = 1, // "J"
};

} // namespace E12

namespace E13_2 {

// Fixed points of a prismatic slip surface.
enum class PKTK : std::int16_t {
    AllPointsMove = 0, // "N": every point is shifted
    RangeFixed = 1,    // "J": the points NA to NE keep their place
};

} // namespace E13_2

namespace E16 {

// Soil designations beside the borehole column.
enum class BEZ : std::int16_t {
    Shown = 0,  // "J"
    Hidden = 1, // "N"
};

// Colouring of the soil column.
enum class FARBE : std::int16_t {
    None = 0,       // "keine"
    Natural = 1,    // "natürliche": fill colours by RAL code
    BySoilType = 2, // "ÖNorm": fill colours by soil type
};

} // namespace E16

namespace P1 {

// Distribution type of a random variable. The input accepts 3 too, which has no meaning.
enum class T : std::int16_t {
    NotScattering = 0,
    Normal = 1,
    Triangular = 2,
};

// The fixed rows: rows 1 to 27 are three blocks of nine, one block per layer 0, 1, 2 (the E3
// rows with SCHICHTNR 0 to 2); rows 28 to 33 have no layer.
inline constexpr int rowCount = 33;
inline constexpr int layersWithVariables = 3;
inline constexpr int parametersPerLayer = 9;

// Position of a parameter within a layer's block, with the short names the form shows.
enum class LayerParameter : std::int16_t {
    GAU = 1, // unit weight below the water table (E3.GAUH)
    C = 2,   // Coulomb cohesion (C1H)
    PH = 3,  // Coulomb friction angle (PH1H)
    CR = 4,  // Coulomb residual cohesion (CRH)
    PHR = 5, // Coulomb residual friction angle (PHRH)
    AS = 6,  // Mohr parameter a (ASH)
    CS = 7,  // Mohr parameter c (CSH)
    ARS = 8, // Mohr residual parameter ar (ASRH)
    CRS = 9, // Mohr residual parameter cr (CSRH)
};

// The rows without a layer.
enum class GlobalRow : std::int16_t {
    PVST = 28,  // permanent vertical loads
    PHST = 29,  // permanent horizontal loads
    PVNST = 30, // non-permanent vertical loads
    PHNST = 31, // non-permanent horizontal loads
    S = 32,     // force of the construction elements
    EP = 33,    // earthquake coefficient
};

// The four strength parameters of a layer follow its failure condition (E3.KSCH): C, PH, CR,
// PHR for Coulomb, AS, CS, ARS, CRS for Mohr. The position of the first; 0 when the layer has
// neither condition (and no strength parameter scatters).
inline constexpr int strengthParameters = 4;
constexpr int firstStrengthParameter(E3::KSCH condition) {
    return condition == E3::KSCH::Coulomb ? static_cast<int>(LayerParameter::C)
           : condition == E3::KSCH::Mohr  ? static_cast<int>(LayerParameter::AS)
                                          : 0;
}

// I1 of a layer parameter; layer is the layer's SCHICHTNR (0 to 2).
constexpr std::int16_t row(int layer, LayerParameter parameter) {
    return static_cast<std::int16_t>(parametersPerLayer * layer + static_cast<int>(parameter));
}
constexpr std::int16_t row(GlobalRow global) {
    return static_cast<std::int16_t>(global);
}

// The short name the form shows for row I1 ("GAU" ... "CRS", "PVST" ... "EP"); empty outside
// 1 to 33.
constexpr const char* shortName(int I1) {
    constexpr const char* layer[] = {"GAU", "C", "PH", "CR", "PHR", "AS", "CS", "ARS", "CRS"};
    constexpr const char* global[] = {"PVST", "PHST", "PVNST", "PHNST", "S", "EP"};
    if (I1 >= 1 && I1 <= 27) {
        return layer[(I1 - 1) % parametersPerLayer];
    }
    if (I1 >= 28 && I1 <= 33) {
        return global[I1 - 28];
    }
    return "";
}

} // namespace P1

namespace P2 {

// Distribution fitted to the safety margin Z (KZPZ), the degree of mobilisation M (KZPM), the
// resistances R (KZPR) and the actions S (KZPS).
enum class KZPZ : std::int16_t {
    Normal = 0,     // "Normal"
    Triangular = 1, // "Dreieck"
    LogNormal = 2,  // "LogNormal"
};
using KZPM = KZPZ;
using KZPR = KZPZ;
using KZPS = KZPZ;

} // namespace P2

} // namespace schema

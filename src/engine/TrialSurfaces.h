#pragma once

// The trial slip surfaces of a run: the circle centre in hand (a single centre, or a point of
// the grid that subdivides a quadrilateral of centres) with its radii, and the prism in hand
// with its displaced polygons.
//
// Circle rows (E12) are taken in ascending row number. A row is a single centre (Z8 = 0) or a
// corner 1 ... 4 of a quadrilateral; corner rows 1 to 3 are read one after the other without a
// centre number of their own, and the fourth corner makes the grid (J, K) = (0, 0) ... (HN, HN)
// the centres in hand, K fastest. At each centre the trial circles i = 0 ... IT run through the
// radii from RK to RG in IT equal steps, or all pass through the fixed point.
//
// A prism (E13_1 points with its E13_2 row) gives the trial prisms i = 0 ... IT: its polygon
// with the points moved by i / IT of the shift (DEX, DEY), except the points NA ... NE when
// they keep their place (PKTK = 1).

#include "engine/Input.h"

#include <QString>
#include <array>

namespace engine {

class Trap;

// A corner of the quadrilateral of centres: the centre and its radius range.
struct Corner {
    float x = 0, y = 0, RK = 0, RG = 0;
};

// The circle centre in hand and the state of the row reading, kept from centre to centre.
struct CentreInHand {
    float XM = 0, YM = 0, RK = 0, RG = 0;
    std::int16_t IT = 0;
    std::int16_t PKTK = 0; // 0 radii from RK to RG, otherwise through the fixed point
    float XPKT = 0, YPKT = 0;
    // Code of the row read last: 4 while a grid is walked (the rows are read again once it is
    // done), 0 otherwise. Any code other than 1 ... 4 reads as a single centre.
    std::int16_t Z8 = 0;
    std::array<Corner, 4> corners{}; // corners 1 ... 4, from the last rows that carried them
    std::int16_t J = 0, K = 0;       // grid point in hand, 0 ... HN
};

// The centre in hand takes centre, radius range, IT and fixed point of circle row `row`; its
// corner code and the grid state stay as they are.
void takeCentreRow(CentreInHand& centre, const CentreRow& row);

// Reads circle rows from row r on into the centre in hand, unless a grid is walked (Z8 = 4):
// corner rows 1 to 3 are kept and passed over (r rises past them); a single centre or a fourth
// corner ends the reading, the fourth corner with the grid point (0, 0). The corners are taken
// by their codes in any order of the rows: corner rows right after the fourth that carry codes
// not read in this pass are taken with it (r rises past them too), so corners entered as
// 2, 3, 4, 1 make the same quadrilateral as 1, 2, 3, 4; a code not read in this pass keeps the
// corner of an earlier row. A row that does not exist reads as 0 (a single centre at (0, 0)
// with radius 0). Returns true when it read a single centre or a fourth corner. Each row is
// one step of `trap`.
bool readCentreRows(const Input& input, int& r, CentreInHand& centre, Trap& trap);

// The number of trial records K after reading a single centre or a fourth corner in a run with
// construction elements: (K + 1) * (IT + 1) - 1. It grows with every such centre and only sets
// the progress values, so it is formed in 64 bits and held at the 32-bit limit.
std::int32_t enlargedTrialRecords(std::int32_t K, std::int16_t IT);

// The value at grid point (J, K) from the values c1 ... c4 at the four corners:
//   p12 := ((c2 - c1) / HN) * K + c1,  p43 := ((c3 - c4) / HN) * K + c4   (each a Single)
//   value := INTERPOLATIONI(0, HN, J, p12, p43) = p43 - (p43 - p12) * (HN - J) / HN
// so K runs from corner 1 to 2 (and 4 to 3) and J from edge 1-2 to edge 4-3. HN = 0 raises
// error 11 (6 when c2 = c1).
float gridValue(const std::array<float, 4>& corners, std::int16_t HN, std::int16_t J,
                std::int16_t K);

// The message that ends a run at a quadrilateral of centres when E2.HN is 0: its grid points
// would divide by the number of subdivisions. Names the centre number the grid would start at.
QString gridWithoutSubdivisionText(int NRG);

// The centre in hand at its grid point: x, y, RK and RG interpolated, each a step of `trap`
// (after a failure the value read with the fourth corner stays).
void interpolateGridPoint(CentreInHand& centre, std::int16_t HN, Trap& trap);

// The next grid point, K fastest; false when (HN, HN) was the last one, and the grid is then
// done (Z8 := 0, so that the next centre reads the next row). A grid with HN <= 0 has the one
// point (0, 0).
bool nextGridPoint(CentreInHand& centre, std::int16_t HN);

// The radius of trial circle i of the sweep from RK to RG in IT equal steps:
// R := RK + i * dR, dR := (RG - RK) / IT (0 when IT <= 0), each rounded to a Single.
float sweepRadius(float RK, float RG, std::int16_t IT, int i);
// The radius of trial circle i at the centre in hand: the sweep when PKTK = 0, otherwise the
// distance from the centre to the fixed point, for every i.
float trialRadius(const CentreInHand& centre, int i);

// The trial prism in hand: the displaced points, their segment lines (PrismPolygon) and the
// displacement of its last point, which the prism's result records.
struct TrialPrism {
    PrismPolygon polygon;
    float dx = 0, dy = 0;
};

// Sizes the point and segment tables once for the prisms of a run: points 0 ... lastPoint. The
// tables persist from prism to prism, so a failed segment keeps the line it had before.
void sizePrism(TrialPrism& prism, int lastPoint);

// The first point j >= 1 of trial prism i whose abscissa does not exceed that of point j - 1
// (the points as displacePrism places them); -1 when they increase throughout. Such a prism
// has no ordinate where it turns back, and a vertical segment no slope.
int prismTurnsBack(const PrismRow& row, int i);

// Trial prism i of `row`, for each point j = 0 ... AN - 1:
//   (dx, dy) := (i * DEX / IT, i * DEY / IT), (0, 0) when IT <= 0 or when the point keeps its
//   place (PKTK = 1 and NA <= j <= NE); point j := (XPG + dx, YPG + dy);
//   segment j >= 1: slope := (y_j - y_(j-1)) / (x_j - x_(j-1)), intercept := y_j - slope * x_j.
// Every assignment is a step of `trap`: a vertical segment shows the error box and, after OK,
// keeps the slope it had, with the intercept computed from it.
void displacePrism(const PrismRow& row, int i, TrialPrism& prism, Trap& trap);

} // namespace engine

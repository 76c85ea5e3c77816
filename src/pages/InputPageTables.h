#pragma once

// The input tables of input pages 2 and 3: per table its description and the builder of its
// cells from the rows the page read (PageRows, one statement per table). Pure: no widget, no
// drawing; every value is as stored, Empty where nothing is stored (a missing value is no 0 and
// shows as an empty cell, whatever the column's format).

#include "pages/PageRows.h"
#include "pages/TablePicture.h"

#include <QStringList>
#include <cstdint>
#include <vector>

namespace pages::input {

// ---- Input page 2 ----------------------------------------------------------------------------

// Soil parameters of the layers (picture 21, E3 by SCHICHTNR): a row per layer number from 0 to
// the largest, "C" for the Coulomb failure condition and "M" for any other.
TableDescription soilTable();
drawing::CellArray soilCells(const PageRows& E3);
// The note on softening right of the soil table, from the top: nothing unless the method has
// local mobilisation degrees.
QStringList softeningNote(std::int16_t BVERF, std::int16_t ENT);

// The points of polygons, line after line, each line's points 0 to its largest number (a
// number without a row gives a row without values): the hydraulic height lines (picture 22, E5
// X2/Y2) and the layer course (picture 31 of page 3, E4 X1/Y1), both keyed POLYNR, PKTNR.
TableDescription heightLineTable();
drawing::CellArray polygonPointCells(const PageRows& rows, const char* x, const char* y);

// Triangle net of hydraulic heights (picture 23): three rows per triangle of E7 (ELNR, PKTNR),
// each corner with x, y and the height of its node (E6 by KPKTNR). A node number inside the
// node range without a stored node shows 0; a node number outside it leaves the corner's
// values empty.
TableDescription triangleNetTable();
drawing::CellArray triangleNetCells(const PageRows& E6, const PageRows& E7);

// Load areas (picture 24, E8_1 by LASTNR).
TableDescription loadAreaTable();
drawing::CellArray loadAreaCells(const PageRows& E8_1);

// Load magnitudes by type (picture 25, E8_2 by LASTNR, TYPNR): the pairs of load number and
// type stored exactly once, by load number and in the type order 0 to 3.
TableDescription loadTypeTable();
drawing::CellArray loadTypeCells(const PageRows& E8_2);
QString loadTypeText(int TYPNR);

// Construction elements (picture 26, E9 by NR), the codes KZS, KENSPS and PAS as letters, and
// the factor of local mobilisation written in the title line.
TableDescription elementTable();
drawing::CellArray elementCells(const PageRows& E9);
QString frictionFactorText(float FMY);

// Earthquake coefficients (picture 27, E15).
TableDescription earthquakeTable();
drawing::CellArray earthquakeCells(const PageRows& E15);

// The rule of the pressure line (picture 28, E11 Z10 with FA or DES): a box of one or two
// lines, the heading block alone. A rule outside 1 to 4 gives one empty line.
TableDescription pressureLineTable(std::int16_t Z10, float FA, float DES);

// ---- Input page 3 ----------------------------------------------------------------------------

// The layer course (picture 31): the points of E4 (polygonPointCells with X1, Y1).
TableDescription layerCourseTable();

// The partial safety factors (picture 32, E11): five blocks stacked 6.5 mm apart, each a
// heading across both columns over rows of a label and a value.
inline constexpr float safetyBlockSpacing = 6.5f;
std::vector<TableDescription> safetyFactorBlocks();
// The cells of the first `blocks` blocks (all of them by default).
std::vector<drawing::CellArray> safetyFactorCells(const PageRows& E11,
                                                  std::size_t blocks = std::size_t(-1));
// The columns of E11 that block `block` shows, in their order.
QStringList safetyFactorColumns(std::size_t block);

// The 33 scattering variables (picture 33, P1 by I1 1 to 33): number, symbol and layer always;
// mean, type, coefficient and coupling from P1 only for a probabilistic analysis, "-" for a
// deterministic one (BTYP 0).
TableDescription variableTable();
drawing::CellArray variableCells(const PageRows& P1, std::int16_t BTYP);
QString distributionTypeText(const vb::Variant& T);
// The legend of the type texts (picture 34): a body without heading or title.
TableDescription variableLegendTable();
drawing::CellArray variableLegendCells();

// The unit-weight values (picture 35, E2 FGA, GAW).
TableDescription unitWeightTable();
drawing::CellArray unitWeightCells(const PageRows& E2);

} // namespace pages::input

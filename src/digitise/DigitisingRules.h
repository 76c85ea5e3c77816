#pragma once

// The rules of the digitising window as plain functions: the corner clicks and the calibration
// of a background picture, which grid tabs are open, the cells a mouse point writes, and the
// completion of a grid after an edit (AKTUALISIEREN).

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace input {
class GridCells;
}
namespace ui {
class StepRunner;
}

namespace digitise {

// The corner options of the picture tab (optAUSWAHL) and point input.
enum Option { XmaxYmin = 0, XminYmax = 1, XminYmin = 2, XmaxYmax = 3, Polygons = 4 };

// Where the picture's edges lie on the cross-section's box, mm (y downwards). Set only by
// corner clicks; 0 until then.
struct CornerPositions {
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
};

// A corner click with option 0 or 1 takes the position; 2 and 3 average it with the one held
// (so every earlier click of a corner halves its weight at each new one).
void cornerClick(int option, CornerPositions& at, float X, float Y);

// The axis directions and margins that put the world window between the clicked edges of a box
// W × H mm. OX 1: x grows to the right; OY 1: y grows upwards.
struct Calibration {
    std::int16_t OX = 0;
    std::int16_t OY = 0;
    float RL = 0.0f, RR = 0.0f, RO = 0.0f, RU = 0.0f;
};
// The calibration, or the message that refuses it (edges on one line; x is tested first).
struct CalibrationOutcome {
    std::optional<Calibration> calibration;
    QString message;
};
CalibrationOutcome calibrate(const CornerPositions& at, double W, double H);

// Tab k of the window (0 the picture, 1 to 7 the grids).
using TabStates = std::array<bool, 8>;
// The grid tabs: closed while a picture is being calibrated (a picture chosen and point input
// not selected); otherwise by the calculation options: the circle centres for the circular
// methods (BVERF 1, 2, 5) and the prisms for the others, the height lines for Z1 −1 to 4 and
// the net for Z1 5 (neither for 0), the loads by Z3 and the elements by Z4; other values of
// Z1, Z3, Z4 leave their tabs as they are, and tab 1 is changed only by the calibration.
void setGridTabs(TabStates& tabs, bool pictureChosen, int option, std::int16_t BVERF,
                 std::int16_t Z1, std::int16_t Z3, std::int16_t Z4);

// The text of a world coordinate in a cell: rounded to 3 decimals (half to even), as a Single,
// in the user's locale without trailing zeros ("12,346", "7").
QString coordinateText(double value);

// A cell a point writes into.
struct CellText {
    int col;
    QString text;
};
// What a point (XW, YW) writes into the current row of the grid of `tab` (1 to 7) when `col`
// is its current column; `row` reads the row's cells (the centre of a radius). Nothing on tab
// 0, and nothing on tabs 4 to 6 for a column outside 1 to 4.
std::vector<CellText> pointCells(int tab, int col, double XW, double YW,
                                 const input::GridCells& grid, int row);

// Completes the grid of `tab` after an edit: the polygon numbering of the layer boundaries
// (tab 1, a new polygon's empty x from the first point), height lines and prisms (tabs 2, 7,
// from the point above); "0" in empty Y3 and X5 of the loads (tab 5); the smallest radius of
// the circle centres (tab 6) by the input form's rule. Each row is one step of `run`.
void AKTUALISIEREN(int tab, input::GridCells& grid, ui::StepRunner& run);

} // namespace digitise

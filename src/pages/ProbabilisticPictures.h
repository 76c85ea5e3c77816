#pragma once

// The pictures of the probabilistic pages, drawn on the drawing object they are given (a
// picture box, the printer sheet or a recording): the density pictures of R, S, Z (page 9) and
// of the standardised r, s and of M (page 10), which are one routine told by a table of values;
// the scatter pictures of the limit-state points (120, 220); the table of the six failure
// probabilities (150, 250); and where each picture lands on the printed sheet.
//
// Every picture rewrites its row of picture settings (G0) in full before it draws, so stored
// edits of these rows never last. Each statement is one step of the picture's error box: OK
// goes on with the next statement, Cancel leaves the picture.

#include "drawing/clsTABELLE.h"
#include "pages/ProbabilisticFigures.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace draw {
class DrawingSurface;
}

namespace drawing {
class Drawing;
class PictureStore;
} // namespace drawing

namespace ui {
class StepRunner;
}

namespace pages {

// Where a density picture stands beside the scatter picture, and so which way it is drawn:
// Left of it sideways (the class values up the vertical axis, the density growing to the left),
// Below it with the density growing downwards, or apart and Upright.
enum class DensitySide { Left, Below, Upright };

// What distinguishes one density picture from the others.
struct DensityPicture {
    std::int16_t number = 0;
    DensitySide side = DensitySide::Upright;
    // The value axis: the class range it shows (kept exactly), its labelled intervals (1: labels
    // at both ends; 2: in the middle too), the label format and the caption.
    float lower = 0;
    float upper = 0;
    int labelled = 1;
    QString format = QStringLiteral("#0");
    QString caption;
    // The caption of the density axis, and whether its candidates reach 100 instead of 10.
    QString densityCaption;
    bool farDensityAxis = false;
    // Classes whose value lies outside the value axis are left out; with fewer than two left the
    // picture shows its label alone.
    bool onlyClassesInRange = false;
    // The fit: its code and parameters, and the two numbers of its label.
    std::int16_t code = 0;
    FitParameters fit;
    float labelFirst = 0;
    float labelSecond = 0;
    // The letter of the quantity in the message shown for a normal fit without deviation
    // ("Die Standardabweichung von R = 0"); empty where the deviation is fixed.
    QString quantity;
    // The size of the picture box (mm), which places the label also on paper.
    float boxWidth = 0;
    float boxHeight = 0;
};

// The candidate lower bounds of a density axis (0 to 10, or to 100 for a far axis), and its
// candidate lengths (the same without the leading 0).
std::vector<double> densityBounds(bool far);
std::vector<double> densityLengths(bool far);

// The margins, axis directions and axis places of a density picture by its side.
struct DensityFrame {
    std::int16_t OX = 1, OY = 1;
    float RL = 0, RR = 0, RO = 0, RU = 0;
    std::int16_t EAXEX = 1, EAXEY = 1;
    std::int16_t histogramMode = 1; // EPTYP of the class outline
};
DensityFrame densityFrame(DensitySide side);

// Draws a density picture: its settings row, the axes, the fitted density (with the message
// of a normal fit without deviation) and its label, the density axis chosen from the curve and
// widened to the histogram, the curve in blue and the class outline in red. Without a density
// to draw (see fittedDensity) there is no curve and the axis is chosen from the histogram alone.
// Returns the density drawn, or nothing.
std::optional<std::vector<float>> drawDensityPicture(drawing::Drawing& g,
                                                     drawing::PictureStore& store,
                                                     ui::StepRunner& run, const DensityPicture& p,
                                                     std::span<const float> classValues,
                                                     std::span<const float> heights);

// A black line across the density axis of a density picture at `value` of its value axis, from
// the lower to the upper bound of the density axis as the picture stored them: with an arrowhead
// at the lower bound (the mean lines), or plain with a text centred under it, `drop` mm above
// the picture's bottom edge (the lines Z = 0 and M = 1 of upright pictures).
struct DensityMark {
    float value = 0;
    bool arrow = false;
    QString text;
    float drop = 0;
};
// The line at `level` on an upright density whose value axis [lower, upper] reaches below it,
// with `text` under it unless the level is the middle of the axis, where its caption stands.
std::optional<DensityMark> levelMark(float level, float lower, float upper, const QString& text,
                                     float drop);
void drawDensityMark(drawing::Drawing& g, drawing::PictureStore& store, ui::StepRunner& run,
                     const DensityPicture& p, const DensityMark& mark);

// A scatter picture: the window (kept exactly), its labelled intervals and captions.
struct ScatterPicture {
    std::int16_t number = 0;
    float xLower = 0, xUpper = 0, yLower = 0, yUpper = 0;
    int labelled = 1;
    QString xCaption;
    QString yCaption;
};
// Draws the settings row, the axes and the points as black dots 0.7 mm wide (those outside the
// window are not drawn).
void drawScatterPicture(drawing::Drawing& g, drawing::PictureStore& store, ui::StepRunner& run,
                        const ScatterPicture& p, const ScatterPoints& points);

// The reliability indices on the scatter picture of s over r: "BEP = " with the index of the
// nearest limit-state point formatted "0.000" ("BEP = - " when there is none), directly above
// "BEN = " with the index of the normal approximation; both start at 0.9 XMAX less the width of
// the BEP text in world units (measured on `measure`, the picture box, whatever the target) and
// stand at 0.83 YMIN, XMAX and YMIN being the picture's window.
void drawReliabilityIndices(drawing::Drawing& g, drawing::PictureStore& store, ui::StepRunner& run,
                            const ScatterPicture& p, float BEP, float BEN,
                            const draw::DrawingSurface& measure);

// A black line between two world points: solid with an arrowhead at its first point, solid, or
// dashed; clipped at the picture's frame.
enum class LineKind { Arrow, Plain, Dashed };
void drawLine(drawing::Drawing& g, ui::StepRunner& run, const LineEnds& line, LineKind kind);

// The six failure probabilities with their names (PF, PFZ, PFM, PFN, PFP, PFX) as the cells
// of the table's body: the names as texts, the values as 32-bit floats.
drawing::CellArray probabilityCells(const std::array<float, 6>& values);
// Draws the cells as the small ruled table of the failure probabilities (Arial 8, names and
// values in exponent notation with two decimals, a double rule between them).
void drawProbabilityTable(drawing::clsTABELLE& table, ui::StepRunner& run,
                          drawing::CellArray& cells);

// Where a picture of a probabilistic page lands on the printed sheet (mm): the first density
// picture at a fixed place in its box's size, each later one from the printed places of the
// pictures before it (index 0 the density of R or r, 1 the scatter picture, 2 the density below
// it), so that on paper the pictures abut where the screen leaves gaps.
struct PaperPlace {
    float EXDL = 0, EYDO = 0, ELX = 0, ELY = 0;
};
PaperPlace paperPlace(int slot, std::span<const PaperPlace> printed, float boxWidth,
                      float boxHeight);

} // namespace pages

#pragma once

// The four small pictures of result page 1 beside and inside its cross-section: the general
// data of the calculation (picture 12), the scale ratios of the cross-section (13), the
// reliability numbers of the critical surface (14) and the legend (15). What they show is
// worked out here, apart from any window; each is drawn on the drawing object (or the table
// object) that its picture routine made for its target.

#include "drawing/clsTABELLE.h"
#include "pages/CrossSection.h"
#include "pages/PictureSettings.h"
#include "pages/ResultPage1Data.h"

#include <QString>
#include <vector>

namespace drawing {
class Drawing;
}

namespace pages::page1 {

// ---- General data (picture 12) -----------------------------------------------------------------

// What the general data say: analysis type and method (E2.BTYP, BVERF), the direction of the
// calculation (E2.RR as the page read it), the excluded tensile stresses in the slip surface and
// in the vertical sections (E2.KENIN, KENIN1), the excess pore pressure and how it is combined
// (E2.Z2, Z7), and whether Z refers to a partial slip surface (KENMY of the first row of A2 for
// circles, of A3 otherwise).
struct GeneralData {
    int16 BTYP = 0, BVERF = 0, RR = 0, KENIN = 0, KENIN1 = 0, Z2 = 0, Z7 = 0, KENMY = 0;
    // The point-estimate line in the shorter words of input page 1.
    bool shortPointEstimate = false;
};
// Reads them through the page's table-access objects (one value at a time; a failed read has
// shown its message and reads 0).
GeneralData readGeneralData(ResultPage1Tables& tables, int16 RR);

// A text line of the picture: its top, mm from the picture's top edge, and its text.
struct TextLine {
    float y = 0;
    QString text;
    bool operator==(const TextLine&) const = default;
};
// Up to six lines: analysis, method, slip surfaces, tension exclusion, partial surface,
// pore-pressure rule. Lines 1 to 3 keep their places when one before is missing; lines 5 and 6
// move down past a tension line and a partial-surface line whether those are written or not.
std::vector<TextLine> generalDataLines(const GeneralData& data);

// The settings picture 12 is drawn with, in memory: millimetres of the picture, whatever its
// row holds (no page writes one).
constexpr float generalDataWidth = 75.0f;
constexpr float generalDataHeight = 30.0f;
void drawGeneralData(drawing::Drawing& g, const GeneralData& data);

// ---- Scale ratios (picture 13) -----------------------------------------------------------------

// The defaults of picture 13: world units of picture millimetres, y downwards, a window of the
// picture's size (XMIN and YMIN read 0).
void writeScaleRatioSettings(drawing::PictureStore& store, std::int32_t id, float widthMm,
                             float heightMm);

// A row of the scale ratios: its label, the amount 10 mm stand for and the sample line's
// colour and arrowheads.
struct ScaleRow {
    float y = 0;
    QString label;
    QString value; // the scale x 10, one decimal, and the unit
    int colour = 0;
    std::int16_t LAGEPFEIL = 0;
};
std::vector<ScaleRow> scaleRows(const section::Scales& scales);
void drawScaleRatios(drawing::Drawing& g, const section::Scales& scales);
// The title, then each row: label, value and its 10 mm sample line.
void drawScaleRatios(drawing::Drawing& g, const std::vector<ScaleRow>& rows);

// ---- Reliability numbers (picture 14) ----------------------------------------------------------

// The two heading rows and the one body row of the critical surface: its running number NRGL,
// S, R, Z, M and gamma R.
drawing::CellArray reliabilityHead();
drawing::CellArray reliabilityBody(const ResultPage1Data& d);
// The table on the object's surface: layout, rules, heading and body.
void drawReliability(drawing::clsTABELLE& t, const ResultPage1Data& d);

// ---- Legend (picture 15) -----------------------------------------------------------------------

// The defaults of picture 15, its window included: x from 0 to 70 and y from 0 to 65 mm
// upwards, so that the first entry stands 5 mm below the top; the sample load's scale.
void writeLegendSettings(drawing::PictureStore& store, std::int32_t id);
// The node entry, the last: the height of the number above the node and the text beside it,
// which the two pages word differently.
struct LegendNode {
    float numberY = 10.25f;
    const char* text = "Knoten Nr. 1 mit {g,1}f = 46 m";
};
inline constexpr LegendNode inputPageNode{10.15f, "Knoten Nr 1 mit {g,1}f = 46 m"};
void drawLegend(drawing::Drawing& g, const LegendNode& node = {});

} // namespace pages::page1

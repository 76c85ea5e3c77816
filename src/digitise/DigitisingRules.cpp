/*
 * Holds the digitising window's rules, with no state kept between calls. cornerClick records the
 * picture positions of the window corners in the caller's CornerPositions. calibrate turns those
 * positions into axis directions and margins, or into an error text. setGridTabs decides which
 * grid tabs are enabled. pointCells converts a clicked world point into cell texts for the active
 * tab, and AKTUALISIEREN tidies the grid afterwards.
 */
#include "digitise/DigitisingRules.h"

#include "input/GridCells.h"
#include "input/GridDefaults.h"
#include "input/PolygonNumbering.h"
#include "platform/vb/Conversions.h"

#include <cmath>

namespace digitise {

namespace {

int sign(float value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// The mean of a held position and a new click, as a Single.
void average(float& held, float click) {
    // A held 10 and a click of 12 give 11.
    held = vb::CSng((double(click) + held) / 2);
}

} // namespace

// The XmaxYmin and XminYmax corners set their two coordinates outright. The other two corners
// average into coordinates those clicks set, so their averages are only meaningful after the first
// two corners. For example, XminYmin averages xMin from XminYmax with yMin from XmaxYmin.
void cornerClick(int option, CornerPositions& at, float X, float Y) {
    switch (option) {
    case XmaxYmin:
        at.xMax = X;
        at.yMin = Y;
        break;
    case XminYmax:
        at.xMin = X;
        at.yMax = Y;
        break;
    case XminYmin:
        average(at.xMin, X);
        average(at.yMin, Y);
        break;
    case XmaxYmax:
        average(at.xMax, X);
        average(at.yMax, Y);
        break;
    default:
        break;
    }
}

CalibrationOutcome calibrate(const CornerPositions& at, double W, double H) {
    Calibration c;
    // OX is 1 when xMax lies right of xMin in the picture. OY is negated, so it is 1 when yMax's
    // picture position is smaller than yMin's. Equal positions give 0, which is answered with an
    // error text below.
    c.OX = static_cast<std::int16_t>(sign(at.xMax - at.xMin));
    c.OY = static_cast<std::int16_t>(-sign(at.yMax - at.yMin));
    if (c.OX == 0) {
        return {std::nullopt,
                QString::fromUtf8("XMIN und XMAX liegen auf einer parallelen zur x-Achse!")};
    }
    if (c.OY == 0) {
        return {std::nullopt,
                QString::fromUtf8("YMIN und YMAX liegen auf einer parallelen zur y-Achse!")};
    }
    // The margin before the window is the position of the edge met first along the box (left,
    // top), the one after it the box's size less the other edge's position.
    const auto margins = [](bool forward, float first, float second, double size, float& before,
                            float& after) {
        before = forward ? first : second;
        after = vb::CSng(size - (forward ? second : first));
    };
    // With OX 1, xMin 100, xMax 900 and W 1000, RL is 100 and RR is 100. With OX -1, RL is xMax
    // and RR is W - xMin.
    margins(c.OX == 1, at.xMin, at.xMax, W, c.RL, c.RR);
    // yMax is passed first, so with OY 1, RO is yMax's position and RU is H less yMin's.
    margins(c.OY == 1, at.yMax, at.yMin, H, c.RO, c.RU);
    return {c, {}};
}

void setGridTabs(TabStates& tabs, bool pictureChosen, int option, std::int16_t BVERF,
                 std::int16_t Z1, std::int16_t Z3, std::int16_t Z4) {
    // With a picture chosen for anything but polygons, every tab except 0 is disabled, and tab 0
    // is left as it was. The tabs are indexed up to 7.
    if (pictureChosen && option != Polygons) {
        for (std::size_t k = 1; k < tabs.size(); ++k) {
            tabs[k] = false;
        }
        return;
    }
    // Circular methods (1, 2, 5) enable tab 6; all others enable tab 7.
    const bool circular = BVERF == 1 || BVERF == 2 || BVERF == 5;
    tabs[6] = circular;
    tabs[7] = !circular;
    // Z1 0 enables neither tab 2 nor tab 3, Z1 5 only tab 3, and -1 to 4 only tab 2. Any other
    // value leaves both as they were. Z3 and Z4 act only when they are 0 or 1.
    if (Z1 == 0) {
        tabs[2] = false;
        tabs[3] = false;
    } else if (Z1 == 5) {
        tabs[2] = false;
        tabs[3] = true;
    } else if (Z1 >= -1 && Z1 <= 4) {
        tabs[2] = true;
        tabs[3] = false;
    }
    if (Z3 == 0 || Z3 == 1) {
        tabs[5] = Z3 == 1;
    }
    if (Z4 == 0 || Z4 == 1) {
        tabs[4] = Z4 == 1;
    }
}

QString coordinateText(double value) {
    // Rounds to three places and converts through Single before the text is made.
    return vb::CStr(vb::CSng(vb::Round(value, 3)));
}

std::vector<CellText> pointCells(int tab, int col, double XW, double YW,
                                 const input::GridCells& grid, int row) {
    const QString x = coordinateText(XW);
    const QString y = coordinateText(YW);
    // On tabs 4 to 6, columns 1 and 2 take a start point and columns 3 and 4 an end point. Any
    // other column gets no cells.
    const bool start = col == 1 || col == 2;
    const bool end = col == 3 || col == 4;
    switch (tab) {
    case 1:
    case 2:
    case 7:
        return {{2, x}, {3, y}};
    case 3:
        return {{1, x}, {2, y}};
    case 4:
    case 5:
        if (start) {
            return {{1, x}, {2, y}};
        }
        if (end) {
            return {{3, x}, {4, y}};
        }
        return {};
    case 6: {
        if (start) {
            return {{1, x}, {2, y}};
        }
        if (!end) {
            return {};
        }
        // The radius about the row's centre; the x of the point while there is no centre.
        const double xw = vb::CSng(vb::Round(XW, 3));
        const double yw = vb::CSng(vb::Round(YW, 3));
        const std::optional<double> XM = vb::parseNumber(grid.textOrEmpty(row, 1));
        const std::optional<double> YM = vb::parseNumber(grid.textOrEmpty(row, 2));
        double r = xw;
        if (XM && YM) {
            // With a centre of (0, 0) and a click at (3, 4), r is 5, written into the clicked
            // column.
            r = vb::CSng(std::sqrt((*XM - xw) * (*XM - xw) + (*YM - yw) * (*YM - yw)));
        }
        return {{col, coordinateText(r)}};
    }
    default:
        return {};
    }
}

// Tidies the grid after digitising. Tab 1 renumbers the polygons with FirstPoint, and tabs 2 and 7
// with PointAbove. Tab 5 fills empty columns 2 and 3 with "0". Tab 6 replaces column 3 with
// radiusMinimum of columns 3 and 4 wherever column 4 holds a number.
void AKTUALISIEREN(int tab, input::GridCells& grid, ui::StepRunner& run) {
    switch (tab) {
    case 1:
        input::renumberPolygons(grid, input::NewPolygonX::FirstPoint, run);
        break;
    case 2:
    case 7:
        input::renumberPolygons(grid, input::NewPolygonX::PointAbove, run);
        break;
    case 5:
        input::forEachDataRow(grid, run, [&](int row) {
            input::defaultIfEmpty(grid, row, 2, QStringLiteral("0"));
            input::defaultIfEmpty(grid, row, 3, QStringLiteral("0"));
        });
        break;
    case 6:
        input::forEachDataRow(grid, run, [&](int row) {
            if (input::holdsNumber(grid.text(row, 4))) {
                grid.setText(row, 3, input::radiusMinimum(grid.text(row, 3), grid.text(row, 4)));
            }
        });
        break;
    default:
        break;
    }
}

} // namespace digitise

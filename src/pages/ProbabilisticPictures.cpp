/*
 * Draws the parts of the probabilistic pictures through a drawing::Drawing and the G0
 * picture-settings store. A density or scatter picture first writes its full settings row
 * (directions, margins, zero scales and the fixed window) to the store, then sets both axes on the
 * drawing object, then scales and draws polygons. Marks and index texts read back the window and
 * scale the drawing object left in the store, so they must come after the picture they go on.
 * Every step runs through the caller's ui::StepRunner. Paper places for printed pictures are
 * derived from the places of the pictures printed before them.
 */
#include "pages/ProbabilisticPictures.h"

#include "drawing/Drawing.h"
#include "drawing/Palette.h"
#include "drawing/PictureStore.h"
#include "engine/Probabilistik.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "schema/InputCodes.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace pages {

namespace {

using drawing::G0Column;

// Sums in double, stored as 32-bit floats, as every place on the sheet is.
float add(double a, double b) {
    // Adds in double and rounds once to float, so places match sums stored as 32-bit values.
    return float(a + b);
}

// The picture settings row in full: directions, margins, no scale ratio, scales to be computed,
// and the window of the axes that the picture fixes.
struct Settings {
    // Both directions default to 1; the density frames override them per side.
    std::int16_t OX = 1, OY = 1;
    float RL = 0, RR = 0, RO = 0, RU = 0;
    std::vector<std::pair<G0Column, float>> window;
};

void writeFullSettings(drawing::PictureStore& store, std::int32_t id, std::int16_t picture,
                       const Settings& s) {
    // MYMX, MX and MY are written as 0 so the drawing object computes its scales itself.
    const std::pair<G0Column, double> values[] = {
        {G0Column::OX, s.OX}, {G0Column::OY, s.OY}, {G0Column::RL, s.RL},
        {G0Column::RR, s.RR}, {G0Column::RO, s.RO}, {G0Column::RU, s.RU},
        {G0Column::MYMX, 0},  {G0Column::MX, 0},    {G0Column::MY, 0}};
    // Each write shows its own message when the database refuses it; drawing goes on.
    for (const auto& [column, value] : values) {
        store.writeG0(id, picture, column, value);
    }
    // The window columns are written after the fixed settings and carry the float bounds widened
    // to double.
    for (const auto& [column, value] : s.window) {
        store.writeG0(id, picture, column, value);
    }
}

// Settings of the row as the drawing object left them; 0 where they cannot be read.
template <std::size_t N>
std::array<float, N> readSettings(drawing::PictureStore& store, std::int32_t id,
                                  std::int16_t picture, const std::array<G0Column, N>& columns) {
    std::array<double, N> values{};
    store.readG0(id, picture, columns, values);
    // Narrows each double the store returned to float, one column per entry.
    std::array<float, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        result[i] = float(values[i]);
    }
    return result;
}

// The settings of one axis on the drawing object.
struct AxisSettings {
    bool automatic = false;
    std::int16_t position = 1;
    std::vector<double> bounds, lengths, ticks, labelled;
    QString caption;
    QString format;
};

void setX(drawing::Drawing& g, const AxisSettings& a) {
    // One flag sets both the minimum and maximum of the axis to automatic or fixed.
    g.setEBOXMIN(a.automatic);
    g.setEBOXMAX(a.automatic);
    g.setEAXEX(a.position);
    g.setESKTX(0);
    g.setELXMIN(a.bounds);
    g.setELXDIFF(a.lengths);
    g.setELXIT(a.ticks);
    g.setELXGIT(a.labelled);
    g.setETEXTX(a.caption);
    g.setESKZX(a.format);
}

void setY(drawing::Drawing& g, const AxisSettings& a) {
    g.setEBOYMIN(a.automatic);
    g.setEBOYMAX(a.automatic);
    g.setEAXEY(a.position);
    g.setESKTY(0);
    g.setELYMIN(a.bounds);
    g.setELYDIFF(a.lengths);
    g.setELYIT(a.ticks);
    g.setELYGIT(a.labelled);
    g.setETEXTY(a.caption);
    g.setESKZY(a.format);
}

// An axis that keeps exactly the range [lower, upper], with ten ticks.
AxisSettings fixedAxis(float lower, float upper, int labelled, std::int16_t position,
                       const QString& caption, const QString& format) {
    // One segment covering the whole range: lower = 0 and upper = 50 give bounds {0, 50}, lengths
    // {50}, 10 ticks and `labelled` labels.
    return {false, position,           {lower, upper}, {add(upper, -double(lower))},
            {10},  {double(labelled)}, caption,        format};
}

// A density axis chosen from the data: ten ticks, labels at both ends.
AxisSettings densityAxis(bool far, std::int16_t position, const QString& caption) {
    // Lengths have one entry fewer than the bounds, and the tick and label lists get one entry per
    // length.
    std::vector<double> lengths = densityLengths(far);
    return {true,
            position,
            densityBounds(far),
            lengths,
            std::vector<double>(lengths.size(), 10.0),
            std::vector<double>(lengths.size(), 1.0),
            caption,
            QStringLiteral("#0.000")};
}

// The label's place in mm from the picture's top-left corner, and its anchors.
struct LabelPlace {
    float x = 0, y = 0;
    std::int16_t ARX = 0, ARY = 0;
};

// Left: 1 mm in and 0.5 mm down with anchors 0, 0. Below: 1.5 mm and 1 mm in from the box's
// bottom-right corner with anchors 2, 2. Any other side: 1.5 mm in from the right at the top.
LabelPlace labelPlace(const DensityPicture& p) {
    switch (p.side) {
    case DensitySide::Left:
        return {1.0f, 0.5f, 0, 0};
    case DensitySide::Below:
        return {add(p.boxWidth, -1.5), add(p.boxHeight, -1.0), 2, 2};
    case DensitySide::Upright:
        break;
    }
    return {add(p.boxWidth, -1.5), 0.5f, 2, 0};
}

bool isNormal(std::int16_t code) {
    return code == static_cast<std::int16_t>(schema::P2::KZPZ::Normal);
}

} // namespace

// 26 bounds from 0 to 10, or 31 reaching 100 for the far axis.
std::vector<double> densityBounds(bool far) {
    std::vector<double> bounds = {0,    0.001, 0.002, 0.004, 0.006, 0.008, 0.01, 0.02, 0.04,
                                  0.06, 0.08,  0.1,   0.2,   0.4,   0.6,   0.8,  1,    1.2,
                                  1.4,  1.6,   1.8,   2,     4,     6,     8,    10};
    if (far) {
        bounds.insert(bounds.end(), {20, 40, 60, 80, 100});
    }
    return bounds;
}

// Drops the leading 0, so lengths[i] equals bounds[i + 1]: 25 entries, or 30 for the far axis.
std::vector<double> densityLengths(bool far) {
    std::vector<double> lengths = densityBounds(far);
    lengths.erase(lengths.begin());
    return lengths;
}

DensityFrame densityFrame(DensitySide side) {
    switch (side) {
    case DensitySide::Left:
        // 4 mm on the left, where the density axis ends: its label there is centred on the end
        // and would be cut by the picture box with less.
        return {-1, 1, 4, 10, 5, 10, 1, -1, 2};
    case DensitySide::Below:
        return {1, -1, 10, 4, 10, 6, -1, 1, 1};
    case DensitySide::Upright:
        break;
    }
    return {1, 1, 10, 4, 5, 11, 1, 1, 1};
}

std::optional<std::vector<float>> drawDensityPicture(drawing::Drawing& g,
                                                     drawing::PictureStore& store,
                                                     ui::StepRunner& run, const DensityPicture& p,
                                                     std::span<const float> classValues,
                                                     std::span<const float> heights) {
    const DensityFrame f = densityFrame(p.side);
    // A sideways picture puts the class values on the y axis and the density on the x axis; every
    // choice below swaps on this flag.
    const bool sideways = p.side == DensitySide::Left;
    g.setEIDOBJEKT(p.number);
    run.step([&] {
        Settings s{f.OX, f.OY, f.RL, f.RR, f.RO, f.RU, {}};
        // The fixed window is written for the value axis only; the density axis is left for the
        // scaling to choose.
        s.window = sideways ? std::vector<std::pair<G0Column, float>>{{G0Column::YMIN, p.lower},
                                                                      {G0Column::YMAX, p.upper}}
                            : std::vector<std::pair<G0Column, float>>{{G0Column::XMIN, p.lower},
                                                                      {G0Column::XMAX, p.upper}};
        writeFullSettings(store, g.EID(), p.number, s);
    });
    run.step([&] {
        const AxisSettings density =
            densityAxis(p.farDensityAxis, sideways ? f.EAXEX : f.EAXEY, p.densityCaption);
        const AxisSettings values = fixedAxis(p.lower, p.upper, p.labelled,
                                              sideways ? f.EAXEY : f.EAXEX, p.caption, p.format);
        setX(g, sideways ? density : values);
        setY(g, sideways ? values : density);
    });

    // The fitted density at the class values, and its label.
    std::optional<std::vector<float>> density;
    run.step([&] {
        // The message appears only for a named quantity with a normal fit whose deviation is
        // exactly 0. fittedDensity then returns nothing, so only the histogram is drawn.
        if (!p.quantity.isEmpty() && isNormal(p.code) && p.fit.deviation == 0.0f) {
            ui::prompts().MsgBox(QStringLiteral("Die Standardabweichung von ") + p.quantity +
                                     QStringLiteral(" = 0"),
                                 ui::vbOKOnly | ui::vbInformation);
        }
        density = fittedDensity(p.code, p.fit, classValues);
    });
    run.step([&] {
        const LabelPlace at = labelPlace(p);
        g.TEXT(at.x, at.y, densityLabel(p.code, p.labelFirst, p.labelSecond), 2, 0, at.ARX, at.ARY);
    });

    std::vector<float> xs(classValues.begin(), classValues.end());
    std::vector<float> hs(heights.begin(), heights.end());
    std::vector<float> ds = density ? *density : std::vector<float>{};
    // Keeps the classes whose value lies in [lower, upper]. The loop stops at the shorter of the
    // value and height columns, and the density has one entry per class value.
    if (p.onlyClassesInRange) {
        std::vector<float> x, h, d;
        for (std::size_t i = 0; i < xs.size() && i < hs.size(); ++i) {
            if (p.lower <= xs[i] && xs[i] <= p.upper) {
                x.push_back(xs[i]);
                h.push_back(hs[i]);
                if (density) {
                    d.push_back(ds[i]);
                }
            }
        }
        // With fewer than two classes in range, nothing more is drawn; the caller still gets the
        // density over all classes.
        if (x.size() < 2) {
            return density;
        }
        xs = std::move(x);
        hs = std::move(h);
        ds = std::move(d);
    }

    // The density axis from the curve (or, without one, the histogram), widened to the histogram.
    using Series = std::span<const float>;
    const auto axes = [&](Series values) {
        return sideways ? std::pair<Series, Series>{values, xs}
                        : std::pair<Series, Series>{xs, values};
    };
    // The curve series is the density when there is one and otherwise the histogram heights, so
    // scaling always has data.
    const auto curve = axes(density ? Series(ds) : Series(hs));
    const auto outline = axes(hs);
    run.step([&] { g.SKALEN(1, curve.first, curve.second); });
    run.step([&] { g.SKALEN(3, outline.first, outline.second); });
    if (density) {
        run.step([&] {
            // The curve is drawn in palette colour 1 and the histogram in colour 4 with the
            // frame's histogram mode.
            g.LINIENEINSTELLUNGEN(0, 0.0f, drawing::paletteColour(1));
            g.setEPTYP(0);
            g.POLYGON(curve.first, curve.second, 0, 4, 0, {}, 0, 0, false);
        });
    }
    run.step([&] {
        g.LINIENEINSTELLUNGEN(0, 0.0f, drawing::paletteColour(4));
        g.setEPTYP(f.histogramMode);
        g.POLYGON(outline.first, outline.second, 0, 4, 0, {}, 0, 0, false);
    });
    // Returns the density at every class value, not only the filtered ones.
    return density;
}

std::optional<DensityMark> levelMark(float level, float lower, float upper, const QString& text,
                                     float drop) {
    // No mark when the level does not lie above the lower bound, which also covers a NaN level.
    if (!(lower < level)) {
        return std::nullopt;
    }
    // The text is dropped when the level is the range's midpoint in float: for lower 0 and upper
    // 10, level 5 gets no text and level 6 does.
    const bool middle = float((double(lower) + double(upper)) / 2.0) == level;
    return DensityMark{level, false, middle ? QString() : text, drop};
}

void drawDensityMark(drawing::Drawing& g, drawing::PictureStore& store, ui::StepRunner& run,
                     const DensityPicture& p, const DensityMark& mark) {
    const bool sideways = p.side == DensitySide::Left;
    std::array<float, 2> window{};
    run.step([&] {
        // Reads the window of the density axis, which the mark spans, as the drawing object's
        // scaling left it.
        window = sideways ? readSettings(store, g.EID(), p.number,
                                         std::array{G0Column::XMIN, G0Column::XMAX})
                          : readSettings(store, g.EID(), p.number,
                                         std::array{G0Column::YMIN, G0Column::YMAX});
    });
    const LineEnds line = sideways ? LineEnds{window[0], mark.value, window[1], mark.value}
                                   : LineEnds{mark.value, window[0], mark.value, window[1]};
    drawLine(g, run, line, mark.arrow ? LineKind::Arrow : LineKind::Plain);
    // Sideways pictures get only the line.
    if (mark.text.isEmpty() || sideways) {
        return;
    }
    run.step([&] {
        const auto [MX, RL] =
            readSettings(store, g.EID(), p.number, std::array{G0Column::MX, G0Column::RL});
        if (MX == 0.0f) {
            vb::raise(vb::DivisionByZero);
        }
        // The text's x in mm is RL plus the value's distance from the lower bound divided by MX:
        // RL = 10, lower = 0, value = 20 and MX = 2 give 20 mm. It is placed drop mm above ELY.
        const float x = add(RL, (double(mark.value) - double(p.lower)) / double(MX));
        g.TEXT(x, add(g.ELY(), -double(mark.drop)), mark.text, 2, 0, 1, 0);
    });
}

void drawScatterPicture(drawing::Drawing& g, drawing::PictureStore& store, ui::StepRunner& run,
                        const ScatterPicture& p, const ScatterPoints& points) {
    g.setEIDOBJEKT(p.number);
    run.step([&] {
        // The scatter picture uses fixed margins 10, 4, 5 and 10 with both directions 1.
        Settings s{1, 1, 10, 4, 5, 10, {}};
        s.window = {{G0Column::XMIN, p.xLower},
                    {G0Column::XMAX, p.xUpper},
                    {G0Column::YMIN, p.yLower},
                    {G0Column::YMAX, p.yUpper}};
        writeFullSettings(store, g.EID(), p.number, s);
    });
    run.step([&] {
        setX(g, fixedAxis(p.xLower, p.xUpper, p.labelled, 1, p.xCaption, QStringLiteral("#0")));
        setY(g, fixedAxis(p.yLower, p.yUpper, p.labelled, 1, p.yCaption, QStringLiteral("#0")));
        // The axis places are the drawing object's defaults (bottom and left edge).
    });
    run.step([&] {
        g.LINIENEINSTELLUNGEN(0, 0.0f, 0);
        // Scales on the points themselves with mode -1 before they are drawn.
        g.SKALEN(-1, points.x, points.y);
    });
    run.step([&] {
        g.LINIENEINSTELLUNGEN(0, 0.7f, 0);
        g.setEPTYP(3);
        g.POLYGON(points.x, points.y, 0, 6, 0, {}, 0, 0, false);
    });
}

void drawReliabilityIndices(drawing::Drawing& g, drawing::PictureStore& store, ui::StepRunner& run,
                            const ScatterPicture& p, float BEP, float BEN,
                            const draw::DrawingSurface& measure) {
    const QString bep = QStringLiteral("BEP = ") + vb::Format(BEP, u"0.000");
    float x = 0.0f;
    float y = 0.0f;
    run.step([&] {
        const auto [MX] = readSettings(store, g.EID(), p.number, std::array{G0Column::MX});
        // The text's width in mm times MX gives its width in axis units, so the text can end at 90
        // % of xUpper. Its y is 0.83 times yLower.
        const float width = float(measure.textWidth(bep) * double(MX));
        x = add(0.9 * double(p.xUpper), -double(width));
        y = float(0.83 * double(p.yLower));
    });
    run.step([&] {
        // When BEP equals engine::distanceNone, "BEP = - " is written instead of the number; BEN
        // is always written with three decimals.
        g.TEXT(x, y, BEP != engine::distanceNone ? bep : QStringLiteral("BEP = - "), 1, 0, 0, 2);
    });
    run.step(
        [&] { g.TEXT(x, y, QStringLiteral("BEN = ") + vb::Format(BEN, u"0.000"), 1, 0, 0, 0); });
}

void drawLine(drawing::Drawing& g, ui::StepRunner& run, const LineEnds& line, LineKind kind) {
    run.step([&] {
        const std::array<float, 2> x = {line.x0, line.x1};
        const std::array<float, 2> y = {line.y0, line.y1};
        // Dashed selects line type 1, and an arrow passes 2 to the polygon; all other kinds draw a
        // plain solid line.
        g.LINIENEINSTELLUNGEN(kind == LineKind::Dashed ? 1 : 0, 0.0f, 0);
        g.setEPTYP(0);
        g.POLYGON(x, y, 0, 6, 0, {}, 0, kind == LineKind::Arrow ? 2 : 0, false);
    });
}

drawing::CellArray probabilityCells(const std::array<float, 6>& values) {
    static const char* const names[] = {"PF", "PFZ", "PFM", "PFN", "PFP", "PFX"};
    // Two rows and six columns: the names in row 0, the six failure probabilities under them in
    // row 1.
    drawing::CellArray cells(2, 6);
    for (int i = 0; i < 6; ++i) {
        cells(0, i) = vb::Variant(names[i]);
        cells(1, i) = vb::Variant(values[std::size_t(i)]);
    }
    return cells;
}

void drawProbabilityTable(drawing::clsTABELLE& table, ui::StepRunner& run,
                          drawing::CellArray& cells) {
    run.step([&] {
        table.setEZH(3.5f);
        table.setERZ(0.5f);
        table.setELSB({10, 15});
        table.setELGIT({2});
        table.setELGITLEER({0, 0});
        table.setEZA(1.5f);
        table.setELA({0, 0});
        // The first column has no format and the second shows the probabilities as 0.00E+0.
        table.setELFORMAT({QString(), QStringLiteral("0.00E+0")});
    });
    run.step([&] { table.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 8); });
    run.step([&] { table.TABELLE(cells, 1); });
}

PaperPlace paperPlace(int slot, std::span<const PaperPlace> printed, float boxWidth,
                      float boxHeight) {
    // Raises ObjectNotSet when a slot needs a printed picture that was not passed.
    const auto before = [&](std::size_t i) -> const PaperPlace& {
        if (i >= printed.size()) {
            vb::raise(vb::ObjectNotSet);
        }
        return printed[i];
    };
    switch (slot) {
    case 0:
        // 15 mm page margin plus the place of the picture inside it.
        return {add(15, 18.9), add(35, 11.4), boxWidth, boxHeight};
    case 1: {
        // Square, as high as the density of R, against its right edge.
        const PaperPlace& a = before(0);
        // Slot 0 lies at (33.9, 46.4) mm, so slot 1 starts at 33.9 plus that picture's width, at
        // the same top, with both sides equal to its height.
        return {add(a.EXDL, a.ELX), a.EYDO, a.ELY, a.ELY};
    }
    case 2: {
        // Below the scatter picture, as high as the density of R is wide.
        const PaperPlace& a = before(0);
        const PaperPlace& b = before(1);
        return {b.EXDL, add(b.EYDO, b.ELY), b.ELX, a.ELX};
    }
    case 3: {
        const PaperPlace& b = before(1);
        const PaperPlace& c = before(2);
        // 25 mm right of the scatter picture and 54 mm below its top, as wide as the scatter
        // picture and as high as picture 2.
        return {add(add(b.EXDL, b.ELX), 25), add(b.EYDO, 13 + 29 + 12), b.ELX, c.ELY};
    }
    default: {
        // The table: centred above the density right of the scatter picture.
        const PaperPlace& a = before(0);
        const PaperPlace& b = before(1);
        // The x is the scatter picture's right edge plus 47.5 mm, and the y is 13 mm below picture
        // 0's top.
        return {add(add(b.EXDL, b.ELX), 25 + 10 - 2.5 + 30 / 2.0), add(a.EYDO, 13), 0, 0};
    }
    }
}

} // namespace pages

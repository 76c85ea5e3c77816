/*
 * Works out and draws the four small pictures of result page 1. General data and scale ratios go
 * in two steps: a pure function turns page values into positioned text rows, then a draw routine
 * puts them on a `Drawing`. The reliability table fills a `clsTABELLE` with layout, then heading
 * and body. The settings writers store the defaults of pictures 13 and 15 in the picture store.
 * Every draw routine begins the same way: EAXEX and EAXEY set to 0, SKALEN(0), and an 8-point
 * Arial font.
 */
#include "pages/Page1Pictures.h"

#include "drawing/Drawing.h"
#include "drawing/Palette.h"
#include "platform/vb/Format.h"

#include <array>

namespace pages::page1 {

namespace {

using drawing::G0Column;
using drawing::paletteColour;

// Line style, width and a palette colour chosen by index. Later lines and texts use whatever was
// set last.
void pen(drawing::Drawing& g, std::int16_t style, float width, int colour) {
    g.LINIENEINSTELLUNGEN(style, width, paletteColour(colour));
}

// A two-point POLYGON. LAGEPFEIL passes straight through, so the caller chooses the arrowheads.
void line(drawing::Drawing& g, float x1, float y1, float x2, float y2, std::int16_t LAGEPFEIL = 0) {
    const std::array<float, 2> xs{x1, x2};
    const std::array<float, 2> ys{y1, y2};
    g.POLYGON(xs, ys, 0, 0, 0, QString(), 0, LAGEPFEIL);
}

// The German literals in this file are UTF-8, so they are converted with fromUtf8.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// ---- General data ------------------------------------------------------------------------------

GeneralData readGeneralData(ResultPage1Tables& tables, int16 RR) {
    // RR comes from the caller and is not read from E2.
    GeneralData g;
    g.RR = RR;
    tables.E2.DTVI(QStringLiteral("BTYP"), g.BTYP);
    tables.E2.DTVI(QStringLiteral("BVERF"), g.BVERF);
    (g.BVERF < 3 || g.BVERF == 5 ? tables.A2 : tables.A3).DTVI(QStringLiteral("KENMY"), g.KENMY);
    tables.E2.DTVI(QStringLiteral("KENIN"), g.KENIN);
    tables.E2.DTVI(QStringLiteral("KENIN1"), g.KENIN1);
    tables.E2.DTVI(QStringLiteral("Z2"), g.Z2);
    tables.E2.DTVI(QStringLiteral("Z7"), g.Z7);
    return g;
}

std::vector<TextLine> generalDataLines(const GeneralData& d) {
    std::vector<TextLine> lines;
    const char* const analyses[] = {
        "Deterministische Berechnung", "Probabilistische Berechnung mit Monte-Carlo-Verfahren",
        d.shortPointEstimate ? "Prob. Berechnung mit Punktschätzungsverf."
                             : "Probabilistische Berechnung mit Punktschätzungsverf."};
    // A BTYP outside 0 to 2 writes no analysis line. The method line keeps its place at 6.
    if (d.BTYP >= 0 && d.BTYP <= 2) {
        lines.push_back({1, text(analyses[d.BTYP])});
    }
    const char* const methods[] = {
        "Verfahren von Bishop ohne Erddruckkräfte", "Verfahren von Bishop mit Erddruckkräften",
        "Verfahren von Janbu ohne Erddruckkräfte", "Verfahren von Janbu mit Erddruckkräften"};
    const bool local = d.BVERF == 5 || d.BVERF == 6;
    if (d.BVERF >= 1 && d.BVERF <= 4) {
        lines.push_back({6, text(methods[d.BVERF - 1])});
    } else if (local) {
        // Only RR -1 gives the against-x wording. Every other RR value gives the in-x wording.
        lines.push_back({6, d.RR == -1 ? text("Verf. mit lok. Mob.graden; Berech. entgegen "
                                              "x-Richtung")
                                       : text("Verf. mit lok. Mob.graden; Berech. in x-Richtung")});
    }
    // Only BVERF 1, 2 and 5 give circular surfaces. Any other value, 0 included, prints the
    // prismatic line.
    const bool circles = d.BVERF == 1 || d.BVERF == 2 || d.BVERF == 5;
    lines.push_back(
        {11, circles ? text("Kreiszylindrische Gleitflächen") : text("Prismatische Gleitflächen")});
    if (d.KENIN == 1 && d.KENIN1 == 0) {
        lines.push_back({16, text("Ausschluß von Zugspannungen in der Gleitfläche")});
    } else if (d.KENIN == 0 && d.KENIN1 == 1) {
        lines.push_back({16, text("Ausschluß von Zugspannungen in den vertikalen Schnitten")});
    } else if (d.KENIN == 1 && d.KENIN1 == 1) {
        lines.push_back({16, text("Ausschluß von Zugspn. i. d. Gl.fl. und i. d. vert. Schnitten")});
    }
    // y5 moves down whenever either switch is set, even for values that write no tension line.
    const float y5 = d.KENIN == 0 && d.KENIN1 == 0 ? 16.0f : 21.0f;
    // Example: KENIN 1, KENIN1 0, BVERF 5, KENMY 1 and RR -1 give the tension line at 16, the
    // partial-surface line at 21 and the pore-pressure line at 26.
    const bool partial = local && d.KENMY == 1;
    if (partial && d.RR == -1) {
        lines.push_back({y5, text("Z gilt für unterste Teilgleitfläche")});
    } else if (partial && d.RR == 1) {
        lines.push_back({y5, text("Z gilt für oberste Teilgleitfläche")});
    }
    // An RR other than -1 or 1 writes no partial line, but still pushes the next line down 5 mm.
    const float y6 = partial ? y5 + 5.0f : y5;
    // Only Z2 1 writes a pore-pressure line, and then only for Z7 0 or 1.
    if (d.Z2 == 1 && d.Z7 == 0) {
        lines.push_back({y6, text("Größerer der Werte u und {g,1}Du")});
    } else if (d.Z2 == 1 && d.Z7 == 1) {
        lines.push_back({y6, text("Überlagerung von u und {g,1}Du")});
    }
    return lines;
}

void drawGeneralData(drawing::Drawing& g, const GeneralData& data) {
    g.setEAXEX(0);
    g.setEAXEY(0);
    g.SKALEN(0);
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 8);
    pen(g, 0, 0.3f, 0);
    for (const TextLine& l : generalDataLines(data)) {
        // Every line starts 1 mm from the left edge.
        g.TEXT(1.0f, l.y, l.text, 2, 0, 0, 0);
    }
}

// ---- Scale ratios ------------------------------------------------------------------------------

void writeScaleRatioSettings(drawing::PictureStore& store, std::int32_t id, float widthMm,
                             float heightMm) {
    // OY -1 turns y downwards, so row y values count from the top edge. MYMX is written as 1 with
    // the window.
    const SettingValue axes[] = {{G0Column::OX, 1}, {G0Column::OY, -1}};
    const SettingValue window[] = {
        {G0Column::XMAX, widthMm}, {G0Column::YMAX, heightMm}, {G0Column::MYMX, 1}};
    writeSettings(store, id, 13, axes);
    writeSettings(store, id, 13, inMillimetres);
    writeSettings(store, id, 13, window);
}

// Rows start at 8 mm and step 5 mm: 8, 13, … 38 for the seven rows. The value is the scale times
// 10 with one decimal; for example MX 0.25 gives "2.5 m". Only the KMS row has arrowheads on its
// sample line.
std::vector<ScaleRow> scaleRows(const section::Scales& s) {
    struct Row {
        const char* label;
        float scale;
        const char* unit;
        int colour;
        std::int16_t LAGEPFEIL;
    };
    const Row rows[] = {
        {"Längen", s.MX, " m", 0, 0},
        {"Lasten", s.MSP, " kN/m²", 12, 0},
        {"N.sp. in der Gleitfläche", s.SPMG, " kN/m²", 0, 0},
        {"u in den Vert.schnitten", s.SPMUS, " kN/m²", 9, 0},
        {"Erddrücke in den Vert.schnitten", s.KMEV, " kN/m", 2, 0},
        {"Max. mögl. Schnittkr. in D/B/A", s.KMS, " (kN/m)/mm", 2, 3},
        {"Mob. Schnittkr. in D/B/A", s.KMSV, " (kN/m)/mm", 2, 0},
    };
    std::vector<ScaleRow> result;
    float y = 8.0f;
    for (const Row& row : rows) {
        result.push_back({y, text(row.label),
                          vb::Format(double(row.scale) * 10.0, u"###0.0") + text(row.unit),
                          row.colour, row.LAGEPFEIL});
        y += 5.0f;
    }
    return result;
}

void drawScaleRatios(drawing::Drawing& g, const section::Scales& scales) {
    drawScaleRatios(g, scaleRows(scales));
}

void drawScaleRatios(drawing::Drawing& g, const std::vector<ScaleRow>& rows) {
    g.setEAXEX(0);
    g.setEAXEY(0);
    g.SKALEN(0);
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 8);
    // The title at y 1, above the first row at 8. Labels go at x 3, values at x 58, and the sample
    // line sits between them at x 45 to 55.
    g.TEXT(3.0f, 1.0f, text("Maßstabsverhältnisse (für 10 mm Länge)"), 2, 0, 0, 0);
    pen(g, 0, 0.3f, 0);
    for (const ScaleRow& row : rows) {
        g.TEXT(3.0f, row.y, row.label, 2, 0, 0, 1);
        g.TEXT(58.0f, row.y, row.value, 2, 0, 0, 1);
    }
    // The sample lines after all texts, each 10 mm long in its diagram's colour.
    for (const ScaleRow& row : rows) {
        // The colour is set per row, because each row's sample line has its own colour.
        pen(g, 0, 0.3f, row.colour);
        line(g, 45.0f, row.y, 55.0f, row.y, row.LAGEPFEIL);
    }
}

// ---- Reliability numbers -----------------------------------------------------------------------

drawing::CellArray reliabilityHead() {
    const char* top[] = {"Gleitfl.", "S", "R", "Z=R-S", "M", "{g,1}g{t,1}R"};
    const char* units[] = {"Nr.", "[kN/m]", "[kN/m]", "[kN/m]", "[1]", "[1]"};
    // Two heading rows: the quantity names, then their units.
    drawing::CellArray head(6, 2);
    for (int c = 0; c < 6; ++c) {
        head(c, 0) = vb::Variant(text(top[c]));
        head(c, 1) = vb::Variant(text(units[c]));
    }
    return head;
}

drawing::CellArray reliabilityBody(const ResultPage1Data& d) {
    drawing::CellArray body(6, 1);
    body(0, 0) = vb::Variant(d.NRGL);
    // Columns 1 to 5 in the order of the heading: S, R, Z, M, gamma R.
    const float values[] = {d.ST, d.STF, d.Z, d.M, d.ETA};
    for (int c = 1; c < 6; ++c) {
        body(c, 0) = vb::Variant(values[c - 1]);
    }
    return body;
}

void drawReliability(drawing::clsTABELLE& t, const ResultPage1Data& d) {
    t.setEZH(3.5f);
    t.setERZ(1.5f);
    t.setERO(4.0f);
    t.setERU(1.5f);
    t.setERL(1.0f);
    // Six columns of 12 each. The rule and empty-rule lists hold five entries, one per boundary
    // between columns.
    t.setELSB({12, 12, 12, 12, 12, 12});
    t.setELGIT({2, 1, 2, 1, 1});
    t.setELGITLEER({0, 0, 0, 0, 0});
    t.setEZA(1.0f);
    t.setELA({1, 1, 1, 1, 1, 1});
    // The number and the forces show as whole numbers; M and gamma R show three decimals.
    t.setELFORMAT({QStringLiteral("#0"), QStringLiteral("#0"), QStringLiteral("#0"),
                   QStringLiteral("#0"), QStringLiteral("#0.000"), QStringLiteral("#0.000")});
    t.setEYBALKEN(nullptr);
    t.LINIENEINSTELLUNGEN(0, 0.0f, 0);
    drawing::CellArray head = reliabilityHead();
    drawing::CellArray body = reliabilityBody(d);
    // The heading is drawn before the body.
    t.TABELLE(head, 0);
    t.TABELLE(body, 1);
}

// ---- Legend ------------------------------------------------------------------------------------

void writeLegendSettings(drawing::PictureStore& store, std::int32_t id) {
    // Unlike picture 13, OY is 1 here, so y grows upwards within the 70 × 65 window.
    const SettingValue axes[] = {{G0Column::OX, 1}, {G0Column::OY, 1}};
    const SettingValue rest[] = {{G0Column::MSP, 0.5},
                                 {G0Column::XMIN, 0},
                                 {G0Column::XMAX, 70},
                                 {G0Column::YMIN, 0},
                                 {G0Column::YMAX, 65}};
    writeSettings(store, id, 15, axes);
    writeSettings(store, id, 15, inMillimetres);
    writeSettings(store, id, 15, rest);
}

void drawLegend(drawing::Drawing& g, const LegendNode& node) {
    g.setEAXEX(0);
    g.setEAXEY(0);
    g.SKALEN(0);
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 8);
    // An explanation left-aligned and centred on its height, in the colour last set.
    const auto explain = [&](float x, float y, const char* s, std::int16_t ARX = 0,
                             std::int16_t ARY = 1) { g.TEXT(x, y, text(s), 1, 0, ARX, ARY); };

    // Each entry draws its sample between x 3 and 15 and its text at x 20. Entries go down from y
    // 60.
    pen(g, 0, 0.0f, 0);
    line(g, 3, 60, 15, 60);
    g.GELAENDESCHRAFFUR(3, 60, 1.5f, 3, 0, 0);
    explain(20, 60, "Geländeoberfläche");
    line(g, 3, 55, 15, 55);
    explain(20, 55, "Schichtgrenze");
    explain(7.5f, 50, "Sch. 1", 1);
    explain(20, 50, "Schichte 1");

    // Groundwater entries use colour 9. The first line is solid. The second is drawn in style 2 at
    // width 0.15, then the pen goes back to solid for its text.
    pen(g, 0, 0.0f, 9);
    float DH = 2.0f;
    g.KOTENDREIECK(7.5f, 45, DH, 0, 1, 0);
    line(g, 3, 45, 15, 45);
    pen(g, 0, 0.0f, 9);
    explain(20, 45, "GW-Höhenlinie 1");
    // DH is set to 2 again, so the second marker also starts from 2 even if the first call changed
    // it.
    DH = 2.0f;
    g.KOTENDREIECK(7.5f, 40, DH, 0, 1, 0);
    pen(g, 2, 0.15f, 9);
    line(g, 3, 40, 15, 40);
    pen(g, 0, 0.0f, 9);
    explain(20, 40, "GW-Höhenlinie 2");

    // The sample load: permanent and non-permanent vertical, non-permanent horizontal.
    geometry::LoadValues P{};
    // P[1] stays zero from the value-initialisation.
    P[0] = {1.5f, 2.25f};
    P[2] = {1.75f, 1.0f};
    P[3] = {0.75f, 0.75f};
    g.LASTFLAECHEN({3.0f, 15.0f}, {30.0f, 30.0f}, P, 5);
    // The two explanations are coloured like their loads: 4 for non-permanent and 12 for
    // permanent.
    pen(g, 0, 0.0f, 4);
    explain(20, 35, "nichtständige Lasten");
    pen(g, 0, 0.0f, 12);
    explain(20, 32, "ständige Lasten");

    // Two sample section forces, for anchors and dowels, at y 27.5 to 25 and 23.5 to 19.5. Their
    // texts are in colour 2.
    g.SCHNITTKRAFT(3, 27.5f, 15, 25, 7.5f, 2, 1);
    g.SCHNITTKRAFT(3, 23.5f, 15, 19.5f, 7.5f, 1, 1);
    pen(g, 0, 0.2f, 2);
    explain(20, 26, "Bewehrungen/Anker");
    explain(20, 21, "Dübel");

    pen(g, 0, 0.0f, 9);
    explain(6.5f, 15.5f, "E. 1");
    explain(20, 15.5f, "Element 1 des GW-Netzes");

    pen(g, 0, 0.3f, 9);
    // The node: a circle of radius 0.5 at (8.5, 10). In 7-point text, the node number sits at
    // node.numberY and the elevation "46" sits at 9.25. The font goes back to 8 points for the
    // entry's text.
    g.KREIS(8.5f, 10, 0.5f, 0.0f, 0.0f, 0, false);
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 7, false, false, false, paletteColour(9));
    explain(8.5f, node.numberY, "1", 1, 2);
    explain(8.5f, 9.25f, "46", 1, 0);
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 8, false, false, false, paletteColour(9));
    explain(20, 10, node.text);
}

} // namespace pages::page1

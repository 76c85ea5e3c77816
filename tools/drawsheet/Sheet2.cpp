// The second page of the drawing sheet: polylines in their plot modes with symbols, numbers,
// labels and arrows; ground hatching and level triangles; load areas and section forces; arcs cut
// at the frame on mirrored axes; stored items; a ruled table; the page header and footer.
#include "drawing/Palette.h"
#include "drawing/clsKOPFFUSS.h"
#include "drawing/clsTABELLE.h"
#include "drawsheet/Sheet.h"
#include "drawsheet/SheetParts.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/vb/Format.h"

#include <QDateTime>
#include <cmath>
#include <numbers>

namespace drawsheet {

namespace {

using drawing::clsGRAFIK;
using drawing::paletteColour;
using Points = std::vector<float>;

constexpr float degree = static_cast<float>(std::numbers::pi / 180);

void headerAndFooter(draw::DrawingSurface& surface) {
    drawing::clsKOPFFUSS k;
    k.setAUSGABEOBJEKT(&surface, QSizeF(210, 297));
    k.setUEBERSCHRIFT(QStringLiteral("Zeichenblatt der Bildwerkzeuge II"));
    k.setPROJEKT(QStringLiteral("TE0815.01"));
    k.setKENNZEICHNUNG(QStringList{QStringLiteral("Damm"), QStringLiteral("Einschnitt mit Auflast"),
                                   QStringLiteral("Halde Nord"), QStringLiteral("Halde Süd"),
                                   QStringLiteral("Kippe"), QStringLiteral("Vorschüttung")});
    k.setKOMMENTAR(QStringLiteral("Polylinien, Schraffur, Kotendreiecke, Bögen, Lasten, Tabelle"));
    k.setSEITE(2);
    k.setSEITENANZAHL(2);
    k.setBEARBEITER(QStringLiteral("MEIER"));
    const QDateTime when(QDate(2024, 5, 17), QTime(14, 30));
    k.setDATUM(vb::toDate(when));
    k.setUHRZEIT(vb::toDate(when));
    k.setPROGRAMMIERER(QStringLiteral("Zeichenblatt der Bildwerkzeuge"));
    k.setCOPYRIGHT(QStringLiteral("Copyright (c) 2024 Ingenieurbüro für Geotechnik"));
    k.KOPFFUSSZEILE();
}

// A cross-section with the ground symbols, loads, construction elements and a slip circle.
void crossSection2(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                   draw::DrawingSurface& surface) {
    store(*s, 21, {1, 1, 12, 4, 4, 11, 0, 60, 0, 26, 1, 0, 0});
    drawing::StoredPolyline stored;
    stored.TXT = QStringLiteral("gespeichert");
    stored.FB = 5;
    stored.LB = 0.25f;
    stored.LA = 3;
    stored.LAGETEXT = 14;
    stored.LAGEPFEIL = 1;
    stored.points = {{0, 42, 25}, {1, 56, 25}};
    s->setPolylines(dataSet, 21, {stored});
    drawing::StoredArc arc;
    arc.MPX = 52;
    arc.MPY = 19.5f;
    arc.R = 2.5f;
    arc.AL2 = 270;
    arc.LAGEPFEIL = 4;
    arc.FB = 13;
    s->setArcs(dataSet, 21, {arc});

    auto g = picture(s, surface, 21, 15, 37, 180, 70);
    outline(*g);
    g->setELXMIN(range(-100, 100, 5));
    g->setELXDIFF(range(5, 200, 5));
    g->setELXIT(std::vector<double>(40, 5));
    g->setELXGIT(std::vector<double>(40, 0));
    g->setELXZL(std::vector<double>(40, 5));
    g->setELYMIN(range(-100, 100, 5));
    g->setELYDIFF(range(5, 200, 5));
    g->setELYIT(std::vector<double>(40, 5));
    g->setELYGIT(std::vector<double>(40, 0));
    g->setELYZL(std::vector<double>(40, 5));
    g->setETEXTX(QStringLiteral("x [m]"));
    g->setETEXTY(QStringLiteral("y [m]"));
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(8));
    g->SKALEN();

    g->LINIENEINSTELLUNGEN(0, 0.5f, paletteColour(0));
    g->POLYGON(Points{0, 14, 30, 60}, Points{20, 20, 10, 10}, -2, 2, -2,
               QStringLiteral("Geländeoberfläche"), 10);
    g->LINIENEINSTELLUNGEN(1, 0.25f, paletteColour(6));
    const std::vector<std::int16_t> switchedOn = {1, 0, 1};
    g->POLYGON(Points{0, 20, 40, 60}, Points{14, 13, 8, 6}, 0, 0, 0, QStringLiteral("Schicht 2"), 3,
               0, false, switchedOn);
    g->LINIENEINSTELLUNGEN(0, 0.25f, paletteColour(9));
    g->POLYGON(Points{0, 20, 35, 60}, Points{17, 15, 9, 8.5f});
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(9));
    for (float x : {6.0f, 48.0f}) {
        float DH = 1.6f;
        const float y = x < 20 ? 17 - x * 0.1f : 8.5f + (60 - x) * 0.02f;
        g->KOTENDREIECK(x, y, DH, 0, 1, x < 20 ? 3 : 2);
    }
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(0));
    g->GELAENDESCHRAFFUR(0.3f, 20, 1.6f, 3, 0, 2);
    g->GELAENDESCHRAFFUR(14.5f, 19.7f, 1.6f, 3, -32, 2);
    g->GELAENDESCHRAFFUR(31, 10, 1.6f, 4, 0, 2);

    g->LASTFLAECHEN({2, 12}, {20, 20}, {{{10, 10}, {0, 0}, {5, 15}, {0, 0}}}, 10);
    g->LASTFLAECHEN({17, 27}, {18.1f, 11.9f}, {{{0, 0}, {-6, -6}, {3, 6}, {0, 0}}}, 6);
    g->SCHNITTKRAFT(22, 9, 26, 3, 8, 1, 1);
    g->SCHNITTKRAFT(37, 9.5f, 46, 4, 10, 3, 1);

    g->LINIENEINSTELLUNGEN(0, 0.5f, paletteColour(12));
    g->KREIS(30, 32, 26, 200 * degree, 340 * degree, 3);
    g->LINIENEINSTELLUNGEN(2, 0, paletteColour(12));
    g->KREIS(30, 32, 26); // the whole circle, cut at the frame
    g->SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, paletteColour(4));
    g->TEXT(30, 8, QStringLiteral("{g,1}g{t,1}R = 1.42"), 1, 0, 1, 1);
}

// A histogram (mode 1) with the scatter of its samples (mode 3) and a fitted density.
void histogram(const std::shared_ptr<drawing::MemoryPictureStore>& s,
               draw::DrawingSurface& surface) {
    store(*s, 110, {1, 1, 14, 4, 4, 12, 0, 10, 0, 0.4, 0, 0, 0});
    auto g = picture(s, surface, 110, 15, 111, 85, 56);
    outline(*g);
    g->setELXMIN({0});
    g->setELXDIFF({10});
    g->setELXIT({5});
    g->setELXGIT({5});
    g->setELYMIN({0});
    g->setELYDIFF({0.4});
    g->setELYIT({4});
    g->setELYGIT({4});
    g->setESKZY(QStringLiteral("0.0"));
    g->setETEXTX(QStringLiteral("Z [kN/m]"));
    g->setETEXTY(QStringLiteral("f{t,1}Z"));
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(8));
    g->SKALEN();
    const Points classes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Points counts = {0.02f, 0.06f, 0.14f, 0.25f, 0.31f, 0.22f, 0.12f, 0.05f, 0.01f};
    g->LINIENEINSTELLUNGEN(0, 0.35f, paletteColour(1));
    g->setEPTYP(1);
    g->POLYGON(classes, counts, 0, 0, 0, QStringLiteral("Histogramm"), 6);
    Points xs, ys, curve;
    for (int i = 0; i < 60; ++i) {
        xs.push_back(static_cast<float>(5 + 2.2 * std::sin(i * 1.7) * std::cos(i * 0.3)));
        ys.push_back(static_cast<float>(0.02 + 0.35 * std::fabs(std::sin(i * 2.3))));
    }
    g->LINIENEINSTELLUNGEN(0, 0.5f, paletteColour(4));
    g->setEPTYP(3);
    g->POLYGON(xs, ys);
    Points cx;
    for (int i = 0; i <= 40; ++i) {
        cx.push_back(0.25f * i);
        curve.push_back(
            static_cast<float>(0.32 * std::exp(-std::pow((0.25 * i - 5) / 1.6, 2) / 2)));
    }
    g->setEPTYP(0);
    g->LINIENEINSTELLUNGEN(0, 0.25f, paletteColour(2));
    g->POLYGON(cx, curve, 6, 4, 0, QStringLiteral("Dichte"), 3, 0, true);
}

// Circles and arcs cut at the frame on mirrored axes (x grows to the left), with arrowheads and
// dots, and a chord-mode circle.
void mirroredArcs(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                  draw::DrawingSurface& surface) {
    store(*s, 120, {-1, 1, 12, 4, 4, 12, 0, 70, 0, 46, 1, 0, 0});
    auto g = picture(s, surface, 120, 110, 111, 85, 56);
    outline(*g);
    g->setELXMIN({0});
    g->setELXDIFF({70});
    g->setELXIT({7});
    g->setELXGIT({0});
    g->setELXZL({7});
    g->setELYMIN({0});
    g->setELYDIFF({50});
    g->setELYIT({5});
    g->setELYGIT({0});
    g->setELYZL({5});
    g->setETEXTX(QStringLiteral("x [m] (gespiegelt)"));
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(8));
    g->SKALEN();
    const struct {
        float x, y, r, from, to;
        std::int16_t arrows;
        int colour;
    } circles[] = {
        {5, 25, 14, 0, 0, 0, 12},     // cut by the right edge (x grows to the left)
        {40, 45, 12, 180, 330, 3, 4}, // cut by the top edge, arrows at both ends
        {60, 6, 15, 20, 160, 4, 2},   // a dot at the start, an arrow at the end
        {25, 20, 8, 90, 45, 5, 1},    // the gap from 45 to 90 degrees
    };
    for (const auto& c : circles) {
        g->LINIENEINSTELLUNGEN(0, 0.35f, paletteColour(c.colour));
        g->KREIS(c.x, c.y, c.r, c.from * degree, c.to * degree, c.arrows);
    }
    g->LINIENEINSTELLUNGEN(1, 0, paletteColour(5));
    g->KREIS(55, 30, 9, 0, 0, 0, true); // chords
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(0));
    g->KREIS(15, 40, 3, 0, 0, 0, false, 2); // 15 mm from the picture's corner, in mm
}

// Staircases and lying bars, each with its base point.
void staircases(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                draw::DrawingSurface& surface) {
    store(*s, 130, {1, 1, 4, 4, 4, 4, 0, 77, 0, 32, 0, 1, 1});
    auto g = picture(s, surface, 130, 15, 171, 85, 40);
    outline(*g);
    storedWindow(*g);
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    const struct {
        std::int16_t mode;
        float x0;
        int colour;
    } modes[] = {{4, 2, 1}, {5, 21, 2}, {6, 40, 4}, {8, 59, 5}};
    for (const auto& m : modes) {
        const Points xs = {m.x0 + 3, m.x0 + 7, m.x0 + 11, m.x0 + 15};
        const Points ys = {12, 19, 15, 22};
        g->LINIENEINSTELLUNGEN(0, 0.35f, paletteColour(m.colour));
        g->setEPTYP(m.mode);
        g->POLYGON(xs, ys, -2, 0, 0, {}, 0, 0, false, std::nullopt, geometry::WorldPoint{m.x0, 10});
        g->TEXT(m.x0 + 9, 6, QStringLiteral("Art %1").arg(m.mode), 1, 0, 1, 1);
    }
    g->setEPTYP(2);
    g->LINIENEINSTELLUNGEN(0, 0.35f, paletteColour(6));
    g->POLYGON(Points{20, 28, 24, 34, 30}, Points{24, 25.5f, 27, 28.5f, 30}, 0, 0, 0,
               QStringLiteral("Art 2"), 3, 0, false, std::nullopt, geometry::WorldPoint{10, 0});
    g->setEPTYP(0);
}

// The point symbols, coloured by number, as a polyline's symbols and inline in texts.
void symbols(const std::shared_ptr<drawing::MemoryPictureStore>& s, draw::DrawingSurface& surface) {
    store(*s, 140, {1, 1, 4, 4, 4, 4, 0, 77, 0, 32, 0, 1, 1});
    auto g = picture(s, surface, 140, 110, 171, 85, 40);
    outline(*g);
    storedWindow(*g);
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    for (std::int16_t k = 0; k <= 7; ++k) {
        const float y = 29.5f - 3.6f * k;
        g->LINIENEINSTELLUNGEN(0, 0, paletteColour(0));
        g->POLYGON(Points{6, 18, 30, 42}, Points{y, y + 1.5f, y, y + 1.5f}, -2, k, 0,
                   QStringLiteral("PSTYP %1").arg(k), 3, k == 0 ? 1 : 0, true);
    }
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(0));
    g->TEXT(4, 2, QStringLiteral("im Text: {s,1}0 {s,1}1 {s,1}2 {s,1}3 {s,1}4 {s,1}5 {s,1}6"), 2, 0,
            0, 0);
}

// A ruled table with head spans, decimal alignment, a symbol column and its statistics.
void table(draw::DrawingSurface& surface) {
    drawing::clsTABELLE t;
    t.setEOBJEKT(&surface);
    t.setEXDL(15);
    t.setEYDO(221);
    t.setERL(0);
    t.setELSB({16, 22, 22, 24, 22, 18, 12});
    t.setELGIT({2, 1, 1, 1, 1, 1});
    t.setELGITLEER({0, 1, 1, 0, 0, 0});
    t.setELA({1, 3, 3, 3, 2, 3, 1});
    t.setELFORMAT({QString(), QStringLiteral("#0.0"), QStringLiteral("#0.0"),
                   QStringLiteral("#0.0"), QStringLiteral("#0.0"), QStringLiteral("#0.000"),
                   QStringLiteral("SYMBOL")});
    t.setELMW({0, 1, 1, 1, 0, 1, 0});
    t.LINIENEINSTELLUNGEN(0, 0, 0);
    t.SCHRIFTEINSTELLUNGEN(QString(), 8, true);
    t.TITEL(vb::Variant("Zuverlässigkeitszahlen der Gleitflächen"));
    t.SCHRIFTEINSTELLUNGEN(QString(), 7);
    const auto text = [](const char* s) { return vb::Variant(QString::fromUtf8(s)); };
    drawing::CellArray head(7, 2);
    const char* top[] = {"Gleitfl.", "Kräfte [kN/m]", "", "", "M", "{g,1}g{t,1}R", "Sym."};
    const char* bottom[] = {"Nr.", "S", "R", "Z=R-S", "[kNm/m]", "[1]", ""};
    for (int c = 0; c < 7; ++c) {
        head(c, 0) = text(top[c]);
        head(c, 1) = text(bottom[c]);
    }
    t.TABELLE(head, 0);
    const double rows[][5] = {{412.5, 585.2, 172.7, 9120, 1.419},
                              {398.1, 560.9, 162.8, 8877, 1.409},
                              {455.0, 601.3, 146.3, 10210, 1.322},
                              {376.4, 560.0, 183.6, 8315, 1.488},
                              {430.2, 577.7, 147.5, 9604, 1.343}};
    drawing::CellArray body(7, 5);
    for (int r = 0; r < 5; ++r) {
        body(0, r) = vb::Variant(static_cast<std::int16_t>(r + 1));
        for (int c = 0; c < 5; ++c) {
            body(c + 1, r) = vb::Variant(rows[r][c]);
        }
        body(6, r) = vb::Variant(static_cast<std::int16_t>(r));
    }
    t.TABELLE(body, 1);
    drawing::CellArray foot(7, 3);
    const char* labels[] = {"{q,1}x", "s", "V"};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 7; ++c) {
            foot(c, r) = text(c == 0 ? labels[r] : "");
        }
    }
    t.TABELLE(foot, 2);
    t.FUSSNOTE(text("Mittelwert {q,1}x, Standardabweichung s und Variationskoeffizient V"));
}

} // namespace

void drawSecondSheet(draw::DrawingSurface& surface) {
    auto s = std::make_shared<drawing::MemoryPictureStore>();
    s->setCurrentDataSet(dataSet);
    headerAndFooter(surface);
    crossSection2(s, surface);
    histogram(s, surface);
    mirroredArcs(s, surface);
    staircases(s, surface);
    symbols(s, surface);
    table(surface);
}

} // namespace drawsheet

#include "drawsheet/Sheet.h"

#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "drawsheet/SheetParts.h"
#include "platform/draw/DrawingSurface.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace drawsheet {

namespace {

using drawing::clsGRAFIK;
using drawing::paletteColour;

// A polyline in world coordinates, clipped at the picture's margin frame.
void polyline(clsGRAFIK& g, const std::vector<std::pair<float, float>>& points) {
    float x0 = 0, y0 = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float x = 0, y = 0;
        g.KOORDTRANS(points[i].first, points[i].second, x, y);
        if (i > 0) {
            g.LINIE(x0, y0, x, y);
        }
        x0 = x;
        y0 = y;
    }
}

void crossSection(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                  draw::DrawingSurface& surface) {
    store(*s, 1, {1, 1, 15, 5, 5, 12, 0, 0, 0, 0, 1, 0, 0});
    auto g = picture(s, surface, 1, 15, 18, 180, 95);
    outline(*g);
    g->setELXMIN(range(-1000, 1000, 5));
    g->setELXDIFF(range(5, 500, 5));
    g->setELXIT(std::vector<double>(100, 5));
    g->setELXGIT(std::vector<double>(100, 5));
    g->setELYMIN(range(-1000, 1000, 5));
    g->setELYDIFF(range(5, 500, 5));
    g->setELYIT(std::vector<double>(100, 5));
    g->setELYGIT(std::vector<double>(100, 5));
    g->setEBOXMIN(true);
    g->setEBOXMAX(true);
    g->setEBOYMIN(true);
    g->setEBOYMAX(true);
    g->setEXYIT(1);
    g->setETEXTX(QStringLiteral("x [m]"));
    g->setETEXTY(QStringLiteral("y [m]"));
    const std::vector<float> xs = {3.2f, 10, 20, 30, 47.9f};
    const std::vector<float> ys = {0, 12, 20};
    // Fonts first: the pen's colour, set last, is the colour of the labels too.
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(8));
    g->SKALEN(-1, xs, ys);

    g->LINIENEINSTELLUNGEN(0, 0.5f, paletteColour(0));
    polyline(*g, {{0, 20}, {14, 20}, {30, 10}, {50, 10}});
    g->LINIENEINSTELLUNGEN(1, 0.25f, paletteColour(6));
    polyline(*g, {{0, 14}, {20, 13}, {50, 6}});
    g->LINIENEINSTELLUNGEN(1, 0.25f, paletteColour(9));
    polyline(*g, {{0, 17}, {20, 15}, {35, 9}, {50, 8.5f}});
    // A slip circle about (30, 32) through the slope, as short chords.
    g->LINIENEINSTELLUNGEN(0, 0.7f, paletteColour(12));
    std::vector<std::pair<float, float>> arc;
    for (int i = 0; i <= 60; ++i) {
        const double a = std::numbers::pi * (1.15 + 0.7 * i / 60.0);
        arc.emplace_back(static_cast<float>(30 + 26 * std::cos(a)),
                         static_cast<float>(32 + 26 * std::sin(a)));
    }
    polyline(*g, arc);
    g->LINIENEINSTELLUNGEN(0, 0.25f, paletteColour(2));
    for (float x = 8; x <= 46; x += 4) {
        float px = 0, top = 0, bottom = 0;
        g->KOORDTRANS(x, 22, px, top);
        g->KOORDTRANS(x, 4, px, bottom);
        g->PFEIL(px, top, px, bottom);
        g->LINIE(px, top, px, bottom);
    }
    g->SCHRIFTEINSTELLUNGEN(QString(), 8, false, false, false, paletteColour(1));
    g->TEXT(4, 21, QStringLiteral("{g,1}g = 19 kN/m{h,1}3, {g,1}j' = 30{c,176}, c' = 5 kN/m{h,1}2"),
            1, 0, 0, 2);
    g->TEXT(38, 24, QStringLiteral("{g,1}g{t,1}R = 1.35"), 1, 0, 1, 1);
    g->TEXT(48, 6, QStringLiteral("Wasserspiegel"), 1, 0, 2, 0);
}

void logarithmicAxis(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                     draw::DrawingSurface& surface) {
    store(*s, 2, {1, 1, 14, 4, 4, 14, 1, 1000, 0, 100, 0, 0, 0});
    auto g = picture(s, surface, 2, 15, 122, 85, 62);
    outline(*g);
    g->setESKTX(1);
    g->setELXMIN({0.001, 0.01, 0.1, 1, 10, 100, 1000, 10000});
    g->setELXDIFF({10000});
    g->setELXIT({10});
    g->setELXGIT({1});
    g->setELYMIN(range(0, 100, 10));
    g->setELYDIFF({100});
    g->setELYIT({5});
    g->setELYGIT({5});
    g->setETEXTX(QStringLiteral("d [mm]"));
    g->setETEXTY(QStringLiteral("Siebdurchgang [%]"));
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    g->LINIENEINSTELLUNGEN(0, 0, paletteColour(7));
    g->SKALEN();
    g->LINIENEINSTELLUNGEN(0, 0.35f, paletteColour(4));
    std::vector<std::pair<float, float>> curve;
    for (double d = 1.0; d <= 1000.0; d *= 1.25) {
        curve.emplace_back(static_cast<float>(std::log10(d)),
                           static_cast<float>(100.0 / (1.0 + std::pow(40.0 / d, 1.6))));
    }
    polyline(*g, curve);
}

void markupTexts(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                 draw::DrawingSurface& surface) {
    store(*s, 3, {1, 1, 0, 0, 0, 0, 0, 85, 0, 62, 0, 1, 1});
    auto g = picture(s, surface, 3, 110, 122, 85, 62);
    outline(*g);
    g->setEAXEX(0);
    g->setEAXEY(0);
    g->SKALEN();
    const QString samples[] = {
        QStringLiteral("{g,1}g{t,1}c, {q,1}B, [kN/m{h,1}2]"),
        QStringLiteral("{g,1}s{t,1}N{gh,1}a 1.5E-03 20{c,176}C"),
    };
    const auto anchor = [&](float x, float y) {
        g->LINIENEINSTELLUNGEN(0, 0, paletteColour(12));
        g->LINIE(g->EXDL() + x - 1.5f, g->EYDO() + y, g->EXDL() + x + 1.5f, g->EYDO() + y,
                 std::nullopt, 1);
        g->LINIE(g->EXDL() + x, g->EYDO() + y - 1.5f, g->EXDL() + x, g->EYDO() + y + 1.5f,
                 std::nullopt, 1);
        g->LINIENEINSTELLUNGEN();
    };
    g->SCHRIFTEINSTELLUNGEN(QString(), 9);
    anchor(4, 6);
    g->TEXT(4, 6, samples[0], 2, 0, 0, 0);
    anchor(4, 14);
    g->TEXT(4, 14, samples[1], 2, 0, 0, 0);
    anchor(42, 26);
    g->TEXT(42, 26, QStringLiteral("zentriert {g,1}t{t,1}f"), 2, 0, 1, 1);
    anchor(8, 58);
    g->TEXT(8, 58, QStringLiteral("45{c,176}: {g,1}D{g,1}u{t,1}w"), 2, 45, 0, 2);
    anchor(78, 58);
    g->TEXT(78, 58, QStringLiteral("90{c,176}: y [m{h,1}2]"), 2, 90, 0, 0);
    g->SCHRIFTEINSTELLUNGEN(QString(), 8);
    g->TEXT(30, 50, QStringLiteral("Symbole {s,1}0 {s,1}1 {s,1}2 {s,1}3 {s,1}4 {s,1}5 {s,1}6"), 2,
            0, 0, 0);
}

void pens(const std::shared_ptr<drawing::MemoryPictureStore>& s, draw::DrawingSurface& surface) {
    store(*s, 4, {1, 1, 0, 0, 0, 0, 0, 85, 0, 45, 0, 1, 1});
    auto g = picture(s, surface, 4, 15, 192, 85, 45);
    outline(*g);
    g->setEAXEX(0);
    g->setEAXEY(0);
    g->SKALEN();
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    const float widths[] = {0.0f, 0.25f, 0.5f};
    for (int style = 0; style <= 6; ++style) {
        const float y = g->EYDO() + 5 + style * 5.5f;
        g->TEXT(2, y - g->EYDO() - 1.5f, QStringLiteral("Art %1").arg(style), 2);
        for (int w = 0; w < 3; ++w) {
            g->LINIENEINSTELLUNGEN(static_cast<std::int16_t>(style), widths[w],
                                   paletteColour(w == 2 ? 1 : 0));
            const float x = g->EXDL() + 14 + w * 24;
            g->LINIE(x, y, x + 20, y);
        }
    }
    g->LINIENEINSTELLUNGEN();
    g->TEXT(14, 42, QStringLiteral("0 mm"), 2);
    g->TEXT(38, 42, QStringLiteral("0,25 mm"), 2);
    g->TEXT(62, 42, QStringLiteral("0,5 mm"), 2);
}

void clippedLines(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                  draw::DrawingSurface& surface) {
    store(*s, 5, {1, 1, 10, 10, 8, 8, 0, 65, 0, 29, 0, 1, 1});
    auto g = picture(s, surface, 5, 110, 192, 85, 45);
    outline(*g);
    g->setEAXEX(0);
    g->setEAXEY(0);
    g->SKALEN();
    const geometry::Rect frame = g->marginFrame();
    g->LINIENEINSTELLUNGEN(2, 0, paletteColour(8));
    g->LINIE(frame.left, frame.top, frame.right, frame.top, std::nullopt, 1);
    g->LINIE(frame.right, frame.top, frame.right, frame.bottom, std::nullopt, 1);
    g->LINIE(frame.right, frame.bottom, frame.left, frame.bottom, std::nullopt, 1);
    g->LINIE(frame.left, frame.bottom, frame.left, frame.top, std::nullopt, 1);
    g->LINIE(static_cast<float>(frame.left) + 40, static_cast<float>(frame.top) + 2,
             static_cast<float>(frame.right) + 6, static_cast<float>(frame.top) + 6,
             paletteColour(14));
    g->LINIENEINSTELLUNGEN(0, 0.25f, paletteColour(4));
    const float cx = static_cast<float>(frame.left) - 6;
    const float cy = static_cast<float>(frame.top) - 4;
    for (int i = 0; i < 9; ++i) {
        const double a = 0.1 + i * 0.16;
        g->LINIE(cx, cy, static_cast<float>(cx + 90 * std::cos(a)),
                 static_cast<float>(cy + 90 * std::sin(a)));
    }
    g->LINIENEINSTELLUNGEN(0, 0.25f, paletteColour(2));
    const float x0 = static_cast<float>(frame.left) + 8;
    const float y0 = static_cast<float>(frame.bottom) - 6;
    const float lengths[] = {4, 10, 16};
    for (int i = 0; i < 3; ++i) {
        const float x = x0 + i * 16;
        g->LINIE(x, y0, x + lengths[i] * 0.8f, y0 - lengths[i] * 0.6f);
        g->PFEIL(x, y0, x + lengths[i] * 0.8f, y0 - lengths[i] * 0.6f);
    }
}

void shiftedOrigin(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                   draw::DrawingSurface& surface) {
    store(*s, 6, {1, 1, 15, 5, 4, 11, 0, 0, 0, 0, 0, 0, 0});
    auto g = picture(s, surface, 6, 15, 245, 180, 40);
    outline(*g);
    g->setEXMOD(1000);
    g->setEYMOD(2.5f);
    g->setELXMIN(range(-100, 100, 10));
    g->setELXDIFF({50, 100, 150});
    g->setELXIT({5, 10, 15});
    g->setELXGIT({0, 0, 0});
    g->setELXZL({5, 5, 5});
    g->setELYMIN(range(-20, 20, 2));
    g->setELYDIFF({10, 20});
    g->setELYIT({5, 4});
    g->setELYGIT({5, 4});
    g->setEBOXMIN(true);
    g->setEBOXMAX(true);
    g->setEBOYMIN(true);
    g->setEBOYMAX(true);
    g->setETEXTX(QStringLiteral("x' [m]"));
    g->setETEXTY(QStringLiteral("y' [m]"));
    g->SCHRIFTEINSTELLUNGEN(QString(), 7);
    const std::vector<float> xs = {1012, 1088};
    const std::vector<float> ys = {3.5f, 11};
    g->SKALEN(-1, xs, ys);
    g->LINIENEINSTELLUNGEN(0, 0.35f, paletteColour(5));
    polyline(*g, {{1010, 4}, {1040, 9}, {1060, 8}, {1090, 11.5f}});
}

} // namespace

void drawSheet(draw::DrawingSurface& surface) {
    auto s = std::make_shared<drawing::MemoryPictureStore>();
    s->setCurrentDataSet(dataSet);
    {
        clsGRAFIK title(s);
        title.setEOBJEKT(&surface);
        title.SCHRIFTEINSTELLUNGEN(QString(), 12, true);
        title.TEXT(15, 8, QStringLiteral("Zeichenblatt der Bildwerkzeuge"));
    }
    crossSection(s, surface);
    logarithmicAxis(s, surface);
    markupTexts(s, surface);
    pens(s, surface);
    clippedLines(s, surface);
    shiftedOrigin(s, surface);
}

} // namespace drawsheet

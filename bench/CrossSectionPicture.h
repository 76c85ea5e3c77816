// A cross-section-like picture of about 10,000 primitives drawn through the drawing interface,
// whatever its target: axes with grid and labels, ground and layer polylines with symbols, ground
// hatching, level triangles, load areas, construction elements with their forces, examined slip
// circles cut at the frame, slices with force arrows and mark-up labels.
#pragma once

#include "drawing/Drawing.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/Palette.h"

#include <QString>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace benchpicture {

using drawing::paletteColour;
using Points = std::vector<float>;

inline std::shared_ptr<drawing::MemoryPictureStore> pictureSettings() {
    using C = drawing::G0Column;
    auto store = std::make_shared<drawing::MemoryPictureStore>();
    store->setCurrentDataSet(1);
    const std::pair<C, double> values[] = {{C::OX, 1}, {C::OY, 1},  {C::RL, 15},  {C::RR, 5},
                                           {C::RO, 5}, {C::RU, 12}, {C::MYMX, 1}, {C::MSP, 2}};
    for (const auto& [column, value] : values) {
        store->set(1, 11, column, value);
    }
    return store;
}

inline std::vector<double> range(double from, double to, double step) {
    std::vector<double> values;
    for (double v = from; v <= to + step / 2; v += step) {
        values.push_back(v);
    }
    return values;
}

inline double ground(double x) {
    return x < 15 ? 25.0 : x < 40 ? 25 - (x - 15) * 0.5 : 12.5;
}

// The picture: 180 x 120 mm, a slope 60 m wide.
inline void drawCrossSection(drawing::Drawing& g) {
    g.setELXMIN(range(-1000, 1000, 5));
    g.setELYMIN(range(-1000, 1000, 5));
    g.setELXDIFF(range(5, 500, 5));
    g.setELYDIFF(range(5, 500, 5));
    g.setELXIT(std::vector<double>(100, 10));
    g.setELYIT(std::vector<double>(100, 10));
    g.setELXGIT(std::vector<double>(100, 5));
    g.setELYGIT(std::vector<double>(100, 5));
    g.setEBOXMIN(true);
    g.setEBOXMAX(true);
    g.setEBOYMIN(true);
    g.setEBOYMAX(true);
    g.setEXYIT(1);
    g.setETEXTX(QStringLiteral("x [m]"));
    g.setETEXTY(QStringLiteral("y [m]"));
    g.SCHRIFTEINSTELLUNGEN(QString(), 7);
    g.LINIENEINSTELLUNGEN(0, 0, paletteColour(8));
    g.SKALEN(-1, std::vector<float>{0, 60}, std::vector<float>{0, 30});

    // Ground and layer boundaries, 250 points each, with symbols on the ground line.
    for (int layer = 0; layer < 8; ++layer) {
        Points xs, ys;
        for (int i = 0; i <= 250; ++i) {
            const double x = 60.0 * i / 250;
            xs.push_back(static_cast<float>(x));
            ys.push_back(static_cast<float>(ground(x) - 1.5 * layer - 0.3 * std::sin(x)));
        }
        g.LINIENEINSTELLUNGEN(static_cast<std::int16_t>(layer % 3), 0.25f,
                              paletteColour(layer + 1));
        g.POLYGON(xs, ys, layer == 0 ? 26 : 0, 2, 0, QStringLiteral("Schicht %1").arg(layer), 3);
    }
    // Hatching along the ground, level triangles on the water line.
    g.LINIENEINSTELLUNGEN(0, 0, paletteColour(0));
    g.GELAENDESCHRAFFUR(0, 25, 1.5f, 12, 0, 2);
    g.GELAENDESCHRAFFUR(15, 25, 1.5f, 12, -26.6f, 2);
    g.GELAENDESCHRAFFUR(40, 12.5f, 1.5f, 16, 0, 2);
    for (int i = 0; i < 6; ++i) {
        float DH = 1.2f;
        g.KOTENDREIECK(static_cast<float>(5 + 10 * i), 10, DH, 0, 1, 3);
    }
    // Load areas and construction elements.
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(1 + 2.2 * i);
        g.LASTFLAECHEN({x, x + 2}, {25, 25}, {{{10, 12}, {0, 0}, {5, 5}, {1, 1}}}, 10);
    }
    for (int i = 0; i < 12; ++i) {
        const float x = static_cast<float>(18 + 1.8 * i);
        g.SCHNITTKRAFT(x, static_cast<float>(ground(x)), x + 6, static_cast<float>(ground(x) - 6),
                       10, static_cast<std::int16_t>(1 + i % 3), 1);
    }
    // Examined slip circles, cut at the frame, and the critical one with arrows.
    g.LINIENEINSTELLUNGEN(0, 0, paletteColour(7));
    for (int i = 0; i < 240; ++i) {
        g.KREIS(static_cast<float>(20 + (i % 12) * 2), static_cast<float>(32 + (i / 12) * 0.75),
                static_cast<float>(18 + (i % 7) * 2));
    }
    g.LINIENEINSTELLUNGEN(0, 0.5f, paletteColour(12));
    g.KREIS(32, 34, 30, static_cast<float>(1.2 * std::numbers::pi),
            static_cast<float>(1.8 * std::numbers::pi), 3);
    // Slices with their force arrows.
    g.LINIENEINSTELLUNGEN(0, 0, paletteColour(2));
    for (int i = 0; i < 1400; ++i) {
        const double a = std::numbers::pi * (1.2 + 0.6 * i / 1400);
        const float x = static_cast<float>(32 + 30 * std::cos(a));
        const float y = static_cast<float>(34 + 30 * std::sin(a));
        g.POLYGON(Points{x, x}, Points{static_cast<float>(ground(x)), y}, 0, 0, 0, {}, 0, 1);
    }
    g.SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, paletteColour(1));
    for (int i = 0; i < 150; ++i) {
        g.TEXT(static_cast<float>(2 + i * 0.38), static_cast<float>(5 + (i % 10) * 2.5),
               QStringLiteral("{g,1}s{t,1}N = %1 kN/m{h,1}2").arg(i), 1);
    }
}

} // namespace benchpicture

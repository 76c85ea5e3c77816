// Small results of result page 1 built in memory, for the cross-section's stages: a slope with
// a ground line and one layer boundary, two examined circles about centres above it, three
// slices of the critical circle and a quadrilateral of four centres; and a prism of the same
// slope. Tests change what they look at.
#pragma once

#include "pages/DisplayOptions.h"
#include "pages/ResultPage1Data.h"

#include <initializer_list>

namespace pagestest {

template <class T>
void fill(engine::Table<T>& table, std::initializer_list<T> values, int first = 0) {
    table.resize(first, first + int(values.size()) - 1);
    int i = first;
    for (const T& v : values) {
        table(i++) = v;
    }
}

// Line J of a table of points (point, line), sized to hold it.
inline void points(engine::Table2<float>& X, engine::Table2<float>& Y, int J,
                   std::initializer_list<std::pair<float, float>> xy) {
    const int last1 = std::max(X.last1(), int(xy.size()) - 1);
    const int last2 = std::max(X.last2(), J);
    if (last1 != X.last1() || last2 != X.last2()) {
        engine::Table2<float> x(0, last1, 0, last2), y(0, last1, 0, last2);
        for (int k = 0; k <= X.last1(); ++k) {
            for (int j = 0; j <= X.last2(); ++j) {
                x(k, j) = X(k, j);
                y(k, j) = Y(k, j);
            }
        }
        X = x;
        Y = y;
    }
    int k = 0;
    for (const auto& [px, py] : xy) {
        X(k, J) = px;
        Y(k, J) = py;
        ++k;
    }
}

// Every table an empty part of the page reads; one entry without rows where the loading
// sizes a table from 0 whatever it finds.
inline void emptyTables(pages::ResultPage1Data& d) {
    d.X1.resize(0, 0, 0, 0);
    d.Y1.resize(0, 0, 0, 0);
    d.BOLS.resize(0, 0, 0, 0);
    fill(d.KMAX_E4, {-1});
    d.X2.resize(0, 0, 0, 0);
    d.Y2.resize(0, 0, 0, 0);
    d.BOLH.resize(0, 0, 0, 0);
    fill(d.KMAX_E5, {-1});
    for (auto* t : {&d.X3, &d.Y3, &d.X5, &d.Y5, &d.X4, &d.Y4, &d.X9, &d.Y9, &d.SHHH}) {
        fill(*t, {0.0f});
    }
    d.P1.resize(0, 3, 0, 0);
    d.P2.resize(0, 3, 0, 0);
    d.rowsE8_2.resize(0, 3, 0, 0);
    fill(d.KZS, {pages::int16(0)});
    d.XZS.resize(0, 0, 0, 0);
    d.YZS.resize(0, 0, 0, 0);
    d.ZSS.resize(0, 0, 0, 0);
    fill(d.KMAX_A9, {-1});
    for (auto* t : {&d.XR_A5, &d.Y_A5, &d.U_A5, &d.DEUO, &d.DEUU}) {
        t->resize(0, 0, 0, 0);
    }
    fill(d.KMAX_A5, {-1});
}

// The critical circle's slices: base points, edges, ground and surface heights at the edges.
inline void threeSlices(pages::ResultPage1Data& d) {
    fill(d.X, {16.0f, 26.0f, 38.0f});
    fill(d.Y, {9.0f, 8.0f, 12.0f});
    fill(d.XR, {0.0f, 20.0f, 32.0f, 46.0f}, -1);
    fill(d.YO, {10.0f, 16.0f, 20.0f});
    fill(d.YU, {0.0f, 8.5f, 9.0f, 20.0f}, -1);
    fill(d.TH, {-0.2f, 0.1f, 0.5f});
    fill(d.SIS, {20.0f, 30.0f, 10.0f});
    fill(d.U, {5.0f, 10.0f, 0.0f});
    fill(d.DEU, {0.0f, 2.0f, 0.0f});
    fill(d.EH, {5.0f, 8.0f, 0.0f});
    fill(d.EV, {1.0f, 2.0f, 0.0f});
    fill(d.PVA, {0.0f, 0.0f, 0.0f});
    fill(d.PHA, {0.0f, 0.0f, 0.0f});
    fill(d.MY, {1.0f, 0.0f, 0.0f});
}

inline pages::ResultPage1Data circleSlope() {
    pages::ResultPage1Data d;
    d.ID = 7;
    d.BVERF = 1;
    d.BR = 1;
    d.RR = 1;
    d.NRG = 0;
    d.NRGL = 1;
    d.ETA = 1.25f;
    emptyTables(d);
    points(d.X1, d.Y1, 0, {{0, 10}, {20, 10}, {40, 20}, {60, 20}});
    points(d.X1, d.Y1, 1, {{0, 4}, {60, 4}});
    d.BOLS.resize(0, 3, 0, 1, 1);
    fill(d.KMAX_E4, {3, 1});
    fill(d.X1E, {60.0f, 60.0f});
    fill(d.Y1E, {20.0f, 4.0f});
    d.XP = {0, 60};
    d.YP = {4, 40};
    // The centres: two examined circles and the quadrilateral they were placed in.
    fill(d.XM, {30.0f, 34.0f});
    fill(d.YM, {35.0f, 38.0f});
    fill(d.OM, {60.0f, 55.0f});
    fill(d.NREM, {pages::int16(1), pages::int16(1)});
    fill(d.XA, {14.0f, 16.0f});
    fill(d.YA, {10.0f, 10.0f});
    fill(d.XE, {46.0f, 48.0f});
    fill(d.YE, {20.0f, 20.0f});
    for (auto* t : {&d.XARK, &d.YARK, &d.XERK, &d.YERK, &d.XARG, &d.YARG, &d.XERG, &d.YERG}) {
        fill(*t, {0.0f, 0.0f});
    }
    fill(d.XM_E12, {25.0f, 40.0f, 40.0f, 25.0f});
    fill(d.YM_E12, {30.0f, 30.0f, 42.0f, 42.0f});
    fill(d.Z8, {pages::int16(1), pages::int16(2), pages::int16(3), pages::int16(4)});
    fill(d.PKTK, {pages::int16(0), pages::int16(0), pages::int16(0), pages::int16(0)});
    fill(d.XPKT, {0.0f, 0.0f, 0.0f, 0.0f});
    fill(d.YPKT, {0.0f, 0.0f, 0.0f, 0.0f});
    threeSlices(d);
    return d;
}

// The same slope slipping on a prism of five points whose last two are fixed, moved by
// (-2, -1) in four steps.
inline pages::ResultPage1Data prismSlope() {
    pages::ResultPage1Data d = circleSlope();
    d.BVERF = 4;
    d.XM = {};
    d.YM = {};
    d.OM = {};
    d.NREM = {};
    d.XPG.resize(0, 0, 0, 0);
    d.YPG.resize(0, 0, 0, 0);
    points(d.XPG, d.YPG, 0, {{12, 10}, {20, 7}, {30, 7}, {40, 12}, {50, 20}});
    fill(d.KMAX_E13_1, {4});
    fill(d.DEX_E13_2, {-2.0f});
    fill(d.DEY_E13_2, {-1.0f});
    fill(d.IT_E13_2, {pages::int16(4)});
    fill(d.PKTK, {pages::int16(1)});
    fill(d.NA, {pages::int16(3)});
    fill(d.NE, {pages::int16(4)});
    fill(d.DEX, {-1.0f});
    fill(d.DEY, {-0.5f});
    fill(d.XA, {12.0f});
    fill(d.YA, {10.0f});
    fill(d.XE, {50.0f});
    fill(d.YE, {20.0f});
    return d;
}

// Display options with every flag off and every scale 0.
inline pages::DisplayOptions noOptions() {
    return {};
}

} // namespace pagestest

/*
 * Draws the input cross-section's elements onto a drawing object: layer lines with ground
 * hatching, height lines, the net, surface loads, construction elements, circle centres with their
 * radii, and prisms. Elements holds the runner, the drawing, the data and the view, and draw calls
 * each group once in a fixed order. A group returns at once when its option or its rows are
 * absent. Every drawing call goes through run_.step, and loops stop when run_.left() is true.
 * ui::pumpEvents runs between groups and after each layer.
 */
#include "pages/InputCrossSection.h"

#include "drawing/Drawing.h"
#include "drawing/geometry/Lines.h"
#include "pages/Colours.h"
#include "pages/DisplayOptions.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <algorithm>
#include <cmath>

namespace pages {

namespace {

using int16 = std::int16_t;

using namespace colour;

// Line styles.
constexpr int16 solid = 0, dashed = 1, dashDotted = 3;

// Degrees per radian as the 32-bit float the ground angle is turned into degrees with.
constexpr float radianPerDegree = 0.017453292f;
// The direction of the radius marks of a circle centre, 315°, and the arc across each mark,
// from 310° to 320°; half the arc across the arrow to a fixed point, 5°.
constexpr float markDirection = 5.4977871f;
constexpr float markArcFrom = 5.4105206f;
constexpr float markArcTo = 5.5850534f;
// The half-width of the arc drawn across the arrow to a fixed point, on both sides of its
// direction.
constexpr float fiveDegrees = 0.08726646f;
constexpr float halfPi = 1.5707963f;
// The tick across a radius mark: strokes towards 45° and 225°.
constexpr float tickUp = 0.78539816f;
constexpr float tickDown = 3.9269908f;

// A value of a table that may not reach index i: 0 then, as a missing row reads.
template <class T> T at(const engine::Table<T>& table, int i) {
    // Lets the prism loop read its variation tables, which may be shorter than the polygon table.
    // A missing row yields T{}, so 0 fixed points, no displacement and no ticks.
    return table.contains(i) ? table(i) : T{};
}

class Elements {
public:
    Elements(ui::StepRunner& run, drawing::Drawing& g, const InputPage1Data& d,
             const InputSectionView& v)
        : run_(run), g_(g), d_(d), v_(v), o_(v.options) {}

    void draw() {
        // Later groups are drawn over earlier ones, so the layers lie beneath everything else.
        layers();
        heightLines();
        net();
        ui::pumpEvents();
        loads();
        ui::pumpEvents();
        constructionElements();
        circles();
        prisms();
    }

private:
    int16 option(const std::optional<int16>& value) const { return pages::option(value); }
    // In CAD mode every font is 1 point, whatever size is asked.
    int16 size(int16 points) const { return v_.cad ? int16(1) : points; }

    void pen(int16 style, float width, draw::VbColour colour) {
        // The lambda captures the arguments by reference; they stay valid only while this call
        // runs.
        run_.step([&] { g_.LINIENEINSTELLUNGEN(style, width, colour); });
    }
    void font(int16 points, draw::VbColour colour) {
        run_.step([&] {
            g_.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), size(points), false, false, false,
                                    colour);
        });
    }
    void text(float x, float y, const QString& text, int16 ARX, int16 ARY) {
        run_.step([&] { g_.TEXT(x, y, text, 1, 0, ARX, ARY); });
    }
    void polyline(const std::vector<float>& X, const std::vector<float>& Y,
                  const std::vector<int16>* BOL = nullptr) {
        run_.step([&] {
            if (BOL != nullptr) {
                // Segment flags are passed as a span only when given; otherwise POLYGON is called
                // with its defaults.
                g_.POLYGON(X, Y, 0, 0, 0, {}, 0, 0, false, std::span<const int16>(*BOL));
            } else {
                g_.POLYGON(X, Y);
            }
        });
    }
    void arrow(float x1, float y1, float x2, float y2) {
        const float X[] = {x1, x2};
        const float Y[] = {y1, y2};
        // The same two-point POLYGON as stroke, with an arrowhead code of 1.
        run_.step([&] { g_.POLYGON(X, Y, 0, 0, 0, {}, 0, 1); });
    }
    void stroke(float x1, float y1, float x2, float y2) {
        const float X[] = {x1, x2};
        const float Y[] = {y1, y2};
        run_.step([&] { g_.POLYGON(X, Y); });
    }
    // A stroke `length` long from (x, y) in the direction a (radians).
    void ray(float x, float y, float length, float a) {
        stroke(x, y, x + length * std::cos(a), y + length * std::sin(a));
    }
    void circle(float x, float y, float r, float from = 0.0f, float to = 0.0f) {
        run_.step([&] { g_.KREIS(x, y, r, from, to); });
    }

    void layers();
    void heightLines();
    void levelTriangle(const std::vector<float>& X, const std::vector<float>& Y);
    void net();
    void loads();
    void constructionElements();
    void circles();
    void prisms();

    ui::StepRunner& run_;
    drawing::Drawing& g_;
    const InputPage1Data& d_;
    const InputSectionView& v_;
    const schema::row::E10& o_;
};

void Elements::layers() {
    // BO0 switches the layers on, and no E4 rows means no layers to draw.
    if (option(o_.BO0) != 1 || d_.E4rows == 0) {
        return;
    }
    const int last = d_.X1LAST.last();
    for (int p = 0; p <= last && !run_.left(); ++p) {
        const int n = d_.X1LAST(p);
        std::vector<float> X, Y;
        std::vector<int16> BOL;
        for (int k = 0; k <= n; ++k) {
            X.push_back(d_.X1(p, k));
            Y.push_back(d_.Y1(p, k));
            // The flag stored with a segment's end point belongs to the segment.
            BOL.push_back(k < n ? d_.BOLS(p, k + 1) : int16(0));
        }
        pen(solid, 0.3f, black);
        // Flags are passed only while BOLSE is 0; otherwise the line is drawn without them.
        polyline(X, Y, option(o_.BOLSE) == 0 ? &BOL : nullptr);
        if (p == 0 && X.size() >= 2) {
            // The ground surface: hatching from its first point along its first segment, when
            // that runs towards larger x.
            pen(solid, 0.0f, black);
            // h is one hundredth of the view's width. b is the first segment's slope in degrees,
            // and 0 when it runs vertically or leftwards. Example: from (0,0) to (10,10) gives
            // atan(1) / 0.0174533 = 45.
            const float h = (v_.XMAX - v_.XMIN) / 100.0f;
            const float dx = X[1] - X[0];
            const float b = dx > 0.0f ? std::atan((Y[1] - Y[0]) / dx) / radianPerDegree : 0.0f;
            run_.step([&] { g_.GELAENDESCHRAFFUR(X[0], Y[0], h, 5, b); });
        }
        // Every polygon but the last gets its layer name at its end point.
        if (option(o_.BO5) == 1 && p < last) {
            text(d_.X1ENDE(p), d_.Y1ENDE(p), QStringLiteral("Sch. ") + QString::number(p), 2, 0);
        }
        ui::pumpEvents();
    }
}

void Elements::levelTriangle(const std::vector<float>& X, const std::vector<float>& Y) {
    if (X.size() < 2) {
        return; // a line of one point has no direction to stand on
    }
    const float dx = X[1] - X[0];
    // The slope s is 0 for a first segment that is near vertical or runs leftwards, so the
    // triangle then stays level with the first point.
    const float s = dx > 0.00001f ? (Y[1] - Y[0]) / dx : 0.0f;
    const float MX = v_.MX;
    float DH = (v_.cad ? 0.5f : 2.5f) * MX;
    // The triangle stands 10 MX along the first segment's slope. Example: MX = 2, s = 0.5 from
    // (0,0) puts it at (20,10).
    run_.step([&] { g_.KOTENDREIECK(X[0] + 10.0f * MX, Y[0] + 10.0f * MX * s, DH, 0.0f, 1, 0); });
}

void Elements::heightLines() {
    // Z1 of 0 means no height lines.
    if (d_.Z1 == 0) {
        return;
    }
    // The points of a line from its first stored point number on.
    const auto points = [&](int line, std::vector<float>& X, std::vector<float>& Y,
                            std::vector<int16>* BOL) {
        // A line without a row count yields no points, and the caller then draws nothing for it.
        if (!d_.X2ROWS.contains(line) || d_.X2ROWS(line) == 0) {
            return false;
        }
        const int n = d_.X2LAST(line);
        // Points start at the table's first second index, not necessarily at 0; flags are taken as
        // in layers.
        for (int k = d_.X2.first2(); k <= n; ++k) {
            X.push_back(d_.X2(line, k));
            Y.push_back(d_.Y2(line, k));
            if (BOL != nullptr) {
                BOL->push_back(k < n ? d_.BOLH(line, k + 1) : int16(0));
            }
        }
        return true;
    };
    if (option(o_.BO2) == 1) {
        // Line 1 is polygon 0, drawn once whatever else the table holds.
        std::vector<float> X, Y;
        std::vector<int16> BOL;
        if (points(0, X, Y, &BOL)) {
            pen(solid, 0.2f, lightBlue);
            polyline(X, Y, option(o_.BOLHE) == 0 ? &BOL : nullptr);
            levelTriangle(X, Y);
        }
    }
    if (option(o_.BO3) == 1 && (d_.Z1 == 3 || d_.Z1 == 4)) {
        // Line 2 is dashed and drawn whole.
        std::vector<float> X, Y;
        if (points(1, X, Y, nullptr)) {
            pen(dashed, 0.2f, lightBlue);
            polyline(X, Y);
            levelTriangle(X, Y);
        }
    }
}

void Elements::net() {
    // The net belongs to Z1 = 5 only.
    if (d_.Z1 != 5) {
        return;
    }
    if (d_.E6rows > 0) {
        for (int i = 0; i <= d_.XU.last() && !run_.left(); ++i) {
            const float x = d_.XU(i);
            const float y = d_.YU(i);
            if (option(o_.BO11) == 1) {
                pen(solid, 0.3f, lightBlue);
                // A radius of 1 in world units, so the circle's size on paper follows the scale.
                circle(x, y, 1.0f); // 1 m, whatever the scale
            }
            // Reset to 8 points for each point, because the height below switches the font to 7.
            font(8, lightBlue);
            if (option(o_.BO12) == 1) {
                text(x - 2.0f, y + 8.0f, QString::number(i), 0, 0);
            }
            if (option(o_.BO13) == 1) {
                font(7, lightBlue);
                text(x - 2.0f, y - 3.0f, vb::CStr(d_.HU(i)), 0, 0);
            }
        }
    }
    ui::pumpEvents();
    for (const NetElement& e : v_.net) {
        if (run_.left()) {
            return;
        }
        // The triangle is closed by repeating its first vertex.
        const std::vector<float> X{e.X[0], e.X[1], e.X[2], e.X[0]};
        const std::vector<float> Y{e.Y[0], e.Y[1], e.Y[2], e.Y[0]};
        if (option(o_.BO10) == 1) {
            pen(dashDotted, 0.3f, lightBlue);
            polyline(X, Y);
        }
        if (option(o_.BO14) == 1) {
            // The element number is written at the centroid of the three vertices.
            const float cx = (e.X[0] + e.X[1] + e.X[2]) / 3.0f;
            const float cy = (e.Y[0] + e.Y[1] + e.Y[2]) / 3.0f;
            text(cx, cy, QStringLiteral("E. ") + QString::number(e.ELNR), 1, 1);
            pen(solid, 0.3f, lightBlue);
        }
    }
}

void Elements::loads() {
    if (option(o_.BO1) != 1 || d_.Z3 != 1 || d_.E8rows == 0) {
        return;
    }
    struct Label {
        int type;
        draw::VbColour colour;
        bool scaled; // the offset is 2 and 8 mm, else 2 and 8 m
    };
    // The types in the order their values are taken and their numbers written.
    const Label labels[] = {
        {1, lightRed, true}, {0, lightRed, false}, {3, red, false}, {2, red, true}};
    for (int j = 0; j <= d_.X3.last() && !run_.left(); ++j) {
        const std::array<float, 2> X{d_.X3(j), d_.X5(j)};
        const std::array<float, 2> Y{d_.Y3(j), d_.Y5(j)};
        geometry::LoadValues P{};
        for (const Label& label : labels) {
            const int t = label.type;
            if (d_.ONE(j, t) != 1) {
                continue;
            }
            P[t] = {d_.P1(j, t), d_.P2(j, t)};
            if (option(o_.BO7) != 1) {
                continue;
            }
            font(9, label.colour);
            if (label.scaled) {
                // The scaled offset divides by MX and is skipped when MX is 0. Example MX = 0.5:
                // offsets 4 and 16.
                if (v_.MX != 0.0f) {
                    text(d_.X5(j) + 2.0f / v_.MX, d_.Y5(j) + 8.0f / v_.MX, QString::number(j), 0,
                         0);
                }
            } else {
                text(d_.X5(j) + 2.0f, d_.Y5(j) + 8.0f, QString::number(j), 0, 0);
            }
        }
        // The load area is drawn once per row, after all its types are gathered.
        run_.step([&] { g_.LASTFLAECHEN(X, Y, P, 10); });
    }
}

void Elements::constructionElements() {
    // KMS must be positive because each element's force SHHH is divided by it.
    if (d_.Z4 <= 0 || v_.KMS <= 0.0f || option(o_.BO8) != 1 || d_.E9rows == 0) {
        return;
    }
    // The pen is set once; SCHNITTKRAFT and the numbers draw with it.
    pen(solid, 0.2f, green);
    for (int i = 0; i <= d_.KZS.last() && !run_.left(); ++i) {
        run_.step([&] {
            g_.SCHNITTKRAFT(d_.X4(i), d_.Y4(i), d_.X9(i), d_.Y9(i), d_.SHHH(i) / v_.KMS, d_.KZS(i),
                            option(o_.BO23));
        });
        if (option(o_.BO25) == 1) {
            text(d_.X9(i) - 1.0f, d_.Y9(i) - 1.0f, QString::number(i), 0, 0);
        }
    }
}

void Elements::circles() {
    if (!d_.circles() || d_.E12rows == 0) {
        return;
    }
    const float MX = v_.MX;
    const int last = d_.XM.last();
    if (option(o_.BO4) == 1) {
        for (int i = 0; i <= last && !run_.left(); ++i) {
            pen(solid, 0.2f, lightRed);
            const float x = d_.XM(i);
            const float y = d_.YM(i);
            // A cross 2.5 MX wide and high on each centre.
            stroke(x - 1.25f * MX, y, x + 1.25f * MX, y);
            stroke(x, y - 1.25f * MX, x, y + 1.25f * MX);
        }
    }
    if (option(o_.BO9) == 1) {
        for (int i = 0; i <= last && !run_.left(); ++i) {
            // Only centres with PKTK above 0 have a fixed point to mark.
            if (d_.PKTK(i) <= 0) {
                continue;
            }
            pen(solid, 0.2f, lightRed);
            circle(d_.XPKT(i), d_.YPKT(i), 0.5f * MX);
            if (option(o_.BO43) == 1) {
                const float x = d_.XM(i);
                const float y = d_.YM(i);
                const float a = geometry::directionAngle(x, y, d_.XPKT(i), d_.YPKT(i));
                const float R = std::hypot(d_.XPKT(i) - x, d_.YPKT(i) - y);
                pen(solid, 0.2f, green);
                arrow(x, y, x + R * std::cos(a), y + R * std::sin(a));
                // An arc of ±5° at the fixed point's radius, across the arrow.
                circle(x, y, R, a - fiveDegrees, a + fiveDegrees);
            }
        }
    }
    ui::pumpEvents();
    // Radius marks are needed only for BO43 or BO44.
    if (option(o_.BO43) != 1 && option(o_.BO44) != 1) {
        return;
    }
    const float c = std::cos(markDirection);
    const float s = std::sin(markDirection);
    for (int i = 0; i <= last && !run_.left(); ++i) {
        const float x = d_.XM(i);
        const float y = d_.YM(i);
        const float RK = d_.RK(i);
        const float RG = d_.RG(i);
        if (option(o_.BO43) == 1) {
            pen(solid, 0.2f, green);
            arrow(x, y, x + RK * c, y + RK * s);
            circle(x, y, RK, markArcFrom, markArcTo);
        }
        // The variation range is drawn only when RG exceeds RK.
        if (RK < RG && option(o_.BO44) == 1) {
            pen(solid, 0.2f, lightBlue);
            arrow(x + RK * c, y + RK * s, x + RG * c, y + RG * s);
            circle(x, y, RG, markArcFrom, markArcTo);
            const int IT = d_.IT(i);
            // With IT of 0 or less the step is the whole range, but the tick loop then runs no
            // times. Example RK = 10, RG = 20, IT = 4: ticks at 12.5, 15 and 17.5.
            const float step = IT > 0 ? (RG - RK) / float(IT) : RG - RK;
            pen(solid, 0.2f, lightRed);
            // A 3 mm tick across the ray at every intermediate radius.
            for (int k = 1; k <= IT - 1 && !run_.left(); ++k) {
                const float r = RK + float(k) * step;
                const float px = x + r * c;
                const float py = y + r * s;
                ray(px, py, 1.5f * MX, tickDown);
                ray(px, py, 1.5f * MX, tickUp);
            }
        }
    }
}

void Elements::prisms() {
    // Prisms belong to the prismatic methods only.
    if (!d_.prisms() || d_.E13rows == 0) {
        // Returns when the method is not prismatic or there are no E13 rows.
        return;
    }
    const float MX = v_.MX;
    for (int p = 0; p <= d_.XPGLAST.last() && !run_.left(); ++p) {
        const int n = d_.XPGLAST(p);
        std::vector<float> X, Y;
        for (int k = 0; k <= n; ++k) {
            X.push_back(d_.XPG(p, k));
            Y.push_back(d_.YPG(p, k));
        }
        // A polygon without a variation row has no fixed points and no displacement.
        const int PKTK = at(d_.PKTK, p);
        const int NA = at(d_.NA, p);
        const int NE = at(d_.NE, p);
        const float DEX = at(d_.DEX, p);
        const float DEY = at(d_.DEY, p);
        const int IT = at(d_.IT, p);
        // A point is fixed when the polygon has fixed points (PKTK not 0) and its index lies from
        // NA to NE.
        const auto fixed = [&](int k) { return PKTK != 0 && k >= NA && k <= NE; };
        if (option(o_.BO9) == 1 && PKTK == 1) {
            // The range NA..NE is clamped to the polygon's points 0..n before indexing.
            for (int k = std::max(NA, 0); k <= std::min(NE, n) && !run_.left(); ++k) {
                pen(solid, 0.2f, lightRed);
                circle(X[std::size_t(k)], Y[std::size_t(k)], 0.75f * MX);
            }
        }
        if (option(o_.BO43) == 1) {
            pen(solid, 0.2f, green);
            polyline(X, Y);
        }
        if (option(o_.BO44) == 1) {
            // The displaced polygon moves every point except the fixed ones by (DEX, DEY).
            std::vector<float> XD = X, YD = Y;
            for (int k = 0; k <= n; ++k) {
                if (!fixed(k)) {
                    XD[std::size_t(k)] += DEX;
                    YD[std::size_t(k)] += DEY;
                }
            }
            pen(solid, 0.2f, lightBlue);
            polyline(XD, YD);
        }
        // An empty polygon has no point to start the displacement vector from.
        if (option(o_.BO28) != 1 || n < 0) {
            continue;
        }
        // The vector starts at the first point that moves: the first point, or the one after
        // the fixed points that begin the polygon; when those reach its end, nothing moves.
        int q = 0;
        if (PKTK != 0 && NA < 1) {
            if (PKTK == 1 && NA == 0 && NE >= n) {
                continue;
            }
            // Example n = 5, PKTK = 1, NA = 0, NE = 2: the vector starts at point 3. Another
            // nonzero PKTK with NA below 1 starts at the last point.
            q = PKTK == 1 && NA == 0 ? std::max(NE + 1, 0) : n;
        }
        const float sx = X[std::size_t(q)];
        const float sy = Y[std::size_t(q)];
        pen(solid, 0.2f, lightRed);
        arrow(sx, sy, sx + DEX, sy + DEY);
        if (IT > 0) {
            // Example DEX = 3, DEY = 4, IT = 5: step 1, ticks at 1, 2, 3 and 4 along the vector,
            // each across it at ±90°.
            const float step = std::hypot(DEX, DEY) / float(IT);
            const float a = geometry::directionAngle(sx, sy, sx + DEX, sy + DEY);
            for (int k = 1; k <= IT - 1 && !run_.left(); ++k) {
                const float px = sx + float(k) * step * std::cos(a);
                const float py = sy + float(k) * step * std::sin(a);
                ray(px, py, 1.5f * MX, a - halfPi);
                ray(px, py, 1.5f * MX, a + halfPi);
            }
        }
    }
}

} // namespace

void drawInputElements(ui::StepRunner& run, drawing::Drawing& g, const InputPage1Data& d,
                       const InputSectionView& view) {
    // The Elements object lives only for this call, so its references need outlive only the call.
    Elements(run, g, d, view).draw();
}

} // namespace pages

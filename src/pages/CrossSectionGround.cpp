// The cross-section's input geometry (layers, groundwater, triangle net, loads, construction
// elements) and the forces of the construction elements.
#include "drawing/geometry/Lines.h"
#include "drawing/geometry/Numbers.h"
#include "pages/CrossSection.h"
#include "pages/CrossSectionParts.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <cmath>
#include <vector>

namespace pages::section {

namespace {

using geometry::single;
using parts::font;
using parts::pen;
using parts::stroke;

// The points 0 ... n of line J of a table of points (point, line), and the flags of its
// segments: the segment from point k to k + 1 is switched on by the flag of point k + 1.
struct Line {
    std::vector<float> x, y;
    std::vector<std::int16_t> on;
};
Line groundLine(const engine::Table2<float>& X, const engine::Table2<float>& Y,
                const engine::Table2<int16>& BOL, int J, int n) {
    Line l;
    for (int k = 0; k <= n; ++k) {
        l.x.push_back(X(k, J));
        l.y.push_back(Y(k, J));
        l.on.push_back(k < n ? BOL(k + 1, J) : std::int16_t(0));
    }
    return l;
}

// The largest inner key of outer key J; -1 without rows.
int last(const engine::Table<int>& KMAX, int J) {
    return KMAX.contains(J) ? KMAX(J) : -1;
}

// A line drawn with its switched-off segments (with = 1), without them (0), or not at all.
void drawGroundLine(drawing::Drawing& g, const Line& l, int with) {
    if (with == 0) {
        g.POLYGON(l.x, l.y, 0, 0, 0, QString(), 0, 0, false, std::span<const std::int16_t>(l.on));
    } else if (with == 1) {
        g.POLYGON(l.x, l.y);
    }
}

// The inclination in degrees of the ground's first segment: +-90 when it is vertical.
float hatchingAngle(const Line& l) {
    const double dx = double(l.x[1]) - l.x[0];
    const double dy = double(l.y[1]) - l.y[0];
    if (dx == 0.0) {
        return dy > 0 ? 90.0f : dy < 0 ? -90.0f : 0.0f;
    }
    return single(std::atan(dy / dx) / geometry::kDegree);
}

void layers(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g, ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    if (option(o.E10.BO0) != 1) {
        return;
    }
    const int JMAX = d.KMAX_E4.last();
    for (int q = 0; q <= JMAX && !run.left(); ++q) {
        const int n = last(d.KMAX_E4, q);
        if (n < 0) {
            continue;
        }
        Line l;
        run.step([&] {
            l = groundLine(d.X1, d.Y1, d.BOLS, q, n);
            pen(g, 0, 0.3f, 0);
            drawGroundLine(g, l, option(o.E10.BOLSE));
        });
        if (q == 0 && l.x.size() >= 2) {
            run.step([&] {
                pen(g, 0, 0.0f, 0);
                g.GELAENDESCHRAFFUR(l.x[0], l.y[0],
                                    single((double(page.scales.XMAX) - page.scales.XMIN) / 100.0),
                                    5, hatchingAngle(l), 0);
            });
        }
        if (option(o.E10.BO5) == 1 && q < JMAX) {
            run.step(
                [&] { g.TEXT(d.X1E(q), d.Y1E(q), QStringLiteral("Sch. %1").arg(q), 1, 0, 2, 0); });
        }
    }
}

// Height line J (0 or 1): its line and its level triangle 10 mm right of its first point, on
// the line through its first segment.
void heightLine(CrossSection& page, drawing::Drawing& g, ui::StepRunner& run, int J,
                std::int16_t style, int with) {
    const ResultPage1Data& d = page.data;
    const int n = last(d.KMAX_E5, J);
    if (n < 0) {
        return;
    }
    Line l;
    run.step([&] {
        l = groundLine(d.X2, d.Y2, d.BOLH, J, n);
        pen(g, style, 0.2f, 9);
        drawGroundLine(g, l, with);
    });
    run.step([&] {
        const float MX = page.scales.MX;
        float slope = 0.0f;
        if (l.x.size() >= 2 && single(double(l.x[1]) - l.x[0]) > 1e-5f) {
            slope = single((double(l.y[1]) - l.y[0]) / (double(l.x[1]) - l.x[0]));
        }
        float DH = single((page.OBJ == 2 ? 0.5 : 2.5) * MX);
        g.KOTENDREIECK(single(l.x[0] + 10.0 * MX), single(l.y[0] + 10.0 * MX * slope), DH, 0, 1, 0);
    });
}

void net(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g, ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const Reads& r = page.reads;
    const auto& E10 = o.E10;
    for (int q = d.XU.first(); q <= d.XU.last() && !run.left(); ++q) {
        // Nodes that have no row are not drawn.
        if (r.node.contains(q) && !r.node(q)) {
            continue;
        }
        run.step([&] {
            if (option(E10.BO11) == 1) {
                pen(g, 0, 0.3f, 9);
                g.KREIS(d.XU(q), d.YU_E6(q), 1.0f, 0.0f, 0.0f, 0, false);
            }
        });
        run.step([&] { font(g, page, 7, 9); });
        run.step([&] {
            if (option(E10.BO12) == 1) {
                g.TEXT(single(d.XU(q) - 2.0), single(d.YU_E6(q) + 8.0), QString::number(q), 1, 0, 0,
                       0);
            }
        });
        run.step([&] {
            if (option(E10.BO13) == 1) {
                font(g, page, 7, 9);
                g.TEXT(single(d.XU(q) - 2.0), single(d.YU_E6(q) - 3.0), vb::CStr(d.HU(q)), 1, 0, 0,
                       0);
            }
        });
    }
    // The triangles; one whose corner names no node is left out.
    for (int q = r.NREL.first2(); q <= r.NREL.last2() && !run.left(); ++q) {
        std::array<float, 4> x{};
        std::array<float, 4> y{};
        bool complete = true;
        for (int c = 0; c <= 2; ++c) {
            const int node = r.NREL(c, q);
            if (!r.node.contains(node) || !r.node(node)) {
                complete = false;
                break;
            }
            x[std::size_t(c)] = r.XU(node);
            y[std::size_t(c)] = r.YU(node);
        }
        if (!complete) {
            continue;
        }
        x[3] = x[0];
        y[3] = y[0];
        run.step([&] {
            if (option(E10.BO10) == 1) {
                pen(g, 3, 0.3f, 9);
                g.POLYGON(x, y);
            }
        });
        run.step([&] {
            if (option(E10.BO14) == 1) {
                // The centroid: a third of the way from the middle of side 0-1 to corner 2.
                const double mx = (double(x[0]) + x[1]) / 2.0;
                const double my = (double(y[0]) + y[1]) / 2.0;
                const float cx = single(mx - (mx - x[2]) / 3.0);
                const float cy = single(my - (my - y[2]) / 3.0);
                pen(g, 0, 0.3f, 9);
                g.TEXT(cx, cy, QStringLiteral("E. %1").arg(q), 1, 0, 1, 1);
            }
        });
    }
}

void loads(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g, ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    if (d.rowsE8_1 == 0) {
        return;
    }
    for (int k = d.X3.first(); k <= d.X3.last() && !run.left(); ++k) {
        run.step([&] {
            const std::array<float, 2> xs{d.X3(k), d.X5(k)};
            const std::array<float, 2> ys{d.Y3(k), d.Y5(k)};
            geometry::LoadValues P{};
            for (int t : {1, 0, 3, 2}) {
                if (d.rowsE8_2(t, k) != 1) {
                    continue;
                }
                P[std::size_t(t)] = {d.P1(t, k), d.P2(t, k)};
                if (option(o.E10.BO7) == 1) {
                    // Written for each type the load has, each time at the same place.
                    font(g, page, 9, 4);
                    g.TEXT(single(d.X5(k) + 2.0), single(d.Y5(k) + 8.0), QString::number(k), 1, 0,
                           0, 0);
                }
            }
            g.LASTFLAECHEN(xs, ys, P, 10);
        });
    }
}

void elements(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g,
              ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const float KMS = page.scales.KMS;
    const float MX = page.scales.MX;
    if (d.rowsE9 == 0) {
        return;
    }
    for (int q = d.KZS.first(); q <= d.KZS.last() && !run.left(); ++q) {
        run.step([&] {
            g.SCHNITTKRAFT(d.X4(q), d.Y4(q), d.X9(q), d.Y9(q), single(double(d.SHHH(q)) / KMS),
                           d.KZS(q), option(o.E10.BO23));
        });
        run.step([&] {
            if (option(o.E10.BO25) == 1) {
                pen(g, 0, 0.2f, 2);
                g.TEXT(single(d.X9(q) - 0.5 * MX), single(d.Y9(q) - 0.5 * MX), QString::number(q),
                       1, 0, 0, 0);
            }
        });
    }
}

// Construction elements are drawn, and so are their forces on the slices.
bool elementsShown(const CrossSection& page, const DisplayOptions& o) {
    return page.data.Z4 > 0 && page.scales.KMS > 0.0f && option(o.E10.BO8) == 1;
}

} // namespace

void ground(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g, ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    layers(page, o, g, run);
    if (option(o.E10.BO2) == 1 && d.Z1 != 0) {
        heightLine(page, g, run, 0, 0, option(o.E10.BOLHE));
    }
    if (option(o.E10.BO3) == 1 && (d.Z1 == 3 || d.Z1 == 4)) {
        heightLine(page, g, run, 1, 1, 1);
    }
    if (d.Z1 == 5) {
        net(page, o, g, run);
    }
    if (option(o.E10.BO1) == 1 && d.Z3 == 1) {
        loads(page, o, g, run);
    }
    if (elementsShown(page, o)) {
        elements(page, o, g, run);
    }
}

void elementForces(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g,
                   ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const Scales& s = page.scales;
    if (elementsShown(page, o)) {
        // The force on a slice stands on the middle of its top: a force of KMSV is 1 mm long.
        run.step([&] { pen(g, 0, 0.2f, 2); });
        for (int i = 0; i <= d.XR.last() && !run.left(); ++i) {
            if ((d.PVA(i) == 0.0f && d.PHA(i) == 0.0f) || s.KMSV <= 0.0f) {
                continue;
            }
            run.step([&] {
                const WorldPoint top =
                    i == 0 ? WorldPoint{single((double(d.XA(d.NRG)) + d.XR(0)) / 2.0),
                                        single((double(d.YA(d.NRG)) + d.YO(0)) / 2.0)}
                           : WorldPoint{single((double(d.XR(i)) + d.XR(i - 1)) / 2.0),
                                        single((double(d.YO(i)) + d.YO(i - 1)) / 2.0)};
                const WorldPoint end{single(top.x + double(d.PHA(i)) * s.MX / s.KMSV),
                                     single(top.y + double(d.PVA(i)) * s.MY / s.KMSV)};
                stroke(g, top, end, 2);
            });
        }
    }
    if (s.KMSV <= 0.0f || option(o.E10.BO21) != 1) {
        return;
    }
    bool any = false;
    for (int q = d.KMAX_A9.first(); q <= d.KMAX_A9.last(); ++q) {
        any = any || d.KMAX_A9(q) >= 0;
    }
    if (!any) {
        return;
    }
    run.step([&] { pen(g, 0, 0.2f, 2); });
    for (int q = 0; q <= d.KMAX_A9.last() && !run.left(); ++q) {
        const int m = d.KMAX_A9(q);
        if (m < 0) {
            continue;
        }
        // The course of a dowel or a reinforcement: its section force at each point, normal
        // to the element. The element number must be one of the input's (an index error
        // otherwise); anchors have no course.
        run.step([&] {
            const int16 kind = d.KZS(q);
            if (kind != 1 && kind != 2) {
                return;
            }
            const float a =
                single(double(geometry::directionAngle(d.X4(q), d.Y4(q), d.X9(q), d.Y9(q))) +
                       geometry::kHalfPi);
            for (int r = 0; r <= m; ++r) {
                const WorldPoint from{d.XZS(r, q), d.YZS(r, q)};
                const double length = double(d.ZSS(r, q)) * s.MY / s.KMSV;
                stroke(
                    g, from,
                    {single(from.x + length * std::cos(a)), single(from.y + length * std::sin(a))});
            }
        });
    }
}

} // namespace pages::section

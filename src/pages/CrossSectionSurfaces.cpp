// The cross-section's slip surfaces: the examined circles with their centres, fixed points,
// initial and final surfaces, radii and search paths, and the most critical circle slice by
// slice; or the examined prisms in their initial, final and computed positions with their
// displacement vectors and fixed points, and the most critical prism slice by slice.
#include "drawing/geometry/Lines.h"
#include "drawing/geometry/Numbers.h"
#include "pages/CrossSection.h"
#include "pages/CrossSectionParts.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Format.h"

#include <cmath>

namespace pages::section {

namespace {

using geometry::single;
using parts::pen;
using parts::stroke;

// Computed in double and narrowed with single.
float distance(WorldPoint a, WorldPoint b) {
    return single(std::hypot(double(b.x) - a.x, double(b.y) - a.y));
}

float angle(WorldPoint centre, WorldPoint p) {
    return geometry::directionAngle(centre.x, centre.y, p.x, p.y);
}

// The arc about the centre from the direction of `from` to the direction of `to`, with the
// radius to `from`.
void arc(drawing::Drawing& g, WorldPoint centre, WorldPoint from, WorldPoint to) {
    // The arc's radius comes from `from` alone; `to` sets only the end direction.
    g.KREIS(centre.x, centre.y, distance(centre, from), angle(centre, from), angle(centre, to), 0,
            false);
}

// The cross at a centre, 2.5 mm across (arms of 1.25 mm in the picture's x scale).
void cross(drawing::Drawing& g, WorldPoint centre, float MX) {
    // With MX = 0.2 an arm is 0.25 m, so the cross is 0.5 m across.
    const float arm = single(1.25 * MX);
    stroke(g, {single(centre.x - double(arm)), centre.y},
           {single(centre.x + double(arm)), centre.y});
    stroke(g, {centre.x, single(centre.y - double(arm))},
           {centre.x, single(centre.y + double(arm))});
}

// The value of a table, 0 where the table has no entry (a missing row reads 0).
template <class T> T at(const engine::Table<T>& table, int i) {
    return table.contains(i) ? table(i) : T{};
}

// The initial (colour 2) or final (colour 9) slip surface of an examined circle, with its radii.
void firstOrLast(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g, int i,
                 WorldPoint start, WorldPoint end, int colour) {
    const ResultPage1Data& d = page.data;
    // Skipped only when no end is given at all.
    if (start.x == 0.0f && start.y == 0.0f && end.x == 0.0f && end.y == 0.0f) {
        return;
    }
    // The circle numbered NRG is the most critical one. With BO70 on, its surface is drawn in
    // style 0; otherwise it uses style 2 like the others.
    const bool critical = i == d.NRG;
    pen(g, option(o.A1.BO70) == 1 && critical ? 0 : 2, 0.2f, colour);
    const WorldPoint centre{d.XM(i), d.YM(i)};
    arc(g, centre, start, end);
    // Radii are drawn for the critical circle under BO71 and for the others under BO16.
    if ((option(o.A1.BO71) == 1 && critical) || (option(o.E10.BO16) == 1 && !critical)) {
        stroke(g, centre, start);
        stroke(g, centre, end);
    }
}

void circles(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g,
             ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const auto& E10 = o.E10;
    const auto& A1 = o.A1;
    const float MX = page.scales.MX;
    // Circles are numbered from 0 to the last index of XM.
    const int JMAX = d.XM.last();

    // Without optimisation the centre crosses are drawn once up front in width 0.2; the loop below
    // draws them again when BO4 is on.
    if (d.OPT == 0 && option(E10.BO4) == 1) {
        run.step([&] { pen(g, 0, 0.2f, 12); });
        // Each loop also stops when the runner reports it has no steps left.
        for (int i = 0; i <= JMAX && !run.left(); ++i) {
            run.step([&] { cross(g, {d.XM(i), d.YM(i)}, MX); });
        }
    }
    if (option(E10.BO9) == 1) {
        run.step([&] { pen(g, 0, 0.2f, 12); });
        for (int i = d.PKTK.first(); i <= d.PKTK.last() && !run.left(); ++i) {
            run.step([&] {
                // A fixed point is drawn as a circle of radius 1 only where its PKTK is above 0.
                if (d.PKTK(i) > 0) {
                    g.KREIS(d.XPKT(i), d.YPKT(i), 1.0f, 0.0f, 0.0f, 0, false);
                }
            });
        }
    }
    for (int i = 0; i <= JMAX && !run.left(); ++i) {
        const WorldPoint centre{d.XM(i), d.YM(i)};
        run.step([&] {
            if (option(E10.BO43) == 1) {
                firstOrLast(page, o, g, i, {d.XARK(i), d.YARK(i)}, {d.XERK(i), d.YERK(i)}, 2);
            }
        });
        run.step([&] {
            if (option(E10.BO44) == 1) {
                firstOrLast(page, o, g, i, {d.XARG(i), d.YARG(i)}, {d.XERG(i), d.YERG(i)}, 9);
            }
        });
        const WorldPoint entry{d.XA(i), d.YA(i)};
        run.step([&] {
            if (option(E10.BO15) == 1) {
                pen(g, 2, 0.2f, 12);
                // The examined arc starts in the direction of the entry point, and examinedArcEnd
                // derives its end from that angle and OM(i).
                const float AL1 = angle(centre, entry);
                g.KREIS(centre.x, centre.y, distance(centre, entry), AL1,
                        examinedArcEnd(AL1, d.OM(i)), 0, false);
            }
        });
        run.step([&] {
            if (option(E10.BO16) == 1) {
                // In the pen the steps before left.
                stroke(g, centre, entry);
                stroke(g, centre, {d.XE(i), d.YE(i)});
            }
        });
        run.step([&] {
            if (option(E10.BO4) == 1) {
                pen(g, 0, 0.0f, 12);
                cross(g, centre, MX);
            }
        });
    }

    // Search paths are drawn only after optimisation and with more than one centre. Each path is a
    // polyline through the centres of one range from searchPaths over NREM, labelled A1, A2, … in
    // order.
    if (d.OPT > 0 && JMAX > 0) {
        // One flag per centre, all 1 when BO60 is set.
        const std::vector<std::int16_t> flags(std::size_t(JMAX) + 1, option(A1.BO60) != 0 ? 1 : 0);
        const std::int16_t BO61 = option(A1.BO61);
        const bool labels = option(A1.BO62) != 0;
        run.step([&] { pen(g, 0, 0.0f, 12); });
        int n = 1;
        for (const SurfaceRange& path : searchPaths(d.NREM.values())) {
            if (run.left()) {
                break;
            }
            std::vector<float> xs;
            std::vector<float> ys;
            for (int i = path.first; i <= path.last; ++i) {
                xs.push_back(d.XM(i));
                ys.push_back(d.YM(i));
            }
            run.step([&] {
                g.POLYGON(xs, ys, std::int16_t(-BO61), 4, 0,
                          labels ? QStringLiteral("A%1").arg(n) : QString(), 6, BO61, false,
                          std::span<const std::int16_t>(flags));
                if (labels) {
                    const int i = path.last;
                    // The label at a path's last centre is its ETA. It reads 0 when readExtras
                    // found none; ETA is read under the same BO62 condition that turns labels on.
                    g.TEXT(d.XM(i), d.YM(i), vb::Format(at(page.reads.ETA, i), u"#0.00#"), 1, 0, 0,
                           0);
                }
            });
            run.step([&] {
                if (BO61 == 1) {
                    // With BO61 = 1 the start of each path gets a circle of radius 5 × MX.
                    g.KREIS(xs[0], ys[0], single(5.0 * MX), 0.0f, 0.0f, 0, false);
                }
            });
            ++n;
        }
    }

    if (option(A1.BO70) == 1) {
        // The most critical circle piece by piece, each as wide as the slice it bounds.
        run.step([&] {
            const int NS = d.XR.last();
            const WorldPoint centre{d.XM(d.NRG), d.YM(d.NRG)};
            const WorldPoint entry{d.XA(d.NRG), d.YA(d.NRG)};
            const auto width = [&](int slice) { return d.MY(slice) >= 1.0f ? 0.5f : 0.2f; };
            // Piece j runs from slice edge j to edge j + 1 in the width of slice j + 1, and the
            // first piece runs from the entry to edge 0. With NS = 3 that gives entry→0, 0→1, 1→2
            // and 2→3, wide where MY ≥ 1.
            for (int j = 0; j <= NS - 1 && !run.left(); ++j) {
                const WorldPoint edge{d.XR(j), d.YU(j)};
                if (j == 0) {
                    pen(g, 0, width(0), 12);
                    arc(g, centre, entry, edge);
                }
                pen(g, 0, width(j + 1), 12);
                arc(g, centre, edge, {d.XR(j + 1), d.YU(j + 1)});
            }
        });
        run.step([&] {
            // The thin solid pen is set even when BO71 is off, so the next stage starts from it.
            pen(g, 0, 0.2f, 12);
            if (option(A1.BO71) == 1) {
                const WorldPoint centre{d.XM(d.NRG), d.YM(d.NRG)};
                stroke(g, centre, {d.XA(d.NRG), d.YA(d.NRG)});
                stroke(g, centre, {d.XE(d.NRG), d.YE(d.NRG)});
            }
        });
    }
}

void prisms(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g, ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const auto& E10 = o.E10;
    const float MX = page.scales.MX;
    // KMAX_E13_1(i) is the last corner index of polygon i; a negative value means it has no
    // corners.
    for (int i = 0; i <= d.KMAX_E13_1.last() && !run.left(); ++i) {
        const int n = d.KMAX_E13_1(i);
        if (n < 0) {
            continue;
        }
        std::vector<float> xs;
        std::vector<float> ys;
        for (int k = 0; k <= n; ++k) {
            xs.push_back(d.XPG(k, i));
            ys.push_back(d.YPG(k, i));
        }
        // The variation of a polygon without its row is none.
        const int16 PKTK = at(d.PKTK, i);
        const int16 NA = at(d.NA, i);
        const int16 NE = at(d.NE, i);
        const float DEX = at(d.DEX_E13_2, i);
        const float DEY = at(d.DEY_E13_2, i);
        run.step([&] {
            if (option(E10.BO43) == 1) {
                pen(g, 2, 0.2f, 2);
                g.POLYGON(xs, ys);
            }
        });
        // The final position moves every corner that fixedPoint does not hold by DEX_E13_2 and
        // DEY_E13_2; the held corners stay put.
        run.step([&] {
            if (option(E10.BO44) == 1) {
                std::vector<float> x = xs;
                std::vector<float> y = ys;
                for (int k = 0; k <= n; ++k) {
                    if (!fixedPoint(PKTK, NA, NE, k)) {
                        x[std::size_t(k)] = single(double(x[std::size_t(k)]) + DEX);
                        y[std::size_t(k)] = single(double(y[std::size_t(k)]) + DEY);
                    }
                }
                pen(g, 2, 0.2f, 9);
                g.POLYGON(x, y);
            }
        });
        run.step([&] {
            if (option(E10.BO28) != 1) {
                return;
            }
            const std::optional<int> p = vectorStart(PKTK, NA, NE, n);
            if (!p) {
                return;
            }
            const WorldPoint start{d.XPG(*p, i), d.YPG(*p, i)};
            pen(g, 0, 0.2f, 12);
            // Arrowhead 1 puts the arrow at the moved end. stepMarks adds the marks for IT_E13_2
            // along the vector.
            stroke(g, start, {single(double(start.x) + DEX), single(double(start.y) + DEY)}, 1);
            for (const WorldStroke& mark : stepMarks(start, DEX, DEY, at(d.IT_E13_2, i), MX)) {
                stroke(g, mark.from, mark.to);
            }
        });
        if (!d.XA.contains(i)) {
            continue; // no result for this polygon
        }
        // The polygon in its computed position, cut off where it leaves the ground.
        std::vector<float> x = xs;
        std::vector<float> y = ys;
        // This step changes x and y, which the next two steps draw, so it must run before them. It
        // uses the computed shifts DEX and DEY, marks fixed points before clipping, and then moves
        // corners at or left of XA to the entry point and corners right of XE to the exit point.
        run.step([&] {
            for (int k = 0; k <= n; ++k) {
                float& px = x[std::size_t(k)];
                float& py = y[std::size_t(k)];
                if (!fixedPoint(PKTK, NA, NE, k)) {
                    px = single(double(px) + at(d.DEX, i));
                    py = single(double(py) + at(d.DEY, i));
                }
                if (PKTK == 1 && option(E10.BO9) == 1 && NA <= k && k <= NE) {
                    pen(g, 0, 0.2f, 12);
                    // Fixed points are circles of radius 0.75 × MX, drawn only for PKTK 1 between
                    // corners NA and NE.
                    g.KREIS(px, py, single(0.75 * MX), 0.0f, 0.0f, 0, false);
                }
                if (px <= d.XA(i)) {
                    px = d.XA(i);
                    py = d.YA(i);
                } else if (px > d.XE(i)) {
                    px = d.XE(i);
                    py = d.YE(i);
                }
            }
        });
        run.step([&] {
            if (option(E10.BO15) == 1) {
                pen(g, 2, 0.3f, 12);
                g.POLYGON(x, y);
            }
        });
        if (option(o.A1.BO70) == 1 && i == d.NRG) {
            run.step([&] {
                // The slices' edges from slice 0 on (the tables start before it).
                const std::span<const float> XR =
                    std::span(d.XR.values()).subspan(std::size_t(-d.XR.first()));
                const std::span<const float> YU =
                    std::span(d.YU.values()).subspan(std::size_t(-d.YU.first()));
                const auto pieces = piecesUnderSlices({d.XA(d.NRG), d.YA(d.NRG)}, XR, YU, x, y);
                for (std::size_t j = 0; j < pieces.size() && !run.left(); ++j) {
                    // Each piece is wide (0.5) where its slice's MY is at least 1, and thin (0.2)
                    // otherwise.
                    pen(g, 0, d.MY(int(j)) >= 1.0f ? 0.5f : 0.2f, 12);
                    for (std::size_t k = 0; k + 1 < pieces[j].size(); ++k) {
                        stroke(g, pieces[j][k], pieces[j][k + 1]);
                    }
                }
            });
        }
    }
}

} // namespace

void slipSurfaces(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g,
                  ui::StepRunner& run) {
    // A result set is drawn either as circles or as prisms, never both.
    if (page.data.circles()) {
        circles(page, o, g, run);
    } else {
        prisms(page, o, g, run);
    }
}

} // namespace pages::section

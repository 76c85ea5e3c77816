// The cross-section's diagrams along the most critical surface (normal stresses, pore
// pressures, pore-pressure diagrams and earth pressures on the vertical sections, slice
// boundaries and numbers), and its iso-safety lines with the centre quadrilateral.
#include "drawing/geometry/Numbers.h"
#include "pages/CrossSection.h"
#include "pages/CrossSectionParts.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Format.h"

namespace pages::section {

namespace {

using geometry::single;
using parts::font;
using parts::pen;
using parts::polyline;
using parts::stroke;

// The sections that have points.
bool anySection(const ResultPage1Data& d) {
    // A section has points when its KMAX_A5 entry, the index of its last point, is 0 or more; an
    // empty table gives false.
    for (int i = d.KMAX_A5.first(); i <= d.KMAX_A5.last(); ++i) {
        if (d.KMAX_A5(i) >= 0) {
            return true;
        }
    }
    return false;
}

// BO78 1 draws the u diagram, 2 the excess du, and 3 both u and u + du; each loop sets its pen in
// a step of its own, then draws one section per step.
void sectionDiagrams(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g,
                     ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const Scales& s = page.scales;
    const int BO78 = option(o.A1.BO78);
    if (!anySection(d)) {
        return;
    }
    if (BO78 == 1 || BO78 == 3) {
        run.step([&] { pen(g, 2, 0.2f, 9); });
        for (int i = 0; i <= d.KMAX_A5.last() && !run.left(); ++i) {
            run.step([&] {
                const std::vector<SectionPoint> points = sectionPoints(d, i);
                // A section without rows gives no points and so no polyline.
                if (!points.empty()) {
                    polyline(g, poreDiagram(points, s.MX, s.SPMUS));
                }
            });
        }
    }
    if (BO78 == 2 || BO78 == 3) {
        run.step([&] { pen(g, 0, 0.2f, 9); });
        for (int i = 0; i <= d.KMAX_A5.last() && !run.left(); ++i) {
            run.step([&] {
                // One three-point line per point, each drawn on its own; BO78 3 makes them u + du.
                for (const auto& line : excessDiagram(sectionPoints(d, i), BO78, s.MX, s.SPMUS)) {
                    polyline(g, line);
                }
            });
        }
    }
}

// An arrow of force EH is EH * MX / KMEV world units long, which is EH / KMEV paper mm: EH 60 and
// KMEV 20 give 3 mm.
void earthPressures(CrossSection& page, drawing::Drawing& g, ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const Scales& s = page.scales;
    const float FA = page.reads.FA;
    run.step([&] { pen(g, 0, 0.2f, 2); });
    // The arrow of a force (EH, EV) with its head at P.
    const auto force = [&](WorldPoint P, double EH, double EV, double sign) {
        // sign -1 draws the vector to the opposite side of P.
        stroke(g, P,
               {single(P.x + sign * EH * s.MX / s.KMEV), single(P.y + sign * EV * s.MX / s.KMEV)},
               2);
    };
    if (d.localMobilisation()) {
        // The boundary force of the critical surface, at its exit point when the calculation ran
        // in x direction, at its entry point when it ran against it.
        run.step([&] {
            // The boundary force sits at index -1 of EH and EV; any RR other than 1 or -1 draws
            // nothing.
            if (d.RR == 1) {
                force({d.XE(d.NRG), d.YE(d.NRG)}, d.EH(-1), d.EV(-1), -1.0);
            } else if (d.RR == -1) {
                force({d.XA(d.NRG), d.YA(d.NRG)}, d.EH(-1), d.EV(-1), -1.0);
            }
        });
    }
    for (int i = 0; i <= d.XR.last() && !run.left(); ++i) {
        run.step([&] {
            // The arrow stands at height FA up the section from YU towards YO: YU 2, YO 6 and FA
            // 0.25 give 3.
            const WorldPoint Q{d.XR(i), single(d.YU(i) + (double(d.YO(i)) - d.YU(i)) * FA)};
            force(Q, d.EH(i), d.EV(i), 1.0);
        });
    }
}

} // namespace

// Each diagram has its own switch under BO70 and is drawn in this order; every loop draws one
// slice per step and stops once run.left() is true.
void diagrams(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g,
              ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const Scales& s = page.scales;
    const auto& A1 = o.A1;
    if (option(A1.BO70) != 1) {
        return;
    }
    // The same index i reads X, Y, TH, SIS, U, DEU, XR, YO and YU.
    const int NS = d.X.last();
    const float MX = s.MX;
    // A diagram whose scale is not above 0 is left out: its lengths would not be numbers.
    if (option(A1.BO72) == 1 && s.SPMG > 0.0f) {
        run.step([&] { pen(g, 0, 0.0f, 0); });
        for (int i = 0; i <= NS && !run.left(); ++i) {
            run.step([&] {
                const WorldPoint base{d.X(i), d.Y(i)};
                // SIS 100, MX 0.05 and SPMG 20 give an arrow 0.25 world units long along the base
                // normal.
                stroke(g, base, belowBase(base, d.TH(i), d.SIS(i), MX, s.SPMG), 2);
            });
        }
    }
    if (option(A1.BO73) > 0 && s.SPMG > 0.0f) {
        run.step([&] { pen(g, 0, 0.2f, 9); });
        for (int i = 0; i <= NS && !run.left(); ++i) {
            run.step([&] {
                const WorldPoint base{d.X(i), d.Y(i)};
                // With the normal stresses the pore pressure continues their arrow.
                const WorldPoint B =
                    option(A1.BO72) == 1 ? belowBase(base, d.TH(i), d.SIS(i), MX, s.SPMG) : base;
                stroke(g, belowBase(B, d.TH(i), single(double(d.U(i)) + d.DEU(i)), MX, s.SPMG), B,
                       1);
            });
        }
    }
    if (option(A1.BO77) == 1 && option(A1.BO78) > 0 && s.SPMUS > 0.0f) {
        sectionDiagrams(page, o, g, run);
    }
    const bool betweenSlices = d.BVERF == 2 || d.BVERF == 4 || d.localMobilisation();
    if (option(A1.BO76) > 0 && betweenSlices && s.KMEV > 0.0f) {
        earthPressures(page, g, run);
    }
    if (option(A1.BO74) == 1) {
        for (int i = 0; i <= NS && !run.left(); ++i) {
            run.step([&] {
                pen(g, 0, 0.2f, 12);
                stroke(g, {d.XR(i), d.YO(i)}, {d.XR(i), d.YU(i)});
            });
        }
    }
    if (option(A1.BO75) == 1) {
        for (int i = 0; i <= NS && !run.left(); ++i) {
            run.step([&] {
                pen(g, 0, 0.2f, 12);
                // 1 mm right of the base point, 7 mm above the middle of the ground over the
                // slice (slice 0 from the entry point).
                const double left = i == 0 ? double(d.YA(d.NRG)) : double(d.YO(i - 1));
                // Slice 0 with YA(NRG) 10, YO(0) 12 and MX 0.1 puts its number at height 11.7.
                const float h = single((double(d.YO(i)) + left) / 2.0 + 7.0 * MX);
                g.TEXT(single(d.X(i) + double(MX)), h, QString::number(i), 1, 2, 2, 0);
            });
        }
    }
}

// Only circular surfaces have a centre grid; each level is one step, and each grid cell splits
// into a lower and an upper triangle whose pieces are drawn separately.
void isoLines(CrossSection& page, const DisplayOptions& o, drawing::Drawing& g,
              ui::StepRunner& run) {
    const ResultPage1Data& d = page.data;
    const Reads& r = page.reads;
    const auto& A1 = o.A1;
    if (!d.circles()) {
        return;
    }
    if (option(A1.BO50) == 1) {
        run.step([&] { font(g, page, 7, 0); });
        const int JMAX = r.X_A10.last1();
        const int KMAX = r.X_A10.last2();
        float FMIN = 0.0f;
        float FMAX = 0.0f;
        // An empty grid leaves FMIN and FMAX at 0.
        if (JMAX >= 0 && KMAX >= 0) {
            FMIN = FMAX = r.F_A10(0, 0);
            for (int k = 0; k <= KMAX; ++k) {
                for (int j = 0; j <= JMAX; ++j) {
                    const float f = r.F_A10(j, k);
                    // FMIN stays at or below FMAX throughout, so a value below FMIN cannot also
                    // exceed FMAX and the else-if misses nothing.
                    if (f < FMIN) {
                        FMIN = f;
                    } else if (f > FMAX) {
                        FMAX = f;
                    }
                }
            }
        }
        const auto corner = [&](int j, int k) {
            return GridCorner{r.X_A10(j, k), r.Y_A10(j, k), r.F_A10(j, k)};
        };
        const bool labels = option(A1.BO52) != 0;
        // FMIN 1.2, FMAX 1.8 and IT 3 give the levels 1.2, 1.4, 1.6 and 1.8.
        for (const float l : isoLevels(FMIN, FMAX, option(A1.IT), option(A1.DEF))) {
            if (run.left()) {
                break;
            }
            // In the pen the stages before left.
            run.step([&] {
                // The format gives one to three decimals: 1.4 reads 1.4 and 1.25 reads 1.25.
                const QString label = vb::Format(l, u"#0.0##");
                bool next = true; // the next upper piece carries the label
                // Cells span neighbouring grid indices, so a grid with a single row or a single
                // column has none.
                for (int k = 0; k <= KMAX - 1; ++k) {
                    for (int j = 0; j <= JMAX - 1; ++j) {
                        const GridCorner P00 = corner(j, k);
                        const GridCorner P10 = corner(j + 1, k);
                        const GridCorner P01 = corner(j, k + 1);
                        const GridCorner P11 = corner(j + 1, k + 1);
                        const auto lower = lowerTrianglePiece(P00, P10, P01, l);
                        if (lower.size() >= 2) {
                            polyline(g, lower);
                        }
                        const auto upper = upperTrianglePiece(P10, P11, P01, l);
                        // A piece of fewer than two points is no line and leaves next as it is.
                        if (upper.size() < 2) {
                            continue;
                        }
                        // Labels alternate: a labelled upper piece clears next and a plain one
                        // sets it again, so every other drawn upper piece of a level carries the
                        // label, counting cells by k and then j.
                        if (labels && next) {
                            std::vector<float> xs;
                            std::vector<float> ys;
                            for (const WorldPoint& p : upper) {
                                xs.push_back(p.x);
                                ys.push_back(p.y);
                            }
                            g.POLYGON(xs, ys, 0, 0, 0, label, 5);
                            next = false;
                        } else {
                            polyline(g, upper);
                            next = true;
                        }
                    }
                }
            });
        }
    }
    if (option(A1.BO51) == 1) {
        run.step([&] {
            // The pen is set only when all four corners exist.
            if (const auto corners = centreQuadrilateral(d)) {
                pen(g, 0, 0.3f, 0);
                polyline(g, *corners);
            }
        });
    }
}

} // namespace pages::section

#include "engine/Slices.h"

#include "engine/Numeric.h"
#include "engine/Trap.h"

#include <cmath>

namespace engine {

QString runCheckText(RunCheck check, int NRG) {
    QString text;
    switch (check) {
    case RunCheck::None:
        return {};
    case RunCheck::NoIntersection:
        text =
            QStringLiteral("Kein Schnittpunkt mit der Gleitfläche bei Mittelpunkt-/Polygonnummer ");
        break;
    case RunCheck::TooFewSlices:
        text = QStringLiteral("Die vorgegebene Mindestanzahl der Streifen wird unterschritten bei "
                              "Mittelpunkt-/Polygonnummer ");
        break;
    case RunCheck::CentreLevelWithEnd:
        text = QStringLiteral("Mittelpunkt liegt auf gleicher Höhe wie der Schnittpunkt mit dem "
                              "Gelände bei Mittelpunkt-/Polygonnummer ");
        break;
    case RunCheck::BelowLowestPolygon:
        text = QStringLiteral(
            "Gleitfläche schneidet unterstes Schichtpolygon bei Mittelpunkt-/Polygonnummer ");
        break;
    }
    return text + QString::number(NRG);
}

namespace {

// The base of slice k of a circle: sin a := (x_c - XM) / R, a := atan(s / sqrt(1 - s^2)),
// cos a from a; the slip surface at the centre YM - R cos a.
void circleBase(const SlipLine& line, SliceGeometry& g, int k) {
    const float s = single(divide(double(g.centreX(k)) - line.XM, line.R));
    g.sinAlpha(k) = s;
    g.alpha(k) = single(std::atan(divide(s, squareRoot(1.0 - double(s) * s))));
    g.cosAlpha(k) = single(std::cos(double(g.alpha(k))));
    g.yS(k) = single(double(line.YM) - double(line.R) * g.cosAlpha(k));
}

// The base of slice k of a prism: the polygon at the centre and the right-hand boundary, the
// inclination of the chord over the slice.
void prismBase(const SlipLine& line, SliceGeometry& g, int k) {
    const PrismPolygon& prism = *line.prism;
    g.yS(k) = ORDINATE1(prism, g.centreX(k));
    g.ySB(k) = ORDINATE1(prism, g.boundaryX(k));
    const float left = ORDINATE1(prism, g.boundaryX(k - 1));
    g.alpha(k) = single(std::atan(divide(double(g.ySB(k)) - left, g.b)));
    g.sinAlpha(k) = single(std::sin(double(g.alpha(k))));
    g.cosAlpha(k) = single(std::cos(double(g.alpha(k))));
}

} // namespace

RunCheck divideIntoSlices(const Input& in, const BodyEnds& ends, const SlipLine& line,
                          SliceGeometry& g, Trap& trap) {
    g.XA = ends.XA;
    g.YA = ends.YA;
    g.XE = ends.XE;
    g.YE = ends.YE;
    if (!trap.step([&] { g.n = sliceCount(g.XA, g.XE, in.BS); })) {
        return RunCheck::None;
    }
    if (g.n > in.ANSTRMAX) {
        g.n = in.ANSTRMAX;
    } else if (g.n < in.NMI) {
        return RunCheck::TooFewSlices;
    }
    const int n = g.n;
    const int nL = in.layerCount;
    g.size(n, nL);
    g.meanGroundInclination = 0;
    g.JX = 0;
    trap.step([&] {
        g.Yb(-1, 0) = g.YA;
        g.ySB(-1) = g.YA;
    });
    trap.step([&] {
        g.Yb(n - 1, 0) = g.YE; // both replaced below by the last slice
        g.ySB(n - 1) = g.YE;
    });
    trap.step([&] { g.b = single(divide(double(g.XE) - g.XA, n)); });

    // The abscissae grow from slice to slice: each polygon's segments are walked forward.
    std::vector<SegmentWalk>& walks = g.polygonWalks;
    walks.clear();
    for (int p = 0; p <= nL; ++p) {
        walks.emplace_back(in.polygons, p);
    }
    float inclinationSum = 0;
    for (int k = 0; k < n; ++k) {
        const float xc = g.centreX(k);
        const float xr = g.boundaryX(k);
        for (int p = 0; p <= nL; ++p) {
            SegmentWalk& walk = walks[std::size_t(p)];
            trap.step([&] {
                g.Yc(k, p) = walk.ordinate(xc);
                if (p == 0 && in.Z10 == code(schema::E11::Z10::MeanInclination)) {
                    const float slope = in.polygons.slope(0, walk.segmentAt(xc));
                    inclinationSum = single(double(inclinationSum) + std::atan(double(slope)));
                }
                g.Yb(k, p) = walk.ordinate(xr);
            });
        }
        if (line.circle) {
            trap.step([&] { circleBase(line, g, k); });
            float s = 0;
            trap.step([&] { s = single(divide(double(xr) - line.XM, line.R)); });
            if (s == 1.0f) {
                return RunCheck::CentreLevelWithEnd;
            }
            trap.step([&] {
                const double angle = std::atan(divide(s, squareRoot(1.0 - double(s) * s)));
                g.ySB(k) = single(double(line.YM) - double(line.R) * std::cos(angle));
            });
        } else {
            trap.step([&] { prismBase(line, g, k); });
        }
        if (trap.left()) {
            return RunCheck::None;
        }
        if (g.yS(k) < g.Yc(k, nL)) {
            return RunCheck::BelowLowestPolygon;
        }
    }
    trap.step([&] { g.meanGroundInclination = single(divide(inclinationSum, n)); });
    return RunCheck::None;
}

void waterLevels(const Input& in, const SlipLine& line, SliceGeometry& g, Trap& trap) {
    const bool interslice = in.withIntersliceForces();
    const bool heightLines = in.heightLineWater();
    SegmentWalk lines[2] = {SegmentWalk(in.heightLines, 0), SegmentWalk(in.heightLines, 1)};
    for (int k = 0; k < g.n && !trap.left(); ++k) {
        trap.step([&] {
            const float xc = g.centreX(k);
            const float xr = g.boundaryX(k);
            if (heightLines || in.surfaceWaterOnly()) {
                for (int j = 0; j <= 1; ++j) {
                    if (heightLines && interslice) {
                        g.Wr(k, j) = lines[j].ordinate(xr);
                    }
                    g.Wc(k, j) = lines[j].ordinate(xc);
                }
            }
            if (in.triangleNet()) {
                if (interslice) {
                    g.Wr(k, 0) = NETZKANTE(in.net, xr, 1e6f);
                }
                g.Wc(k, 0) = NETZKANTE(in.net, xc, 1e6f);
            }
            // Water standing above the ground at the slice centre. Without a water model the
            // level is no level at all (0), and ground below 0 must not carry water.
            const float level = g.Wc(k, 0);
            const float ground = g.Yc(k, 0);
            if (in.Z1 == code(schema::E2::Z1::None) || !(level > ground)) {
                return;
            }
            const double gamma = in.GAW;
            g.VG(k) = single((double(level) - ground) * g.b * gamma);
            g.HG(k) = single(divide((double(ground) - level) * g.b * gamma *
                                        (double(g.Yb(k, 0)) - g.Yb(k - 1, 0)),
                                    g.b));
            if (schema::E2::isBishop(schema::E2::BVERF(in.BVERF))) {
                g.MW(k) = single(double(g.MW(k)) + double(g.VG(k)) * line.R * g.sinAlpha(k) +
                                 double(g.HG(k)) * (double(line.YM) - ground));
            }
            if (in.BVERF == code(schema::E2::BVERF::CircleBishop)) {
                if (k == 0) {
                    g.JX = -1;
                }
                if (k == g.n - 1) {
                    g.JX = 1;
                }
            }
        });
    }
}

} // namespace engine

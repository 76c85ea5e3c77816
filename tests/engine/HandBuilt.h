#pragma once

// Input states and slices built by hand, for the steps of a trial surface tested without a
// database: polylines and prism polygons with their segment lines, layers with design values,
// one-slice columns.

#include "engine/Input.h"
#include "engine/SafetyFactor.h"
#include "engine/SegmentLines.h"
#include "engine/SliceTables.h"
#include "engine/Trap.h"

#include <cmath>
#include <utility>
#include <vector>

namespace enginetest {

using Points = std::vector<std::pair<float, float>>;

// Polylines 0, 1, ... through the points given, with their segment lines; at least two lines
// (the height lines are always two).
inline engine::Polylines polylines(const std::vector<Points>& lines) {
    engine::Polylines p;
    int largest = 1;
    for (const Points& line : lines) {
        largest = std::max(largest, int(line.size()) - 1);
    }
    const int last = std::max(int(lines.size()) - 1, 1);
    p.size(last, largest);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        p.highestPoint(int(l)) = std::int16_t(std::max(int(lines[l].size()) - 1, 0));
        for (std::size_t j = 0; j < lines[l].size(); ++j) {
            p.X(int(l), int(j)) = lines[l][j].first;
            p.Y(int(l), int(j)) = lines[l][j].second;
        }
    }
    engine::Trap trap;
    engine::fillPolygonSegments(p, last, trap);
    return p;
}

// A prism polygon through the points given, with its segment lines, as a run forms it for its
// trial prism.
inline engine::PrismPolygon prismPolygon(const Points& points) {
    const engine::Polylines line = polylines({points, {}});
    engine::PrismPolygon p;
    p.last = int(points.size()) - 1;
    p.X.resize(0, p.last);
    p.Y.resize(0, p.last);
    p.slope.resize(1, p.last);
    p.intercept.resize(1, p.last);
    for (int j = 0; j <= p.last; ++j) {
        p.X(j) = line.X(0, j);
        p.Y(j) = line.Y(0, j);
        if (j > 0) {
            p.slope(j) = line.slope(0, j);
            p.intercept(j) = line.intercept(0, j);
        }
    }
    return p;
}

// An input with the ground surface and layer boundaries `polygons` (n layers for n + 1
// polygons), every layer Coulomb with the unit weights given, GAW 10.
inline engine::Input layeredInput(const std::vector<Points>& polygons, float gamma = 18,
                                  float gammaBelow = 20) {
    engine::Input in;
    in.GAW = 10;
    in.layerCount = int(polygons.size()) - 1;
    in.layers.resize(0, in.layerCount - 1);
    in.design.resize(0, in.layerCount - 1);
    for (int q = 0; q < in.layerCount; ++q) {
        in.layers(q).KSCH = 1;
        in.design(q).gammaAbove = gamma;
        in.design(q).gammaBelow = gammaBelow;
    }
    in.polygons = polylines(polygons);
    in.heightLines = polylines({{}, {}});
    return in;
}

// One slice of width b at x = xA ... xA + b whose column crosses the polygons at the heights
// given (index 0 the ground), with its base at yS and the water levels h0, h1.
inline engine::SliceGeometry column(const std::vector<float>& polygonHeights, float yS,
                                    float h0 = 0, float h1 = 0, float xA = 0, float b = 2) {
    engine::SliceGeometry g;
    g.n = 1;
    g.b = b;
    g.XA = xA;
    g.XE = xA + b;
    g.size(1, int(polygonHeights.size()) - 1);
    for (std::size_t p = 0; p < polygonHeights.size(); ++p) {
        g.Yc(0, int(p)) = polygonHeights[p];
        g.Yb(0, int(p)) = polygonHeights[p];
        g.Yb(-1, int(p)) = polygonHeights[p];
    }
    g.yS(0) = yS;
    g.ySB(-1) = yS;
    g.ySB(0) = yS;
    g.Wc(0, 0) = h0;
    g.Wc(0, 1) = h1;
    g.Wr(0, 0) = h0;
    g.Wr(0, 1) = h1;
    g.cosAlpha(0) = 1;
    return g;
}

inline constexpr double degrees = 0.01745329251994;

// A trial surface built by hand for the safety factor: slice i of width b with the base
// inclination alpha_i (degrees) and the vertical force V0_i, Coulomb soil with c and phi
// (degrees) at every base, no water, no other force. The slip surface starts at (0, 0) and
// follows the bases; the ground lies 5 m above it. The input drives by forces along the bases
// (Janbu, BVERF 3; with H0 = 0 the same sum as the moments of Bishop), allows tension, takes
// no interslice rule (Z10 0: the inclinations stay 0) and iterates to EPS 1e-6.
struct HandSurface {
    engine::Input input;
    engine::SliceGeometry g;
    engine::SliceWater water;
    engine::SliceForces forces;
    engine::SliceResults results;
    engine::SlipLine line;

    HandSurface(const std::vector<float>& alphaDegrees, const std::vector<float>& V0, float c,
                float phiDegrees, float b = 1) {
        const int n = int(alphaDegrees.size());
        input.BVERF = 3;
        input.GAW = 10;
        input.EPS = 1e-6f;
        input.NMAX = 100;
        input.NMAXSI = 10;
        input.RR = -1;
        input.smallestFrictionAngle = phiDegrees;
        g.n = n;
        g.b = b;
        g.XA = 0;
        g.XE = float(n) * b;
        g.size(n, 1);
        g.ySB(-1) = 0;
        g.Yb(-1, 0) = 5;
        for (int i = 0; i < n; ++i) {
            const double a = alphaDegrees[std::size_t(i)] * degrees;
            g.alpha(i) = float(a);
            g.sinAlpha(i) = float(std::sin(a));
            g.cosAlpha(i) = float(std::cos(a));
            g.ySB(i) = float(g.ySB(i - 1) + b * std::tan(a));
            g.yS(i) = float(g.ySB(i - 1) + b / 2 * std::tan(a));
            g.Yb(i, 0) = g.ySB(i) + 5;
            g.Yc(i, 0) = g.yS(i) + 5;
        }
        g.YA = g.Yb(-1, 0);
        g.YE = g.Yb(n - 1, 0);
        water.size(n, false, 0);
        forces.size(n);
        results.size(n);
        for (int i = 0; i < n; ++i) {
            forces.KSCH(i) = 1;
            forces.c(i) = c;
            forces.phi(i) = float(phiDegrees * degrees);
            forces.V0(i) = V0[std::size_t(i)];
            forces.G(i) = V0[std::size_t(i)];
        }
        line.circle = false;
    }

    engine::SurfaceInHand surface() { return {input, g, water, forces, results, line}; }
};

} // namespace enginetest

#include "engine/Forces.h"

#include "engine/Numeric.h"
#include "engine/SlipSurface.h"

#include <cmath>

namespace engine {

void baseParameters(const Input& in, const SliceGeometry& g, const SlipLine& line, int i,
                    SliceForces& f) {
    int q = in.layerCount - 1;
    while (q >= 0 && !(g.yS(i) < g.Yc(i, q))) {
        --q;
    }
    if (q < 0 && line.circle) {
        // A slice centred on a corner that the circle passes in the soil: its base touches the
        // ground there, and rounding may put it on or a hair above.
        const int s = segmentAt(in.polygons, 0, g.centreX(i));
        if (s > 0 && (passesCornerInSoil(in.polygons, s - 1, line.XM, line.YM, line.R) ||
                      passesCornerInSoil(in.polygons, s, line.XM, line.YM, line.R))) {
            q = 0;
        }
    } else if (q < 0 && line.prism != nullptr &&
               prismPassesInSoilAt(in.polygons, *line.prism, g.centreX(i))) {
        q = 0; // the same where a prism meets the ground and stays in the soil
    }
    f.layer(i) = q;
    const Layer& layer = in.layers(q); // above the ground (q = -1): error 9
    const DesignSoil& d = in.design(q);
    f.KSCH(i) = layer.KSCH;
    const bool residual = in.localMethod();
    if (layer.KSCH == code(schema::E3::KSCH::Coulomb)) {
        // Where both surface elements have the same values their shares do not matter:
        // (x - x) f + x is x (or +0 for -0) for every f from 0 to 1, so the cosine is left out.
        double share = 1.0;
        if (d.c1 != d.c2 || d.phi1 != d.phi2) {
            // The share depends on the surface alone: formed once, for its first sample.
            if (std::isnan(f.share(i))) {
                const double c = std::cos(double(layer.ALradians) - g.alpha(i));
                f.share(i) = c * c;
            }
            share = f.share(i);
        }
        f.c(i) = single((double(d.c1) - d.c2) * share + d.c2);
        f.phi(i) = single((double(d.phi1) - d.phi2) * share + d.phi2);
        if (residual) {
            f.cR(i) = d.residualCohesion;
            f.phiR(i) = d.residualPhi;
        }
    } else if (layer.KSCH == code(schema::E3::KSCH::Mohr)) {
        f.aM(i) = d.mohrA;
        f.cM(i) = d.mohrC;
        f.sigma0(i) = layer.SI0;
        f.sigmaB(i) = layer.SIB;
        if (residual) {
            f.arM(i) = d.mohrAr;
            f.crM(i) = d.mohrCr;
        }
    }
    f.B(i) = layer.BQ;
}

float SCHICHTSPANNUNG(const Input& in, const SliceGeometry& g, int I, int q, float Y) {
    const double yt = g.Yc(I, q);
    const double hw = g.Wc(I, 0);
    const double y = Y;
    const DesignSoil& d = in.design(q);
    const bool heightLines = in.heightLineWater();
    double stress;
    if (heightLines && y <= hw && hw <= yt) {
        stress = (yt - hw) * d.gammaAbove + (hw - y) * d.gammaBelow;
    } else if (heightLines && hw > yt) {
        stress = (yt - y) * d.gammaBelow;
    } else {
        stress = (yt - y) * d.gammaAbove;
    }
    // Water standing on the ground is no part of the soil column: it acts on the slice as the
    // free-water forces VG and HG of the slice geometry.
    return single(stress);
}

float sliceWeight(const Input& in, const SliceGeometry& g, const SlipLine& line, int i,
                  SliceForces& f) {
    f.G(i) = 0;
    float depthMoment = 0;
    int q = f.layer(i);
    float Y = g.yS(i);
    while (true) {
        const float w = single(double(SCHICHTSPANNUNG(in, g, i, q, Y)) * g.b);
        f.G(i) = single(double(f.G(i)) + w);
        if (in.withEarthquake()) {
            const double depth = double(g.Yc(i, 0)) - (double(g.Yc(i, q)) + Y) / 2.0;
            depthMoment = single(double(depthMoment) + depth * w);
        }
        if (q <= 0) {
            break;
        }
        --q;
        Y = g.Yc(i, q + 1);
    }
    if (in.bishop()) {
        f.M(i) = single(double(f.M(i)) + double(f.G(i)) * line.R * g.sinAlpha(i));
    }
    return depthMoment;
}

void earthquake(const Input& in, const CurrentValues& current, const SliceGeometry& g,
                const SlipLine& line, int i, float depthMoment, SliceForces& f) {
    if (in.Z5 <= code(Switch::Off)) {
        return;
    }
    const float d = single(divide(depthMoment, f.G(i)));
    const double ground = g.Yc(i, 0);
    const double firstPoint = in.polygons.Y(0, 0);
    float factor = 1;
    if (ground > firstPoint) {
        factor = single(1.0 + ((ground - firstPoint) - d) * in.BEPS);
    }
    const double weight = double(f.G(i)) * factor;
    f.EQH(i) = single(double(current.EPSH) * weight);
    const double vertical = std::fabs(double(current.EPSV)) * weight;
    f.EQV(i) = single(g.alpha(i) > f.phi(i) ? vertical : -vertical);
    if (line.circle) {
        const double arm = double(line.R) * g.cosAlpha(i) - (ground - g.yS(i)) / 2.0;
        f.M(i) =
            single(double(f.M(i)) + arm * f.EQH(i) + double(f.EQV(i)) * line.R * g.sinAlpha(i));
    }
}

LoadSpan loadSpan(float xc, float b, float yS, float tanAlpha, float lineSlope, float lineIntercept,
                  float X3, float X5) {
    LoadSpan span;
    const float xl = single(double(xc) - double(b) / 2.0);
    const float xr = single(double(xc) + double(b) / 2.0);
    span.yL = single(double(lineSlope) * xc + lineIntercept);
    float x1 = X3;
    float x2 = X5;
    if (x2 <= xl || x1 >= xr) {
        return span; // beside the slice
    }
    constexpr float parallel = 0.000001f;
    if (single(std::fabs(double(lineSlope) - tanAlpha)) < parallel) {
        if (span.yL < yS) {
            return span; // below the base
        }
    } else {
        const double baseIntercept = double(yS) - double(tanAlpha) * xc;
        const float xI =
            single((baseIntercept - lineIntercept) / (double(lineSlope) - double(tanAlpha)));
        const bool flatter = lineSlope < tanAlpha;
        if ((flatter && x1 >= xI) || (!flatter && x2 <= xI)) {
            return span; // entirely below the base line
        }
        if (xl < xI && xI < xr) {
            if (flatter && x2 >= xI) {
                x2 = xI;
            }
            if (!flatter && x1 < xI) {
                x1 = xI;
            }
        }
    }
    span.x1 = x1 < xl ? xl : x1;
    span.x2 = x2 > xr ? xr : x2;
    span.acts = true;
    return span;
}

float loadIntegral(float a, float g, float x1, float x2) {
    return single((2.0 * a + (double(x1) + x2) * g) / 2.0 * (double(x2) - x1));
}

void sliceLoads(const Input& in, const SliceGeometry& g, const SlipLine& line, int i,
                SliceForces& f) {
    if (!in.withLoads()) {
        return;
    }
    f.PV(i) = 0;
    f.PH(i) = 0;
    const float tanAlpha = single(std::tan(double(g.alpha(i))));
    const bool steep = g.alpha(i) > f.phi(i);
    for (int l = 0; l <= in.highestLoad; ++l) {
        const Load& load = in.loads(l);
        const LoadSpan span = loadSpan(g.centreX(i), g.b, g.yS(i), tanAlpha, in.loadLines.slope(l),
                                       in.loadLines.intercept(l), load.X3, load.X5);
        if (!span.acts) {
            continue;
        }
        for (int t = 0; t < 4; ++t) {
            const float P = loadIntegral(in.loadLines.intensityIntercept(l, t),
                                         in.loadLines.intensitySlope(l, t), span.x1, span.x2);
            if (t == 0 || (t == 2 && steep)) {
                f.PV(i) = single(double(f.PV(i)) + P);
                if (line.circle) {
                    f.M(i) = single(double(f.M(i)) + double(P) * line.R * g.sinAlpha(i));
                }
            } else if (t == 1 || t == 3) {
                f.PH(i) = single(double(f.PH(i)) + P);
                if (line.circle) {
                    f.M(i) = single(double(f.M(i)) + (double(line.YM) - span.yL) * P);
                }
            }
        }
    }
}

void sliceTotals(const SliceGeometry& g, int i, SliceForces& f) {
    f.V0(i) = single(double(f.G(i)) + f.EQV(i) + g.VG(i) + f.PV(i) + f.ZV(i));
    f.H0(i) = single(double(f.EQH(i)) + g.HG(i) + f.PH(i) + f.ZH(i));
}

} // namespace engine

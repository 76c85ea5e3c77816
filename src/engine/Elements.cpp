#include "engine/Elements.h"

#include "engine/Forces.h"
#include "engine/Numeric.h"

#include <cmath>

namespace engine {

namespace E9 = schema::E9;

std::int16_t SCHNITTPUNKT(const std::array<float, 2>& X, const std::array<float, 2>& Y, float X0,
                          float Y0, float M, float& XS, float& YS) {
    float m1 = 0;
    if (X[0] == X[1]) {
        m1 = 1e10f; // a vertical line
        XS = X0;
    } else {
        m1 = single((double(Y[0]) - Y[1]) / (double(X[0]) - X[1]));
    }
    const float c1 = single(double(Y[0]) - double(m1) * X[0]);
    const float c2 = single(double(Y0) - double(M) * X0);
    if (m1 == M) {
        return 0; // parallel
    }
    XS = single((double(c2) - c1) / (double(m1) - M));
    YS = single(double(m1) * XS + c1);
    return -1;
}

bool angleCounts(std::int16_t KZS, float delta, float AL0, float ALG) {
    if (KZS == code(E9::KZS::Dowel) || KZS == code(E9::KZS::Anchor)) {
        return single(std::fabs(double(delta))) >= AL0;
    }
    if (KZS == code(E9::KZS::Reinforcement)) {
        if (delta > 0) {
            return delta >= AL0;
        }
        if (delta < 0) {
            return delta <= -ALG;
        }
    }
    return true;
}

namespace {

float distance(float x0, float y0, float x1, float y1) {
    const double dx = double(x1) - x0;
    const double dy = double(y1) - y0;
    return single(std::sqrt(dx * dx + dy * dy));
}

} // namespace

ElementCut elementCut(const Input& in, const SliceGeometry& g, int e) {
    const Element& el = in.elements(e);
    const float m = in.elementLines.slope(e);
    const float c = in.elementLines.intercept(e);
    const float omega = in.elementLines.angle(e);
    ElementCut cut;
    for (int i = 0; i < g.n; ++i) {
        const std::array<float, 2> X{g.boundaryX(i - 1), g.boundaryX(i)};
        const std::array<float, 2> Y{g.ySB(i - 1), g.ySB(i)};
        float xI = 0, yI = 0;
        if (SCHNITTPUNKT(X, Y, 0, c, m, xI, yI) == 0) {
            continue;
        }
        const float delta = single(double(g.alpha(i)) - omega);
        if (!angleCounts(el.KZS, delta, el.AL0, el.ALG)) {
            continue;
        }
        const float tanAlpha = single(std::tan(double(g.alpha(i))));
        const float xmax = MAXIMUM(X[0], el.X4);
        const float xmin = MINIMUM(X[1], el.X9);
        if (xmax <= xI && xI < xmin) {
            // The anchored length reaches from the cut to the end beyond the slip surface.
            const float L =
                tanAlpha > m ? distance(xI, yI, el.X9, el.Y9) : distance(xI, yI, el.X4, el.Y4);
            cut = {i, xI, yI, L};
        } else if (el.KZS == code(E9::KZS::Anchor) && X[0] <= xI && xI < X[1]) {
            if ((tanAlpha > m && xI < el.X4) || (tanAlpha < m && xI > el.X9)) {
                // The whole anchor lies beyond the slip surface.
                cut = {i, xI, yI, distance(el.X4, el.Y4, el.X9, el.Y9)};
            }
        }
    }
    return cut;
}

float pullOutResistance(const Input& in, const SliceGeometry& g, int e, const ElementCut& cut) {
    const Element& el = in.elements(e);
    if (el.KENSPS == code(E9::KENSPS::SpecificResistance)) {
        return single(double(cut.L) * el.SPS);
    }
    // The overburden of the column above the cut, layer by layer down to the cut.
    float sigma = 0;
    for (int q = 0;; ++q) {
        const float Y = MAXIMUM(g.Yc(cut.slice, q + 1), cut.y);
        sigma = single(double(sigma) + SCHICHTSPANNUNG(in, g, cut.slice, q, Y));
        if (Y == cut.y) {
            break;
        }
    }
    return single(double(cut.L) * sigma * el.KF);
}

AnchorHead anchorHead(const Input& in, const SliceGeometry& g, int e) {
    const float m = in.elementLines.slope(e);
    const float c = in.elementLines.intercept(e);
    for (int i = 0; i < g.n; ++i) {
        const std::array<float, 2> X{g.boundaryX(i - 1), g.boundaryX(i)};
        const std::array<float, 2> Y{g.Yb(i - 1, 0), g.Yb(i, 0)};
        float xH = 0, yH = 0;
        if (SCHNITTPUNKT(X, Y, 0, c, m, xH, yH) != 0 && X[0] <= xH && xH < X[1]) {
            return {i, xH};
        }
    }
    return {};
}

AnchorPull anchorPull(float F, float omega, float xI, float xH) {
    const double s = xI >= xH ? 1.0 : -1.0;
    return {single(-s * F * std::sin(double(omega))), single(-s * F * std::cos(double(omega)))};
}

void distributeElementForce(const Input& in, const SliceGeometry& g, const SlipLine& line, int e,
                            const ElementCut& cut, float F, SliceForces& f) {
    const Element& el = in.elements(e);
    const float omega = in.elementLines.angle(e);
    const int s = cut.slice;
    using E9::KZS;
    using E9::PAS;
    if (el.KZS == code(KZS::Dowel) ||
        (el.KZS == code(KZS::Reinforcement) && el.PAS == code(PAS::Tangential))) {
        f.TD(s) = single(double(f.TD(s)) + F);
    } else if (el.KZS == code(KZS::Reinforcement) && el.PAS == code(PAS::NormalAndTangential)) {
        const double angle = double(g.alpha(s)) - omega;
        f.ND(s) = single(double(f.ND(s)) + F * std::sin(angle));
        f.TD(s) = single(double(f.TD(s)) + F * std::cos(angle));
    } else if (el.KZS == code(KZS::Anchor)) {
        const AnchorHead head = anchorHead(in, g, e);
        if (head.slice < 0) {
            return;
        }
        const int h = head.slice;
        const AnchorPull pull = anchorPull(F, omega, cut.x, head.x);
        f.ZV(h) = single(double(f.ZV(h)) + pull.ZV);
        f.ZH(h) = single(double(f.ZH(h)) + pull.ZH);
        if (line.circle) {
            f.M(h) = single(double(f.M(h)) + double(pull.ZV) * line.R * g.sinAlpha(h) +
                            (double(line.YM) - g.Yc(h, 0)) * pull.ZH);
        }
    }
}

} // namespace engine

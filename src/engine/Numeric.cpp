#include "engine/Numeric.h"

#include "engine/Water.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace engine {

void raiseDivision(double numerator) {
    vb::raise(numerator == 0.0 ? vb::Overflow : vb::DivisionByZero);
}

std::int16_t integer(long long value) {
    if (value < -32768 || value > 32767) {
        vb::raise(vb::Overflow);
    }
    return static_cast<std::int16_t>(value);
}

double squareRoot(double value) {
    if (value < 0.0) {
        vb::raise(vb::InvalidProcedureCall);
    }
    return std::sqrt(value);
}

namespace {

float interpolationByZero() {
    ui::prompts().MsgBox(QStringLiteral("Division durch Null!"), ui::vbOKOnly,
                         QStringLiteral("Lineare Interpolation"));
    return 0.0f;
}

} // namespace

float INTERPOLATION(float X1, float X2, float X, float Y1, float Y2) {
    if (X2 == X1) {
        return interpolationByZero();
    }
    return single(double(Y2) -
                  (double(Y2) - double(Y1)) * (double(X2) - double(X)) / (double(X2) - double(X1)));
}

float INTERPOLATIONI(std::int16_t X1, std::int16_t X2, std::int16_t X, float Y1, float Y2) {
    if (X2 == X1) {
        return interpolationByZero();
    }
    const std::int16_t toX = integer(int(X2) - int(X));
    const std::int16_t width = integer(int(X2) - int(X1));
    return single(double(Y2) - (double(Y2) - double(Y1)) * double(toX) / double(width));
}

int segmentAt(const Polylines& lines, int p, float x) {
    // Segments beyond the polyline's own points hold 0 in every table, so they could only give
    // the ordinate 0, which is also the answer when no segment encloses x.
    const int last = lines.highestPoint(p);
    for (int r = 1; r <= last; ++r) {
        if (lines.X(p, r - 1) <= x && x <= lines.X(p, r)) {
            return r;
        }
    }
    return 0;
}

float ORDINATE(const Polylines& lines, int p, float x) {
    const int r = segmentAt(lines, p, x);
    if (r == 0) {
        return 0.0f;
    }
    return single(double(lines.slope(p, r)) * double(x) + double(lines.intercept(p, r)));
}

SegmentWalk::SegmentWalk(const Polylines& lines, int p) : lines_(&lines), p_(p) {
    if (!lines.highestPoint.contains(p) || lines.X.first2() != 0 || !lines.X.contains(p, 0)) {
        return; // the search serves, and raises error 9 where the tables lack the line
    }
    last_ = lines.highestPoint(p);
    if (last_ < 0 || last_ > lines.X.last2() ||
        (last_ >= 1 && (lines.slope.first2() != 1 || lines.intercept.first2() != 1 ||
                        !lines.slope.contains(p, last_) || !lines.intercept.contains(p, last_)))) {
        return;
    }
    X_ = lines.X.row(p).first(std::size_t(last_) + 1);
    if (last_ >= 1) {
        slope_ = lines.slope.row(p).first(std::size_t(last_));
        intercept_ = lines.intercept.row(p).first(std::size_t(last_));
    }
    for (int r = 1; r <= last_; ++r) {
        if (!(X_[std::size_t(r) - 1] <= X_[std::size_t(r)])) {
            return; // the first enclosing segment need not be the lower bound
        }
    }
    ascending_ = true;
}

int SegmentWalk::segmentAt(float x) {
    if (!ascending_) {
        return engine::segmentAt(*lines_, p_, x);
    }
    // The first segment r whose end X(r) is not left of x (the abscissae never decrease, so the
    // segments before end left of x and cannot enclose it); it encloses x when its start does
    // not lie right of x.
    int r = near_;
    while (r > 1 && X_[std::size_t(r) - 1] >= x) {
        --r;
    }
    while (r <= last_ && !(X_[std::size_t(r)] >= x)) {
        ++r;
    }
    near_ = r;
    return r <= last_ && X_[std::size_t(r) - 1] <= x ? r : 0;
}

float SegmentWalk::ordinate(float x) {
    if (!ascending_) {
        return ORDINATE(*lines_, p_, x);
    }
    const int r = segmentAt(x);
    if (r == 0) {
        return 0.0f;
    }
    const std::size_t s = std::size_t(r) - 1;
    return single(double(slope_[s]) * double(x) + double(intercept_[s]));
}

float ORDINATE1(const PrismPolygon& prism, float x) {
    for (int r = 1; r <= prism.last; ++r) {
        if (prism.X(r - 1) <= x && x <= prism.X(r)) {
            return single(double(prism.slope(r)) * double(x) + double(prism.intercept(r)));
        }
    }
    vb::raise(vb::SubscriptOutOfRange);
}

float NETZKANTE(const TriangleNet& net, float x, float limit) {
    double highest = 0.0;
    const auto edgesOf = [&](int e) {
        const int nodes[3] = {net.NREL(e, 0), net.NREL(e, 1), net.NREL(e, 2)};
        const float X[3] = {net.XU(nodes[0]), net.XU(nodes[1]), net.XU(nodes[2])};
        const float Y[3] = {net.YU(nodes[0]), net.YU(nodes[1]), net.YU(nodes[2])};
        for (int c = 0; c < 3; ++c) {
            const int n = (c + 1) % 3;
            const float xc = X[c], yc = Y[c];
            const float xn = X[n], yn = Y[n];
            if (xn == xc) {
                // A vertical edge counts with both ends when it lies on the line.
                if (xn == x) {
                    if (yc < limit && highest < double(yc)) {
                        highest = yc;
                    }
                    if (yn < limit && highest < double(yn)) {
                        highest = yn;
                    }
                }
            } else if ((xc <= x && x <= xn) || (xn <= x && x <= xc)) {
                const double y = double(yc) - (double(xc) - double(x)) * (double(yc) - double(yn)) /
                                                  (double(xc) - double(xn));
                if (static_cast<float>(y) < limit && y > highest) {
                    highest = y;
                }
            }
        }
    };
    // The highest of the ordinates does not depend on the order of the elements; only those of
    // the abscissa's strip can meet the vertical.
    if (const auto near = netElementsNear(net, x)) {
        for (const int e : *near) {
            edgesOf(e);
        }
    } else {
        for (int e = 0; e <= net.highestElement; ++e) {
            edgesOf(e);
        }
    }
    return single(highest);
}

} // namespace engine

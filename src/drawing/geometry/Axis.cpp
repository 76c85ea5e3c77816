#include "drawing/geometry/Axis.h"

#include "drawing/geometry/Numbers.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace geometry {

namespace {

template <class T> T at(const std::vector<T>& list, std::size_t index) {
    if (index >= list.size()) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    return list[index];
}

float number(const std::vector<double>& list, std::size_t index) {
    return single(at(list, index));
}

std::int16_t count(const std::vector<double>& list, std::size_t index) {
    return roundInteger(at(list, index));
}

float value(std::span<const float> values, std::size_t index) {
    if (index >= values.size()) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    return values[index];
}

// Automatic bounds enclose the data.
void automaticBounds(const AxisRequest& r, std::span<const float> v, float& lo, float& hi) {
    const bool fromData = r.NR == 1 || r.NR == -1;
    if (r.minFlag) {
        if (fromData) {
            lo = value(v, 0);
        }
        for (float x : v) {
            if (x < lo) {
                lo = x;
            }
        }
    }
    if (r.maxFlag) {
        if (fromData) {
            hi = value(v, 0);
        }
        for (float x : v) {
            if (x > hi) {
                hi = x;
            }
        }
    }
}

// Snaps a lower bound down to B(k-1) with B(k-1) <= lo < B(k); below B(0) it becomes B(0) when
// clamped and stays otherwise; at or above the last candidate it stays.
void snapDown(float& lo, const std::vector<double>& B, bool clamp) {
    const std::size_t nB = B.size() - 1;
    if (lo < number(B, 0)) {
        if (clamp) {
            lo = number(B, 0);
        }
        return;
    }
    for (std::size_t k = 1; k <= nB; ++k) {
        if (number(B, k - 1) <= lo && lo < number(B, k)) {
            lo = number(B, k - 1);
            return;
        }
    }
}

// Snaps an upper bound up to B(k) with B(k-1) < hi <= B(k); above the last candidate it becomes
// that one when clamped and stays otherwise; at or below B(0) it stays.
void snapUp(float& hi, const std::vector<double>& B, bool clamp) {
    const std::size_t nB = B.size() - 1;
    if (hi > number(B, nB)) {
        if (clamp) {
            hi = number(B, nB);
        }
        return;
    }
    for (std::size_t k = 1; k <= nB; ++k) {
        if (number(B, k - 1) < hi && hi <= number(B, k)) {
            hi = number(B, k);
            return;
        }
    }
}

void linearAxis(const AxisRequest& r, float& lo, float& hi, const CandidateLists& lists,
                AxisTicks& out) {
    const std::vector<double>& B = lists.bounds;
    const std::vector<double>& D = lists.lengths;
    if (B.empty() || D.empty()) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    if (r.minFlag) {
        snapDown(lo, B, true);
    }
    if (r.maxFlag) {
        snapUp(hi, B, true);
    }
    const std::size_t nD = D.size() - 1;
    float L = single(static_cast<double>(hi) - lo);
    if (L <= number(D, 0)) {
        L = number(D, 0);
    }
    if (L >= number(D, nD)) {
        L = number(D, nD);
    }
    std::size_t k = nD;
    for (std::size_t i = 0; i <= nD; ++i) {
        if (L <= number(D, i)) {
            L = number(D, i);
            k = i;
            break;
        }
    }
    if (r.NR != 1 && r.NR != 2) {
        hi = single(static_cast<double>(lo) + L);
    }
    out.GIT = count(lists.grid, k);
    out.ZL = count(lists.labelled, k);
    out.NIT = count(lists.ticks, k);
    if (out.NIT > 0) {
        const float step = single(static_cast<double>(L) / out.NIT);
        out.t.resize(static_cast<std::size_t>(out.NIT) + 1);
        out.t[0] = lo;
        for (std::size_t j = 1; j < out.t.size(); ++j) {
            out.t[j] = single(static_cast<double>(out.t[j - 1]) + step);
        }
    }
}

// Powers of ten as 32-bit floats: the window bounds are floats, and a bound of 0.01 is the
// decade 0.01, not just above it.
float power(double mantissa, int e) {
    return static_cast<float>(mantissa * std::pow(10.0, e));
}

// The smallest exponent e in first..10 with 10^e > x; 11 when there is none.
int firstDecadeAbove(float x, int first) {
    for (int e = first; e <= 10; ++e) {
        if (power(1, e) > x) {
            return e;
        }
    }
    return 11;
}

// The decades e1, e1 + 1, ... (up to 10) with 10^e <= hi.
int decadesUpTo(int e1, float hi) {
    int n = 0;
    for (int e = e1; e <= 10 && power(1, e) <= hi; ++e) {
        ++n;
    }
    return n;
}

void logarithmicAxis(const AxisRequest& r, float& lo, float& hi, const CandidateLists& lists,
                     AxisTicks& out) {
    const std::vector<double>& B = lists.bounds;
    if (B.empty()) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    if (r.minFlag) {
        snapDown(lo, B, true);
    }
    bool clampedHigh = false;
    if (r.maxFlag) {
        clampedHigh = hi > number(B, B.size() - 1);
        snapUp(hi, B, true);
    }
    if (!clampedHigh) {
        if (!r.minFlag) {
            snapDown(lo, B, false);
        }
        if (!r.maxFlag) {
            snapUp(hi, B, false);
        }
    }

    const std::int16_t IT0 = count(lists.ticks, 0);
    const int e1 = firstDecadeAbove(lo, r.firstDecade);
    const float logLo = log10OrZero(lo);
    const float logHi = log10OrZero(hi);
    const auto decades = [&](std::vector<float>& positions) {
        const int n = decadesUpTo(e1, hi);
        positions.push_back(logLo);
        for (int j = 1; j <= n; ++j) {
            positions.push_back(static_cast<float>(e1 + j - 1));
        }
        positions.push_back(logHi);
    };

    if (IT0 == 0) {
        out.t = {logLo};
    } else if (IT0 == 1) {
        decades(out.t);
    } else if (IT0 == 10) {
        int j1 = 0;
        for (int j = 1; j <= 9; ++j) {
            if (power(j, e1 - 1) >= lo) {
                j1 = j;
                break;
            }
        }
        int e2 = 11;
        for (int e = e1; e <= 10; ++e) {
            if (power(1, e) > hi) {
                e2 = e > e1 ? e - 1 : e1;
                break;
            }
        }
        int j2 = 0;
        for (int j = 1; j <= 9; ++j) {
            if (power(j, e2) >= hi) {
                j2 = j;
                break;
            }
        }
        out.t.push_back(logLo);
        for (int j = j1 + 1; j <= 9; ++j) {
            out.t.push_back(static_cast<float>(e1 - 1 + std::log10(j)));
        }
        for (int e = e1; e <= e2 - 1; ++e) {
            for (int j = 0; j <= 9; ++j) {
                out.t.push_back(static_cast<float>(e + (j > 0 ? std::log10(j) : 0.0)));
            }
        }
        for (int j = 1; j <= j2 - 1; ++j) {
            out.t.push_back(static_cast<float>(e2 + std::log10(j)));
        }
        out.t.push_back(logHi);
    }
    // The tick count is the number of positions listed, so no tick is left at an unset place.
    out.NIT = out.t.empty() ? IT0 : static_cast<std::int16_t>(out.t.size() - 1);

    out.GIT = count(lists.grid, 0);
    if (IT0 == out.GIT) {
        out.g = out.t;
    } else if (out.GIT == 1 && IT0 == 10) {
        decades(out.g);
    }
    out.ZL = count(lists.labelled, 0);
}

} // namespace

AxisTicks chooseAxis(const AxisRequest& request, std::span<const float> values, float& LO,
                     float& HI, const CandidateLists& lists) {
    float lo = LO;
    float hi = HI;
    AxisTicks out;
    automaticBounds(request, values, lo, hi);
    if (request.scaleType == 0) {
        linearAxis(request, lo, hi, lists, out);
    } else if (request.scaleType == 1) {
        logarithmicAxis(request, lo, hi, lists, out);
    }
    single(lo);
    single(hi);
    LO = lo;
    HI = hi;
    return out;
}

AxisLine xAxisLine(int EAXEX, int OY, float PYMIN, float PYMAX, float YMIN, float YMAX, float MY) {
    const bool up = OY == 1;
    const float bottom = up ? PYMIN : PYMAX;
    const float top = up ? PYMAX : PYMIN;
    if (EAXEX == 1) {
        return {bottom, up ? YMIN : YMAX, 1, 0};
    }
    if (EAXEX == -1) {
        return {top, up ? YMAX : YMIN, -1, 2};
    }
    const double shift = static_cast<double>(EAXEX) * MY;
    if (EAXEX >= 2) {
        return {single(static_cast<double>(bottom) + EAXEX),
                single(up ? YMIN - shift : YMAX + shift), 1, 0};
    }
    return {single(static_cast<double>(top) + EAXEX), single(up ? YMAX - shift : YMIN + shift), -1,
            2};
}

AxisLine yAxisLine(int EAXEY, int OX, float PXMIN, float PXMAX, float XMIN, float XMAX, float MX) {
    const bool right = OX == 1;
    const float left = right ? PXMIN : PXMAX;
    const float rightEdge = right ? PXMAX : PXMIN;
    if (EAXEY == 1) {
        return {left, right ? XMIN : XMAX, -1, 2};
    }
    if (EAXEY == -1) {
        return {rightEdge, right ? XMAX : XMIN, 1, 0};
    }
    const double shift = static_cast<double>(EAXEY) * MX;
    if (EAXEY >= 2) {
        return {single(static_cast<double>(left) - EAXEY),
                single(right ? XMIN - shift : XMAX + shift), -1, 2};
    }
    return {single(static_cast<double>(rightEdge) - EAXEY),
            single(right ? XMAX - shift : XMIN + shift), 1, 0};
}

std::vector<int> everyNth(int NIT, int count) {
    std::vector<int> result;
    if (count == 0) {
        return result;
    }
    const double step = static_cast<double>(NIT) / count;
    double next = 0.0;
    for (int i = 0; i <= NIT; ++i) {
        if (i == next) {
            result.push_back(i);
            next = std::nearbyint(i + step);
        }
    }
    return result;
}

} // namespace geometry

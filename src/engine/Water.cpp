#include "engine/Water.h"

#include "engine/Numeric.h"
#include "engine/Trap.h"
#include "platform/ui/ErrorBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

namespace engine {

using schema::E2::Z1;
using schema::E2::Z7;

void FLAECHE(std::span<const float> X, std::span<const float> Y, float& F, int N) {
    if (N > int(X.size()) || N > int(Y.size())) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    F = 0;
    for (int i = 0; i < N; ++i) {
        const int j = i < N - 1 ? i + 1 : 0;
        F = single(double(X[std::size_t(i)]) * Y[std::size_t(j)] + F -
                   double(X[std::size_t(j)]) * Y[std::size_t(i)]);
    }
    F = single(std::fabs(double(F) / 2.0));
}

namespace {

// The area of the triangle (x0, y0), (x1, y1), (x2, y2).
float triangleArea(float x0, float y0, float x1, float y1, float x2, float y2) {
    const std::array<float, 3> X{x0, x1, x2};
    const std::array<float, 3> Y{y0, y1, y2};
    float F = 0;
    FLAECHE(X, Y, F, 3);
    return F;
}

// Relative difference between an element's area and the sum of the triangles that a point
// inside it cuts the element into.
constexpr float insideTolerance = 0.001f;

// Whether (XP, YP) lies so far outside the bounding box of a triangle that the area test cannot
// take it: a point at distance d beyond an edge of length L adds d L to the sum of the part
// triangles, which the test allows up to 0.001 A = 0.0005 L h (h the triangle's height over
// that edge), so d <= 0.0005 h, and h is no more than the box's extent. The margin is twenty
// times that. The test only saves the area computations of the elements far away; an element
// that may have no area is never passed over (see clearlyHasArea).
bool farOutside(const std::array<double, 3>& x, const std::array<double, 3>& y, double XP,
                double YP) {
    const auto [xmin, xmax] = std::minmax({x[0], x[1], x[2]});
    const auto [ymin, ymax] = std::minmax({y[0], y[1], y[2]});
    const double margin = 0.01 * std::max(xmax - xmin, ymax - ymin);
    return XP < xmin - margin || XP > xmax + margin || YP < ymin - margin || YP > ymax + margin;
}

// Whether the area of a triangle computed in Singles (FLAECHE) cannot be 0: its exact area
// exceeds by far the rounding of the Single products (about 2^-23 of the largest coordinate
// squared per step). An element of no area must still fail the area test wherever it lies.
bool clearlyHasArea(const std::array<double, 3>& x, const std::array<double, 3>& y) {
    const double cross = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    double largest = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        largest = std::max({largest, std::fabs(x[k]), std::fabs(y[k])});
    }
    return std::fabs(cross) > 1e-4 * largest * largest;
}

// The value of element e at (XP, YP) when it holds the point: the plane through its corners.
std::optional<float> elementValue(int e, const Table2<std::int16_t>& NR, const Table<float>& X,
                                  const Table<float>& Y, const Table<float>& F, float XP,
                                  float YP) {
    std::array<double, 3> x{}, y{}, f{};
    for (int k = 0; k < 3; ++k) {
        const int node = NR(e, k);
        x[std::size_t(k)] = X(node);
        y[std::size_t(k)] = Y(node);
        f[std::size_t(k)] = F(node);
    }
    if (farOutside(x, y, XP, YP) && clearlyHasArea(x, y)) {
        return std::nullopt;
    }
    const float A =
        triangleArea(float(x[0]), float(y[0]), float(x[1]), float(y[1]), float(x[2]), float(y[2]));
    float S = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t next = (k + 1) % 3;
        S = single(double(S) +
                   triangleArea(float(x[k]), float(y[k]), float(x[next]), float(y[next]), XP, YP));
    }
    if (single(std::fabs(divide(double(A) - S, A))) > insideTolerance) {
        return std::nullopt;
    }
    // The plane f = a x + cy y + c through the three corners, by Cramer's rule.
    const auto [x0, x1, x2] = x;
    const auto [y0, y1, y2] = y;
    const auto [F0, F1, F2] = f;
    const double D = single(x1 * y2 + x0 * y1 + x2 * y0 - x1 * y0 - y1 * x2 - y2 * x0);
    const double c = single(divide(x1 * y2 * F0 + x0 * y1 * F2 + x2 * y0 * F1 - F2 * x1 * y0 -
                                       F0 * y1 * x2 - F1 * y2 * x0,
                                   D));
    const double a = single(divide(y2 * F1 + y1 * F0 + y0 * F2 - F1 * y0 - y1 * F2 - y2 * F0, D));
    const double cy = single(divide(x1 * F2 + x0 * F1 + x2 * F0 - x1 * F0 - F1 * x2 - F2 * x0, D));
    return single(a * XP + c + cy * YP);
}

// The net's value at (XP, YP): the plane of the first of `elements` that holds the point; 0
// when none holds it. One step under a message of its own with OK alone; after an error the
// value is 0.
template <class Elements>
float netValue(const Elements& elements, const Table2<std::int16_t>& NR, const Table<float>& X,
               const Table<float>& Y, const Table<float>& F, float XP, float YP) {
    Trap trap(ui::ErrorBoxStyle::ownMessage(
        [](const vb::Error& error) {
            return QStringLiteral("Fehler bei der Berechnung der Netzpunkte!\n") +
                   error.description(vb::Language::German);
        },
        {}, ui::vbOKOnly));
    return trap
        .value([&] {
            for (const int e : elements) {
                if (const std::optional<float> value = elementValue(e, NR, X, Y, F, XP, YP)) {
                    return *value;
                }
            }
            return 0.0f;
        })
        .value_or(0.0f);
}

} // namespace

float NETZPUNKT(int INE, const Table2<std::int16_t>& NR, const Table<float>& X,
                const Table<float>& Y, const Table<float>& F, float XP, float YP) {
    return netValue(std::views::iota(0, std::max(INE + 1, 0)), NR, X, Y, F, XP, YP);
}

float NETZPUNKT(const TriangleNet& net, float XP, float YP) {
    if (const auto near = netElementsNear(net, XP)) {
        return netValue(*near, net.NREL, net.XU, net.YU, net.HU, XP, YP);
    }
    return NETZPUNKT(net.highestElement, net.NREL, net.XU, net.YU, net.HU, XP, YP);
}

void indexNet(TriangleNet& net) {
    TriangleNet::Strips& strips = net.strips;
    strips = {};
    const int count = net.highestElement + 1;
    if (count <= 0) {
        return;
    }
    // Per element the x range in which the point test may take a point (farOutside) and
    // whether it may have no area (clearlyHasArea: then it is examined everywhere).
    struct Range {
        double low = 0, high = 0;
        bool everywhere = false;
    };
    std::vector<Range> ranges(std::size_t(count), Range{});
    double low = HUGE_VAL, high = -HUGE_VAL, widths = 0;
    for (int e = 0; e < count; ++e) {
        std::array<double, 3> x{}, y{};
        for (int k = 0; k < 3; ++k) {
            if (!net.NREL.contains(e, k)) {
                return;
            }
            const int node = net.NREL(e, k);
            if (!net.XU.contains(node) || !net.YU.contains(node) || !net.HU.contains(node) ||
                !std::isfinite(net.XU(node)) || !std::isfinite(net.YU(node))) {
                return;
            }
            x[std::size_t(k)] = net.XU(node);
            y[std::size_t(k)] = net.YU(node);
        }
        const auto [xmin, xmax] = std::minmax({x[0], x[1], x[2]});
        const auto [ymin, ymax] = std::minmax({y[0], y[1], y[2]});
        const double margin = 0.01 * std::max(xmax - xmin, ymax - ymin);
        Range& r = ranges[std::size_t(e)];
        r.low = xmin - margin;
        r.high = xmax + margin;
        r.everywhere = !clearlyHasArea(x, y);
        low = std::min(low, r.low);
        high = std::max(high, r.high);
        widths += r.high - r.low;
    }
    // About two strips per element width: an element lies in a few strips, a strip holds the
    // elements about its abscissae.
    const double span = high - low;
    const double meanWidth = widths / count;
    int count2 = 1;
    if (span > 0 && meanWidth > 0) {
        count2 = int(std::clamp(std::ceil(2.0 * span / meanWidth), 1.0, double(4 * count + 1)));
    }
    strips.x0 = low;
    strips.width = span > 0 ? span / count2 : 1.0;
    const auto stripOf = [&](double x) {
        return int(std::clamp(std::floor((x - strips.x0) / strips.width), 0.0, double(count2 - 1)));
    };
    // The strips of an element, one more on either side against the rounding of the division.
    const auto stripsOf = [&](const Range& r) {
        if (r.everywhere) {
            return std::pair{0, count2 - 1};
        }
        return std::pair{std::max(stripOf(r.low) - 1, 0),
                         std::min(stripOf(r.high) + 1, count2 - 1)};
    };
    strips.first.assign(std::size_t(count2) + 1, 0);
    for (const Range& r : ranges) {
        const auto [from, to] = stripsOf(r);
        for (int s = from; s <= to; ++s) {
            ++strips.first[std::size_t(s) + 1];
        }
    }
    for (std::size_t s = 1; s < strips.first.size(); ++s) {
        strips.first[s] += strips.first[s - 1];
    }
    strips.elements.resize(std::size_t(strips.first.back()));
    std::vector<int> next(strips.first.begin(), strips.first.end() - 1);
    for (int e = 0; e < count; ++e) {
        const auto [from, to] = stripsOf(ranges[std::size_t(e)]);
        for (int s = from; s <= to; ++s) {
            strips.elements[std::size_t(next[std::size_t(s)]++)] = e;
        }
    }
}

std::optional<std::span<const int>> netElementsNear(const TriangleNet& net, float x) {
    const TriangleNet::Strips& strips = net.strips;
    if (strips.first.size() < 2 || !std::isfinite(x)) {
        return std::nullopt;
    }
    const int last = int(strips.first.size()) - 2;
    const int s =
        int(std::clamp(std::floor((double(x) - strips.x0) / strips.width), 0.0, double(last)));
    const std::span<const int> all(strips.elements);
    return all.subspan(
        std::size_t(strips.first[std::size_t(s)]),
        std::size_t(strips.first[std::size_t(s) + 1] - strips.first[std::size_t(s)]));
}

WaterZone waterZone(const Input& in, int q) {
    if (q < in.NA1 || q > in.NA3) {
        return WaterZone::None;
    }
    switch (Z1(in.Z1)) {
    case Z1::OneLineHorizontalFlow:
    case Z1::OneLineSlopeParallelFlow:
        return WaterZone::Line1;
    case Z1::TwoLinesHorizontalFlow:
    case Z1::TwoLinesSlopeParallelFlow:
        return q < in.NA2    ? WaterZone::Line1
               : q == in.NA2 ? WaterZone::Transition
                             : WaterZone::Line2;
    default:
        return WaterZone::None;
    }
}

namespace {

// cos^2 of the inclination of the ground segment that encloses x (flow parallel to the slope).
double slopeReduction(const Input& in, float x) {
    const double c =
        std::cos(std::atan(double(in.polygons.slope(0, segmentAt(in.polygons, 0, x)))));
    return c * c;
}

} // namespace

float basePorePressure(const Input& in, const SliceGeometry& g, int i) {
    float u = 0;
    const float yS = g.yS(i);
    const double gamma = in.GAW;
    if (in.heightLineWater()) {
        const float h0 = g.Wc(i, 0);
        const float h1 = g.Wc(i, 1);
        for (int q = 0; q < in.layerCount; ++q) {
            // The layer whose polygons enclose the base: yP(q + 1) <= yS < yP(q).
            if (!(g.Yc(i, q + 1) <= yS && yS < g.Yc(i, q))) {
                continue;
            }
            switch (waterZone(in, q)) {
            case WaterZone::Line1:
                u = single((double(h0) - yS) * gamma);
                if (u > 0 && in.slopeParallelFlow()) {
                    u = single(u * slopeReduction(in, g.boundaryX(i)));
                }
                break;
            case WaterZone::Transition: {
                const float hw = INTERPOLATION(g.Yc(i, q), g.Yc(i, q + 1), yS, h0, h1);
                u = single((double(hw) - yS) * gamma);
                break;
            }
            case WaterZone::Line2:
                u = single((double(h1) - yS) * gamma);
                break;
            case WaterZone::None:
                break;
            }
        }
    } else if (in.triangleNet()) {
        const float hw = NETZPUNKT(in.net, g.centreX(i), yS);
        u = hw == 0.0f ? 0.0f : single((double(hw) - yS) * gamma);
    }
    if (in.groundwater() && u < 0 && in.Z11 == code(Switch::Off)) {
        u = 0;
    }
    return u;
}

float excessPorePressure(float G, float b, float B) {
    return single(divide(G, b) * B);
}

void applyZ7(std::int16_t Z7, float& u, float& du) {
    if (Z7 != code(schema::E2::Z7::LargerOfBoth)) {
        return; // superposition: both act
    }
    if (du > u) {
        u = 0;
    } else {
        du = 0;
    }
}

namespace {

// One vertical section: the walk from the ground at the top down to the slip surface.
class Section {
public:
    Section(const Input& in, const SliceGeometry& g, SliceWater& w, int j, int& q)
        : in_(in), g_(g), w_(w), j_(j), q_(q), x_(g.boundaryX(j)) {}

    void walk(Trap& trap);

private:
    enum Kind { LayerBoundary = 0, WaterTable = 1, SlipSurface = 2 };

    bool heightLines() const { return in_.heightLineWater(); }
    float top() const { return g_.Wr(j_, 0); } // height line 1 at the section
    float y(int k) const { return w_.yV(j_, k); }
    float BQ(int q) const { return in_.layers(q).BQ; }

    void nextPoint(int k);
    void totalStress(int k);
    void porePressure(int k);
    void excessPressure(int k);

    const Input& in_;
    const SliceGeometry& g_;
    SliceWater& w_;
    int j_;
    int& q_; // the layer index in hand; the error box shows it
    float x_;
    int s_ = 0; // water table: 0 not reached, 1 reached in the section, 2 above the ground
    Kind kind_ = LayerBoundary;
    float sigma_ = 0; // accumulated vertical total stress
};

void Section::walk(Trap& trap) {
    q_ = 0;
    trap.step([&] {
        w_.W(j_) = 0;
        if (heightLines()) {
            const float ground = g_.Yb(j_, 0);
            s_ = top() < ground ? 0 : top() == ground ? 1 : 2;
        }
    });
    const int lastPoint = w_.yV.last2();
    for (int k = 0; k <= lastPoint && !trap.left(); ++k) {
        trap.step([&] { nextPoint(k); });
        if (in_.excessPressure() && k > 0) {
            trap.step([&] { totalStress(k); });
        }
        trap.step([&] { porePressure(k); });
        if (in_.excessPressure()) {
            trap.step([&] { excessPressure(k); });
        }
        trap.step([&] {
            if (w_.uV(j_, k) < 0 && in_.Z11 == code(Switch::Off)) {
                w_.uV(j_, k) = 0;
            }
        });
        if (k > 0) {
            trap.step([&] {
                // The trapezoid of the total water pressure over the segment.
                w_.W(j_) = single(double(w_.W(j_)) + (double(w_.uV(j_, k - 1)) + w_.uV(j_, k) +
                                                      w_.duU(j_, k - 1) + w_.duO(j_, k)) *
                                                         (double(y(k - 1)) - y(k)) / 2.0);
            });
        }
        if (kind_ == SlipSurface) {
            w_.duU(j_, k) = 0;
            return;
        }
    }
}

void Section::nextPoint(int k) {
    float& yk = w_.yV(j_, k);
    if (k == 0) {
        yk = g_.Yb(j_, 0); // the ground surface
        return;
    }
    const float slip = g_.ySB(j_);
    if (slip >= g_.Yb(j_, q_ + 1)) {
        // The slip surface lies in layer q; the water table comes first when it is higher.
        yk = slip;
        kind_ = SlipSurface;
        if (heightLines() && s_ == 0 && top() >= yk) {
            yk = top();
            kind_ = WaterTable;
            s_ = 1;
        }
        return;
    }
    ++q_;
    yk = g_.Yb(j_, q_);
    kind_ = LayerBoundary;
    if (heightLines() && s_ == 0 && top() >= yk) {
        yk = top(); // the water table inside layer q
        kind_ = WaterTable;
        s_ = 1;
        --q_;
    }
}

void Section::totalStress(int k) {
    // The segment above the point lies in the layer above a layer boundary (q already names
    // the layer below it), and below water once the water table lies above the segment.
    const DesignSoil& soil = in_.design(kind_ == LayerBoundary ? q_ - 1 : q_);
    const bool belowWater = s_ == 2 || (s_ == 1 && kind_ != WaterTable);
    const double gamma = belowWater ? soil.gammaBelow : soil.gammaAbove;
    sigma_ = single(double(sigma_) + (double(y(k - 1)) - y(k)) * gamma);
}

void Section::porePressure(int k) {
    float& u = w_.uV(j_, k);
    const double gamma = in_.GAW;
    if (heightLines()) {
        switch (waterZone(in_, q_)) {
        case WaterZone::Line1:
            u = single((double(top()) - y(k)) * gamma);
            if (in_.slopeParallelFlow()) {
                u = single(u * slopeReduction(in_, x_));
            }
            break;
        case WaterZone::Transition: {
            const float hw =
                INTERPOLATION(g_.Yb(j_, q_), g_.Yb(j_, q_ + 1), y(k), top(), g_.Wr(j_, 1));
            u = single((double(hw) - y(k)) * gamma);
            break;
        }
        case WaterZone::Line2:
            u = single((double(g_.Wr(j_, 1)) - y(k)) * gamma);
            break;
        case WaterZone::None:
            break;
        }
    } else if (in_.triangleNet()) {
        if (kind_ != SlipSurface) {
            w_.yV(j_, k) = NETZKANTE(in_.net, x_, y(k)); // onto the net below the point
        }
        const float hw = NETZPUNKT(in_.net, x_, y(k));
        u = hw < 0 && in_.Z7 == code(Z7::LargerOfBoth) ? 0.0f : single((double(hw) - y(k)) * gamma);
    }
}

void Section::excessPressure(int k) {
    float& above = w_.duO(j_, k);
    float& below = w_.duU(j_, k);
    if (k == 0) {
        // The ground carries no excess pressure, also under water standing on it: that water
        // is in the pressure of the height line already.
        above = 0;
    } else if (kind_ == LayerBoundary) {
        above = single(double(sigma_) * BQ(q_ - 1));
        below = single(double(sigma_) * BQ(q_));
    } else if (kind_ == WaterTable) {
        above = single(double(sigma_) * BQ(q_));
        below = above;
    } else {
        above = single(double(sigma_) * BQ(q_));
        below = 0;
    }
    if (in_.Z7 == code(Z7::LargerOfBoth)) {
        float& u = w_.uV(j_, k);
        if (above > u) {
            u = 0;
        } else {
            above = 0;
        }
        if (below > u) {
            u = 0;
        } else {
            below = 0;
        }
    }
}

} // namespace

void PORENWASSERDRUCK(const Input& in, const SliceGeometry& g, SliceWater& water) {
    const bool interslice = schema::E2::hasInterSliceForces(schema::E2::BVERF(in.BVERF));
    if (!interslice || !in.sectionPressures()) {
        return;
    }
    int q = 0;
    Trap trap(ui::ErrorBoxStyle::ownMessage(
        [&](const vb::Error&) {
            return QStringLiteral("Fehler bei der Berechnung des Porenwasserdrucks!\nJX = ") +
                   QString::number(g.JX) + QStringLiteral("; II = ") + QString::number(q) +
                   QStringLiteral("; IP = 0");
        },
        {}, ui::vbOKCancel));
    for (int j = 0; j <= g.n - 2 && !trap.left(); ++j) {
        Section(in, g, water, j, q).walk(trap);
    }
}

} // namespace engine

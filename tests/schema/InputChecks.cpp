#include "InputChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace schematest {

using fixtures::DataSet;
using namespace schema;

namespace {

template <class Row, class Key>
std::map<int, std::vector<const Row*>> grouped(const std::vector<Row>& rows, Key key) {
    std::map<int, std::vector<const Row*>> groups;
    for (const Row& row : rows) {
        groups[key(row)].push_back(&row);
    }
    return groups;
}

// Key order and uniqueness of typed (outer, inner) keys in the order of the rows.
template <class Row, class Outer, class Inner>
bool keysAscending(const std::vector<Row>& rows, Outer outer, Inner inner) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto previous = std::pair(outer(rows[i - 1]), inner(rows[i - 1]));
        const auto current = std::pair(outer(rows[i]), inner(rows[i]));
        if (!(previous < current)) {
            return false;
        }
    }
    return true;
}

template <class Row, class Key> int highest(const std::vector<Row>& rows, Key key) {
    int h = 0;
    for (const Row& row : rows) {
        h = std::max(h, int(key(row)));
    }
    return h;
}

} // namespace

QStringList saveCheckMessages(const DataSet& set) {
    QStringList messages;
    for (const auto& e : set.E9) {
        if (!(e.X9 > e.X4)) {
            messages << QStringLiteral("Düb/Bew/Ank, Element %1:\nx-Koord. des "
                                       "Anfangspunktes muss kleiner als x-Koord. des "
                                       "Endpunktes sein!")
                            .arg(e.NR);
        }
    }
    if (std::any_of(set.P1.begin(), set.P1.end(),
                    [](const auto& v) { return v.T != P1::T::NotScattering && v.V == 0.0f; })) {
        messages << QStringLiteral("Wenn ein Verteilungstyp angegeben wird, muß der "
                                   "Variationskoeffizient ungleich Null sein!");
    }
    if (!keysAscending(
            set.E4, [](auto& r) { return r.POLYNR; }, [](auto& r) { return r.PKTNR; })) {
        messages << QStringLiteral("E4 keys");
    }
    if (!keysAscending(
            set.E5, [](auto& r) { return r.POLYNR; }, [](auto& r) { return r.PKTNR; })) {
        messages << QStringLiteral("E5 keys");
    }
    if (!keysAscending(
            set.E13_1, [](auto& r) { return r.GFNR; }, [](auto& r) { return r.PKTNR; })) {
        messages << QStringLiteral("E13_1 keys");
    }
    return messages;
}

QStringList calculationCheckMessages(const DataSet& set) {
    QStringList m;
    const auto& e1 = set.E1;
    const auto& e2 = set.E2;
    const bool circles = E2::isCircular(e2.BVERF);
    const int z1 = static_cast<int>(e2.Z1);
    const int layers = static_cast<int>(set.E3.size());
    if (e1.ANSTRMAX == 0) {
        m << QStringLiteral("Max. Streifenanzahl nicht angegeben");
    }
    if (e1.EPS == 0.0f || e1.NMAXSI == 0 || e1.NMI == 0) {
        m << QStringLiteral("Berechnungsvorgaben nicht vollständig angegeben");
    }
    if (layers == 0) {
        m << QStringLiteral("Keine Schichten angegeben");
    }
    if (e2.Z3 == 1 && set.E8_1.empty()) {
        m << QStringLiteral("Keine Last angegeben");
    }
    const auto prisms = grouped(set.E13_1, [](const auto& p) { return int(p.GFNR); });
    auto checkPrisms = [&](const char* none, const char* pointsMissing) {
        if (set.E13_1.empty()) {
            m << QString::fromUtf8(none);
            return;
        }
        for (int g = 0; g <= highest(set.E13_1, [](const auto& p) { return p.GFNR; }); ++g) {
            if (!prisms.contains(g)) {
                m << QString::fromUtf8(pointsMissing);
            }
        }
    };
    if (circles && set.E12.empty()) {
        m << QStringLiteral("Keine Mittelpunkte angegeben");
    } else if (!circles) {
        checkPrisms("Keine prismatischen Gleitflächen angegeben",
                    "Keine Polygonpunkte für eine prismatische Gleitfläche angegeben");
    }
    if (e2.Z4 == 1 && set.E9.empty()) {
        m << QStringLiteral("Keine zusätzlichen Konstruktionselemente angegeben");
    }
    if (set.E4.empty()) {
        m << QStringLiteral("Keine Schichtpolygone angegeben");
    } else {
        const int highestPolygon = highest(set.E4, [](const auto& p) { return p.POLYNR; });
        if (highestPolygon != layers) {
            m << QStringLiteral(
                "Anzahl der Schichtpolygone stimmt nicht mit Anzahl der Schichten überein");
        }
        const auto polygons = grouped(set.E4, [](const auto& p) { return int(p.POLYNR); });
        for (int p = 0; p <= highestPolygon; ++p) {
            int highestPoint = 0;
            if (auto it = polygons.find(p); it != polygons.end()) {
                for (const auto* point : it->second) {
                    highestPoint = std::max(highestPoint, int(point->PKTNR));
                }
            }
            if (highestPoint == 0) {
                m << QStringLiteral("Punkte der Schichtpolygone unvollständig angegeben");
            }
        }
    }
    const bool lineZero =
        std::any_of(set.E5.begin(), set.E5.end(), [](const auto& p) { return p.POLYNR == 0; });
    if (!lineZero && (z1 < 0 || (z1 >= 1 && z1 <= 4))) {
        m << QStringLiteral("Hydr. Höhenlinien nicht angegeben");
    }
    if (!circles) {
        checkPrisms("Prismat. Gleitflächen nicht angegeben",
                    "Punkte für prismat. Gleitflächen nicht angegeben");
    }
    if (z1 == 5 && set.E6.empty()) {
        m << QStringLiteral("Grundwasserknoten nicht angegeben");
    }
    if (z1 == 5 && set.E7.empty()) {
        m << QStringLiteral("Grundwasser-Dreieckelemente nicht angegeben");
    }
    if (layers == 0) {
        m << QStringLiteral("Bodenkennwerte nicht angegeben");
    }
    // Optimisations that cannot run are refused before the run.
    const auto opt = e2.OPT;
    if ((opt == E2::OPT::Evolution && e2.ANSCH <= 1) ||
        (opt == E2::OPT::GaussSeidel && e2.ANSCH <= 0) ||
        (opt != E2::OPT::None && (!circles || e2.BTYP != E2::BTYP::Deterministic))) {
        m << QStringLiteral("Optimierung nicht möglich");
    }
    return m;
}

namespace {

struct Segment {
    double x0, y0, x1, y1;
    double slope() const { return (y1 - y0) / (x1 - x0); }
    double intercept() const { return y0 - slope() * x0; }
};

std::vector<Segment> polygon(const DataSet& set, int number) {
    std::vector<std::pair<double, double>> points;
    for (const auto& p : set.E4) {
        if (p.POLYNR == number) {
            points.emplace_back(p.X1, p.Y1);
        }
    }
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.push_back(
            {points[i - 1].first, points[i - 1].second, points[i].first, points[i].second});
    }
    return segments;
}

std::optional<double> ordinate(const std::vector<Segment>& segments, double x) {
    for (const Segment& s : segments) {
        if (s.x0 <= x && x <= s.x1) {
            return s.slope() * x + s.intercept();
        }
    }
    return std::nullopt;
}

struct Circle {
    double x, y, r;
};

// The trial circles in the order of the run: single centres with their radii, the grid points
// of a quadrilateral with the radii interpolated from its corners.
std::vector<Circle> trialCircles(const DataSet& set) {
    std::vector<Circle> circles;
    std::array<std::array<double, 4>, 5> corner{}; // x, y, RK, RG of corners 1 to 4
    const int hn = set.E2.HN;
    auto radii = [&](double x, double y, double rk, double rg, const fixtures::row::E12& row) {
        for (int i = 0; i <= row.IT; ++i) {
            double r = row.IT > 0 ? rk + i * (rg - rk) / row.IT : rk;
            if (row.PKTK == E12::PKTK::ThroughFixedPoint) {
                r = std::hypot(x - row.XPKT.value_or(0), y - row.YPKT.value_or(0));
            }
            circles.push_back({x, y, r});
        }
    };
    for (const auto& row : set.E12) {
        const int code = static_cast<int>(row.Z8);
        if (code >= 1 && code <= 4) {
            corner[std::size_t(code)] = {row.XM, row.YM, row.RK, row.RG};
        }
        if (code >= 1 && code <= 3) {
            continue;
        }
        if (code != 4) {
            radii(row.XM, row.YM, row.RK, row.RG, row);
            continue;
        }
        for (int j = 0; j <= hn; ++j) {
            for (int k = 0; k <= hn; ++k) {
                std::array<double, 4> v{};
                for (std::size_t q = 0; q < 4; ++q) {
                    const double p12 = (corner[2][q] - corner[1][q]) / hn * k + corner[1][q];
                    const double p43 = (corner[3][q] - corner[4][q]) / hn * k + corner[4][q];
                    v[q] = p43 - (p43 - p12) * (hn - j) / hn;
                }
                radii(v[0], v[1], v[2], v[3], row);
            }
        }
    }
    return circles;
}

// Start and end point on the ground surface, found from the uppermost segment down; the first
// complete pair is the sliding body (partial body 1).
std::optional<std::pair<double, double>> cut(const std::vector<Segment>& ground, const Circle& c) {
    std::optional<double> xa, xe;
    for (auto s = ground.rbegin(); s != ground.rend(); ++s) {
        const double m = s->slope(), b = s->intercept();
        const double a = m * m + 1, h = m * b - m * c.y - c.x;
        const double q = c.x * c.x + c.y * c.y + b * b - c.r * c.r - 2 * b * c.y;
        double d = h * h / (a * a) - q / a;
        if (d < 0) {
            continue;
        }
        d = std::sqrt(d);
        const double x1 = -d - h / a, x2 = d - h / a;
        if (!xe && s->x0 <= x2 && x2 <= s->x1) {
            xe = x2;
        }
        if (!xa && s->x0 <= x1 && x1 <= s->x1 && x1 != x2) {
            xa = x1;
            break;
        }
    }
    if (!xa || !xe) {
        return std::nullopt;
    }
    return std::pair(*xa, *xe);
}

std::vector<std::vector<std::pair<double, double>>> trialPrisms(const DataSet& set) {
    std::vector<std::vector<std::pair<double, double>>> prisms;
    for (const auto& variation : set.E13_2) {
        std::vector<std::pair<double, double>> points;
        for (const auto& p : set.E13_1) {
            if (p.GFNR == variation.GFNR) {
                points.emplace_back(p.XPG, p.YPG);
            }
        }
        for (int i = 0; i <= variation.IT; ++i) {
            auto moved = points;
            for (std::size_t j = 0; j < moved.size(); ++j) {
                const bool fixed = variation.PKTK == E13_2::PKTK::RangeFixed &&
                                   variation.NA <= int(j) && int(j) <= variation.NE;
                if (variation.IT > 0 && !fixed) {
                    moved[j].first += double(i) * variation.DEX / variation.IT;
                    moved[j].second += double(i) * variation.DEY / variation.IT;
                }
            }
            prisms.push_back(moved);
        }
    }
    return prisms;
}

} // namespace

int trialSurfaceCount(const DataSet& set) {
    return E2::isCircular(set.E2.BVERF) ? int(trialCircles(set).size())
                                        : int(trialPrisms(set).size());
}

QStringList trialSurfaceFaults(const DataSet& set) {
    QStringList faults;
    const auto ground = polygon(set, 0);
    const auto base = polygon(set, int(set.E3.size()));
    const double width = set.E11.BS;
    auto slices = [&](double xa, double xe) { return int((xe - xa) / width + 0.4999 + 0.5); };
    if (E2::isCircular(set.E2.BVERF)) {
        for (const Circle& c : trialCircles(set)) {
            const QString name = QStringLiteral("circle (%1, %2) r %3").arg(c.x).arg(c.y).arg(c.r);
            const auto ends = cut(ground, c);
            if (!ends || ends->first == 0.0 || ends->second == 0.0) {
                faults << name + QStringLiteral(": does not cut the ground twice");
                continue;
            }
            const auto [xa, xe] = *ends;
            if (slices(xa, xe) < set.E1.NMI) {
                faults << name + QStringLiteral(": too few slices");
            }
            // The deepest point of the arc between A and E stays above the lowest boundary.
            const double x = std::clamp(c.x, xa, xe);
            const double y = c.y - std::sqrt(c.r * c.r - (x - c.x) * (x - c.x));
            if (y <= ordinate(base, x).value_or(1e9)) {
                faults << name + QStringLiteral(": below the lowest layer boundary");
            }
        }
        return faults;
    }
    for (const auto& prism : trialPrisms(set)) {
        const QString name = QStringLiteral("prism from x %1").arg(prism.front().first);
        std::optional<double> xa, xe;
        for (auto g = ground.rbegin(); g != ground.rend(); ++g) {
            for (std::size_t j = prism.size() - 1; j >= 1; --j) {
                const Segment s{prism[j - 1].first, prism[j - 1].second, prism[j].first,
                                prism[j].second};
                if (s.slope() == g->slope()) {
                    continue;
                }
                const double x = (s.intercept() - g->intercept()) / (g->slope() - s.slope());
                const double lo = std::max(s.x0, g->x0), hi = std::min(s.x1, g->x1);
                if (!(lo <= x && x <= hi)) {
                    continue;
                }
                if (!xe) {
                    xe = x;
                } else if (!xa && std::abs(x - *xe) > set.E1.EPS) {
                    xa = x;
                }
            }
        }
        if (!xa || !xe) {
            faults << name + QStringLiteral(": does not cut the ground twice");
            continue;
        }
        if (slices(*xa, *xe) < set.E1.NMI) {
            faults << name + QStringLiteral(": too few slices");
        }
        for (std::size_t j = 1; j + 1 < prism.size(); ++j) {
            const auto [x, y] = prism[j];
            if (!(y < ordinate(ground, x).value_or(-1e9) && y > ordinate(base, x).value_or(1e9))) {
                faults << name + QStringLiteral(": an inner point outside the ground");
            }
        }
    }
    return faults;
}

} // namespace schematest

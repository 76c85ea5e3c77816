#include "drawing/geometry/TableLayout.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <cmath>

namespace geometry {

double blockHeight(int rows, double ERZ, double EZH, double pitch) {
    return 2.0 * ERZ + (rows - 1) * pitch + EZH;
}

std::vector<double> columnEdges(double left, std::span<const double> widths, int n) {
    std::vector<double> edges{left};
    for (int i = 0; i < n; ++i) {
        edges.push_back(edges.back() + widths[static_cast<std::size_t>(i)]);
    }
    return edges;
}

BlockFrame blockFrame(double left, double top, double width, double height) {
    return {{left, top, left + width, top + height},
            {left - 0.5, top - 0.5, left + width + 0.5, top + height + 0.5}};
}

std::pair<double, double> headRuleExtent(int k, int N, double top, double height, double ERZ,
                                         double EZH) {
    if (k == 0) {
        return {top, top + height};
    }
    if (k == N) {
        return {top, top};
    }
    return {top + ERZ + k * EZH + 1.0, top + height};
}

std::vector<HeadCell> headCells(int R, int n, std::span<const double> spans,
                                std::span<const double> edges) {
    const auto spanAt = [&](int i) {
        if (i < 0 || static_cast<std::size_t>(i) >= spans.size()) {
            vb::raise(vb::SubscriptOutOfRange);
        }
        return spans[static_cast<std::size_t>(i)];
    };
    std::vector<HeadCell> cells;
    for (int K = 0; K < n;) {
        int i = K;
        while (i < n - 1 && R < spanAt(i)) {
            ++i;
        }
        const double left = edges[static_cast<std::size_t>(K)];
        const double right = edges[static_cast<std::size_t>(i + 1)];
        cells.push_back({K, i - K + 1, left + (right - left) / 2.0});
        K = i + 1;
    }
    return cells;
}

int lastFittingRow(int N, double firstBottom, double pitch, double limit) {
    for (int i = 0; i < N; ++i) {
        if (firstBottom + i * pitch > limit) {
            return i - 1;
        }
    }
    return N - 1;
}

RowWindow scrolledRows(int value, int min, int max, int N, int L) {
    if (max == min) {
        vb::raise(vb::DivisionByZero);
    }
    const double fraction = vb::Round(static_cast<double>(value) / (max - min), 3);
    const int first = std::max(0, static_cast<int>(vb::CLng(fraction * (N - 1 - L))));
    return {first, std::min(first + L, N - 1)};
}

int pointPosition(const QString& text) {
    return static_cast<int>(text.indexOf(QLatin1Char('.'))) + 1;
}

double decimalShift(double width, const QString& pattern) {
    const double F = pattern.size();
    if (F == 0.0) {
        vb::raise(vb::DivisionByZero);
    }
    const double q = pointPosition(pattern);
    return (width / 2.0 - 1.5) * (F / 2.0 - q) / F;
}

ColumnStatistics columnStatistics(std::span<const vb::Variant> values) {
    const vb::Variant none(QStringLiteral("-"));
    const int N = static_cast<int>(values.size());
    std::vector<float> v;
    for (const vb::Variant& cell : values) {
        const float x = cell.isEmpty() || cell.isNull() ? 0.0f : vb::CSng(cell);
        if (x == 0.0f) {
            return {none, none, none};
        }
        v.push_back(x);
    }
    if (N == 0) {
        return {none, none, none};
    }
    float sum = 0.0f;
    float squares = 0.0f;
    for (float x : v) {
        sum += x;
        squares += x * x;
    }
    const float m = sum / static_cast<float>(N);
    const float spread = squares - static_cast<float>(N) * m * m;
    const float sd = spread > 0.0f && N > 1 ? std::sqrt(spread / static_cast<float>(N - 1)) : 0.0f;
    return {vb::Variant(m), vb::Variant(sd), m == 0.0f ? none : vb::Variant(sd / m)};
}

} // namespace geometry

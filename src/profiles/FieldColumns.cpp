/*
 * Computes field-test column geometry with free functions that share no state. fieldLevels turns
 * depths into world rows and spreads their labels with the same rule as the soil column: a label
 * moves one spacing past the label above when it would come too close or its interval is too thin.
 * roundedUp, stepFor and scaleFormat choose a scale's end, step and number format. scaleTicks
 * turns those values into tick positions across the sheet.
 */
#include "profiles/FieldColumns.h"

#include <cmath>
#include <limits>

namespace profiles {

float columnX(std::optional<float> X, bool screenObject, const PictureValues& picture) {
    if (X) {
        return *X;
    }
    // With no X given, XMIN 0 and XMAX 200 give the axis at 100 on the screen object.
    return screenObject ? picture.XMIN + (picture.XMAX - picture.XMIN) / 2.0f : 0.0f;
}

FieldLevels fieldLevels(std::span<const float> depths, std::span<const float> spacing, float EYB,
                        const PictureValues& picture) {
    const float s = static_cast<float>(picture.depthSign());
    FieldLevels l;
    l.row.reserve(depths.size());
    l.label.reserve(depths.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
        const float y = EYB + s * depths[i];
        // interval is the world distance from the row above, or from the head for the first row,
        // and carries the depth sign.
        const float interval = i == 0 ? y - EYB : y - l.row[i - 1];
        // Rows beyond the spacing list get spacing 0, so their labels stay on the row unless the
        // label above pushes them down.
        const float p = (i < spacing.size() ? spacing[i] : 0.0f) * picture.MY;
        float label = y;
        if (i == 0) {
            // The first row only checks its own distance from the head: if it is closer than its
            // spacing, the label goes one spacing below the head.
            if (p > std::fabs(interval)) {
                label = EYB + s * p;
            }
        } else {
            // c is one spacing past the label above. With OY -1, a label at 5.0, spacing 0.3 and a
            // row at 5.1 give c 5.3 beyond the row, so the label moves to 5.3.
            const float c = l.label[i - 1] + s * p;
            if ((picture.OY == -1 && c > y) || (picture.OY == 1 && c < y) ||
                p > std::fabs(interval)) {
                label = c;
            }
        }
        l.row.push_back(y);
        l.label.push_back(label);
    }
    return l;
}

float roundedUp(float m, float k) {
    if (!(k > 0.0f)) {
        return m;
    }
    // The rounding runs in double, then adds k when the result falls below m. With k 5, m 21
    // rounds to 20 and becomes 25, m 23 rounds to 25, and m 20 stays 20.
    const double d = double(k) * std::nearbyint(double(m) / double(k));
    // A product outside the float range returns m unchanged, as does a non-finite result.
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) {
        return m;
    }
    float r = static_cast<float>(d);
    if (r < m) {
        r += k;
    }
    return std::isfinite(r) ? r : m;
}

float stepFor(float m, std::span<const StepLimit> table, float above) {
    for (const StepLimit& l : table) {
        // Entries are tested in table order and the first whose upTo is at least m wins, so a
        // later, larger limit is reached only when every earlier one is exceeded.
        if (m <= l.upTo) {
            return l.step;
        }
    }
    return above;
}

QString scaleFormat(float v) {
    if (v <= 0.0001f) {
        return QStringLiteral("0.00000");
    }
    if (v <= 0.001f) {
        return QStringLiteral("0.0000");
    }
    if (v <= 0.01f) {
        return QStringLiteral("0.000");
    }
    if (v <= 0.1f) {
        return QStringLiteral("0.00");
    }
    if (v <= 1.0f) {
        return QStringLiteral("0.0");
    }
    return QStringLiteral("0");
}

ScaleTicks scaleTicks(float start, float from, float to, float step, float length, float MX) {
    constexpr double mostSteps = 1000.0;
    ScaleTicks t;
    const float d = to - from;
    const float f = d / length;
    // The negated comparisons also catch NaN. A range not above 0 or a non-finite factor leaves f
    // 0 with a single tick at start.
    if (!(d > 0.0f) || !std::isfinite(f) || !(f > 0.0f)) {
        t.x.push_back(start);
        return t;
    }
    t.f = f;
    if (!(step > 0.0f)) {
        return t;
    }
    // n is the rounded count of steps, and the loop draws n + 1 ticks to include both ends. From 0
    // to 10 with step 2 over 50 mm and MX 1, f is 0.2, dx is 10 and six ticks run from start to
    // start + 50.
    const double n = std::nearbyint(double(d) / double(step));
    if (!(n <= mostSteps)) {
        return t;
    }
    const float dx = step / f * MX;
    float x = start;
    for (int k = 0; k <= static_cast<int>(n); ++k) {
        t.x.push_back(x);
        x += dx;
    }
    return t;
}

} // namespace profiles

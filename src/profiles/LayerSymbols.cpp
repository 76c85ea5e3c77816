/*
 * Decides what is drawn inside and beside a layer rectangle. fillingOf and placeSymbols share the
 * same code sets: X, Y, silts, clays and "H" become a column of symbol pairs, while gravels and
 * sands are scattered band by band with counts and positions drawn from the ProfileRandom passed
 * in. figureOf gives the symbol figure for a code. discRings, placeWaves and stateLineStyles give
 * the geometry of discs and of the wavy and line state marks. Codes are compared exactly and
 * case-sensitively.
 */
#include "profiles/LayerSymbols.h"

#include <cmath>

namespace profiles {

namespace {

bool isOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes) {
        if (code == QString::fromUtf8(c)) {
            return true;
        }
    }
    return false;
}

// Silts, clays and "H"; used by both fillingOf and placeSymbols so that the filling and the
// placing agree.
const std::initializer_list<const char*> siltsAndClays = {"b'U", "bU",       "b\u00afU", "U", "b'T",
                                                          "bT",  "b\u00afT", "T",        "H"};

// A column of pairs: the left symbol `left` above the row, the right one on it, rows `pitch`
// apart from `first` below the top.
void pairs(std::vector<SymbolPlace>& out, float xm, float ya, float yb, float S, double first,
           double left, double pitch, float size) {
    // The left symbol sits `left` S above its row at xm - 1, and the right one sits on the row at
    // xm + 1. With S 2, ya 0 and yb 20 for X, rows fall at 6, 12 and 18, giving six symbols; the
    // left one of row 24 at 21.4 overruns the bottom.
    float row = static_cast<float>(ya + first * S);
    while (true) {
        const float y = static_cast<float>(row - left * S);
        // The left symbol needs only half its size inside the rectangle, while the right one must
        // fit its whole size.
        if (y + S / 2.0f > yb) {
            return;
        }
        out.push_back({xm - 1.0f, y, size, true});
        if (row + S > yb) {
            return;
        }
        out.push_back({xm + 1.0f, row, size, true});
        const float next = static_cast<float>(row + pitch * S);
        if (!(next > row)) {
            return; // the sheet is too far out for the step to move on
        }
        row = next;
    }
}

// One group of scatter settings per code group, passed in by placeSymbols.
struct Scatter {
    float inset;      // of the first band and the left start, in S
    float band;       // band height, sheet units
    std::int16_t low; // count bounds
    std::int16_t high;
    float margin; // of the width, in S
    bool keepsRoundness;
};

void scatter(std::vector<SymbolPlace>& out, float xa, float ya, float xb, float yb, float S,
             const Scatter& s, ProfileRandom& random) {
    // Bands start inset S below the top, and x positions start inset S right of the left edge.
    const float x0 = xa + S * s.inset;
    float b = ya + S * s.inset;
    while (b < yb) {
        float h = s.band;
        // The last band is cut at the bottom, so no symbol falls below yb.
        if (b + h > yb) {
            h = yb - b;
        }
        // ZUFALLSWERT includes both bounds, and the loop runs n + 1 times: "G" gives 4 to 13
        // symbols per band.
        const std::int16_t n = random.ZUFALLSWERT(s.low, s.high);
        for (int k = 0; k <= n; ++k) {
            // x takes one of 21 positions across the width less margin S. With xa 0, xb 20, S 2
            // and margin and inset 1 and 0.5, x runs from 1 to 19 in steps of 0.9.
            const float x = x0 + (xb - xa - S * s.margin) *
                                     static_cast<float>(random.ZUFALLSWERT(0, 20)) / 20.0f;
            // y takes one of 41 positions within the band's height h.
            const float y = b + h * static_cast<float>(random.ZUFALLSWERT(0, 40)) / 40.0f;
            out.push_back({x, y, S, s.keepsRoundness});
        }
        if (!(b + h > b)) {
            return; // the sheet is too far out for the band to move on
        }
        b = b + h;
    }
}

} // namespace

// The pair codes are checked first. "Mu" and "A" are Text, but placeSymbols places nothing for
// them.
Filling fillingOf(const QString& code) {
    if (isOneOf(code, {"Y", "X"}) || isOneOf(code, siltsAndClays)) {
        return Filling::Pairs;
    }
    if (isOneOf(code, {"G", "gG", "gmG", "mfG", "mG", "fG", "S", "gS", "mS", "gmS", "mfS", "fS"})) {
        return Filling::Scatter;
    }
    if (isOneOf(code, {"Mu", "A"})) {
        return Filling::Text;
    }
    return Filling::None;
}

std::vector<SymbolPlace> placeSymbols(const QString& code, float xa, float ya, float xb, float yb,
                                      float S, ProfileRandom& random) {
    std::vector<SymbolPlace> out;
    // The negated test also catches a NaN size; a non-finite corner also places nothing.
    if (!(S > 0.0f) || !std::isfinite(S) || !std::isfinite(ya) || !std::isfinite(yb) ||
        !std::isfinite(xa) || !std::isfinite(xb)) {
        return out;
    }
    const float xm = xa + (xb - xa) / 2.0f;
    if (isOneOf(code, {"Y", "X"})) {
        pairs(out, xm, ya, yb, S, 3.0, 1.3, 3.0, S);
    } else if (isOneOf(code, siltsAndClays)) {
        pairs(out, xm, ya, yb, S, 3.5, 2.0, 5.0, 0.8f * S);
    } else if (code == QStringLiteral("G")) {
        scatter(out, xa, ya, xb, yb, S, {0.5f, 8.0f, 3, 12, 1.0f, true}, random);
    } else if (isOneOf(code, {"gG", "gmG", "mfG", "mG", "fG"})) {
        scatter(out, xa, ya, xb, yb, S, {0.5f, 8.0f, 3, 10, 1.0f, false}, random);
    } else if (isOneOf(code, {"S", "gS", "mS", "gmS", "mfS", "fS"})) {
        scatter(out, xa, ya, xb, yb, S, {0.25f, 6.0f, 7, 15, 0.5f, false}, random);
    }
    return out;
}

// Codes outside every entry, "Mu", "A", "Ko" and the loess codes among them, give 0.
int figureOf(const QString& code) {
    struct Entry {
        std::initializer_list<const char*> codes;
        int figure;
    };
    static const Entry entries[] = {
        {{"Y"}, 1},
        {{"X"}, 2},
        {{"G"}, 3},
        {{"gG"}, 4},
        {{"gmG", "mfG", "mG"}, 5},
        {{"fG"}, 6},
        {{"S"}, 7},
        {{"gS"}, 8},
        {{"mS", "gmS", "mfS"}, 9},
        {{"fS"}, 10},
        {{"U", "b'U", "bU", "b\u00afU"}, 11},
        {{"T", "b'T", "bT", "b\u00afT"}, 12},
        {{"H"}, 13},
    };
    for (const Entry& e : entries) {
        if (isOneOf(code, e.codes)) {
            return e.figure;
        }
    }
    return 0;
}

std::vector<float> discRings(float R) {
    std::vector<float> rings;
    for (int i = 1; i <= 10; ++i) {
        // For R 1 the rings run 0.9 down to 0.1; the tenth ring, radius 0, is below 0.02 and stops
        // the loop, leaving nine rings.
        const float r = R - static_cast<float>(i) * R / 10.0f;
        if (r < 0.02f) {
            break;
        }
        rings.push_back(r);
    }
    return rings;
}

std::vector<WaveArc> placeWaves(float xa, float ya, float w, float yb, bool twoLines) {
    std::vector<WaveArc> out;
    float R = w / 10.0f;
    if (!(R > 0.0f) || !std::isfinite(R) || !std::isfinite(ya) || !std::isfinite(yb)) {
        return out;
    }
    // Whole waves of height 4R, halves to the even count.
    const double n = std::nearbyint(double((yb - ya) / (4.0f * R)));
    // The wave count rounds to the nearest whole number, so less than half a wave gives 0 and an
    // empty mark. R is then recomputed so that n waves of 4R fill the layer exactly: a 10-high
    // layer of width 3 gives R 0.3, n 8, and then R 0.3125.
    if (!(n >= 1.0)) {
        return out;
    }
    R = static_cast<float>((yb - ya) / (4.0 * n));
    // The last half wave ends on the bottom up to the float rounding of its centre.
    const float bottom = yb + 1e-4f * R;
    constexpr float up = 1.5707963f;  // pi / 2
    constexpr float down = 4.712389f; // 3 pi / 2
    for (int i = 0; i < int(n); ++i) {
        // Wave i is centred at ya + (4i + 2)R. Its upper half circle around c - R is the left half
        // (from pi/2 to 3 pi/2), and its lower one around c + R is the right half, forming an S.
        const float c = ya + static_cast<float>(4 * i + 2) * R;
        if (c > bottom) {
            break;
        }
        out.push_back({xa - 1.4f * R, c - R, R, up, down});
        if (twoLines) {
            out.push_back({xa - 2.2f * R, c - R, R, up, down});
            // With two lines, the outer line's lower half is tested first, and its break also ends
            // the inner line.
            if (c + 2.0f * R > bottom) {
                break;
            }
            out.push_back({xa - 2.2f * R, c + R, R, down, up});
        }
        if (c + 2.0f * R > bottom) {
            break;
        }
        out.push_back({xa - 1.4f * R, c + R, R, down, up});
    }
    return out;
}

std::vector<std::int16_t> stateLineStyles(const QString& code) {
    // Only lo, md, di, sd, ha, fe and st are line marks; "we" and "br" are drawn by placeWaves and
    // give an empty list here.
    constexpr std::int16_t solid = 0, dashed = 1, dotted = 2;
    if (code == QStringLiteral("lo")) {
        return {dotted};
    }
    if (code == QStringLiteral("md")) {
        return {dotted, dotted};
    }
    if (code == QStringLiteral("di")) {
        return {dotted, solid};
    }
    if (code == QStringLiteral("sd")) {
        return {dotted, solid, dotted};
    }
    if (code == QStringLiteral("ha")) {
        return {solid};
    }
    if (code == QStringLiteral("fe")) {
        return {solid, solid};
    }
    if (code == QStringLiteral("st")) {
        return {dashed};
    }
    return {};
}

} // namespace profiles

#include "pages/ForceSketch.h"

#include "drawing/Drawing.h"
#include "drawing/Palette.h"

namespace pages {

namespace {

// Palette colours of the force polygon, by their numbers in the palette.
namespace paletteIndex {
constexpr int black = 0, green = 2, magenta = 5, lightBlue = 9, lightRed = 12, lightMagenta = 13;
} // namespace paletteIndex

// A point a fraction t of the way from a to b.
std::array<float, 2> along(std::array<float, 2> a, std::array<float, 2> b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t};
}

SketchVector vec(std::array<float, 2> from, std::array<float, 2> to, int colour, const char* label,
                 float lx, float ly, std::int16_t ARX, std::int16_t ARY = 1) {
    SketchVector v;
    v.X = {from[0], to[0]};
    v.Y = {from[1], to[1]};
    v.colour = colour;
    v.label = QString::fromUtf8(label);
    v.labelX = lx;
    v.labelY = ly;
    v.ARX = ARX;
    v.ARY = ARY;
    return v;
}

std::vector<SketchVector> build() {
    std::vector<SketchVector> v;
    // The load line from the top edge down: G i-1, W i-1, then P, B, G, W of slice i and of
    // slice i + 1, whose weight runs out at the bottom edge.
    const std::array<float, 2> g0{70, -2}, w0{70, 40}, p1{76, 48}, b1{84, 60}, g1{77, 60},
        w1{77, 110}, p2{83, 118}, b2{91, 130}, g2{84, 130}, end{84, 175};
    v.push_back(vec(g0, w0, paletteIndex::magenta, "G{t,3}i-1", 72, 20, 0));
    v.push_back(vec(w0, p1, paletteIndex::lightBlue, "W{t,3}i-1", 75, 42, 0));
    v.push_back(vec(p1, b1, paletteIndex::lightMagenta, "P{t,1}i", 82, 51, 0));
    v.push_back(vec(b1, g1, paletteIndex::green, "B{t,1}i", 80.5f, 62, 1, 0));
    v.push_back(vec(g1, w1, paletteIndex::magenta, "G{t,1}i", 79, 85, 0));
    v.push_back(vec(w1, p2, paletteIndex::lightBlue, "W{t,1}i", 82, 112, 0));
    v.push_back(vec(p2, b2, paletteIndex::lightMagenta, "P{t,3}i+1", 89, 121, 0));
    v.push_back(vec(b2, g2, paletteIndex::green, "B{t,3}i+1", 87.5f, 132, 1, 0));
    v.push_back(vec(g2, end, paletteIndex::magenta, "G{t,3}i+1", 86, 152, 0));

    // Slice i - 1 from the end of its water pressure: E and Us to the left, then U, N'z and N'
    // on one line up to the top-left corner.
    const std::array<float, 2> e0 = p1, us0{66, 50}, u0{54, 50}, corner{-3, -3};
    const std::array<float, 2> nz0 = along(u0, corner, 0.12f), n0 = along(u0, corner, 0.22f);
    v.push_back(vec(e0, us0, paletteIndex::green, "E{t,3}i-1", 72, 52, 1, 0));
    v.push_back(vec(us0, u0, paletteIndex::lightBlue, "U{t,5}s,i-1", 60, 52, 1, 0));
    v.push_back(vec(u0, nz0, paletteIndex::lightBlue, "U{t,3}i-1", 52, 43, 0, 2));
    v.push_back(vec(nz0, n0, paletteIndex::lightRed, "N'{t,5}z,i-1", 45, 37, 0, 2));
    v.push_back(vec(n0, corner, paletteIndex::black, "N'{t,3}i-1", 24, 17, 0, 2));

    // Slice i from the end of its water pressure: E and Us, then U, N'z and N' up to the
    // left-most point, from where T and T'z rise to the end of Us i-1, where U i-1 begins.
    const std::array<float, 2> e1 = p2, us1{73, 120}, u1{61, 120}, left{4, 75};
    const std::array<float, 2> nz1 = along(u1, left, 0.12f), n1 = along(u1, left, 0.22f);
    const std::array<float, 2> tz1 = along(left, u0, 0.7f);
    v.push_back(vec(e1, us1, paletteIndex::green, "E{t,1}i", 79, 122, 1, 0));
    v.push_back(vec(us1, u1, paletteIndex::lightBlue, "U{t,3}s,i", 67, 122, 1, 0));
    v.push_back(vec(u1, nz1, paletteIndex::lightBlue, "U{t,1}i", 59, 116, 0, 2));
    v.push_back(vec(nz1, n1, paletteIndex::lightRed, "N'{t,3}z,i", 49, 114, 2, 0));
    v.push_back(vec(n1, left, paletteIndex::black, "N'{t,1}i", 24, 97, 2, 0));
    v.push_back(vec(left, tz1, paletteIndex::black, "T{t,1}i", 22, 71, 0, 0));
    v.push_back(vec(tz1, u0, paletteIndex::lightRed, "T'{t,3}z,i", 44, 60, 0, 0));

    // Slice i + 1: its shear forces rise from the bottom-left corner to the end of Us i.
    const std::array<float, 2> start{0, 150.5f};
    const std::array<float, 2> tz2 = along(start, u1, 0.7f);
    v.push_back(vec(start, tz2, paletteIndex::black, "T{t,3}i+1", 20, 146, 0, 0));
    v.push_back(vec(tz2, u1, paletteIndex::lightRed, "T'{t,5}z,i+1", 46, 133, 0, 0));
    return v;
}

} // namespace

const std::vector<SketchVector>& forceSketch() {
    static const std::vector<SketchVector> vectors = build();
    return vectors;
}

void drawForceSketch(drawing::Drawing& g, std::int16_t fontSize) {
    g.setEAXEX(0);
    g.setEAXEY(0);
    g.SKALEN(0);
    for (const SketchVector& v : forceSketch()) {
        const draw::VbColour colour = drawing::paletteColour(v.colour);
        g.LINIENEINSTELLUNGEN(0, 0.2f, colour);
        g.POLYGON(v.X, v.Y, 0, 0, 0, QString(), 0, 1, false);
        g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), fontSize, false, false, false, colour);
        g.TEXT(v.labelX, v.labelY, v.label, 1, 0, v.ARX, v.ARY);
    }
}

} // namespace pages

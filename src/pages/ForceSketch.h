#pragma once

// The sketch beside the force polygon that explains its vectors: the part of a polygon that
// belongs to a slice i and its neighbours i - 1 and i + 1, in the polygon's colours, each
// vector with its letter and index. The load line (P, B, G, W of each slice) runs down the
// right, the branches (E, Us, U, N'z, N', T, T'z) that hold each slice run to the left, and the
// polygon of slice i closes through the side forces of slice i - 1.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace drawing {
class Drawing;
}

namespace pages {

// The sketch is drawn in a window of these world units (y downwards), stretched onto the
// picture it is given.
inline constexpr float sketchWidth = 100.0f;
inline constexpr float sketchHeight = 170.0f;

struct SketchVector {
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
    int colour = 0;      // palette colour
    QString label;       // with mark-up
    float labelX = 0.0f; // the label's anchor and its alignment (ARX, ARY)
    float labelY = 0.0f;
    std::int16_t ARX = 0;
    std::int16_t ARY = 1;
};

// The vectors of the sketch.
const std::vector<SketchVector>& forceSketch();

// Draws the sketch on a drawing object whose window is the sketch's (its settings given in
// memory), lines of 0.2 mm, labels in Arial of `fontSize` points.
void drawForceSketch(drawing::Drawing& g, std::int16_t fontSize);

} // namespace pages

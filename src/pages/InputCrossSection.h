#pragma once

// What the input cross-section draws after its axes: the layer boundaries with the ground
// hatching, the hydraulic height lines with their level triangles, the triangle net of
// hydraulic heights, the loads, the construction elements and the slip-surface input (circle
// centres with their radius ranges, or prism polygons with their displacement), each switched
// by its display option. Drawn through the drawing interface, so the screen, the printer and
// the CAD drawing get the same figure.

#include "pages/InputPage1Data.h"
#include "schema/PictureRows.h"

#include <vector>

namespace drawing {
class Drawing;
}
namespace ui {
class StepRunner;
}

namespace pages {

// The triangles of the net of hydraulic heights as the tables hold them when the picture is
// drawn: each element with its number and the world points of its three corners (a node the
// table lacks reads as (0, 0)).
struct NetElement {
    int ELNR = 0;
    std::array<float, 3> X{}, Y{};
};

// What the elements are drawn with besides the page model.
struct InputSectionView {
    schema::row::E10 options; // the display options (absent ones 0)
    float KMS = 0.0f;         // force scale, kN/m per mm; 0 draws no construction element
    float MX = 0.0f;          // the picture's scale, m per mm, and its x window
    float XMIN = 0.0f;
    float XMAX = 0.0f;
    bool cad = false; // a CAD drawing: every text of size 1, smaller level triangles
    std::vector<NetElement> net;
};

// Draws the elements in their order, each drawing statement one step of `run` (the picture's
// error box). Pending window messages run after each layer polygon, after the net nodes, before
// the loads and the construction elements, and after the fixed points of the circles.
void drawInputElements(ui::StepRunner& run, drawing::Drawing& g, const InputPage1Data& d,
                       const InputSectionView& view);

} // namespace pages

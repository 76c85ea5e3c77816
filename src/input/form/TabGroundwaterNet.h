#pragma once

#include <array>

namespace controls {
class Frame;
class Label;
} // namespace controls

namespace input {

class FormGrids;

// Tab 6 "GW-Netz": the nodes (grid 6) and the triangles (grid 7) of the net of hydraulic
// heights.
struct TabGroundwaterNet {
    static constexpr int number = 6;
    std::array<controls::Label*, 2> lblREITER5{};
    void build(controls::Frame& frame, FormGrids& grids);
};

} // namespace input

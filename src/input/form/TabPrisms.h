#pragma once

#include <array>

namespace controls {
class Frame;
class Label;
} // namespace controls

namespace input {

class FormGrids;

// Tab 12 "Prism. Glfl.": the points of the prismatic slip surfaces (grid 12) and their
// variation (grid 13).
struct TabPrisms {
    static constexpr int number = 12;
    std::array<controls::Label*, 2> lblREITER12{};
    void build(controls::Frame& frame, FormGrids& grids);
};

} // namespace input

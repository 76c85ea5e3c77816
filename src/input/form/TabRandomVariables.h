#pragma once

namespace controls {
class Frame;
} // namespace controls

namespace input {

class FormGrids;

// Tab 2 "Probabilistik / f": the 33 random variables (grid 0).
struct TabRandomVariables {
    static constexpr int number = 2;
    void build(controls::Frame& frame, FormGrids& grids);
};

} // namespace input

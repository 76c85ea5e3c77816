#pragma once

namespace controls {
class Frame;
class Label;
} // namespace controls

namespace input {

class FormGrids;

// Tab 3 "Schichtenverl.": the layer boundaries (grid 1) and the borehole profiles (grid 14).
struct TabLayers {
    static constexpr int number = 3;
    controls::Label* lblPROFILE = nullptr;
    void build(controls::Frame& frame, FormGrids& grids);
};

} // namespace input

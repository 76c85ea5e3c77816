#pragma once

#include <array>

namespace controls {
class Frame;
class Label;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class FormGrids;

// Tab 9 "Lasten": load geometry (grid 9) and load magnitudes (grid 10).
struct TabLoads {
    static constexpr int number = 9;
    std::array<controls::Label*, 2> lblREITER9{};
    controls::Frame* fraREITER8 = nullptr; // fraREITER8(1) "Kennzeichnung des Lasttyps"
    std::array<controls::Label*, 4> lblTYPNR{};
    void build(controls::Frame& frame, FormGrids& grids);
    // Empty magnitudes become 0; the geometry has no update.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids);
};

} // namespace input

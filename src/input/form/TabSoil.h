#pragma once

#include <array>

namespace controls {
class CheckBox;
class Frame;
class Label;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class FormGrids;

// Tab 4 "Bodenkennw.": unit weights (grid 2), Coulomb (grid 3) and Mohr (grid 4) shear
// parameters, and softening.
struct TabSoil {
    static constexpr int number = 4;
    std::array<controls::Label*, 3> lblREITER3{};
    controls::Frame* fraENT = nullptr;
    controls::CheckBox* chkENT = nullptr;
    void build(controls::Frame& frame, FormGrids& grids);
    // The layer numbers and defaults of each of the three grids that is enabled.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids);
};

} // namespace input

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

// Tab 12 "Prism. Glfl.": the points of the prismatic slip surfaces (grid 12) and their
// variation (grid 13).
struct TabPrisms {
    static constexpr int number = 12;
    std::array<controls::Label*, 2> lblREITER12{};
    void build(controls::Frame& frame, FormGrids& grids);
    // The numbering of the surfaces' points and the defaults of their variation.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids);
};

} // namespace input

#pragma once

#include <array>

namespace controls {
class Frame;
class Label;
class TextBox;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class FormGrids;

// Tab 7 "Düb/Bew/Ank": the construction elements (grid 8) and the local utilisation degree of
// their forces for the local mobilisation method.
struct TabElements {
    static constexpr int number = 7;
    std::array<controls::Frame*, 2> fraREITER6{}; // 1 "VLM" (0 is not used)
    std::array<controls::Label*, 2> lblFMY{};
    controls::TextBox* txtFMY = nullptr;
    void build(controls::Frame& frame, FormGrids& grids);
    // The defaults of each element by its type, and fμ 0 unless it holds a number.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids);
};

} // namespace input

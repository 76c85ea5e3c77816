#pragma once

namespace controls {
class ComboBox;
class Frame;
class Label;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class FormGrids;

// Tab 5 "Hydr.H.linien": the points of the height lines (grid 5) and the layers with
// pore-water pressure.
struct TabHeightLines {
    static constexpr int number = 5;
    controls::Frame* fraREITER4 = nullptr; // "Schichtenzuordnung"
    controls::Label* lblNA1 = nullptr;
    controls::ComboBox* cboNA1 = nullptr;
    controls::Label* lblNA2 = nullptr;
    controls::ComboBox* cboNA2 = nullptr;
    controls::Label* lblNA3 = nullptr;
    controls::ComboBox* cboNA3 = nullptr;
    void build(controls::Frame& frame, FormGrids& grids);
    // The numbering and draw flags of the height lines; the three layer lists offer the layer
    // numbers 0 to the last polygon number of the layer boundaries and show numbers.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids);
};

} // namespace input

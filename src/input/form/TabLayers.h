#pragma once

namespace controls {
class Frame;
class Label;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class FormGrids;

// Tab 3 "Schichtenverl.": the layer boundaries (grid 1) and the borehole profiles (grid 14).
struct TabLayers {
    static constexpr int number = 3;
    controls::Label* lblPROFILE = nullptr;
    void build(controls::Frame& frame, FormGrids& grids);
    // The numbering and draw flags of the layer boundaries; the profiles have no update.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids);
};

} // namespace input

#pragma once

namespace controls {
class Frame;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class FormGrids;
struct TabEarthquake;
struct TabGeneral;

// Tab 2 "Probabilistik / f": the 33 random variables (grid 0).
struct TabRandomVariables {
    static constexpr int number = 2;
    void build(controls::Frame& frame, FormGrids& grids);
    // The means copied from the other tabs and the defaults of the editable columns. The grid is
    // enabled whatever a read of the data set left: its 33 rows always exist.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids, const TabGeneral& general,
                       const TabEarthquake& earthquake);
};

} // namespace input

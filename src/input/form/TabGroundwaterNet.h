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
struct TabGeneral;

// Tab 6 "GW-Netz": the nodes (grid 6) and the triangles (grid 7) of the net of hydraulic
// heights.
struct TabGroundwaterNet {
    static constexpr int number = 6;
    std::array<controls::Label*, 2> lblREITER5{};
    void build(controls::Frame& frame, FormGrids& grids);
    // u from h or h from u at every node, by the column of the node grid edited last, with the
    // unit weight of water and the gravitation factor of the general tab.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids, int lastEditedColumn,
                       const TabGeneral& general);
};

} // namespace input

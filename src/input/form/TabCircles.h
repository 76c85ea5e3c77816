#pragma once

#include <array>

namespace controls {
class ComboBox;
class Frame;
class Label;
class TextBox;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class FormGrids;
class mdiEINGABE;

// Tab 11 "Kreiszyl. Glfl.": the circle centres (grid 11), the subdivision of their
// quadrilateral and the optimisation of the search with its parameters.
struct TabCircles {
    static constexpr int number = 11;

    controls::Frame* fraREITER10 = nullptr; // "Rasterunterteilung"
    controls::Label* lblHN = nullptr;
    controls::TextBox* txtHN = nullptr;
    controls::Frame* fraKZOPT = nullptr;
    controls::ComboBox* cboOPT = nullptr;
    controls::Frame* fraOPTPAR = nullptr;
    controls::Label* lblS = nullptr;
    controls::TextBox* txtS = nullptr;
    std::array<controls::Label*, 2> lblRM{};
    controls::TextBox* txtRM = nullptr;
    std::array<controls::Label*, 2> lblDERAD{};
    controls::TextBox* txtDERAD = nullptr;
    controls::Label* lblANSCH = nullptr;
    controls::TextBox* txtANSCH = nullptr;
    controls::Label* lblANITG = nullptr;
    controls::TextBox* txtANITG = nullptr;
    std::array<controls::Label*, 3> lblDE{};
    controls::TextBox* txtDE = nullptr;

    void build(controls::Frame& frame, FormGrids& grids, mdiEINGABE& form);
    // The defaults of the centres (with the smallest radius not above the largest) and of the
    // number of sections; the optimisation parameters have none.
    void AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids);
};

} // namespace input

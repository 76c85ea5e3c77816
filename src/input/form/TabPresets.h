#pragma once

#include <array>

namespace controls {
class CheckBox;
class Frame;
class Label;
class OptionArray;
class TextBox;
} // namespace controls
namespace ui {
class StepRunner;
}

namespace input {

class mdiEINGABE;

// Tab 10 "Berech.vorgaben": the iteration limits and slice counts, the pressure line of the
// forces between the slices, and the partial safety factors.
struct TabPresets {
    static constexpr int number = 10;

    // 0 "Drucklinie", 1 "Vorgabewerte", 2 "Teilsicherheitsbeiwerte".
    std::array<controls::Frame*, 3> fraREITER9{};
    controls::Label* lblNMI = nullptr;
    controls::TextBox* txtNMI = nullptr;
    controls::Label* lblANSTRMAX = nullptr;
    controls::TextBox* txtANSTRMAX = nullptr;
    std::array<controls::Label*, 2> lblEPS{};
    controls::TextBox* txtEPS = nullptr;
    std::array<controls::Label*, 2> lblNMAX{};
    controls::TextBox* txtNMAX = nullptr;
    std::array<controls::Label*, 2> lblNMAXSI{};
    controls::TextBox* txtNMAXSI = nullptr;

    controls::OptionArray* optZ10 = nullptr;
    controls::TextBox* txtFA = nullptr;
    controls::TextBox* txtDES = nullptr;
    std::array<controls::Label*, 11> lblZ10{};
    controls::CheckBox* chkZ20 = nullptr;

    // The partial safety factors, in the order of their defaults.
    struct Factor {
        controls::TextBox* box = nullptr;
        std::array<controls::Label*, 4> labels{}; // gamma, subscript, ["r",] "="
    };
    std::array<Factor, 14> factors{};
    std::array<controls::Label*, 5> lblGA{}; // the group labels lblGA1 ... lblGA5

    void build(controls::Frame& frame, mdiEINGABE& form);
    void AKTUALISIEREN(ui::StepRunner& run, controls::TextBox& txtANKL);
};

} // namespace input

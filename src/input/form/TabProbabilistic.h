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

class mdiEINGABE;

// Tab 1 "Probabilistik": the distribution types of R, S, Z and M, the number of Monte Carlo
// variations, the number of classes and the scale ranges of the result distributions.
struct TabProbabilistic {
    static constexpr int number = 1;

    // 0 "Verteilungstyp", 1 "Monte Carlo Verfahren", 2 "Skalen".
    std::array<controls::Frame*, 3> fraREITER1{};
    controls::Label* lblKZPR = nullptr;
    controls::ComboBox* cboKZPR = nullptr;
    controls::Label* lblKZPS = nullptr;
    controls::ComboBox* cboKZPS = nullptr;
    controls::Label* lblKZPZ = nullptr;
    controls::ComboBox* cboKZPZ = nullptr;
    controls::Label* lblKZPM = nullptr;
    controls::ComboBox* cboKZPM = nullptr;
    controls::Label* lblNV = nullptr;
    controls::TextBox* txtNV = nullptr;
    controls::Label* lblANKL = nullptr;
    controls::TextBox* txtANKL = nullptr;
    controls::Label* lblMINR = nullptr;
    controls::TextBox* txtMINR = nullptr;
    controls::Label* lblMAXS = nullptr; // the label of txtMAXR
    controls::TextBox* txtMAXR = nullptr;
    controls::Label* lblMINS = nullptr;
    controls::TextBox* txtMINS = nullptr;
    controls::Label* lblMINZ = nullptr;
    controls::TextBox* txtMINZ = nullptr;
    controls::Label* lblMAXZ = nullptr;
    controls::TextBox* txtMAXZ = nullptr;
    controls::Label* lblMINM = nullptr;
    controls::TextBox* txtMINM = nullptr;
    controls::Label* lblMAXM = nullptr;
    controls::TextBox* txtMAXM = nullptr;

    void build(controls::Frame& frame, mdiEINGABE& form);
    void AKTUALISIEREN(ui::StepRunner& run);
};

} // namespace input

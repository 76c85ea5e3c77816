#pragma once

#include "input/form/EnablingRules.h"

#include <array>

namespace controls {
class CheckBox;
class ComboBox;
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

// Tab 0 "Allg. Angaben": calculation type, slip-surface type and method, the axis direction,
// tensile stresses, water and overpressure, which input groups take part, and the unit weight
// of water, the gravitation factor, the slice width and the decisive partial sliding body.
// Its choices decide which other tabs and frames are offered.
struct TabGeneral {
    static constexpr int number = 0;

    controls::Label* lblBTYP = nullptr;
    controls::ComboBox* cboBTYP = nullptr;
    std::array<controls::Label*, 2> lblBVERF{};
    std::array<controls::ComboBox*, 2> cboBVERF{};
    // 0 "VLM", 1 the water models, 2 the overpressure rule, 3 "Bishop/Janbu".
    std::array<controls::Frame*, 4> fraREITER0{};
    controls::CheckBox* chkBVERF = nullptr;
    controls::CheckBox* chkKENTF = nullptr;
    controls::Label* lblRR = nullptr;
    controls::OptionArray* optRR = nullptr;
    controls::Label* lblBR = nullptr;
    controls::OptionArray* optBR = nullptr;
    controls::CheckBox* chkKENIN = nullptr;
    controls::CheckBox* chkKENIN1 = nullptr;
    controls::CheckBox* chkZ1 = nullptr;
    controls::OptionArray* optZ1 = nullptr;
    controls::CheckBox* chkZ11 = nullptr;
    controls::CheckBox* chkZ2 = nullptr;
    controls::OptionArray* optZ7 = nullptr;
    std::array<controls::Label*, 4> lblZ7{};
    controls::CheckBox* chkZ3 = nullptr;
    controls::CheckBox* chkZ4 = nullptr;
    controls::CheckBox* chkZ5 = nullptr;
    std::array<controls::Label*, 3> lblGWA{};
    controls::TextBox* txtGAW = nullptr;
    std::array<controls::Label*, 2> lblFGA{};
    controls::TextBox* txtFGA = nullptr;
    controls::Label* lblBS = nullptr;
    controls::TextBox* txtBS = nullptr;
    controls::Label* lblKENTK = nullptr;
    controls::TextBox* txtKENTK = nullptr;

    // Makes the controls in their design state on the tab's frame and routes their clicks.
    void build(controls::Frame& frame, mdiEINGABE& form);
    // The defaults of the tab's empty values, one statement per step.
    void AKTUALISIEREN(ui::StepRunner& run);
    // What the enabling rules read of this tab.
    GeneralChoices choices() const;
};

} // namespace input

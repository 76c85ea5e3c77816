#pragma once

#include <array>

namespace controls {
class Frame;
class Label;
class TextBox;
} // namespace controls

namespace input {

class mdiEINGABE;

// Tab 8 "Erdbeben": the horizontal and vertical earthquake coefficients and the increase of the
// earthquake acceleration with height. The tab has no update and no enabling rule of its own.
struct TabEarthquake {
    static constexpr int number = 8;

    // 0 unit, 1 epsilon, 3 subscript h (2 is not used).
    std::array<controls::Label*, 4> lblEPSH{};
    controls::TextBox* txtEPSH = nullptr;
    // 0 unit, 1 epsilon, 2 subscript v, 3 beta (of txtBEPS).
    std::array<controls::Label*, 4> lblEPSV{};
    controls::TextBox* txtEPSV = nullptr;
    controls::Label* lblBEPS = nullptr;
    controls::TextBox* txtBEPS = nullptr;

    void build(controls::Frame& frame, mdiEINGABE& form);
};

} // namespace input

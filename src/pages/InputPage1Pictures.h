#pragma once

// What input page 1 draws beside its cross-section besides what it shares with result page 1
// (Page1Pictures.h: the calculation settings, the drawing of the scale ratios, the legend): the
// rows of its scale ratios and the groundwater description, drawn onto the drawing object its
// routine made for the target, each drawing statement one step of `run` (the picture's error
// box).

#include "pages/Page1Pictures.h"

#include <cstdint>
#include <vector>

namespace drawing {
class Drawing;
}
namespace ui {
class StepRunner;
}

namespace pages {

// The rows of the scale ratios: what 10 mm of the cross-section stand for, a length (MX m per
// mm), a load (MSP kN/m² per mm) and a section force (KMS kN/m per mm); each product in single
// precision. Drawn by page1::drawScaleRatios, as on result page 1.
std::vector<page1::ScaleRow> inputScaleRows(float MX, float MSP, float KMS);

// The groundwater model (E2.Z1 -1 to 5) with its layers; nothing for another code.
struct GroundwaterText {
    std::int16_t Z1 = 0;
    float NA1 = 0.0f; // uppermost layer with groundwater
    float NA3 = 0.0f; // lowest layer with groundwater
    float NA2 = 0.0f; // layer of the interpolation between two height lines
};
void drawGroundwater(ui::StepRunner& run, drawing::Drawing& g, const GroundwaterText& water);

} // namespace pages

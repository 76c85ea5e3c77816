#pragma once

// The four small pictures of input page 1 beside its cross-section: the calculation settings,
// the scale ratios, the groundwater description and the legend. Each is drawn onto the drawing
// object its routine made for the target, each drawing statement one step of `run` (the
// picture's error box).

#include <cstdint>

namespace drawing {
class Drawing;
}
namespace ui {
class StepRunner;
}

namespace pages {

// The codes of E2 the settings text is chosen by.
struct CalculationSettings {
    std::int16_t BTYP = 0;   // 0 deterministic, 1 Monte Carlo, 2 point estimates
    std::int16_t BVERF = 0;  // method 1 to 6
    std::int16_t RR = 0;     // -1 calculation against the x direction
    std::int16_t KENIN = 0;  // tensile stresses excluded in the slip surface
    std::int16_t KENIN1 = 0; // ... in the vertical sections
    std::int16_t Z2 = 0;     // pore-water overpressure
    std::int16_t Z7 = 0;     // 0 the larger of u and Δu, 1 both
};

// Up to five lines of fixed texts, 5 mm apart from 1 mm below the top (picture millimetres);
// the stored items of the picture first.
void drawCalculationSettings(ui::StepRunner& run, drawing::Drawing& g,
                             const CalculationSettings& codes);

// What 10 mm of the cross-section stand for: a length (MX m per mm), a load (MSP kN/m² per mm)
// and a section force (KMS kN/m per mm), each with a 10 mm sample line.
void drawScaleRatios(ui::StepRunner& run, drawing::Drawing& g, float MX, float MSP, float KMS);

// The groundwater model (E2.Z1 -1 to 5) with its layers; nothing for another code.
struct GroundwaterText {
    std::int16_t Z1 = 0;
    float NA1 = 0.0f; // uppermost layer with groundwater
    float NA3 = 0.0f; // lowest layer with groundwater
    float NA2 = 0.0f; // layer of the interpolation between two height lines
};
void drawGroundwater(ui::StepRunner& run, drawing::Drawing& g, const GroundwaterText& water);

// The symbols of the cross-section with their texts, the same for every data set; the picture
// settings are one world unit per mm with y upwards.
void drawInputLegend(ui::StepRunner& run, drawing::Drawing& g);

} // namespace pages

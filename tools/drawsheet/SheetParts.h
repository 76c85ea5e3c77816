#pragma once

#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace draw {
class DrawingSurface;
}

// The pieces both pages of the drawing sheet are built from.
namespace drawsheet {

inline constexpr std::int32_t dataSet = 1;

// The settings of one picture, as G0 holds them.
struct Settings {
    double OX = 1, OY = 1, RL = 0, RR = 0, RO = 0, RU = 0;
    double XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0, MYMX = 0, MX = 0, MY = 0;
};
void store(drawing::MemoryPictureStore& s, std::int16_t picture, const Settings& g);

// from, from + step, ... up to `to`.
std::vector<double> range(double from, double to, double step);

// A picture object on the surface at (x, y) mm of size w x h mm.
std::unique_ptr<drawing::clsGRAFIK> picture(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                                            draw::DrawingSurface& surface, std::int16_t number,
                                            float x, float y, float w, float h);

// No axes and the stored window as it is (no candidate lists to snap it to), then the scales.
void storedWindow(drawing::clsGRAFIK& g);

// A grey frame around the picture, so that its extent shows.
void outline(drawing::clsGRAFIK& g);

} // namespace drawsheet

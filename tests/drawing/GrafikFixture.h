// A drawing object on a recording surface with its picture settings in memory.
#pragma once

#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/RecordingSurface.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>

namespace grafiktest {

// The settings of one picture, as G0 holds them.
struct G0 {
    double OX = 1, OY = 1, RL = 0, RR = 0, RO = 0, RU = 0;
    double XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0, MYMX = 0, MX = 0, MY = 0;
};

inline constexpr std::int32_t dataSet = 7;

class GrafikTest : public ::testing::Test {
protected:
    GrafikTest() { store->setCurrentDataSet(dataSet); }

    void settings(const G0& g, std::int16_t picture = 11) {
        using C = drawing::G0Column;
        const std::pair<C, double> values[] = {
            {C::OX, g.OX},     {C::OY, g.OY},     {C::RL, g.RL},     {C::RR, g.RR},
            {C::RO, g.RO},     {C::RU, g.RU},     {C::XMIN, g.XMIN}, {C::XMAX, g.XMAX},
            {C::YMIN, g.YMIN}, {C::YMAX, g.YMAX}, {C::MYMX, g.MYMX}, {C::MX, g.MX},
            {C::MY, g.MY}};
        for (const auto& [column, value] : values) {
            store->set(dataSet, picture, column, value);
        }
    }

    // A drawing object on the surface, picture 11, target set.
    drawing::clsGRAFIK& make(draw::DrawingSurface& target) {
        grafik = std::make_unique<drawing::clsGRAFIK>(store);
        grafik->setEOBJEKT(&target);
        return *grafik;
    }
    drawing::clsGRAFIK& make() { return make(surface); }

    // Neither axis, and the stored window as it is: no candidate lists to snap it to.
    static void noAxes(drawing::clsGRAFIK& g) {
        g.setEAXEX(0);
        g.setEAXEY(0);
        g.setELXMIN(std::nullopt);
        g.setELYMIN(std::nullopt);
    }

    // A plain picture 11 with the settings `g` on the surface: no axes, the stored window,
    // scaled by SKALEN. What SKALEN drew is cleared, so that a test sees only its own drawing.
    drawing::clsGRAFIK& plainPicture(const G0& g) {
        settings(g);
        drawing::clsGRAFIK& picture = make();
        noAxes(picture);
        picture.SKALEN();
        surface.clear();
        return picture;
    }

    double written(drawing::G0Column column, std::int16_t picture = 11) const {
        return store->value(dataSet, picture, column);
    }

    ScriptedPrompts prompts; // any unexpected box fails the test
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    // A picture box of 200 x 100 mm.
    draw::RecordingSurface surface{draw::SurfaceKind::PictureBox, 200 * 56.7, 100 * 56.7};
    std::unique_ptr<drawing::clsGRAFIK> grafik;
};

} // namespace grafiktest

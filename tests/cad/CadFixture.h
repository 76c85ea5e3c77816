// A CAD drawing object on a document of its own, over picture settings in memory: picture 11,
// 120 x 70 mm with margins of 10 mm, the world window x 0 to 100, y 0 to 50 at 1 world unit a
// mm; so the plot box runs from (10, 10) to (110, 60). The window is kept as stored (no candidate
// lists) and no axes are drawn.
#pragma once

#include "cad/clsAGRAFIK.h"
#include "drawing/MemoryPictureStore.h"
#include "platform/cad/CadDocument.h"

#include <gtest/gtest.h>
#include <memory>
#include <variant>
#include <vector>

class CadFixture : public ::testing::Test {
protected:
    using C = drawing::G0Column;

    CadFixture() {
        store->setCurrentDataSet(3);
        for (const auto& [column, value] : std::vector<std::pair<C, double>>{{C::OX, 1},
                                                                             {C::OY, 1},
                                                                             {C::RL, 10},
                                                                             {C::RR, 10},
                                                                             {C::RO, 10},
                                                                             {C::RU, 10},
                                                                             {C::XMIN, 0},
                                                                             {C::XMAX, 100},
                                                                             {C::YMIN, 0},
                                                                             {C::YMAX, 50},
                                                                             {C::MX, 1},
                                                                             {C::MY, 1}}) {
            store->set(3, 11, column, value);
        }
    }

    // The object as a picture routine sets it up for an export, its settings read.
    std::unique_ptr<cad::clsAGRAFIK> object(bool clip = true) {
        auto g = bare(clip);
        g->setELXMIN(std::nullopt);
        g->setELYMIN(std::nullopt);
        g->setEAXEX(0);
        g->setEAXEY(0);
        g->SKALEN(-1);
        return g;
    }

    // The object on the document with the picture's size, before its settings are read.
    std::unique_ptr<cad::clsAGRAFIK> bare(bool clip = true) {
        auto g = std::make_unique<cad::clsAGRAFIK>(store);
        g->setEIDOBJEKT(11);
        g->setEBOGRENZEN(clip);
        g->setEOBJEKT(&document);
        g->setEXDL(0.0f);
        g->setEYDO(0.0f);
        g->setELX(pictureWidth);
        g->setELY(pictureHeight);
        return g;
    }

    template <class T> std::vector<T> all() const {
        std::vector<T> out;
        for (const cad::Entity& e : document.entities()) {
            if (const T* s = std::get_if<T>(&e.shape)) {
                out.push_back(*s);
            }
        }
        return out;
    }

    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    cad::CadDocument document;
    float pictureWidth = 120.0f; // mm
    float pictureHeight = 70.0f;
};

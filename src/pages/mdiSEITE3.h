#pragma once

#include "data/clsDATEN.h"
#include "drawing/clsTABELLE.h"
#include "pages/PageFrame.h"

#include <memory>

namespace pages {

// Result page 3 (sheet 6): the critical slip surface of every examined centre or prism polygon,
// its geometry (picture 31) and its safety measures with the most critical one marked (32), two
// tables one above the other that scroll on the screen. Its loading reads the result table once
// into the cells, draws the header and the tables and loads result page 4.
class mdiSEITE3 : public PageFrame {
public:
    explicit mdiSEITE3(PageRegistry& registry);
    ~mdiSEITE3() override;

    // The picture routines (target, shift on paper in mm).
    void BILD31(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD32(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // What the page read when it loaded.
    std::int16_t BVERF() const { return BVERF_; }
    std::int16_t NRG() const { return NRG_; }
    std::int32_t NRGL() const { return NRGL_; }
    const drawing::CellArray& geometry() const { return geometry_; }
    const drawing::CellArray& safety() const { return safety_; }

    // The page's table-access objects, each on its table and the current data set.
    struct Tables {
        Tables();
        data::clsDATEN E1, E2, A1, A2, A3;
    };

protected:
    bool load() override;

private:
    std::unique_ptr<Tables> tables_;
    std::int32_t ID_ = 0;
    std::int16_t BVERF_ = 0;
    std::int16_t NRG_ = 0;
    std::int32_t NRGL_ = 0;
    drawing::CellArray geometry_;
    drawing::CellArray safety_;
};

} // namespace pages

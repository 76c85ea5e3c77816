#pragma once

#include "data/clsDATEN.h"
#include "pages/Page4Tables.h"
#include "pages/PageFrame.h"

#include <memory>

namespace pages {

// Result page 4 (sheet 7): the quantities of every slice of the most critical slip surface in
// two tables one above the other that scroll on the screen, geometry, soil and acting forces
// (picture 41) and the forces and mobilisation in the base and at the sides (42). Its loading
// reads the data set's switches, draws the header and the tables and loads result page 5; each
// table reads its rows anew whenever it is drawn.
class mdiSEITE4 : public PageFrame {
public:
    explicit mdiSEITE4(PageRegistry& registry);
    ~mdiSEITE4() override;

    // The picture routines (target, shift on paper in mm).
    void BILD41(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD42(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // The switches the page read when it loaded.
    const SliceSwitches& switches() const { return switches_; }

    // The page's table-access objects, each on its table and the current data set.
    struct Tables {
        Tables();
        data::clsDATEN E1, E2, E9, A1, A2, A3, A4, A6;
    };

    // The cells of the two tables as a draw reads them; nothing when a read failed (its
    // message shown) or the page did not load.
    std::optional<drawing::CellArray> cells1();
    std::optional<drawing::CellArray> cells2();

protected:
    bool load() override;

private:
    std::unique_ptr<Tables> tables_;
    std::int32_t ID_ = 0;
    SliceSwitches switches_;
};

} // namespace pages

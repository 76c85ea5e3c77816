#pragma once

#include "data/clsDATEN.h"
#include "pages/PageFrame.h"

#include <memory>

namespace pages {

// Result page 5 (sheet 8), the last of the deterministic report: the pore-water pressures at
// the points of the vertical sections (picture 51, left), the construction elements that the
// most critical slip surface cuts with their forces (52, upper right) and the stresses in the
// slices' bases (53, lower right), three tables that scroll on the screen. Its loading draws
// the header and the tables and, after a probabilistic analysis, loads probabilistic page 1;
// each table reads its rows anew whenever it is drawn.
class mdiSEITE5 : public PageFrame {
public:
    explicit mdiSEITE5(PageRegistry& registry);
    ~mdiSEITE5() override;

    // The picture routines (target, shift on paper in mm).
    void BILD51(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD52(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD53(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // The page's table-access objects, each on its table and the current data set.
    struct Tables {
        Tables();
        data::clsDATEN E1, E2, E9, A4, A5, A9;
    };

    // The cells of the three tables as a draw reads them. The pore pressures and the stresses:
    // nothing when a read failed (its message shown); the elements: a value that could not be
    // read leaves its cell empty. Nothing before the page loaded.
    std::optional<drawing::CellArray> poreCells();
    std::optional<drawing::CellArray> elementCells();
    std::optional<drawing::CellArray> stressCells();

protected:
    bool load() override;

private:
    std::unique_ptr<Tables> tables_;
    std::int32_t ID_ = 0;
};

} // namespace pages

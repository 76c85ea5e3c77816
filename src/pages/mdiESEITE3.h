#pragma once

#include "data/clsDATEN.h"
#include "pages/PageFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pages {

// Input page 3 (sheet 3): the layer course (picture 31, scrolls on the screen), the partial
// safety factors in five stacked blocks (32), the 33 scattering variables (33) with the legend
// of their distribution types (34), and the unit weights (35). Every drawing reads its table
// anew. Its loading reads the header's values, draws the header and the tables; the chain of
// input pages ends here.
class mdiESEITE3 : public PageFrame {
public:
    explicit mdiESEITE3(PageRegistry& registry);
    ~mdiESEITE3() override;

    // The picture routines (target, shift on paper in mm).
    void BILD31(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD32(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD33(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD34(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // The tops (ERO, mm) of the blocks of picture 32 as its last drawing placed them.
    const std::vector<float>& safetyBlockTops() const { return blockTops_; }

    // The page's table-access objects, each on its table and the current data set.
    struct Tables {
        Tables();
        data::clsDATEN E1, E2, E4, E11, P1;
    };

protected:
    bool load() override;

private:
    void BILD35(std::int16_t OBJ, float XDL, float YDO);

    std::unique_ptr<Tables> tables_;
    std::int32_t ID_ = 0;
    std::vector<float> blockTops_;
};

} // namespace pages

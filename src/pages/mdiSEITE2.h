#pragma once

#include "data/clsDATEN.h"
#include "pages/ForcePolygon.h"
#include "pages/PageFrame.h"

#include <memory>

namespace pages {

// Result page 2 (sheet 5, portrait): the force polygon of the most critical slip surface
// (picture 21, with its scroll bars and, on a right click, its option dialog), the force scale
// (24) and the sketch that explains the vectors (22, grey on the screen, white on paper). Its
// loading reads the slices' forces, draws the header and the pictures and loads result page 3.
class mdiSEITE2 : public PageFrame {
public:
    explicit mdiSEITE2(PageRegistry& registry);
    ~mdiSEITE2() override;

    // The picture routines (target, shift on paper in mm).
    void BILD21(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD24(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    // The sketch: on the screen in its box, on paper at (125, 65) mm, 49 x 90 mm.
    void sketch(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // What the page read when it loaded.
    std::int32_t ID() const { return ID_; }
    std::int16_t NRG() const { return NRG_; }
    std::int32_t NRGL() const { return NRGL_; }
    const ForcePolygonData& data() const { return data_; }
    // G0.MX of the force polygon after its latest drawing (kN/m per mm), which the force scale
    // shows; 0 before.
    float scale21() const { return scale21_; }

    // The page's table-access objects, each on its table and the current data set.
    struct Tables {
        Tables();
        data::clsDATEN E1, E2, A1, A2, A3, A4, A6, G0;
    };

protected:
    bool load() override;

private:
    // Writes the default settings of the picture when the results are fresh or the picture has
    // no settings row; true when it did (the picture then chooses its window from the data).
    bool writeDefaults(std::int16_t picture, ui::StepRunner& run);

    std::unique_ptr<Tables> tables_;
    std::int32_t ID_ = 0;
    std::int16_t NRG_ = 0;
    std::int32_t NRGL_ = 0;
    ForcePolygonData data_;
    float scale21_ = 0.0f;
};

} // namespace pages

#pragma once

#include "pages/ProbabilisticPage.h"

namespace pages {

// Probabilistic page 1 (sheet 9): the density of the resistance R (picture 110) left of the
// limit-state points of the action S over R (120), the density of S below them (130), the
// density of the safety margin Z = R - S (140) below the table of failure probabilities (150).
// Its loading reads the data set's probabilistic results, draws the header with the method and
// the pictures (progress 10, 20, 30) and loads probabilistic page 2.
class mdiPSEITE1 : public ProbabilisticPage {
public:
    explicit mdiPSEITE1(PageRegistry& registry);
    ~mdiPSEITE1() override;

    // The picture routines (target: 0 the box, 1 the printer sheet).
    void BILD110(std::int16_t OBJ = 0) { drawPicture(0, OBJ); }
    void BILD120(std::int16_t OBJ = 0) { drawPicture(1, OBJ); }
    void BILD130(std::int16_t OBJ = 0) { drawPicture(2, OBJ); }
    void BILD140(std::int16_t OBJ = 0) { drawPicture(3, OBJ); }
    void BILD150(std::int16_t OBJ = 0) { drawPicture(4, OBJ); }

protected:
    DensityDrawing density(int slot) const override;
    ScatterPicture scatter() const override;
    ScatterPoints scatterPoints() const override;
    void scatterLines(drawing::Drawing& g, ui::StepRunner& run) override;
};

} // namespace pages

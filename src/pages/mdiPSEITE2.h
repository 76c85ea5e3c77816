#pragma once

#include "pages/ProbabilisticPage.h"

namespace pages {

// Probabilistic page 2 (sheet 10): the results in the standardised resistance r and action s.
// The density of r (picture 210) left of the limit-state points in the plane of s and r with
// the limit line and the reliability indices (220), the density of s below them (230), both
// over the common range [-k, k] of r and s, and the density of the ratio M = S / R (240) below
// the table of failure probabilities (250). Its loading reads the data set's probabilistic
// results, derives k, draws the header and the pictures (progress 40, 50, 60) and loads
// probabilistic page 3.
class mdiPSEITE2 : public ProbabilisticPage {
public:
    explicit mdiPSEITE2(PageRegistry& registry);
    ~mdiPSEITE2() override;

    void BILD210(std::int16_t OBJ = 0) { drawPicture(0, OBJ); }
    void BILD220(std::int16_t OBJ = 0) { drawPicture(1, OBJ); }
    void BILD230(std::int16_t OBJ = 0) { drawPicture(2, OBJ); }
    void BILD240(std::int16_t OBJ = 0) { drawPicture(3, OBJ); }
    void BILD250(std::int16_t OBJ = 0) { drawPicture(4, OBJ); }

    // The common range [-k, k] of r and s, as the loading derived it.
    SymmetricRange range() const { return range_; }

protected:
    void prepare() override;
    DensityDrawing density(int slot) const override;
    ScatterPicture scatter() const override;
    ScatterPoints scatterPoints() const override;
    void scatterLines(drawing::Drawing& g, ui::StepRunner& run) override;

private:
    SymmetricRange range_;
};

} // namespace pages

#pragma once

#include "pages/CrossSection.h"
#include "pages/PageFrame.h"
#include "pages/ResultPage1Data.h"

#include <memory>

namespace drawing {
class clsTABELLE;
}

namespace pages {

// Result page 1 (sheet 4): the cross-section with the critical slip surface (picture 11), the
// general data inside its upper right corner (12), the scale ratios (13), the reliability
// numbers (14) and the legend (15). Its loading reads the data set's input and results into
// ResultPage1Data, draws the header and the pictures and loads result page 2, which continues
// the chain.
class mdiSEITE1 : public PageFrame {
public:
    explicit mdiSEITE1(PageRegistry& registry);
    ~mdiSEITE1() override;

    // The picture routines (target, shift on paper in mm; the CAD document of target 2).
    void BILD11(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f,
                ExportDocument* AutoCADDatei = nullptr);
    void BILD13(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // The data the page read when it loaded.
    const ResultPage1Data& data() const { return data_; }
    // The page's table-access objects; nullptr before the loading made them.
    ResultPage1Tables* tables() const { return tables_.get(); }
    // The scales of the cross-section as its latest draw left them; the scale ratios show them.
    const section::Scales& scales() const { return scales_; }

protected:
    bool load() override;

private:
    void ALLGEMEINEANGABEN(std::int16_t OBJ, float XDL, float YDO);
    void ZUVERLAESSIGKEITSZAHLEN(std::int16_t OBJ, float XDL, float YDO);
    void LEGENDE(std::int16_t OBJ, float XDL, float YDO);
    // The drawing object of a small picture for its target, bound to the data set and the
    // picture; nullptr when there is nothing to draw on.
    drawing::Drawing* begin(ui::StepRunner& run, int number, std::int16_t OBJ, float XDL, float YDO,
                            std::shared_ptr<drawing::PictureStore> store = {});

    ResultPage1Data data_;
    std::unique_ptr<ResultPage1Tables> tables_;
    // The loading stopped before the page's data were read to their end: the page draws
    // nothing more.
    bool stopped_ = false;
    section::Scales scales_;
    // The table object of the reliability numbers on the screen, drawn again by a call with
    // any other target.
    std::unique_ptr<drawing::clsTABELLE> table14_;
};

} // namespace pages

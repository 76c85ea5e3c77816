#pragma once

#include "pages/PageFrame.h"
#include "pages/ResultPage1Data.h"

#include <memory>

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

protected:
    bool load() override;

private:
    void ALLGEMEINEANGABEN(std::int16_t OBJ, float XDL, float YDO);
    void ZUVERLAESSIGKEITSZAHLEN(std::int16_t OBJ, float XDL, float YDO);
    void LEGENDE(std::int16_t OBJ, float XDL, float YDO);
    // The common start of a picture routine under the picture's error box.
    void startPicture(int number, const QString& title, std::int16_t OBJ, float XDL, float YDO,
                      ExportDocument* document = nullptr);

    ResultPage1Data data_;
    std::unique_ptr<ResultPage1Tables> tables_;
};

} // namespace pages

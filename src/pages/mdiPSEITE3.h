#pragma once

#include "data/clsDATEN.h"
#include "drawing/clsTABELLE.h"
#include "pages/PageFrame.h"

#include <memory>

namespace pages {

// Probabilistic page 3 (sheet 11, printed upright), the last page of the report: the scattering
// variables at the design point (picture 310), the numbers of trials (320) beside them and the
// class table behind the histograms (330) below. Its loading reads the analysis type, the
// number of classes and the numbers of trials, draws the header with the method and the three
// tables (progress 70, 80, 95); it loads no further page. The tables of 310 and 330 are read
// anew at every drawing; their scroll bars draw them again from the cells kept, and the class
// table prints from the row the screen shows first.
class mdiPSEITE3 : public PageFrame {
public:
    explicit mdiPSEITE3(PageRegistry& registry);
    ~mdiPSEITE3() override;

    // The picture routines (target: 0 the box, 1 the printer sheet; the places on paper are
    // fixed, 320 and 330 from 310 printed before them).
    void BILD310(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD320(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD330(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // What the page read when it loaded, and what its pictures counted and keep.
    std::int16_t ANKL() const { return ANKL_; }
    std::int32_t NV() const { return NV_; }
    std::int32_t NVU() const { return NVU_; }
    std::int16_t ANZV() const { return ANZV_; }
    // The first class row the screen shows, which the next print starts from.
    std::int16_t EEZ330() const { return EEZ330_; }
    const drawing::CellArray& TAB310() const { return TAB310_; }
    const drawing::CellArray& TAB320() const { return TAB320_; }
    const drawing::CellArray& TAB330() const { return TAB330_; }
    // The class rows of the latest print.
    const drawing::CellArray& DRUCK330() const { return DRUCK330_; }
    // The class table prints its rows from EEZ330 without a scroll bar: its printed rows are
    // those of the latest print among the ANKL classes.
    std::optional<PrintedRows> printedRows(int number) const override;

    // The page's table-access objects, each on its table and the current data set.
    struct Tables {
        Tables();
        data::clsDATEN E1, E2, P2, P3, P4, P5;
    };

protected:
    bool load() override;
    void headerAddition(std::int16_t OBJ, draw::DrawingSurface& target) override;

private:
    // The scroll steps: the table drawn again from its kept cells, without reading.
    void scroll310();
    void scroll330();
    // The paper place of picture 310 as printed last (error 91 before).
    const drawing::clsTABELLE& printed310() const;
    // A printed table `right` mm right of 310 as printed last, beside it or 6 mm below it;
    // every row (no scroll bar).
    void placeOnPaper(drawing::clsTABELLE& table, float right, bool below) const;

    std::unique_ptr<Tables> tables_;
    std::int32_t ID_ = 0;
    std::int16_t ANKL_ = 0;
    std::int32_t NV_ = 0;
    std::int32_t NVU_ = 0;
    std::int16_t ANZV_ = 0;
    std::int16_t EEZ330_ = 0;
    drawing::CellArray KOPF310_, TAB310_, TAB320_, KOPF330_, TAB330_, DRUCK330_;
};

} // namespace pages

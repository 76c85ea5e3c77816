#pragma once

#include "data/clsDATEN.h"
#include "pages/PageFrame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace pages {

// Input page 2 (sheet 2): eight tables of the current data set's input in three rows: the soil
// parameters across the sheet; the hydraulic height lines, the triangle net, the load areas and
// the load types side by side; the construction elements beside the earthquake coefficients and
// the pressure line. The first six scroll on the screen. Every drawing reads its table anew.
// Its loading reads the header's values, the method and softening, draws the header and the
// tables and loads input page 3.
class mdiESEITE2 : public PageFrame {
public:
    explicit mdiESEITE2(PageRegistry& registry);
    ~mdiESEITE2() override;

    // The picture routines (target, shift on paper in mm).
    void BILD21(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD22(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD23(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD24(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD25(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD26(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD27(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD28(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    std::int16_t BVERF() const { return BVERF_; }
    std::int16_t ENT() const { return ENT_; }
    // The drawing object of the text beside the table of picture 21 (the softening note) or 26
    // (the factor of local mobilisation) as the screen last drew it; nullptr before.
    drawing::clsGRAFIK* noteObject(int picture) const;

    // The page's table-access objects, each on its table and the current data set.
    struct Tables {
        Tables();
        data::clsDATEN E1, E2, E3, E5, E6, E7, E8_1, E8_2, E9, E11, E15;
    };

protected:
    bool load() override;

private:
    // The cells of a table, read from the page's table-access objects; nothing after a read
    // that failed.
    using Cells = std::function<std::optional<drawing::CellArray>(ui::StepRunner&, Tables&)>;
    // A text beside a table, drawn on the note's drawing object once the table is drawn.
    using Note = std::function<void(ui::StepRunner&, drawing::clsGRAFIK&, drawing::clsTABELLE&)>;
    // A table picture of the page (under the box "Bild n"), with its note when it has one.
    void table(int number, std::int16_t OBJ, float XDL, float YDO,
               const TableDescription& description, const Cells& cells, const Note& note = {});
    // The note's drawing object on the table's surface and place (picture mm, KO 2): made for
    // the screen (kept) or the sheet (in `printed`), or the kept one for any other target.
    drawing::clsGRAFIK* noteDrawing(int picture, std::int16_t OBJ, drawing::clsTABELLE& table,
                                    std::unique_ptr<drawing::clsGRAFIK>& printed);

    std::unique_ptr<Tables> tables_;
    std::int32_t ID_ = 0;
    std::int16_t BVERF_ = 0;
    std::int16_t ENT_ = 0;
    std::map<int, std::unique_ptr<drawing::clsGRAFIK>> notes_;
};

} // namespace pages

#pragma once

#include "drawing/PictureStore.h"
#include "pages/InputPage1Data.h"
#include "pages/PageFrame.h"

#include <cstdint>
#include <memory>

namespace pages {

// Input page 1 (sheet 1): the input cross-section (picture 11) with the calculation settings
// inside its upper right corner (12), and beside it the scale ratios (13), the groundwater
// description (14) and the legend (15). Its loading reads the page model (DATEN), draws the
// header and the pictures and loads input page 2, which continues the chain.
//
// On the cross-section the right button opens its option dialog, a double click the graphic
// digitising input; while that is open (the host's flag "DIGIT") the page hands it the mouse
// moves with the left button held and the releases of the left button.
class mdiESEITE1 : public PageFrame {
public:
    explicit mdiESEITE1(PageRegistry& registry);
    ~mdiESEITE1() override;

    // Reads the page model anew (also after the digitising input wrote new geometry).
    void DATEN();

    // The picture routines (target, shift on paper in mm; the CAD document of target 2).
    void BILD11(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f,
                ExportDocument* AutoCADDatei = nullptr);
    void BILD12(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);
    void BILD13(std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f);

    // The drawing object the cross-section was last drawn with on the screen: the digitising
    // input converts mouse positions through it (a print never takes its place).
    drawing::clsGRAFIK* clsBILD11() const { return drawingObject(11); }

    // The page model and the data set it belongs to (E1.ID).
    const InputPage1Data& data() const { return data_; }
    std::int32_t DSID() const { return DSID_; }
    // The scale and the x window of the cross-section as its last drawing left them in G0.
    float MX() const { return MX_; }
    float XMIN() const { return XMIN_; }
    float XMAX() const { return XMAX_; }

protected:
    bool load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // BILD11 without its guard against a redraw while it draws.
    void drawCrossSection(std::int16_t OBJ, float XDL, float YDO, ExportDocument* AutoCADDatei);
    void BILD14(std::int16_t OBJ, float XDL, float YDO);
    void BILD15(std::int16_t OBJ, float XDL, float YDO);
    InputPage1Tables& tables();
    // Whether a picture is to get its default settings first: fresh results, or no settings yet.
    bool needsDefaults(ui::StepRunner& run, std::int16_t picture);

    InputPage1Data data_;
    std::unique_ptr<InputPage1Tables> tables_;
    std::int32_t DSID_ = 0;
    float MX_ = 0.0f, XMIN_ = 0.0f, XMAX_ = 0.0f;
    // The cross-section is being drawn: a redraw asked for meanwhile (a window message let run
    // while drawing) waits until the drawing is done.
    bool drawing11_ = false;
    bool redraw11_ = false;
};

} // namespace pages

#pragma once

#include "drawing/Drawing.h"
#include "drawing/PictureStore.h"
#include "drawing/geometry/Figure.h"
#include "drawing/geometry/Lines.h"
#include "drawing/geometry/Transform.h"
#include "platform/draw/Colour.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace draw {
class ScrollBar;
}

namespace ui {
class StepRunner;
}

namespace cad {

class CadDocument;

// The CAD drawing object of one picture: the members of the drawing interface, drawn as
// entities of a CAD document in drawing millimetres (x to the right, y downwards, the picture's
// top-left corner at EXDL, EYDO), on the layer "BILD" + picture number. The export turns the
// finished drawing upright afterwards (CadDocument::mirrorAboutXAxis).
//
//     clsAGRAFIK g(store);             // EID = the current data set
//     g.setEIDOBJEKT(11);              // before the document: it names the layer
//     g.setEBOGRENZEN(clip);
//     g.setEOBJEKT(&document);         // line types, text styles, layer; text 1.9, colour 7
//     g.setELX(...); g.setELY(...);
//     g.SKALEN(-1, xs, ys);
//     g.LINIE(...); g.TEXT(...);
//
// It differs from the screen's object where a CAD drawing differs from a picture box: pens are
// colour indexes, lineweights and line type names (cad::colourIndex and its neighbours);
// a text loses its mark-up and is tested at its anchor only, and only while EBOGRENZEN is True;
// lines are clipped only while EBOGRENZEN is True, and a filled box is four lines and a solid
// hatch. It has no origin shifts (EXMOD, EYMOD stay 0).
//
// Every member traps its own run-time errors with the standard box titled after the member:
// OK goes on with the member's next statement, Cancel leaves the member. Events are pumped at
// most about ten times a second while it draws.
class clsAGRAFIK : public drawing::Drawing {
public:
    using List = drawing::Drawing::List;

    // Reads the current data set from the store (a failure goes to the caller).
    explicit clsAGRAFIK(std::shared_ptr<drawing::PictureStore> store);
    ~clsAGRAFIK() override;
    clsAGRAFIK(const clsAGRAFIK&) = delete;
    clsAGRAFIK& operator=(const clsAGRAFIK&) = delete;

    // ---- Properties ------------------------------------------------------------------------

    std::int32_t EID() const override { return EID_; }
    void setEID(std::int32_t id) override { EID_ = id; }
    // The picture number; also the number in the layer's name, so it is set before EOBJEKT.
    std::int16_t EIDOBJEKT() const override { return EIDOBJEKT_; }
    void setEIDOBJEKT(std::int16_t picture) override { EIDOBJEKT_ = picture; }

    // The document (not owned). Setting it prepares it (INIT: line types, the text styles
    // "QorArial" and "QorSymbol", the picture's layer made active) and resets the text to
    // "QorArial", height 1.9, colour index 7.
    CadDocument* EOBJEKT() const { return document_; }
    void setEOBJEKT(CadDocument* document);

    // Clip lines at the picture and test texts' anchors against it (default True).
    bool EBOGRENZEN() const { return EBOGRENZEN_; }
    void setEBOGRENZEN(bool on) { EBOGRENZEN_ = on; }

    // Scroll bars of the picture, from which SKALEN takes the scroll offsets; an export sets
    // none (not owned).
    draw::ScrollBar* EXBALKEN() const { return xBar_; }
    void setEXBALKEN(draw::ScrollBar* bar) { xBar_ = bar; }
    draw::ScrollBar* EYBALKEN() const { return yBar_; }
    void setEYBALKEN(draw::ScrollBar* bar) { yBar_ = bar; }

    float EXDL() const override { return EXDL_; }
    void setEXDL(float mm) override { EXDL_ = mm; }
    float EYDO() const override { return EYDO_; }
    void setEYDO(float mm) override { EYDO_ = mm; }
    // Picture size in mm; writing it resets that axis's candidate lists to a plain millimetre
    // drawing: bounds (0, size), length (size), one tick interval, no grid, no labels.
    float ELX() const override { return ELX_; }
    void setELX(float mm) override;
    float ELY() const override { return ELY_; }
    void setELY(float mm) override;

    std::int16_t EAXEX() const override { return EAXEX_; }
    void setEAXEX(std::int16_t position) override { EAXEX_ = position; }
    std::int16_t EAXEY() const override { return EAXEY_; }
    void setEAXEY(std::int16_t position) override { EAXEY_ = position; }
    std::int16_t ESKTX() const override { return ESKTX_; }
    void setESKTX(std::int16_t type) override { ESKTX_ = type; }
    std::int16_t ESKTY() const override { return ESKTY_; }
    void setESKTY(std::int16_t type) override { ESKTY_ = type; }

    bool EBOXMIN() const override { return EBOXMIN_; }
    void setEBOXMIN(bool on) override { EBOXMIN_ = on; }
    bool EBOXMAX() const override { return EBOXMAX_; }
    void setEBOXMAX(bool on) override { EBOXMAX_ = on; }
    bool EBOYMIN() const override { return EBOYMIN_; }
    void setEBOYMIN(bool on) override { EBOYMIN_ = on; }
    bool EBOYMAX() const override { return EBOYMAX_; }
    void setEBOYMAX(bool on) override { EBOYMAX_ = on; }

    const List& ELXMIN() const override { return ELXMIN_; }
    void setELXMIN(std::vector<double> list) override { ELXMIN_ = std::move(list); }
    void setELXMIN(std::nullopt_t) override { ELXMIN_.reset(); }
    const List& ELYMIN() const override { return ELYMIN_; }
    void setELYMIN(std::vector<double> list) override { ELYMIN_ = std::move(list); }
    void setELYMIN(std::nullopt_t) override { ELYMIN_.reset(); }
    const List& ELXDIFF() const override { return ELXDIFF_; }
    void setELXDIFF(std::vector<double> list) override { ELXDIFF_ = std::move(list); }
    const List& ELYDIFF() const override { return ELYDIFF_; }
    void setELYDIFF(std::vector<double> list) override { ELYDIFF_ = std::move(list); }
    const List& ELXIT() const override { return ELXIT_; }
    void setELXIT(std::vector<double> list) override { ELXIT_ = std::move(list); }
    const List& ELYIT() const override { return ELYIT_; }
    void setELYIT(std::vector<double> list) override { ELYIT_ = std::move(list); }
    // Writing the grid list also writes the label list.
    const List& ELXGIT() const override { return ELXGIT_; }
    void setELXGIT(std::vector<double> list) override;
    const List& ELYGIT() const override { return ELYGIT_; }
    void setELYGIT(std::vector<double> list) override;
    const List& ELXZL() const override { return ELXZL_; }
    void setELXZL(std::vector<double> list) override { ELXZL_ = std::move(list); }
    const List& ELYZL() const override { return ELYZL_; }
    void setELYZL(std::vector<double> list) override { ELYZL_ = std::move(list); }

    const QString& ETEXTX() const override { return ETEXTX_; }
    void setETEXTX(const QString& text) override { ETEXTX_ = text; }
    const QString& ETEXTY() const override { return ETEXTY_; }
    void setETEXTY(const QString& text) override { ETEXTY_ = text; }
    const QString& ESKZX() const override { return ESKZX_; }
    void setESKZX(const QString& format) override { ESKZX_ = format; }
    const QString& ESKZY() const override { return ESKZY_; }
    void setESKZY(const QString& format) override { ESKZY_ = format; }

    // Kept as a whole number (halves to even).
    float EXYIT() const override { return EXYIT_; }
    void setEXYIT(float coupling) override;
    // The CAD drawing has no origin shifts: they read 0 and writing them changes nothing.
    float EXMOD() const override { return 0.0f; }
    void setEXMOD(float) override {}
    float EYMOD() const override { return 0.0f; }
    void setEYMOD(float) override {}
    std::int16_t EPTYP() const override { return EPTYP_; }
    void setEPTYP(std::int16_t mode) override { EPTYP_ = mode; }

    // ---- Members ---------------------------------------------------------------------------

    // World to drawing mm (no origin shifts). Returns false, leaving XP and YP as they were,
    // when a coordinate cannot be mapped (box "Koordinatentransformation").
    bool KOORDTRANS(float X, float Y, float& XP, float& YP) override;
    // Drawing mm to world; SKTX, SKTY = 1 raise 10 to the power of the result on that axis.
    bool KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t SKTX = 0,
                       std::int16_t SKTY = 0) override;

    // The picture settings of G0: window, margins, directions and scales (clsAGRAFIK_SKALEN.cpp).
    void SKALEN(std::int16_t NR = 0, std::optional<std::span<const float>> X = std::nullopt,
                std::optional<std::span<const float>> Y = std::nullopt) override;

    // One multiline text at (X, Y): KO 1 world coordinates, 2 mm from the picture's top-left
    // corner, other values drawing mm; AL degrees; ARX 0 left, 1 centre, 2 right; ARY 0 top,
    // 1 middle, 2 bottom (other values leave the attachment top left). The mark-up is removed.
    // With EBOGRENZEN the anchor must lie strictly inside the clip box widened by 1 mm.
    void TEXT(float X, float Y, QString& TEXT, std::int16_t KO = 0, std::int16_t AL = 0,
              std::int16_t ARX = 0, std::int16_t ARY = 0) override;
    void TEXT(float X, float Y, const QString& TEXT, std::int16_t KO = 0, std::int16_t AL = 0,
              std::int16_t ARX = 0, std::int16_t ARY = 0) override;

    // The pen of the following entities: line type by LINIENART, lineweight by LINIENBREITE,
    // colour index by FARBE (shared with the texts). Returns LINIENBREITE unchanged (the CAD
    // pen does not rescale the caller's width).
    float LINIENEINSTELLUNGEN(std::int16_t LINIENART = 0, float LINIENBREITE = 0.0f,
                              draw::VbColour FARBE = 0) override;

    // A line between two points in drawing mm, cut at the margin frame (BOSK 1: the picture)
    // while EBOGRENZEN is True. With FB, the box with those corners (cut while EBOGRENZEN) as
    // four lines and a solid hatch in FB's colour index.
    void LINIE(float XP1, float YP1, float XP2, float YP2,
               std::optional<draw::VbColour> FB = std::nullopt, std::int16_t BOSK = 0) override;

    // The open arrowhead at (XP2, YP2) of the line from (XP1, YP1): three lines.
    void PFEIL(float XP1, float YP1, float XP2, float YP2) override;

    // The text style ("QorSymbol" with "greekc" for exactly "Symbol", else "QorArial" with
    // "txt"), bold and italic, the text height by SCHRIFTGROESSE and the colour index by FARBE.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, std::int16_t SCHRIFTGROESSE = 0,
                              bool FETT = false, bool UNTERSTRICHEN = false, bool KURSIV = false,
                              draw::VbColour FARBE = 0) override;

    // The geometric members (clsAGRAFIK_Figures.cpp).
    void POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t PSIT = 0,
                 std::int16_t PSTYP = 0, std::int16_t PNR = 0, const QString& TEXT = {},
                 std::int16_t LAGETEXT = 0, std::int16_t LAGEPFEIL = 0, bool FARBEN = false,
                 std::optional<std::span<const std::int16_t>> BOL = std::nullopt,
                 std::optional<geometry::WorldPoint> basePoint = std::nullopt) override;
    void GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE,
                           std::int16_t KO = 0) override;
    void KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW,
                      std::int16_t VOLL) override;
    float KREIS(float XM, float YM, float R, float AL1 = 0.0f, float AL2 = 0.0f,
                std::int16_t LAGEPFEIL = 0, bool BOKREISP = false, std::int16_t KO = 1) override;
    void LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                      const geometry::LoadValues& P, std::int16_t IT) override;
    void SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, std::int16_t TYP,
                      std::int16_t SY) override;

    // ---- Read-outs -------------------------------------------------------------------------

    // The current pen and text state: colour index, lineweight, line type name, text height,
    // text style.
    int currentColour() const { return colour_; }
    int currentLineweight() const { return lineweight_; }
    const std::string& currentLinetype() const { return linetype_; }
    double textHeight() const { return textHeight_; }
    // The mapping as the last SKALEN fixed it.
    geometry::Transform transform() const;
    // The picture rectangle and the margin frame, drawing mm.
    geometry::Rect pictureRect() const;
    geometry::Rect marginFrame() const;

private:
    CadDocument& document() const; // raises 91 without one
    void INIT();
    void LAYER();
    // The entities of a figure: strokes through LINIE, arrowheads through PFEIL, arcs, discs
    // and pixels as arcs, circles and points; each item one step of the member.
    void drawFigure(ui::StepRunner& run, const geometry::Figure& figure);

    std::shared_ptr<drawing::PictureStore> store_;

    std::int32_t EID_ = 0;
    std::int16_t EIDOBJEKT_ = 11;
    CadDocument* document_ = nullptr;
    bool EBOGRENZEN_ = true;
    draw::ScrollBar* xBar_ = nullptr;
    draw::ScrollBar* yBar_ = nullptr;
    float EXDL_ = 0.0f, EYDO_ = 0.0f;
    float ELX_ = 0.0f, ELY_ = 0.0f;
    std::int16_t EAXEX_ = 1, EAXEY_ = 1;
    std::int16_t ESKTX_ = 0, ESKTY_ = 0;
    bool EBOXMIN_ = false, EBOXMAX_ = false, EBOYMIN_ = false, EBOYMAX_ = false;
    List ELXMIN_, ELYMIN_, ELXDIFF_, ELYDIFF_, ELXIT_, ELYIT_, ELXGIT_, ELYGIT_, ELXZL_, ELYZL_;
    QString ETEXTX_, ETEXTY_;
    QString ESKZX_ = QStringLiteral("####0");
    QString ESKZY_ = QStringLiteral("####0");
    std::int16_t EXYIT_ = 0;
    std::int16_t EPTYP_ = 0;

    // The pen and text state.
    std::string linetype_;
    int lineweight_ = -3;
    int colour_ = 7;
    double textHeight_ = 0.0;

    // Picture settings as SKALEN read them (logarithms on logarithmic axes), scroll offsets.
    std::int16_t OX_ = 0, OY_ = 0;
    float RL_ = 0, RR_ = 0, RO_ = 0, RU_ = 0;
    float XMIN_ = 0, XMAX_ = 0, YMIN_ = 0, YMAX_ = 0;
    float MYMX_ = 0, MX_ = 0, MY_ = 0;
    float sx_ = 0.0f, sy_ = 0.0f;
};

} // namespace cad

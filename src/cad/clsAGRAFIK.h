#pragma once

#include "drawing/DrawingObject.h"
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
struct Point;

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
class clsAGRAFIK : public drawing::DrawingObject {
public:
    // Reads the current data set from the store (a failure goes to the caller).
    explicit clsAGRAFIK(std::shared_ptr<drawing::PictureStore> store);
    ~clsAGRAFIK() override;

    // ---- Properties of the target ----------------------------------------------------------

    // The document (not owned). Setting it prepares it (INIT: line types, the text styles
    // "QorArial" and "QorSymbol", the picture's layer "BILD" + EIDOBJEKT made active; so the
    // picture number is set first) and resets the text to "QorArial", height 1.9, colour 7.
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

    // The CAD drawing has no origin shifts: they read 0 and writing them changes nothing.
    float EXMOD() const override { return 0.0f; }
    void setEXMOD(float) override {}
    float EYMOD() const override { return 0.0f; }
    void setEYMOD(float) override {}

    // ---- Members ---------------------------------------------------------------------------

    // The picture settings (clsAGRAFIK_Figures.cpp), as on the screen: the window of G0, chosen
    // from the data where asked (decades from 10^-10 on a logarithmic axis) and written back,
    // the scales (written back when computed), the axes and the stored texts, polylines and
    // arcs. No origin shifts; the scroll offsets come from the bars, if any, over ELX and ELY;
    // without EBOGRENZEN the bars are dropped. A picture whose scales cannot be computed is
    // skipped without a box.
    void SKALEN(std::int16_t NR = 0, std::optional<std::span<const float>> X = std::nullopt,
                std::optional<std::span<const float>> Y = std::nullopt) override;

    // One multiline text at (X, Y): KO 1 world coordinates, 2 mm from the picture's top-left
    // corner, other values drawing mm; AL degrees; ARX 0 left, 1 centre, 2 right; ARY 0 top,
    // 1 middle, 2 bottom (other values leave the attachment top left). The mark-up is removed.
    // With EBOGRENZEN the anchor must lie strictly inside the clip box widened by 1 mm.
    using DrawingObject::TEXT;
    void TEXT(float X, float Y, QString& TEXT, std::int16_t KO = 0, std::int16_t AL = 0,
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

    // The text style ("QorSymbol" with "greekc" for exactly "Symbol", else "QorArial" with
    // "txt"), bold and italic, the text height by SCHRIFTGROESSE and the colour index by FARBE.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, std::int16_t SCHRIFTGROESSE = 0,
                              bool FETT = false, bool UNTERSTRICHEN = false, bool KURSIV = false,
                              draw::VbColour FARBE = 0) override;

    // Polylines (clsAGRAFIK_Figures.cpp): the screen's, with point marks as point entities and
    // symbols from SYMBOLE, both skipped on or outside the plot box only while EBOGRENZEN is
    // True; with FARBEN a symbol number 0 to 7 draws in its colour index, any other keeps the
    // current one. The caller's arrays never change. The other figures (KREIS,
    // GELAENDESCHRAFFUR, KOTENDREIECK, LASTFLAECHEN, SCHNITTKRAFT) are the shared ones of
    // DrawingObject; arcs are cut at the plot box only while EBOGRENZEN is True.
    void POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t PSIT = 0,
                 std::int16_t PSTYP = 0, std::int16_t PNR = 0, const QString& TEXT = {},
                 std::int16_t LAGETEXT = 0, std::int16_t LAGEPFEIL = 0, bool FARBEN = false,
                 std::optional<std::span<const std::int16_t>> BOL = std::nullopt,
                 std::optional<geometry::WorldPoint> basePoint = std::nullopt) override;

    // A point symbol centred on (XP, YP) mm: 0 diagonal cross, 1 filled square, 2 open square
    // (side 1), 3 filled and 4 open circle (radius 0.5), 5 open triangle pointing down (1.4 wide,
    // 1 high), 6 star; -1 a filled circle of radius GROESSE, -2 a filled triangle pointing up,
    // GROESSE wide and high (nothing for a size of 0 or less). Other figures draw nothing.
    void SYMBOLE(float XP, float YP, std::int16_t PSTYP, float GROESSE = 0.0f) override;

    // ---- Read-outs -------------------------------------------------------------------------

    // The current pen and text state: colour index, lineweight, line type name, text height.
    int currentColour() const { return colour_; }
    int currentLineweight() const { return lineweight_; }
    const std::string& currentLinetype() const { return linetype_; }
    double textHeight() const { return textHeight_; }

private:
    CadDocument& document() const; // raises 91 without one
    void INIT();
    void LAYER();
    void filledBox(ui::StepRunner& run, Point a, Point b, int fill, const geometry::Rect& box);
    // A figure's arcs, discs and pixels as arcs, circles and points in the current pen.
    void drawArc(const geometry::ArcPart& arc) override;
    void drawDisc(const geometry::Disc& disc) override;
    void drawPixel(const geometry::Pixel& pixel) override;
    geometry::Rect arcFrame() const override;
    bool axesHidden() const override;
    QString logAxisLabel(float position, const QString& format) const override;

    CadDocument* document_ = nullptr;
    bool EBOGRENZEN_ = true;
    draw::ScrollBar* xBar_ = nullptr;
    draw::ScrollBar* yBar_ = nullptr;

    // The pen and text state.
    std::string linetype_;
    int lineweight_ = -3;
    int colour_ = 7;
    double textHeight_ = 0.0;
};

} // namespace cad

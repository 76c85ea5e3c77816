#pragma once

#include "drawing/DrawingObject.h"
#include "drawing/PictureStore.h"
#include "drawing/geometry/Axis.h"
#include "drawing/geometry/Figure.h"
#include "drawing/geometry/Lines.h"
#include "drawing/geometry/Loads.h"
#include "drawing/geometry/Transform.h"
#include "platform/draw/Colour.h"
#include "platform/draw/Font.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace draw {
class DrawingSurface;
class ScrollBar;
} // namespace draw

namespace ui {
class StepRunner;
} // namespace ui

namespace drawing {

// The drawing object of one picture: it maps world coordinates (as a rule metres) onto the
// millimetres of its target (a picture box, the printer or a recording), chooses the world
// window, scales and axes from the picture settings G0, and draws texts with mark-up, pens,
// clipped lines and arrows, polylines in their plot modes with point symbols, ground hatching,
// level triangles, circles and arcs cut at the frame, load areas and section forces. The
// geometry of every member is computed apart (geometry/) as a list of primitives in paper mm
// that this object walks. A picture routine makes one object per draw:
//
//     clsGRAFIK g(store);                // EID = the current data set, picture 11
//     g.setEIDOBJEKT(21);
//     g.setEOBJEKT(&pictureBox.surface()); // sets ELX, ELY and the default font
//     g.setEXDL(...); g.setEYDO(...);    // then the lists, flags and captions
//     g.SKALEN(-1, xs, ys);              // window, scales, scroll bars, axes, stored texts
//     g.LINIENEINSTELLUNGEN(0, 0.25, paletteColour(4));
//     g.TEXT(x, y, text, 1);
//
// and keeps it until the picture is drawn again, so that scroll bars and mouse read-outs keep
// working on the picture as drawn.
//
// Every member traps its own run-time errors with the standard box titled after the member
// ("Skalen", "Text", "LINIE", ...): OK goes on with the member's next statement, Cancel leaves
// the member. Nothing that is not finite is drawn or stored: a picture whose scales cannot be
// computed (no room between the margins, a window of no length) is skipped after the one error
// box of SKALEN, and its scales are not written.
class clsGRAFIK : public DrawingObject {
public:
    // Reads the current data set from the store (a failure goes to the caller).
    explicit clsGRAFIK(std::shared_ptr<PictureStore> store);
    ~clsGRAFIK() override;
    clsGRAFIK(const clsGRAFIK&) = delete;
    clsGRAFIK& operator=(const clsGRAFIK&) = delete;

    // ---- Properties of the target ----------------------------------------------------------

    // The target. Setting it measures its pixels per millimetre, sets ELX and ELY to its size
    // (twips / 56.7, which also resets the candidate lists) and sets the default fonts (Arial 8,
    // black). The object does not own the target.
    draw::DrawingSurface* EOBJEKT() const { return surface_; }
    void setEOBJEKT(draw::DrawingSurface* target);

    // The page's scroll bars of this picture, or none (not owned).
    draw::ScrollBar* EXBALKEN() const { return xBar_; }
    void setEXBALKEN(draw::ScrollBar* bar) { xBar_ = bar; }
    draw::ScrollBar* EYBALKEN() const { return yBar_; }
    void setEYBALKEN(draw::ScrollBar* bar) { yBar_ = bar; }

    // ---- Members ---------------------------------------------------------------------------

    // Reads G0, chooses the window from the data X, Y (copied, never changed), writes automatic
    // bounds back; then, unless NR is 1 or 2, computes and writes missing scales, sets up the
    // scroll bars and draws the shift captions, the axes and the picture's stored texts.
    void SKALEN(std::int16_t NR = 0, std::optional<std::span<const float>> X = std::nullopt,
                std::optional<std::span<const float>> Y = std::nullopt) override;

    // A text with mark-up at (X, Y): KO 1 world coordinates, 2 mm from the picture's top-left
    // corner (with the scroll offsets), other values target mm; AL the angle in degrees; ARX 0
    // left, 1 centre, 2 right; ARY 0 top, 1 middle, 2 bottom at the anchor. A text that would
    // not lie wholly inside its clip box is not drawn. A numeric text with an exponent is
    // rewritten (geometry::exponentRewrite), and the caller's variable holds the rewritten text.
    using DrawingObject::TEXT;
    void TEXT(float X, float Y, QString& TEXT, std::int16_t KO = 0, std::int16_t AL = 0,
              std::int16_t ARX = 0, std::int16_t ARY = 0) override;

    // The pen: line style 0 to 6, width in mm (0 one pixel), colour (0 black; the foreground
    // colour of texts too). Returns the width in pixels (1 for 0), which the classic interface
    // wrote back into the caller's width variable.
    float LINIENEINSTELLUNGEN(std::int16_t LINIENART = 0, float LINIENBREITE = 0.0f,
                              draw::VbColour FARBE = 0) override;

    // A line between two points in target mm, cut at the margin frame (BOSK 1: at the picture
    // rectangle). With FB, the box with those corners, clamped into the frame, filled in FB.
    void LINIE(float XP1, float YP1, float XP2, float YP2,
               std::optional<draw::VbColour> FB = std::nullopt, std::int16_t BOSK = 0) override;

    // The font of the following texts ("Arial" when empty, 8 points when below 1, black when the
    // colour is below 1; the colour is the foreground colour of lines too) and the derived
    // mark-up fonts.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, std::int16_t SCHRIFTGROESSE = 0,
                              bool FETT = false, bool UNTERSTRICHEN = false, bool KURSIV = false,
                              draw::VbColour FARBE = 0) override;

    // The points (X(i), Y(i)) in world coordinates, joined as EPTYP says and cut at the margin
    // frame, in the current pen; then point symbols PSTYP at the points PSIT selects (only those
    // inside the frame or on its edge), their numbers at the points PNR selects, the label TEXT
    // placed by LAGETEXT and the arrowheads of LAGEPFEIL. FARBEN colours everything by PSTYP.
    // BOL, one flag per segment, draws in mode 0 only the segments whose flag is 1. basePoint is
    // the base of the bars and staircases (world, not turned into logarithms); without it the
    // window's lower corner. On logarithmic axes the logarithms are taken of copies: the
    // caller's data never change. The foreground colour is as before afterwards.
    //
    // Selection values, label places and arrowheads: geometry/Polyline.h. A Y or BOL shorter
    // than X shows the "Polygon" box (error 9); OK draws the points and segments that have their
    // data.
    void POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t PSIT = 0,
                 std::int16_t PSTYP = 0, std::int16_t PNR = 0, const QString& TEXT = {},
                 std::int16_t LAGETEXT = 0, std::int16_t LAGEPFEIL = 0, bool FARBEN = false,
                 std::optional<std::span<const std::int16_t>> BOL = std::nullopt,
                 std::optional<geometry::WorldPoint> basePoint = std::nullopt) override;

    // ---- Read-outs ---------------------------------------------------------------------------

    float pixelsPerUnitX() const { return pixelsPerUnitX_; }
    // Font slots 1 to 5 as the last SCHRIFTEINSTELLUNGEN made them (slot 0 is the target's font).
    const draw::Font& fontSlot(int slot) const;

private:
    draw::DrawingSurface& surface() const; // raises 91 without a target

    // SKALEN's parts.
    void setUpScrollBar(bool horizontal);
    bool axesHidden() const override;
    void drawShiftCaptions(ui::StepRunner& run, const std::array<float, 4>& corners) override;

    // A figure's arcs, discs and pixels on the surface.
    void drawArc(const geometry::ArcPart& arc) override;
    void drawDisc(const geometry::Disc& disc) override;
    void drawPixel(const geometry::Pixel& pixel) override;
    void drawEndMarks(ui::StepRunner& run, const geometry::Figure& ends) override;

    draw::DrawingSurface* surface_ = nullptr;
    draw::ScrollBar* xBar_ = nullptr;
    draw::ScrollBar* yBar_ = nullptr;
    float pixelsPerUnitX_ = 0.0f, pixelsPerUnitY_ = 0.0f;
    std::array<draw::Font, 6> slots_;
};

} // namespace drawing

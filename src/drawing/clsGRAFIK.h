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

    // The ground hatching from the world point (X1, Y1) along a line inclined at BE degrees:
    // ANS repetitions of six strokes H1 long (world units; mm when KO = 2), each drawn as a
    // two-point POLYGON (so in the current plot mode).
    void GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE,
                           std::int16_t KO = 0) override;

    // A level triangle at the world point (X, Y), DH world y units high, turned by RIWI degrees;
    // GW = 1 adds the water lines, VOLL 1, 2, 3 fills the right, left or both halves. DH holds
    // the size in paper mm afterwards (DH / MY).
    void KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW,
                      std::int16_t VOLL) override;

    // A circle about (XM, YM) with radius R, or its arc from AL1 to AL2 (radians, counter-clockwise
    // in the picture's axes; AL2 = 0 the full circle), cut at the margin frame; KO 1 world
    // coordinates, 0 target mm, 2 mm from the picture's corner with the scroll offsets. LAGEPFEIL
    // 1 to 5 puts arrowheads and dots at the arc's ends; BOKREISP draws chords of 10 degrees.
    // Returns AL2 as used (2 pi for 0), which the classic interface wrote back. A circle exactly
    // through a corner of the frame, whose crossings cannot be paired, is drawn as chords.
    float KREIS(float XM, float YM, float R, float AL1 = 0.0f, float AL2 = 0.0f,
                std::int16_t LAGEPFEIL = 0, bool BOKREISP = false, std::int16_t KO = 1) override;

    // A load area on the world segment (X(0), Y(0)) to (X(1), Y(1)): P[kind][end], IT intervals.
    // Its scale is the picture's G0.MSP, which the first load area of a picture without one
    // computes and stores. Loads that give no scale (all 0) or IT below 1 draw no arrows.
    void LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                      const geometry::LoadValues& P, std::int16_t IT) override;

    // A construction element (green, 0.2 mm) between two world points; with SY = 1 its force as
    // a double-headed arrow SHHH mm long: TYP 1 across it, 2 and 3 along it.
    void SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, std::int16_t TYP,
                      std::int16_t SY) override;

    // ---- Read-outs ---------------------------------------------------------------------------

    const geometry::AxisTicks& xTicks() const { return xTicks_; }
    const geometry::AxisTicks& yTicks() const { return yTicks_; }
    float pixelsPerUnitX() const { return pixelsPerUnitX_; }
    // Font slots 1 to 5 as the last SCHRIFTEINSTELLUNGEN made them (slot 0 is the target's font).
    const draw::Font& fontSlot(int slot) const;

private:
    draw::DrawingSurface& surface() const; // raises 91 without a target

    // SKALEN's parts.
    void chooseWindow(ui::StepRunner& run, std::int16_t NR, std::span<const float> xs,
                      std::span<const float> ys);
    void writeBounds(ui::StepRunner& run);
    void computeScales(ui::StepRunner& run);
    void setUpScrollBar(bool horizontal);
    void drawAxes(ui::StepRunner& run);
    void drawShiftCaptions(ui::StepRunner& run, const std::array<float, 4>& corners);
    void drawXAxis(ui::StepRunner& run, const std::array<float, 4>& corners);
    void drawYAxis(ui::StepRunner& run, const std::array<float, 4>& corners);
    void drawStoredTexts(ui::StepRunner& run);
    void drawStoredPolylines(ui::StepRunner& run);
    void drawStoredArcs(ui::StepRunner& run);

    // A figure's arcs, discs and pixels on the surface.
    void drawArc(const geometry::ArcPart& arc) override;
    void drawDisc(const geometry::Disc& disc) override;
    void drawPixel(const geometry::Pixel& pixel) override;
    // The margin frame with its edges as 32-bit floats, as the symbol and dot tests take it.
    geometry::Rect singleFrame() const;
    geometry::Point paper(float X, float Y) const;

    draw::DrawingSurface* surface_ = nullptr;
    draw::ScrollBar* xBar_ = nullptr;
    draw::ScrollBar* yBar_ = nullptr;
    geometry::AxisTicks xTicks_, yTicks_;
    float pixelsPerUnitX_ = 0.0f, pixelsPerUnitY_ = 0.0f;
    std::array<draw::Font, 6> slots_;
};

} // namespace drawing

#pragma once

#include "drawing/Drawing.h"
#include "drawing/PictureStore.h"
#include "drawing/geometry/Axis.h"
#include "drawing/geometry/Figure.h"
#include "drawing/geometry/Lines.h"
#include "drawing/geometry/Transform.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ui {
class StepRunner;
} // namespace ui

namespace drawing {

// What the drawing objects of every target share: the window and scale properties of the
// drawing interface, the picture settings as SKALEN reads them from G0, the transformation
// between world and target millimetres, and the arrowhead drawn with the object's own LINIE.
// clsGRAFIK (picture box, printer, recording) and the CAD drawing object derive from it.
class DrawingObject : public Drawing {
public:
    using List = Drawing::List;

    // Reads the current data set from the store (a failure goes to the caller).
    explicit DrawingObject(std::shared_ptr<PictureStore> store);
    ~DrawingObject() override;
    DrawingObject(const DrawingObject&) = delete;
    DrawingObject& operator=(const DrawingObject&) = delete;

    // ---- Properties ------------------------------------------------------------------------

    std::int32_t EID() const override { return EID_; }
    void setEID(std::int32_t id) override { EID_ = id; }
    std::int16_t EIDOBJEKT() const override { return EIDOBJEKT_; }
    void setEIDOBJEKT(std::int16_t picture) override { EIDOBJEKT_ = picture; }

    // Position of the picture's top-left corner on the target, mm.
    float EXDL() const override { return EXDL_; }
    void setEXDL(float mm) override { EXDL_ = mm; }
    float EYDO() const override { return EYDO_; }
    void setEYDO(float mm) override { EYDO_ = mm; }

    // Picture size in mm. Writing it resets the axis's candidate lists to a plain millimetre
    // drawing: bounds (0, size), length (size), one tick interval, no grid, no labels.
    float ELX() const override { return ELX_; }
    void setELX(float mm) override;
    float ELY() const override { return ELY_; }
    void setELY(float mm) override;

    // Axis positions: 0 none, 1 bottom (left) edge, -1 top (right) edge, 2 or more that many mm
    // outside the bottom (left) edge, -2 or less that many mm outside the top (right) edge.
    std::int16_t EAXEX() const override { return EAXEX_; }
    void setEAXEX(std::int16_t position) override { EAXEX_ = position; }
    std::int16_t EAXEY() const override { return EAXEY_; }
    void setEAXEY(std::int16_t position) override { EAXEY_ = position; }
    // Scale types: 0 linear, 1 logarithmic.
    std::int16_t ESKTX() const override { return ESKTX_; }
    void setESKTX(std::int16_t type) override { ESKTX_ = type; }
    std::int16_t ESKTY() const override { return ESKTY_; }
    void setESKTY(std::int16_t type) override { ESKTY_ = type; }

    // Automatic window bounds, taken from the data given to SKALEN and written to G0.
    bool EBOXMIN() const override { return EBOXMIN_; }
    void setEBOXMIN(bool on) override { EBOXMIN_ = on; }
    bool EBOXMAX() const override { return EBOXMAX_; }
    void setEBOXMAX(bool on) override { EBOXMAX_ = on; }
    bool EBOYMIN() const override { return EBOYMIN_; }
    void setEBOYMIN(bool on) override { EBOYMIN_ = on; }
    bool EBOYMAX() const override { return EBOYMAX_; }
    void setEBOYMAX(bool on) override { EBOYMAX_ = on; }

    // Candidate lists (see geometry::CandidateLists). Writing the grid list also writes the
    // label list. An axis whose bound list is unset (std::nullopt) keeps the stored window as it is
    // and gets no ticks.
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
    const List& ELXGIT() const override { return ELXGIT_; }
    void setELXGIT(std::vector<double> list) override;
    const List& ELYGIT() const override { return ELYGIT_; }
    void setELYGIT(std::vector<double> list) override;
    const List& ELXZL() const override { return ELXZL_; }
    void setELXZL(std::vector<double> list) override { ELXZL_ = std::move(list); }
    const List& ELYZL() const override { return ELYZL_; }
    void setELYZL(std::vector<double> list) override { ELYZL_ = std::move(list); }

    // Axis captions (mark-up allowed) and label formats.
    const QString& ETEXTX() const override { return ETEXTX_; }
    void setETEXTX(const QString& text) override { ETEXTX_ = text; }
    const QString& ETEXTY() const override { return ETEXTY_; }
    void setETEXTY(const QString& text) override { ETEXTY_ = text; }
    const QString& ESKZX() const override { return ESKZX_; }
    void setESKZX(const QString& format) override { ESKZX_ = format; }
    const QString& ESKZY() const override { return ESKZY_; }
    void setESKZY(const QString& format) override { ESKZY_ = format; }

    // Equal-scale coupling: 0 none, 1 the y window follows the x window, 2 the other way. Kept
    // as a whole number (halves to even).
    float EXYIT() const override { return EXYIT_; }
    void setEXYIT(float coupling) override;

    // Shifts of the origin: every world x is reduced by EXMOD before it is mapped.
    float EXMOD() const override { return EXMOD_; }
    void setEXMOD(float shift) override { EXMOD_ = shift; }
    float EYMOD() const override { return EYMOD_; }
    void setEYMOD(float shift) override { EYMOD_ = shift; }

    // Drawing mode of POLYGON: 0 polyline, 1 upright bars, 2 and 7 lying bars, 3 dots, 4 and 5
    // staircases closed to the base, 6 an open staircase, 8 steps at the half-way heights; any
    // other value no line. Kept until set again.
    std::int16_t EPTYP() const override { return EPTYP_; }
    void setEPTYP(std::int16_t mode) override { EPTYP_ = mode; }

    // ---- Members ---------------------------------------------------------------------------

    // World to target mm. Returns false, leaving XP and YP as they were, when a coordinate
    // cannot be mapped (box "Koordinatentransformation"), or silently when SKALEN found the
    // picture undrawable.
    bool KOORDTRANS(float X, float Y, float& XP, float& YP) override;
    // Target mm to world; SKTX, SKTY = 1 raise 10 to the power of the result on that axis.
    bool KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t SKTX = 0,
                       std::int16_t SKTY = 0) override;

    // A text given as a constant (a literal): drawn from a copy.
    using Drawing::TEXT;
    void TEXT(float X, float Y, const QString& TEXT, std::int16_t KO = 0, std::int16_t AL = 0,
              std::int16_t ARX = 0, std::int16_t ARY = 0) override;

    // The arrowhead at (XP2, YP2) of the line from (XP1, YP1), target mm: three strokes
    // through the object's LINIE (box "Pfeil").
    void PFEIL(float XP1, float YP1, float XP2, float YP2) override;

    // The figures both targets draw alike, through the object's POLYGON, LINIE, PFEIL, pens and
    // the target's arcs, discs and end marks.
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

    // ---- Read-outs -------------------------------------------------------------------------

    // The mapping as the last SKALEN fixed it (window shifted; logarithms on log axes).
    geometry::Transform transform() const;
    float scrollOffsetX() const { return sx_; }
    float scrollOffsetY() const { return sy_; }
    // The axes' ticks as the last SKALEN chose them.
    const geometry::AxisTicks& xTicks() const { return xTicks_; }
    const geometry::AxisTicks& yTicks() const { return yTicks_; }
    // True when SKALEN found the picture undrawable.
    bool figureSkipped() const { return figureSkipped_; }
    // The picture rectangle and the margin frame, target mm.
    geometry::Rect pictureRect() const;
    geometry::Rect marginFrame() const;

protected:
    geometry::CandidateLists xLists() const;
    geometry::CandidateLists yLists() const;
    // SKALEN's reads of G0: the directions, margins and window; the scale ratio and scales.
    // False when the read failed (its data message shown) or the member was left.
    bool readWindow(ui::StepRunner& run);
    bool readScales(ui::StepRunner& run);
    // The window as decimal logarithms on a logarithmic axis (ESKTX, ESKTY = 1).
    void logarithmicWindow();

    // SKALEN's shared parts (DrawingObject_Axes.cpp): the automatic window and the coupling of
    // the axes (ticks into xTicks_, yTicks_, decades searched from 10^firstDecade_), the bounds
    // and the scales written back to G0; the window's corners on the target (paper x of XMIN,
    // paper y of YMIN, paper x of XMAX, paper y of YMAX), the two axes; the stored texts,
    // polylines and arcs (DrawingObject_StoredItems.cpp).
    void chooseWindow(ui::StepRunner& run, std::int16_t NR, std::span<const float> xs,
                      std::span<const float> ys);
    void writeBounds(ui::StepRunner& run);
    // A picture whose scales cannot be computed shows the "Skalen" box, or with report False
    // none; either way no scale is written.
    void computeScales(ui::StepRunner& run, bool report = true);
    std::array<float, 4> windowCorners() const;
    void drawXAxis(ui::StepRunner& run, const std::array<float, 4>& corners);
    void drawYAxis(ui::StepRunner& run, const std::array<float, 4>& corners);
    void drawStoredTexts(ui::StepRunner& run);
    void drawStoredPolylines(ui::StepRunner& run);
    void drawStoredArcs(ui::StepRunner& run);
    // SKALEN's drawing half: the target's captions and the axes (unless the target hides them),
    // then the stored items.
    void drawAxes(ui::StepRunner& run);
    virtual bool axesHidden() const { return false; }
    // The label of a logarithmic axis at a grid position (a decimal logarithm) in a number format.
    virtual QString logAxisLabel(float position, const QString& format) const;
    virtual void drawShiftCaptions(ui::StepRunner&, const std::array<float, 4>&) {}
    // A polyline's point numbers (PNR) and its label (TEXT at LAGETEXT), points on the target.
    void drawPolylineLabels(ui::StepRunner& run, std::span<const geometry::Point> P,
                            std::int16_t PNR, const QString& TEXT, std::int16_t LAGETEXT);
    // The margin frame with its edges as 32-bit floats, as the symbol and dot tests take it; a
    // world point on the target (no logarithms taken).
    geometry::Rect singleFrame() const;
    geometry::Point paper(float X, float Y) const;

    // Draws a figure, each item one step of the member: strokes through LINIE, arrowheads
    // through PFEIL, arcs, discs and pixels as the target draws them.
    void drawFigure(ui::StepRunner& run, const geometry::Figure& figure);
    virtual void drawArc(const geometry::ArcPart& arc) = 0;
    virtual void drawDisc(const geometry::Disc& disc) = 0;
    virtual void drawPixel(const geometry::Pixel& pixel) = 0;
    // The frame at which KREIS cuts its circles.
    virtual geometry::Rect arcFrame() const { return singleFrame(); }
    // KREIS's arrowheads and dots at the arc's ends.
    virtual void drawEndMarks(ui::StepRunner& run, const geometry::Figure& ends) {
        drawFigure(run, ends);
    }

    std::shared_ptr<PictureStore> store_;

    std::int32_t EID_ = 0;
    std::int16_t EIDOBJEKT_ = 11;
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
    float EXMOD_ = 0.0f, EYMOD_ = 0.0f;
    std::int16_t EPTYP_ = 0;

    // Picture settings as read from G0 (window shifted; logarithms on log axes after SKALEN).
    std::int16_t OX_ = 0, OY_ = 0;
    float RL_ = 0, RR_ = 0, RO_ = 0, RU_ = 0;
    float XMIN_ = 0, XMAX_ = 0, YMIN_ = 0, YMAX_ = 0;
    float MYMX_ = 0, MX_ = 0, MY_ = 0;
    float sx_ = 0.0f, sy_ = 0.0f; // scroll offsets, mm
    bool figureSkipped_ = false;
    geometry::AxisTicks xTicks_, yTicks_;
    int firstDecade_ = -20; // the first decade a logarithmic axis searches
};

} // namespace drawing

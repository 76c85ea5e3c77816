// What the drawing objects of every target share: properties, picture settings,
// transformation, the arrowhead and texts given as constants.
#include "drawing/DrawingObject.h"

#include "drawing/geometry/Numbers.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <array>
#include <variant>

namespace drawing {

using geometry::single;

// The store is shared, not owned alone. EID_ is fixed to the data set the store reports as current
// at construction. A later change of the store's current set is not followed unless setEID is
// called.
DrawingObject::DrawingObject(std::shared_ptr<PictureStore> store) : store_(std::move(store)) {
    EID_ = store_->currentDataSet();
}

DrawingObject::~DrawingObject() = default;

// Setting the size replaces all five x candidate lists, so any x lists set earlier are lost; set
// ELX before ELXMIN, ELXDIFF and the others. Example: setELX(120) gives bounds {0, 120}, length
// {120}, interval {1}, and grid and labels {0}.
void DrawingObject::setELX(float mm) {
    ELX_ = mm;
    ELXMIN_ = std::vector<double>{0.0, mm};
    ELXDIFF_ = std::vector<double>{mm};
    ELXIT_ = std::vector<double>{1.0};
    ELXGIT_ = std::vector<double>{0.0};
    // The label list is an independent copy of the grid list, so a later setELXZL changes only the
    // labels.
    ELXZL_ = ELXGIT_;
}

// Mirrors setELX for the y axis: setting ELY discards every y list set before it.
void DrawingObject::setELY(float mm) {
    ELY_ = mm;
    ELYMIN_ = std::vector<double>{0.0, mm};
    ELYDIFF_ = std::vector<double>{mm};
    ELYIT_ = std::vector<double>{1.0};
    ELYGIT_ = std::vector<double>{0.0};
    ELYZL_ = ELYGIT_;
}

// Writing the grid list overwrites the label list with a copy of it, so different labels need
// setELXZL called after this.
void DrawingObject::setELXGIT(std::vector<double> list) {
    ELXGIT_ = std::move(list);
    ELXZL_ = ELXGIT_;
}

void DrawingObject::setELYGIT(std::vector<double> list) {
    ELYGIT_ = std::move(list);
    ELYZL_ = ELYGIT_;
}

// vb::CInt rounds to a whole number with halves to even: 1.5 and 2.5 both become 2, so either
// selects the coupling where x follows y.
void DrawingObject::setEXYIT(float coupling) {
    EXYIT_ = vb::CInt(static_cast<double>(coupling));
}

// An unset list is handed on as an empty vector, so the geometry code sees no candidates instead
// of a missing list. The lists go in the order bounds, length, interval, grid, labels.
geometry::CandidateLists DrawingObject::xLists() const {
    const auto list = [](const List& l) { return l ? *l : std::vector<double>{}; };
    return {list(ELXMIN_), list(ELXDIFF_), list(ELXIT_), list(ELXGIT_), list(ELXZL_)};
}

geometry::CandidateLists DrawingObject::yLists() const {
    const auto list = [](const List& l) { return l ? *l : std::vector<double>{}; };
    return {list(ELYMIN_), list(ELYDIFF_), list(ELYIT_), list(ELYGIT_), list(ELYZL_)};
}

// A snapshot of the current settings. KOORDTRANS, KOORDTRANSINV and the axes take it once per
// call, so settings changed afterwards need a new call to be seen.
geometry::Transform DrawingObject::transform() const {
    geometry::Transform t;
    t.OX = OX_;
    t.OY = OY_;
    t.RL = RL_;
    t.RO = RO_;
    t.XMIN = XMIN_;
    t.XMAX = XMAX_;
    t.YMIN = YMIN_;
    t.YMAX = YMAX_;
    t.MX = MX_;
    t.MY = MY_;
    t.EXDL = EXDL_;
    t.EYDO = EYDO_;
    t.sx = sx_;
    t.sy = sy_;
    t.EXMOD = EXMOD_;
    t.EYMOD = EYMOD_;
    return t;
}

// Left and top are the picture's corner and right and bottom add the size, widened to double
// first. Example: EXDL 10 and ELX 100 give left 10, right 110.
geometry::Rect DrawingObject::pictureRect() const {
    return {EXDL_, EYDO_, static_cast<double>(EXDL_) + ELX_, static_cast<double>(EYDO_) + ELY_};
}

// Each edge moves inward by its own margin. Example: EXDL 10, ELX 100, RL 15 and RR 5 give left
// 25, right 105.
geometry::Rect DrawingObject::marginFrame() const {
    return {static_cast<double>(EXDL_) + RL_, static_cast<double>(EYDO_) + RO_,
            static_cast<double>(EXDL_) + ELX_ - RR_, static_cast<double>(EYDO_) + ELY_ - RU_};
}

bool DrawingObject::KOORDTRANS(float X, float Y, float& XP, float& YP) {
    // This returns before any StepRunner is made, so a skipped picture shows no box and XP, YP
    // stay as they were.
    if (figureSkipped_) {
        return false;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Koordinatentransformation")));
    const geometry::Transform t = transform();
    // Both coordinates are tried, each in its own run.value. An empty result marks a mapping that
    // failed.
    const auto x = run.value([&] { return geometry::paperX(t, X); });
    const auto y = run.value([&] { return geometry::paperY(t, Y); });
    // Each output is written only when its own coordinate mapped, so a failing y still updates XP;
    // the result is false if either failed.
    if (x) {
        XP = *x;
    }
    if (y) {
        YP = *y;
    }
    return x && y;
}

// Unlike KOORDTRANS, this has no figureSkipped_ check, so the inverse mapping runs even for a
// picture SKALEN skipped.
bool DrawingObject::KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t SKTX,
                                  std::int16_t SKTY) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("Inverse Koordinatentransformation")));
    const geometry::Transform t = transform();
    const auto x = run.value([&] { return geometry::worldX(t, XP, SKTX); });
    const auto y = run.value([&] { return geometry::worldY(t, YP, SKTY); });
    if (x) {
        X = *x;
    }
    if (y) {
        Y = *y;
    }
    return x && y;
}

bool DrawingObject::readWindow(ui::StepRunner& run) {
    using C = G0Column;
    static constexpr std::array<C, 10> columns = {C::OX, C::OY,   C::RL,   C::RR,   C::RO,
                                                  C::RU, C::XMIN, C::XMAX, C::YMIN, C::YMAX};
    // v starts from the current values, and v[i] belongs to columns[i]. Both arrays must keep the
    // same order.
    std::array<double, 10> v = {static_cast<double>(OX_),
                                static_cast<double>(OY_),
                                RL_,
                                RR_,
                                RO_,
                                RU_,
                                XMIN_,
                                XMAX_,
                                YMIN_,
                                YMAX_};
    bool read = false;
    run.step([&] {
        // When readG0 reports failure, the step ends with no member changed and read still false.
        if (!store_->readG0(EID_, EIDOBJEKT_, columns, v)) {
            return;
        }
        // All ten values are converted before any member is assigned, so a conversion that throws
        // inside the step leaves the whole window as it was.
        const std::int16_t ox = vb::CInt(v[0]);
        const std::int16_t oy = vb::CInt(v[1]);
        const std::array<float, 8> f = {single(v[2]), single(v[3]), single(v[4]), single(v[5]),
                                        single(v[6]), single(v[7]), single(v[8]), single(v[9])};
        OX_ = ox;
        OY_ = oy;
        RL_ = f[0];
        RR_ = f[1];
        RO_ = f[2];
        RU_ = f[3];
        XMIN_ = f[4];
        XMAX_ = f[5];
        YMIN_ = f[6];
        YMAX_ = f[7];
        read = true;
    });
    // True only when the read succeeded and the runner was not left, so SKALEN can stop at the
    // first false read.
    return read && !run.left();
}

bool DrawingObject::readScales(ui::StepRunner& run) {
    using C = G0Column;
    static constexpr std::array<C, 3> columns = {C::MYMX, C::MX, C::MY};
    // Same pattern as readWindow: v[i] pairs with columns[i], and members change only after all
    // three conversions.
    std::array<double, 3> v = {MYMX_, MX_, MY_};
    bool read = false;
    run.step([&] {
        if (!store_->readG0(EID_, EIDOBJEKT_, columns, v)) {
            return;
        }
        const float mymx = single(v[0]);
        const float mx = single(v[1]);
        const float my = single(v[2]);
        MYMX_ = mymx;
        MX_ = mx;
        MY_ = my;
        read = true;
    });
    return read && !run.left();
}

void DrawingObject::TEXT(float X, float Y, const QString& TEXT, std::int16_t KO, std::int16_t AL,
                         std::int16_t ARX, std::int16_t ARY) {
    // The constant text is copied into a local, and the call is handed on to the TEXT overload
    // reached with that copy, with the same position and options.
    QString copy = TEXT;
    this->TEXT(X, Y, copy, KO, AL, ARX, ARY);
}

void DrawingObject::PFEIL(float XP1, float YP1, float XP2, float YP2) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Pfeil")));
    // If the arrowhead cannot be computed, run.value yields nothing and no stroke is drawn.
    const auto arrow = run.value([&] { return geometry::arrowHead(XP1, YP1, XP2, YP2); });
    if (!arrow) {
        return;
    }
    const geometry::ArrowHead& head = *arrow;
    const auto f = [](double v) { return static_cast<float>(v); };
    // The strokes run tip to first leg, tip to second leg, then first leg to second leg, closing
    // the triangle. Each stroke is a separate step of the runner.
    run.step([&] { LINIE(f(head.tip.x), f(head.tip.y), f(head.leg1.x), f(head.leg1.y)); });
    run.step([&] { LINIE(f(head.tip.x), f(head.tip.y), f(head.leg2.x), f(head.leg2.y)); });
    run.step([&] { LINIE(f(head.leg1.x), f(head.leg1.y), f(head.leg2.x), f(head.leg2.y)); });
}

// This replaces the stored bounds, so it must run once per read of the window. Example: XMIN 1 and
// XMAX 1000 become 0 and 3.
void DrawingObject::logarithmicWindow() {
    if (ESKTX_ == 1) {
        XMIN_ = geometry::log10OrZero(XMIN_);
        XMAX_ = geometry::log10OrZero(XMAX_);
    }
    if (ESKTY_ == 1) {
        YMIN_ = geometry::log10OrZero(YMIN_);
        YMAX_ = geometry::log10OrZero(YMAX_);
    }
}

void DrawingObject::drawFigure(ui::StepRunner& run, const geometry::Figure& figure) {
    const auto f = [](double v) { return static_cast<float>(v); };
    for (const geometry::FigureItem& item : figure) {
        // A runner that was left stops the figure before its next item.
        if (run.left()) {
            return;
        }
        run.step([&] {
            // A variant alternative not listed here draws nothing.
            if (const auto* s = std::get_if<geometry::Stroke>(&item)) {
                LINIE(f(s->from.x), f(s->from.y), f(s->to.x), f(s->to.y));
            } else if (const auto* a = std::get_if<geometry::Arrow>(&item)) {
                PFEIL(f(a->from.x), f(a->from.y), f(a->to.x), f(a->to.y));
            } else if (const auto* arc = std::get_if<geometry::ArcPart>(&item)) {
                drawArc(*arc);
            } else if (const auto* disc = std::get_if<geometry::Disc>(&item)) {
                drawDisc(*disc);
            } else if (const auto* pixel = std::get_if<geometry::Pixel>(&item)) {
                drawPixel(*pixel);
            }
        });
    }
}

geometry::Rect DrawingObject::singleFrame() const {
    const geometry::Rect m = marginFrame();
    // Each edge is narrowed to float so the frame holds exactly the 32-bit values that float point
    // tests compare against.
    return {static_cast<float>(m.left), static_cast<float>(m.top), static_cast<float>(m.right),
            static_cast<float>(m.bottom)};
}

geometry::Point DrawingObject::paper(float X, float Y) const {
    // No StepRunner and no figureSkipped_ check here, so an error from the mapping is not caught
    // in this method.
    const geometry::Transform t = transform();
    return {geometry::paperX(t, X), geometry::paperY(t, Y)};
}

} // namespace drawing

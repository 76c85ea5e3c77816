// The picture settings and the polylines of the CAD drawing object, and how it draws a figure's
// arcs, discs and pixels.
#include "cad/CadPens.h"
#include "cad/clsAGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/Polyline.h"
#include "drawing/geometry/Scales.h"
#include "platform/cad/CadDocument.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

#include <array>
#include <cmath>
#include <numbers>
#include <variant>

namespace cad {

namespace {

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

} // namespace

void clsAGRAFIK::SKALEN(std::int16_t NR, std::optional<std::span<const float>> X,
                        std::optional<std::span<const float>> Y) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("Skalen"), ui::PrefixForm::NoBlank));
    // Working copies; a missing series is the one value 0.
    const std::vector<float> xs =
        X ? std::vector<float>(X->begin(), X->end()) : std::vector<float>{0};
    const std::vector<float> ys =
        Y ? std::vector<float>(Y->begin(), Y->end()) : std::vector<float>{0};
    if (!readWindow(run)) {
        return;
    }
    xTicks_ = {};
    yTicks_ = {};
    figureSkipped_ = false;
    chooseWindow(run, NR, xs, ys);
    writeBounds(run);
    if (run.left() || NR == 1 || NR == 2) {
        return;
    }
    run.step([&] { logarithmicWindow(); });
    if (!readScales(run)) {
        return;
    }
    computeScales(run, false);
    figureSkipped_ = !transform().valid();
    if (run.left() || figureSkipped_) {
        return;
    }
    if (!EBOGRENZEN_) {
        xBar_ = nullptr;
        yBar_ = nullptr;
    }
    run.step([&] {
        if (xBar_) {
            const float needed = geometry::single((static_cast<double>(XMAX_) - XMIN_) / MX_);
            sx_ = geometry::scrollOffset(xBar_->Value(), ELX_, needed, RL_, RR_);
        }
        if (yBar_) {
            const float needed = geometry::single((static_cast<double>(YMAX_) - YMIN_) / MY_);
            sy_ = geometry::scrollOffset(yBar_->Value(), ELY_, needed, RO_, RU_);
        }
    });
    drawAxes(run);
}

// While a scroll bar shows, the axes are left out; the stored items are drawn.
bool clsAGRAFIK::axesHidden() const {
    return (xBar_ && xBar_->Visible()) || (yBar_ && yBar_->Visible());
}

// A logarithmic axis's label loses only a trailing full stop: "1." under "#0." shows as "1",
// "1.0" under "0.0" stays as it is.
QString clsAGRAFIK::logAxisLabel(float position, const QString& format) const {
    QString text = vb::Format(std::pow(10.0, static_cast<double>(position)), format);
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

geometry::Rect clsAGRAFIK::arcFrame() const {
    if (EBOGRENZEN_) {
        return singleFrame();
    }
    // Nothing is cut: a frame that holds every circle the drawing can place.
    constexpr double far = 1e15;
    return {-far, -far, far, far};
}

// Arcs run counter-clockwise as seen on paper, whose y runs downwards: in the drawing's own
// axes the arc runs from -end to -start.
void clsAGRAFIK::drawArc(const geometry::ArcPart& arc) {
    const Pen pen{currentColour(), currentLineweight(), currentLinetype()};
    const Point centre{arc.centre.x, arc.centre.y};
    if (arc.whole) {
        document().addCircle(centre, arc.radius, pen);
    } else {
        document().addArc(centre, arc.radius, degrees(-arc.end), degrees(-arc.start), pen);
    }
}

void clsAGRAFIK::drawDisc(const geometry::Disc& disc) {
    document().addCircle({disc.centre.x, disc.centre.y}, disc.radius,
                         Pen{currentColour(), currentLineweight(), currentLinetype()});
}

void clsAGRAFIK::drawPixel(const geometry::Pixel& pixel) {
    // A point mark takes the colour only; the drawing's point display shows it.
    document().addPoint({pixel.at.x, pixel.at.y}, Pen{currentColour(), -3, {}});
}

// The screen's polyline (geometry::polylineStrokes, plotStrokes, selectedPoints, labelPlacement,
// polylineArrows) with this drawing's differences: point marks are POINT entities and symbols
// come from SYMBOLE, both skipped on or outside the plot box only while EBOGRENZEN is True; with
// FARBEN the symbol number's colour is mapped to its colour index once (a number without a
// colour keeps the current index).
void clsAGRAFIK::POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t PSIT,
                         std::int16_t PSTYP, std::int16_t PNR, const QString& TEXT,
                         std::int16_t LAGETEXT, std::int16_t LAGEPFEIL, bool FARBEN,
                         std::optional<std::span<const std::int16_t>> BOL,
                         std::optional<geometry::WorldPoint> basePoint) {
    if (figureSkipped_ || X.empty()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Polygon")));
    const int savedColour = colour_;
    if (FARBEN) {
        if (const auto index = geometry::symbolColourIndex(PSTYP)) {
            colour_ = colourIndex(*index);
        }
    }
    // The points in drawing mm, logarithms taken of copies; points beyond the shorter array
    // have no partner.
    const std::size_t n = std::min(X.size(), Y.size());
    const geometry::Transform t = transform();
    const auto paper = [&](float x, float y) {
        return geometry::Point{geometry::paperX(t, ESKTX_ == 1 ? geometry::log10OrZero(x) : x),
                               geometry::paperY(t, ESKTY_ == 1 ? geometry::log10OrZero(y) : y)};
    };
    std::vector<geometry::Point> P;
    P.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        P.push_back(paper(X[i], Y[i]));
    }
    // The base of bars and staircases: the window's lower corner, or the caller's point (as
    // given: the window is already in logarithms on a log axis).
    const geometry::Point base =
        basePoint
            ? geometry::Point{geometry::paperX(t, basePoint->x), geometry::paperY(t, basePoint->y)}
            : geometry::Point{geometry::paperX(t, XMIN_), geometry::paperY(t, YMIN_)};
    run.step([&] {
        if (Y.size() < X.size()) {
            vb::raise(vb::SubscriptOutOfRange);
        }
    });
    const geometry::Rect box = marginFrame();
    const auto inside = [&](const geometry::Point& p) {
        return !EBOGRENZEN_ ||
               (p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom);
    };
    geometry::Figure figure;
    bool missingFlag = false;
    if (EPTYP_ == 0) {
        const geometry::PolylineStrokes line = geometry::polylineStrokes(P, BOL);
        for (const geometry::Segment& s : line.strokes) {
            figure.emplace_back(geometry::Stroke{s.from, s.to});
        }
        missingFlag = line.missingFlag;
    } else if (EPTYP_ == 3) {
        for (const geometry::Point& p : P) {
            if (inside(p)) {
                figure.emplace_back(geometry::Pixel{p});
            }
        }
    } else {
        for (const geometry::Segment& s : geometry::plotStrokes(EPTYP_, P, base)) {
            figure.emplace_back(geometry::Stroke{s.from, s.to});
        }
    }
    drawFigure(run, figure);
    if (missingFlag) {
        run.step([] { vb::raise(vb::SubscriptOutOfRange); });
    }
    const int N = static_cast<int>(P.size());
    const auto f = [](double v) { return static_cast<float>(v); };
    if (PSIT != 0 && !run.left()) {
        for (int i : geometry::selectedPoints(PSIT, N)) {
            const geometry::Point& p = P[static_cast<std::size_t>(i)];
            if (inside(p)) {
                run.step([&] { SYMBOLE(f(p.x), f(p.y), PSTYP, 0.0f); });
            }
        }
    }
    if (!run.left()) {
        drawPolylineLabels(run, P, PNR, TEXT, LAGETEXT);
    }
    if (!run.left()) {
        geometry::Figure arrows;
        for (const auto& [from, to] : geometry::polylineArrows(LAGEPFEIL, N)) {
            arrows.emplace_back(geometry::Arrow{P[static_cast<std::size_t>(from)],
                                                P[static_cast<std::size_t>(to)]});
        }
        drawFigure(run, arrows);
    }
    // The colour as the call found it, also after Cancel.
    colour_ = savedColour;
}

} // namespace cad

// The picture settings and the geometric members of the CAD drawing object: the settings of
// G0, polylines, and the walk over a figure's primitives that the geometric members share.
#include "cad/clsAGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/Polyline.h"
#include "platform/cad/CadDocument.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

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

void clsAGRAFIK::SKALEN(std::int16_t /*NR*/, std::optional<std::span<const float>> /*X*/,
                        std::optional<std::span<const float>> /*Y*/) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("Skalen"), ui::PrefixForm::NoBlank));
    if (!readWindow(run)) {
        return;
    }
    run.step([&] { logarithmicWindow(); });
    readScales(run);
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
    document().addPoint({pixel.at.x, pixel.at.y},
                        Pen{currentColour(), currentLineweight(), currentLinetype()});
}

void clsAGRAFIK::POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t /*PSIT*/,
                         std::int16_t /*PSTYP*/, std::int16_t /*PNR*/, const QString& /*TEXT*/,
                         std::int16_t /*LAGETEXT*/, std::int16_t LAGEPFEIL, bool /*FARBEN*/,
                         std::optional<std::span<const std::int16_t>> BOL,
                         std::optional<geometry::WorldPoint> /*basePoint*/) {
    if (X.empty()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Polygon")));
    // The points in drawing mm, logarithms taken of copies.
    const std::size_t n = std::min(X.size(), Y.size());
    std::vector<geometry::Point> points;
    run.step([&] {
        if (Y.size() < X.size()) {
            vb::raise(vb::SubscriptOutOfRange);
        }
    });
    const geometry::Transform t = transform();
    for (std::size_t i = 0; i < n && !run.left(); ++i) {
        run.step([&] {
            const float x = ESKTX_ == 1 ? geometry::log10OrZero(X[i]) : X[i];
            const float y = ESKTY_ == 1 ? geometry::log10OrZero(Y[i]) : Y[i];
            points.push_back({geometry::paperX(t, x), geometry::paperY(t, y)});
        });
    }
    geometry::Figure figure;
    const geometry::PolylineStrokes strokes = geometry::polylineStrokes(points, BOL);
    for (const geometry::Segment& s : strokes.strokes) {
        figure.emplace_back(geometry::Stroke{s.from, s.to});
    }
    for (const auto& [from, to] :
         geometry::polylineArrows(LAGEPFEIL, static_cast<int>(points.size()))) {
        figure.emplace_back(geometry::Arrow{points[static_cast<std::size_t>(from)],
                                            points[static_cast<std::size_t>(to)]});
    }
    drawFigure(run, figure);
    if (strokes.missingFlag) {
        run.step([] { vb::raise(vb::SubscriptOutOfRange); });
    }
}

// Not drawn into a CAD drawing yet: ground hatching, level triangles, circles and arcs, load
// areas and section forces.
void clsAGRAFIK::GELAENDESCHRAFFUR(float, float, float, std::int16_t, float, std::int16_t) {}

void clsAGRAFIK::KOTENDREIECK(float, float, float&, float, std::int16_t, std::int16_t) {}

float clsAGRAFIK::KREIS(float, float, float, float, float AL2, std::int16_t, bool, std::int16_t) {
    return AL2;
}

void clsAGRAFIK::LASTFLAECHEN(const std::array<float, 2>&, const std::array<float, 2>&,
                              const geometry::LoadValues&, std::int16_t) {}

void clsAGRAFIK::SCHNITTKRAFT(float, float, float, float, float, std::int16_t, std::int16_t) {}

} // namespace cad

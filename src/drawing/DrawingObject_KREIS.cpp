// KREIS: circles and arcs cut at the margin frame, with arrowheads and dots at their ends.
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Arcs.h"
#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/StepRunner.h"

namespace drawing {

float clsGRAFIK::KREIS(float XM, float YM, float R, float AL1, float AL2, std::int16_t LAGEPFEIL,
                       bool BOKREISP, std::int16_t KO) {
    if (AL2 == 0.0f) {
        AL2 = geometry::kTwoPi;
    }
    const bool world = KO != 0 && KO != 2;
    if (world && figureSkipped_) {
        return AL2;
    }
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("KREIS"), ui::PrefixForm::Numbered));
    const auto computed = run.value([&] {
        const geometry::PaperCircle circle =
            geometry::paperCircle(transform(), XM, YM, R, AL1, AL2, KO);
        const bool whole = AL1 == 0.0f && AL2 == geometry::kTwoPi;
        return geometry::arcFigure(circle, singleFrame(), whole, LAGEPFEIL, BOKREISP);
    });
    if (!computed) {
        return AL2;
    }
    const geometry::ArcFigure& figure = *computed;
    drawFigure(run, figure.arc);
    if (figure.endMarks && surface_) {
        // Arrowheads and dots are filled in the foreground colour; the fill is transparent and
        // white afterwards on every way out, so that later circles are not filled.
        surface_->setFillColor(surface_->foreColor());
        surface_->setFillStyle(draw::FillSolid);
        drawFigure(run, figure.ends);
        surface_->setFillStyle(draw::FillTransparent);
        surface_->setFillColor(qRgb(255, 255, 255));
    }
    return AL2;
}

} // namespace drawing

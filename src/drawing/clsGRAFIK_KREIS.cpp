// KREIS: circles and arcs cut at the margin frame, with arrowheads and dots at their ends.
#include "drawing/MemberSteps.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Arcs.h"
#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"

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
    MemberSteps run(QStringLiteral("KREIS"), BoxPrefix::Numbered);
    geometry::ArcFigure figure;
    const bool computed = run.step([&] {
        const geometry::PaperCircle circle =
            geometry::paperCircle(transform(), XM, YM, R, AL1, AL2, KO);
        const bool whole = AL1 == 0.0f && AL2 == geometry::kTwoPi;
        figure = geometry::arcFigure(circle, singleFrame(), whole, LAGEPFEIL, BOKREISP);
    });
    if (!computed) {
        return AL2;
    }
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

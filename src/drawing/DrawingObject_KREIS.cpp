// KREIS: circles and arcs cut at the margin frame, with arrowheads and dots at their ends.
#include "drawing/DrawingObject.h"
#include "drawing/geometry/Arcs.h"
#include "drawing/geometry/Numbers.h"
#include "platform/ui/StepRunner.h"

namespace drawing {

// Every path returns AL2 after 0 has been replaced by kTwoPi, so the caller gets the end angle
// that was used.
float DrawingObject::KREIS(float XM, float YM, float R, float AL1, float AL2,
                           std::int16_t LAGEPFEIL, bool BOKREISP, std::int16_t KO) {
    if (AL2 == 0.0f) {
        AL2 = geometry::kTwoPi;
    }
    // KO 0 and 2 count as not world; only world circles honour figureSkipped_.
    const bool world = KO != 0 && KO != 2;
    if (world && figureSkipped_) {
        return AL2;
    }
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("KREIS"), ui::PrefixForm::Numbered));
    const auto computed = run.value([&] {
        const geometry::PaperCircle circle =
            geometry::paperCircle(transform(), XM, YM, R, AL1, AL2, KO);
        // Whole only on exact values: AL1 0 with AL2 passed as 0, or as kTwoPi itself. Anything
        // else is treated as an arc by arcFigure.
        const bool whole = AL1 == 0.0f && AL2 == geometry::kTwoPi;
        return geometry::arcFigure(circle, arcFrame(), whole, LAGEPFEIL, BOKREISP);
    });
    if (!computed) {
        return AL2;
    }
    const geometry::ArcFigure& figure = *computed;
    drawFigure(run, figure.arc);
    // Arrowheads and dots are drawn only when the computed figure asks for them.
    if (figure.endMarks) {
        drawEndMarks(run, figure.ends);
    }
    return AL2;
}

} // namespace drawing

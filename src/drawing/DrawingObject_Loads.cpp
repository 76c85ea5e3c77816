// Load areas and the section-force symbols of construction elements.
#include "drawing/DrawingObject.h"
#include "drawing/Palette.h"
#include "drawing/geometry/Numbers.h"
#include "platform/ui/StepRunner.h"

namespace drawing {

// The load scale MSP is read from G0 for the current data set and EIDOBJEKT_. When it is 0 or
// unreadable, it is derived from P and written back, so later areas of the same picture reuse it.
// The segment and permanent parts are drawn in palette colour 12, the variable part in colour 4.
void DrawingObject::LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                                 const geometry::LoadValues& P, std::int16_t IT) {
    if (figureSkipped_) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Lastflächen")));
    // The picture's load scale; a failed read reports itself and the scale stays 0.
    float MSP = 0.0f;
    // Kept outside the step so the write-back uses the same data set as the read; it stays 0 if
    // reading the data set fails.
    std::int32_t dataSet = 0;
    run.step([&] {
        dataSet = store_->currentDataSet();
        const G0Column column[] = {G0Column::MSP};
        double value[] = {0.0};
        if (store_->readG0(dataSet, EIDOBJEKT_, column, value)) {
            MSP = geometry::single(value[0]);
        }
    });
    // Also reached when the stored value itself is 0.
    if (MSP == 0.0f) {
        run.step([&] {
            MSP = geometry::loadScale(P);
            store_->writeG0(dataSet, EIDOBJEKT_, G0Column::MSP, MSP);
        });
    }
    run.step([&] { LINIENEINSTELLUNGEN(0, 0.0f, paletteColour(12)); });
    const auto area = run.value([&] {
        return geometry::loadArea(paper(X[0], Y[0]), paper(X[1], Y[1]), P, MSP, IT, OX_, OY_);
    });
    if (!area) {
        return;
    }
    // The pen is not changed between these two figures; only the variable part gets colour 4.
    drawFigure(run, area->segment);
    drawFigure(run, area->permanent);
    run.step([&] { LINIENEINSTELLUNGEN(0, 0.0f, paletteColour(4)); });
    drawFigure(run, area->variable);
}

// Sets line settings (0, 0.2, palette colour 2) before the figure, and leaves them set after
// return. The figure is drawn only when it could be computed from the two paper points.
void DrawingObject::SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH,
                                 std::int16_t TYP, std::int16_t SY) {
    if (figureSkipped_) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Schnittkraft")));
    run.step([&] { LINIENEINSTELLUNGEN(0, 0.2f, paletteColour(2)); });
    if (const auto figure = run.value(
            [&] { return geometry::sectionForce(paper(X1, Y1), paper(X2, Y2), SHHH, TYP, SY); })) {
        drawFigure(run, *figure);
    }
}

} // namespace drawing

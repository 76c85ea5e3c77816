// Ground hatching and level triangles.
#include "drawing/DrawingObject.h"
#include "drawing/geometry/Ground.h"
#include "drawing/geometry/Numbers.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"

namespace drawing {

// Computes every hatching stroke at once from the world values and the picture's MX_, MY_ and OY_,
// then draws each stroke as its own two-point POLYGON in its own step. If that computation fails,
// nothing is drawn; a failing stroke costs only that stroke.
void DrawingObject::GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE,
                                      std::int16_t KO) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Geländeschraffur")));
    const auto strokes =
        run.value([&] { return geometry::groundHatching(X1, Y1, H1, ANS, BE, KO, MX_, MY_, OY_); });
    if (!strokes) {
        return;
    }
    for (const geometry::WorldStroke& s : *strokes) {
        // Checked before every stroke, so once the runner has been left the remaining strokes are
        // skipped.
        if (run.left()) {
            return;
        }
        run.step([&] {
            const std::array<float, 2> xs{s.from.x, s.to.x};
            const std::array<float, 2> ys{s.from.y, s.to.y};
            POLYGON(xs, ys);
        });
    }
}

// DH is in and out: on success it holds the height in paper millimetres, DH / MY_ narrowed to
// single (DH 2.0 with MY_ 0.5 gives 4.0). When the figure is skipped or the placement fails, DH
// keeps the caller's value.
void DrawingObject::KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW,
                                 std::int16_t VOLL) {
    if (figureSkipped_) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Kotendreieck")));
    // The corner on paper and the height in paper millimetres.
    const auto placed = run.value([&] {
        const geometry::Point P0 = paper(X, Y);
        // A zero scale is raised as division by zero in the guarded step, so the box is shown and
        // the function returns before DH or anything drawn changes.
        if (MY_ == 0.0f) {
            vb::raise(vb::DivisionByZero);
        }
        return std::pair{P0, geometry::single(static_cast<double>(DH) / MY_)};
    });
    if (!placed) {
        return;
    }
    const auto [P0, d] = *placed;
    DH = d;
    geometry::Figure figure;
    // The triangle's segments become strokes of one figure, drawn with the same runner.
    for (const geometry::Segment& s : geometry::levelTriangle(P0, d, RIWI, GW, VOLL)) {
        figure.push_back(geometry::Stroke{s.from, s.to});
    }
    drawFigure(run, figure);
}

} // namespace drawing

// Ground hatching and level triangles.
#include "drawing/MemberSteps.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Ground.h"
#include "drawing/geometry/Numbers.h"
#include "platform/vb/Error.h"

namespace drawing {

void clsGRAFIK::GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE,
                                  std::int16_t KO) {
    MemberSteps run(QStringLiteral("Geländeschraffur"), BoxPrefix::Standard);
    std::vector<geometry::WorldStroke> strokes;
    if (!run.step(
            [&] { strokes = geometry::groundHatching(X1, Y1, H1, ANS, BE, KO, MX_, MY_, OY_); })) {
        return;
    }
    for (const geometry::WorldStroke& s : strokes) {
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

void clsGRAFIK::KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW,
                             std::int16_t VOLL) {
    if (figureSkipped_) {
        return;
    }
    MemberSteps run(QStringLiteral("Kotendreieck"), BoxPrefix::Standard);
    geometry::Point P0;
    float d = 0.0f;
    const bool placed = run.step([&] {
        P0 = paper(X, Y);
        if (MY_ == 0.0f) {
            vb::raise(vb::DivisionByZero);
        }
        d = geometry::single(static_cast<double>(DH) / MY_);
    });
    if (!placed) {
        return;
    }
    DH = d;
    geometry::Figure figure;
    for (const geometry::Segment& s : geometry::levelTriangle(P0, d, RIWI, GW, VOLL)) {
        figure.push_back(geometry::Stroke{s.from, s.to});
    }
    drawFigure(run, figure);
}

} // namespace drawing

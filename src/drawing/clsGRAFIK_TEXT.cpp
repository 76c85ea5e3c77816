// TEXT: texts with mark-up, anchored, aligned, turned and clipped as a whole, cut to their line.
#include "drawing/MarkupWriter.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/TextLayout.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Markup.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"

#include <cmath>
#include <optional>

namespace drawing {

void clsGRAFIK::TEXT(float X, float Y, QString& TEXT, std::int16_t KO, std::int16_t AL,
                     std::int16_t ARX, std::int16_t ARY) {
    if (TEXT.isEmpty()) {
        return;
    }
    if (KO == 1 && figureSkipped_) {
        return; // the picture could not be mapped; SKALEN has said so
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Text")));

    // Anchor in target millimetres, clip box, measure, alignment: one step, since a text whose
    // anchor or size is unknown is better not drawn at all.
    draw::Font base;
    geometry::Point pen;
    double angle = 0.0;
    double room = 0.0;
    bool inside = false;
    run.step([&] {
        draw::DrawingSurface& target = surface();
        double ax = X;
        double ay = Y;
        geometry::Rect clip = pictureRect();
        if (KO == 1) {
            const geometry::Transform t = transform();
            const float wx = ESKTX_ == 1 ? geometry::log10OrZero(X) : X;
            const float wy = ESKTY_ == 1 ? geometry::log10OrZero(Y) : Y;
            ax = geometry::paperX(t, wx);
            ay = geometry::paperY(t, wy);
            clip = marginFrame();
        } else if (KO == 2) {
            ax = geometry::single(static_cast<double>(X) + sx_ + EXDL_);
            ay = geometry::single(static_cast<double>(Y) + sy_ + EYDO_);
        }
        clip.left -= 1.0;
        clip.top -= 1.0;
        clip.right += 1.0;
        clip.bottom += 1.0;

        base = target.font();
        // The text is cut to its line: a text drawn whole fits its clip box.
        room = lineRoom(target, clip);
        const QString measured = draw::markup::measuredText(lineText(TEXT, room, base, slots_));
        const double W = draw::textWidth(measured, base);
        const double H = draw::cellHeight(base);
        if (const auto rewritten = geometry::exponentRewrite(TEXT)) {
            TEXT = *rewritten;
        }
        angle = static_cast<float>(AL * static_cast<double>(geometry::kDegree));
        const float c = static_cast<float>(std::cos(angle));
        inside = geometry::strictlyInside(geometry::narrowClipBox(clip, ARX, ARY, W, H, c), ax, ay);
        pen = geometry::textStart(ax, ay, ARX, ARY, W, H, angle);
    });
    if (!inside || run.left()) {
        return;
    }

    const draw::markup::Segments segments =
        draw::markup::segment(lineText(TEXT, room, base, slots_));
    std::optional<MarkupWriter> writer;
    run.step([&] { writer.emplace(surface(), slots_, MarkupStyle::drawing(), pen, AL); });
    for (std::size_t i = 0; writer && i < segments.runs.size() && !run.left(); ++i) {
        const bool last = i + 1 == segments.runs.size() && !segments.error;
        run.step([&] { writer->write(segments.runs[i], last); });
    }
    if (segments.error) {
        // A malformed tag ends the text; what was drawn stays.
        run.step([&] { throw vb::RuntimeError(*segments.error); });
        run.step([&] { surface().setFont(base); });
    }
}

} // namespace drawing

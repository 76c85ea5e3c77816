// TEXT: texts with mark-up, anchored, aligned, turned and clipped as a whole.
#include "drawing/MemberSteps.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsROTATOR.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/Symbols.h"
#include "drawing/geometry/TextLayout.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Markup.h"
#include "platform/vb/Conversions.h"

#include <cmath>

namespace drawing {

namespace {

// The font slot a run's kind selects; -1 for a kind that keeps the slot of the previous run.
int slotOf(bool tag, const QString& kind) {
    if (!tag || kind.isEmpty() || kind == QLatin1String("c") || kind == QLatin1String("q")) {
        return 2;
    }
    if (kind == QLatin1String("g")) {
        return 3;
    }
    if (kind == QLatin1String("t") || kind == QLatin1String("h")) {
        return 4;
    }
    if (kind == QLatin1String("gt") || kind == QLatin1String("gh")) {
        return 5;
    }
    return -1;
}

} // namespace

void clsGRAFIK::TEXT(float X, float Y, const QString& TEXT, std::int16_t KO, std::int16_t AL,
                     std::int16_t ARX, std::int16_t ARY) {
    QString copy = TEXT;
    this->TEXT(X, Y, copy, KO, AL, ARX, ARY);
}

void clsGRAFIK::TEXT(float X, float Y, QString& TEXT, std::int16_t KO, std::int16_t AL,
                     std::int16_t ARX, std::int16_t ARY) {
    if (TEXT.isEmpty()) {
        return;
    }
    if (KO == 1 && figureSkipped_) {
        return; // the picture could not be mapped; SKALEN has said so
    }
    MemberSteps run(QStringLiteral("Text"), BoxPrefix::Standard);

    // Anchor in target millimetres, clip box, measure, alignment: one step, since a text whose
    // anchor or size is unknown is better not drawn at all.
    draw::Font base;
    geometry::Point pen;
    double angle = 0.0;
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
        const QString measured = draw::markup::measuredText(TEXT);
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

    const draw::markup::Segments segments = draw::markup::segment(TEXT);
    int slot = 0;
    for (std::size_t i = 0; i < segments.runs.size() && !run.left(); ++i) {
        const draw::markup::Run& r = segments.runs[i];
        const bool last = i + 1 == segments.runs.size() && !segments.error;
        run.step(
            [&] { drawRun(r.kind, r.tag, r.text, pen.x, pen.y, angle, slot, base, last, AL); });
    }
    if (segments.error) {
        // A malformed tag ends the text; what was drawn stays.
        run.step([&] { throw vb::RuntimeError(*segments.error); });
        run.step([&] { surface().setFont(base); });
    }
}

void clsGRAFIK::drawRun(const QString& kind, bool tag, const QString& text, double& penX,
                        double& penY, double angle, int& slot, const draw::Font& base, bool last,
                        std::int16_t AL) {
    draw::DrawingSurface& target = surface();
    if (const int selected = slotOf(tag, kind); selected >= 0) {
        slot = selected;
    }
    const draw::Font font = slot == 0 ? base : slots_[static_cast<std::size_t>(slot)];
    target.setFont(font);

    // The run's vertical offset, mm upwards.
    double D = 0.0;
    if (tag && (kind == QLatin1String("h") || kind == QLatin1String("gh"))) {
        D = 0.25 * draw::cellHeight(font);
    } else if (tag && (kind == QLatin1String("t") || kind == QLatin1String("gt"))) {
        D = -0.35 * draw::cellHeight(font);
    } else if (tag && kind == QLatin1String("s")) {
        D = -0.5 * draw::cellHeight(font);
    } else if (tag && kind == QLatin1String("g")) {
        D = 0.1 * draw::cellHeight(slots_[3]);
    }
    const double sinA = std::sin(angle);
    const double cosA = std::cos(angle);
    const double cornerX = penX - D * sinA;
    const double cornerY = penY - D * cosA;

    if (tag && kind == QLatin1String("s")) {
        inlineSymbol(text, cornerX + 0.5 * cosA, cornerY);
    } else if (AL != 0) {
        rotatedText(text, AL, cornerX, cornerY, vb::CInt(std::nearbyint(font.size)), font.name);
    } else {
        target.setCurrentPosition(cornerX, cornerY);
        target.print(text);
    }

    const double w = draw::textWidth(text, font);
    if (tag && kind == QLatin1String("q")) {
        target.line(penX, penY, penX + w, penY); // the bar stays horizontal at any angle
    }
    target.setFont(base);
    if (!last) {
        penX += w * cosA;
        penY -= w * sinA;
    }
}

void clsGRAFIK::rotatedText(const QString& text, std::int16_t angle, double x, double y, int size,
                            const QString& name) {
    if (size < 0 || size > 255) {
        vb::raise(vb::Overflow);
    }
    draw::DrawingSurface& target = surface();
    target.setCurrentPosition(x, y);
    target.setFontName(name);
    target.setFontSize(size);
    clsROTATOR rotator;
    rotator.Device(target);
    rotator.setAngle(angle);
    rotator.Label(text);
}

void clsGRAFIK::inlineSymbol(const QString& covered, double cx, double cy) {
    const double number = vb::Val(covered);
    if (number != std::floor(number)) {
        return;
    }
    const geometry::SymbolShape shape =
        geometry::pointSymbol(number >= 0 && number <= 6 ? static_cast<int>(number) : -1);
    draw::DrawingSurface& target = surface();
    for (const geometry::Segment& s : shape.strokes) {
        target.line(cx + s.from.x, cy + s.from.y, cx + s.to.x, cy + s.to.y);
    }
    if (shape.box) {
        const geometry::Rect& b = *shape.box;
        if (shape.filledBox) {
            target.filledBox(cx + b.left, cy + b.top, cx + b.right, cy + b.bottom,
                             target.foreColor());
        } else {
            target.box(cx + b.left, cy + b.top, cx + b.right, cy + b.bottom);
        }
    }
    if (shape.circleRadius > 0.0) {
        if (shape.filledCircle) {
            target.setFillColor(target.foreColor());
            target.setFillStyle(draw::FillSolid);
            target.circle(cx, cy, shape.circleRadius);
            target.setFillStyle(draw::FillTransparent);
            target.setFillColor(qRgb(255, 255, 255));
        } else {
            target.circle(cx, cy, shape.circleRadius);
        }
    }
}

} // namespace drawing

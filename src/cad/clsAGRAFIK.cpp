// The CAD drawing object: creation, properties, the document and its preparation, pens and
// text settings, the transformation, clipped lines, arrowheads and texts.
#include "cad/clsAGRAFIK.h"

#include "cad/CadPens.h"
#include "data/WriteScope.h"
#include "drawing/SharedRoutines.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/Symbols.h"
#include "drawing/geometry/TextLayout.h"
#include "platform/cad/CadDocument.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace cad {

namespace {

// Narrows to float so that requireFinite also catches a double beyond float range, which becomes
// infinite here.
float f(double v) {
    return static_cast<float>(v);
}

// A NaN or infinite value raises Overflow inside the caller's step, so that step's error box
// reports it.
void requireFinite(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) {
            vb::raise(vb::Overflow);
        }
    }
}

} // namespace

clsAGRAFIK::clsAGRAFIK(std::shared_ptr<drawing::PictureStore> store)
    : DrawingObject(std::move(store)) {
    // Logarithmic windows chosen from the data count their decades from 10^-10 on.
    firstDecade_ = -10;
}

clsAGRAFIK::~clsAGRAFIK() = default;

CadDocument& clsAGRAFIK::document() const {
    // Every use sits inside a step, so a missing document shows as that step's error box rather
    // than ending the member.
    if (!document_) {
        vb::raise(vb::ObjectNotSet);
    }
    return *document_;
}

// ---- The document -------------------------------------------------------------------------

void clsAGRAFIK::setEOBJEKT(CadDocument* document) {
    // Set before INIT, whose steps all reach the document through document().
    document_ = document;
    INIT();
    // Size 0 gives text height 1.9 and colour 0 gives index 7, so a new document always starts
    // with these text settings.
    SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
}

void clsAGRAFIK::INIT() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("INIT"), ui::PrefixForm::Blank));
    // Each preparation is its own step, so a failure in one, for example loading one line type, is
    // boxed and OK goes on with the rest.
    run.step([&] { lineweight_ = -3; });
    // These are exactly the names linetypeFor can return, so every pen's line type exists in the
    // document.
    for (const char* name :
         {"Continuous", "ACAD_ISO02W100", "ACAD_ISO07W100", "ACAD_ISO04W100", "ACAD_ISO12W100"}) {
        run.step([&] {
            if (!document().hasLinetype(name)) {
                document().loadLinetype(name);
            }
        });
    }
    run.step([&] {
        // Created without a font; SCHRIFTEINSTELLUNGEN gives the active style its font each time.
        if (!document().textStyle("QorSymbol")) {
            document().addTextStyle("QorSymbol");
        }
    });
    run.step([&] {
        if (!document().textStyle("QorArial")) {
            // The font is set only when the style is created; an existing QorArial keeps whatever
            // font it has.
            document().addTextStyle("QorArial").font = "txt";
        }
    });
    // Last, so the entities that follow go to the picture's layer; the name depends on EIDOBJEKT_,
    // which must already be set.
    run.step([&] { LAYER(); });
    ui::pumpEvents();
}

void clsAGRAFIK::LAYER() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("LAYER"), ui::PrefixForm::Blank));
    run.step([&] {
        // EIDOBJEKT 11 gives "BILD11".
        const std::string name = "BILD" + std::to_string(EIDOBJEKT_);
        document().addLayer(name);
        document().setActiveLayer(name);
    });
}

// ---- Pens and text settings ---------------------------------------------------------------

float clsAGRAFIK::LINIENEINSTELLUNGEN(std::int16_t LINIENART, float LINIENBREITE,
                                      draw::VbColour FARBE) {
    linetype_ = linetypeFor(LINIENART);
    lineweight_ = lineweightFor(LINIENBREITE);
    // This colour index is shared: a later SCHRIFTEINSTELLUNGEN overwrites it, and the reverse is
    // true as well.
    colour_ = colourIndex(FARBE);
    return LINIENBREITE;
}

void clsAGRAFIK::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE,
                                      bool FETT, bool /*UNTERSTRICHEN*/, bool KURSIV,
                                      draw::VbColour FARBE) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("Schrifteinstellungen"), ui::PrefixForm::NoBlank));
    // The comparison is exact and case-sensitive, so "symbol" gets QorArial with "txt".
    const bool symbol = SCHRIFTART == QStringLiteral("Symbol");
    const std::string styleName = symbol ? "QorSymbol" : "QorArial";
    const std::string font = symbol ? "greekc" : "txt";
    // The style of that name, or the drawing's last style when it has none of that name.
    run.step([&] {
        CadDocument& d = document();
        // Raising here keeps back() from ever being called on an empty list.
        if (d.textStyles().empty()) {
            vb::raise(vb::InvalidProcedureCall);
        }
        d.setActiveTextStyle(d.textStyle(styleName) ? styleName : d.textStyles().back().name);
    });
    run.step([&] {
        TextStyle* style = document().textStyle(document().activeTextStyle());
        style->font = font;
        style->bold = FETT;
        style->italic = KURSIV;
    });
    run.step([&] {
        // textHeight_ is stored before the style is touched, so TEXT uses the new height even if
        // updating the style fails.
        textHeight_ = textHeightFor(SCHRIFTGROESSE);
        document().textStyle(document().activeTextStyle())->height = textHeight_;
    });
    run.step([&] { colour_ = colourIndex(FARBE); });
}

// ---- Lines -----------------------------------------------------------------

void clsAGRAFIK::LINIE(float XP1, float YP1, float XP2, float YP2, std::optional<draw::VbColour> FB,
                       std::int16_t BOSK) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("LINIE"), ui::PrefixForm::Numbered));
    // BOSK 1 clips at the whole picture; any other value clips at the margin frame.
    const geometry::Rect box = BOSK == 1 ? pictureRect() : marginFrame();
    bool ended = false;
    run.step([&] {
        requireFinite({XP1, YP1, XP2, YP2});
        // After the swap XP1 <= XP2, which filledBox relies on, since it clamps only X1 at the
        // left and X2 at the right.
        if (XP2 <= XP1) {
            std::swap(XP1, XP2);
            std::swap(YP1, YP2);
        }
        // Both ends beyond one edge: nothing at all.
        ended = EBOGRENZEN_ &&
                ((XP1 < box.left && XP2 < box.left) || (XP1 > box.right && XP2 > box.right) ||
                 (YP1 < box.top && YP2 < box.top) || (YP1 > box.bottom && YP2 > box.bottom));
    });
    // Coordinates that are not finite draw nothing (one box).
    if (ended || run.left() || run.errorCount() > 0) {
        // Cancel or any error in the step above ends the call here.
        return;
    }
    const Pen pen{colour_, lineweight_, linetype_};
    if (!FB) {
        run.step([&] {
            // clipSegment yields no segment when nothing lies inside the box.
            std::optional<geometry::Segment> part = geometry::Segment{{XP1, YP1}, {XP2, YP2}};
            if (EBOGRENZEN_) {
                part = geometry::clipSegment(*part, box);
                // A single point of the segment on the box is no line.
                if (part && part->from == part->to && !(XP1 == XP2 && YP1 == YP2)) {
                    part.reset();
                }
            }
            if (part) {
                document().addLine({part->from.x, part->from.y}, {part->to.x, part->to.y}, pen);
            }
        });
    } else {
        // FB 12 fills with colour index 11, while the current colour_ is left unchanged.
        filledBox(run, {XP1, YP1}, {XP2, YP2}, colourIndex(*FB), box);
    }
    data::pumpEventsThrottled();
}

// The box with corners a and b (a left of b) as four lines and a solid hatch in the colour index
// fill, clamped into `box` while EBOGRENZEN is True; each entity one step of `run`.
void clsAGRAFIK::filledBox(ui::StepRunner& run, Point a, Point b, int fill,
                           const geometry::Rect& box) {
    double X1 = a.x, Y1 = a.y, X2 = b.x, Y2 = b.y;
    if (EBOGRENZEN_) {
        // Uses min and max for Y because the two Y values can come in either order; X is already
        // ordered by the caller.
        if (std::max(X1, X2) < box.left || std::min(X1, X2) > box.right ||
            std::max(Y1, Y2) < box.top || std::min(Y1, Y2) > box.bottom) {
            return;
        }
        X1 = std::max(X1, box.left);
        X2 = std::min(X2, box.right);
        if (Y1 < Y2) {
            Y1 = std::max(Y1, box.top);
            Y2 = std::min(Y2, box.bottom);
        } else {
            // With Y1 above Y2 in value, each is clamped from its own side: top 10, bottom 50, Y1
            // 60, Y2 5 give Y1 50 and Y2 10.
            Y1 = std::min(Y1, box.bottom);
            Y2 = std::max(Y2, box.top);
        }
    }
    // The edges take the fill colour but keep the current lineweight and line type; the hatch uses
    // lineweight -3 and no line type.
    const Pen edge{fill, lineweight_, linetype_};
    const std::vector<Point> corners = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // (i + 1) % 4 closes the outline by joining corner 3 back to corner 0.
        run.step([&] { document().addLine(corners[i], corners[(i + 1) % 4], edge); });
    }
    run.step([&] { document().addHatch(corners, Pen{fill, -3, {}}); });
}

// ---- Point symbols ------------------------------------------------------------------------

// The shapes of the figures 0 to 6 are the screen's (geometry::pointSymbol) but for the circles,
// of radius 0.5 here, and the triangle, which points down here. Strokes go through LINIE (cut
// while EBOGRENZEN); circles, hatches and the lines of the triangle -2 are drawn whole.
void clsAGRAFIK::SYMBOLE(float XP, float YP, std::int16_t PSTYP, float GROESSE) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Symbole")));
    const double x = XP, y = YP;
    // Circles and hatches use this pen, which has lineweight -3. Strokes go through LINIE and use
    // the current lineweight and line type.
    const Pen pen{colour_, -3, {}};
    const auto f = [](double v) { return static_cast<float>(v); };
    const auto stroke = [&](const geometry::Segment& s) {
        // LINIE is called without FB and with BOSK 0, so strokes are clipped at the margin frame.
        run.step([&] { LINIE(f(x + s.from.x), f(y + s.from.y), f(x + s.to.x), f(y + s.to.y)); });
    };
    const auto filledCircle = [&](double r) {
        run.step([&] { document().addCircle({x, y}, r, pen); });
        run.step([&] { document().addCircleHatch({x, y}, r, pen); });
    };
    switch (PSTYP) {
    case 0:
    case 2:
    case 6: {
        const geometry::SymbolShape shape = geometry::pointSymbol(PSTYP);
        for (const geometry::Segment& s : shape.strokes) {
            stroke(s);
        }
        if (shape.box) {
            const geometry::Rect& b = *shape.box;
            for (const geometry::Segment& s :
                 {geometry::Segment{{b.left, b.top}, {b.left, b.bottom}},
                  geometry::Segment{{b.left, b.top}, {b.right, b.top}},
                  geometry::Segment{{b.right, b.bottom}, {b.left, b.bottom}},
                  geometry::Segment{{b.right, b.bottom}, {b.right, b.top}}}) {
                stroke(s);
            }
        }
        break;
    }
    case 1:
        // Filled with the current colour index as it is.
        filledBox(run, {x - 0.5, y - 0.5}, {x + 0.5, y + 0.5}, colour_, marginFrame());
        break;
    case 3:
        filledCircle(0.5);
        break;
    case 4:
        run.step([&] { document().addCircle({x, y}, 0.5, pen); });
        break;
    case 5: {
        // The screen's triangle turned over: the edge 0.33 above the centre, the apex below.
        const geometry::Point l{-0.7, -0.33}, r{0.7, -0.33}, apex{0.0, 1.0 - 0.33};
        for (const geometry::Segment& s :
             {geometry::Segment{l, r}, geometry::Segment{r, apex}, geometry::Segment{l, apex}}) {
            stroke(s);
        }
        break;
    }
    case -1:
        // A size of 0 or less has no shape (a polyline's symbols pass 0).
        if (GROESSE > 0.0f) {
            filledCircle(GROESSE);
        }
        break;
    case -2:
        if (GROESSE > 0.0f) {
            // GROESSE 2 at (10, 20) gives a base from (9, 21) to (11, 21) and an apex at (10, 19),
            // which lies above the base on paper. Every coordinate is rounded to thousandths.
            const double h = GROESSE / 2.0;
            const auto r3 = [](double v) { return std::nearbyint(v * 1000.0) / 1000.0; };
            const Point left{r3(x - h), r3(y + h)}, right{r3(x + h), r3(y + h)},
                apex{r3(x), r3(y - h)};
            const Pen edge{colour_, lineweight_, {}};
            run.step([&] { document().addLine(left, right, edge); });
            run.step([&] { document().addLine(left, apex, edge); });
            run.step([&] { document().addLine(right, apex, edge); });
            run.step([&] { document().addHatch({left, right, apex}, pen); });
        }
        break;
    default:
        break;
    }
    ui::pumpEvents();
}

// ---- Texts --------------------------------------------------------------------------------

void clsAGRAFIK::TEXT(float X, float Y, QString& TEXT, std::int16_t KO, std::int16_t AL,
                      std::int16_t ARX, std::int16_t ARY) {
    // An empty text returns before any error box can appear.
    if (TEXT.isEmpty()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Text")));
    // The anchor in drawing mm and whether it lies inside: one step, since a text whose anchor
    // is unknown is better not drawn at all.
    const auto anchor = run.value([&]() -> std::optional<Point> {
        double ax = X;
        double ay = Y;
        geometry::Rect bounds = pictureRect();
        // KO 1 maps world values through the transform, taking logarithms on a logarithmic axis,
        // and tests them against the margin frame. Every other KO is tested against the picture.
        if (KO == 1) {
            const geometry::Transform t = transform();
            ax = geometry::paperX(t, ESKTX_ == 1 ? geometry::log10OrZero(X) : X);
            ay = geometry::paperY(t, ESKTY_ == 1 ? geometry::log10OrZero(Y) : Y);
            bounds = marginFrame();
        } else if (KO == 2) {
            // Adds the scroll offset and the picture's top-left corner, then rounds the sum to
            // single precision.
            ax = geometry::single(static_cast<double>(X) + sx_ + EXDL_);
            ay = geometry::single(static_cast<double>(Y) + sy_ + EYDO_);
        }
        requireFinite({f(ax), f(ay)});
        // Widens the box by 1 mm on each side. With a left edge of 20, an anchor at 19.5 passes
        // and one at 19 fails, because the test is strict.
        bounds.left -= 1.0;
        bounds.top -= 1.0;
        bounds.right += 1.0;
        bounds.bottom += 1.0;
        if (EBOGRENZEN_ && !geometry::strictlyInside(bounds, ax, ay)) {
            return std::nullopt;
        }
        return Point{ax, ay};
    });
    // The outer optional is empty when the step failed or was cancelled; the inner one is empty
    // when the anchor lies outside.
    if (!anchor || !*anchor) {
        return;
    }
    run.step([&] {
        MText t;
        const QString plain = withoutMarkup(TEXT);
        t.text = plain.toStdString();
        t.height = textHeight_;
        // The width comes from the text after its mark-up is removed, so tags do not widen the
        // box.
        t.width = textBoxWidth(plain, textHeight_);
        t.rotation = static_cast<float>(static_cast<float>(AL) * geometry::kDegree);
        if (ARX >= 0 && ARX <= 2 && ARY >= 0 && ARY <= 2) {
            // ARX 2 with ARY 1 gives 3·1 + 2 + 1 = 6; the valid pairs cover 1 to 9.
            t.attachment = 3 * ARY + ARX + 1;
        }
        t.insertion = **anchor;
        // Texts take the current colour index with lineweight -3.
        document().addMText(t, Pen{colour_, -3, {}});
    });
}

} // namespace cad

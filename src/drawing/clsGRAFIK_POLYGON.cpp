// POLYGON: polylines in their plot modes with point symbols, numbers, labels and arrowheads; and
// the walk over a figure's primitives that every geometric member shares.
#include "drawing/Palette.h"
#include "drawing/PointSymbols.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/Polyline.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"

#include <variant>

namespace drawing {

namespace {

float f(double v) {
    return static_cast<float>(v);
}

} // namespace

void clsGRAFIK::drawArc(const geometry::ArcPart& arc) {
    const float r = f(arc.radius);
    if (arc.whole) {
        surface().circle(arc.centre.x, arc.centre.y, r);
    } else {
        surface().arc(arc.centre.x, arc.centre.y, r, arc.start, arc.end);
    }
}

void clsGRAFIK::drawDisc(const geometry::Disc& disc) {
    surface().circle(disc.centre.x, disc.centre.y, disc.radius);
}

void clsGRAFIK::drawPixel(const geometry::Pixel& pixel) {
    surface().pset(pixel.at.x, pixel.at.y);
}

// Arrowheads and dots are filled in the foreground colour; the fill is transparent and white
// afterwards on every way out, so that later circles are not filled.
void clsGRAFIK::drawEndMarks(ui::StepRunner& run, const geometry::Figure& ends) {
    if (!surface_) {
        return;
    }
    surface_->setFillColor(surface_->foreColor());
    surface_->setFillStyle(draw::FillSolid);
    drawFigure(run, ends);
    surface_->setFillStyle(draw::FillTransparent);
    surface_->setFillColor(qRgb(255, 255, 255));
}

void clsGRAFIK::POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t PSIT,
                        std::int16_t PSTYP, std::int16_t PNR, const QString& TEXT,
                        std::int16_t LAGETEXT, std::int16_t LAGEPFEIL, bool FARBEN,
                        std::optional<std::span<const std::int16_t>> BOL,
                        std::optional<geometry::WorldPoint> basePoint) {
    if (figureSkipped_ || X.empty()) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Polygon")));
    const auto colour = run.value([&] { return surface().foreColor(); });
    if (!colour) {
        return;
    }
    // Logarithms of copies; points beyond the shorter array have no partner.
    const std::size_t n = std::min(X.size(), Y.size());
    std::vector<float> xs(X.begin(), X.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<float> ys(Y.begin(), Y.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (ESKTX_ == 1) {
            xs[i] = geometry::log10OrZero(xs[i]);
        }
        if (ESKTY_ == 1) {
            ys[i] = geometry::log10OrZero(ys[i]);
        }
    }
    if (FARBEN) {
        if (const auto index = geometry::symbolColourIndex(PSTYP)) {
            run.step([&] { surface().setForeColor(draw::toRgb(paletteColour(*index))); });
        }
    }

    const auto mapped = run.value([&] {
        // The base of bars and staircases: the window's lower corner, or the caller's point.
        geometry::Point base = paper(geometry::single(static_cast<double>(XMIN_) + EXMOD_),
                                     geometry::single(static_cast<double>(YMIN_) + EYMOD_));
        if (basePoint) {
            base = paper(basePoint->x, basePoint->y);
        }
        std::vector<geometry::Point> points;
        for (std::size_t i = 0; i < n; ++i) {
            points.push_back(paper(xs[i], ys[i]));
        }
        return std::pair{base, std::move(points)};
    });
    if (mapped) {
        const geometry::Point& base = mapped->first;
        const std::vector<geometry::Point>& P = mapped->second;
        run.step([&] {
            if (Y.size() < X.size()) {
                vb::raise(vb::SubscriptOutOfRange);
            }
        });
        run.step([&] {
            if (EPTYP_ == 0) {
                const geometry::PolylineStrokes line = geometry::polylineStrokes(P, BOL);
                for (const geometry::Segment& s : line.strokes) {
                    LINIE(f(s.from.x), f(s.from.y), f(s.to.x), f(s.to.y));
                }
                if (line.missingFlag) {
                    vb::raise(vb::SubscriptOutOfRange);
                }
            } else if (EPTYP_ == 3) {
                for (const geometry::Point& p : geometry::dotPoints(P, singleFrame())) {
                    surface().pset(p.x, p.y);
                }
            } else {
                for (const geometry::Segment& s : geometry::plotStrokes(EPTYP_, P, base)) {
                    LINIE(f(s.from.x), f(s.from.y), f(s.to.x), f(s.to.y));
                }
            }
        });
        const int N = static_cast<int>(P.size());
        if (PSIT != 0) {
            run.step([&] {
                const geometry::Rect frame = singleFrame();
                for (int i : geometry::selectedPoints(PSIT, N)) {
                    const geometry::Point& p = P[static_cast<std::size_t>(i)];
                    if (geometry::insideOrOnEdge(frame, p)) {
                        paintPointSymbol(surface(), PSTYP, p.x, p.y);
                    }
                }
            });
        }
        drawPolylineLabels(run, P, PNR, TEXT, LAGETEXT);
        for (const auto& [from, to] : geometry::polylineArrows(LAGEPFEIL, N)) {
            const geometry::Point& a = P[static_cast<std::size_t>(from)];
            const geometry::Point& b = P[static_cast<std::size_t>(to)];
            run.step([&] { PFEIL(f(a.x), f(a.y), f(b.x), f(b.y)); });
        }
    }
    // The colour as the call found it, also after Cancel.
    surface_->setForeColor(*colour);
}

} // namespace drawing

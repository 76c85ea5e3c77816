// SKALEN's shared parts: the window's automatic choice and coupling, the bounds and scales
// written back, and the two axes with their ticks, grid lines, labels and captions.
#include "drawing/DrawingObject.h"
#include "drawing/SharedRoutines.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/Polyline.h"
#include "drawing/geometry/Scales.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace drawing {

using geometry::single;

namespace {

bool contains(const std::vector<int>& indices, int i) {
    // A linear search, done once per tick for both the grid and the label lists.
    return std::find(indices.begin(), indices.end(), i) != indices.end();
}

} // namespace

// The screen's label of a logarithmic axis: the power of ten at a grid position, formatted; a
// text with a full stop loses its last character (so "100.0" under "#0.0##" shows as "100.").
QString DrawingObject::logAxisLabel(float position, const QString& format) const {
    // A text without a full stop, such as "100" under "####0", is kept whole.
    QString text = vb::Format(std::pow(10.0, static_cast<double>(position)), format);
    if (text.contains(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

void DrawingObject::chooseWindow(ui::StepRunner& run, std::int16_t NR, std::span<const float> xs,
                                 std::span<const float> ys) {
    // Only an axis with a bound list gets automatic ticks. With ELXMIN unset, xTicks_ keeps
    // whatever it held before.
    if (ELXMIN_) {
        run.step([&] {
            xTicks_ = geometry::chooseAxis({NR, EBOXMIN_, EBOXMAX_, ESKTX_, firstDecade_}, xs,
                                           XMIN_, XMAX_, xLists());
        });
    }
    if (ELYMIN_) {
        run.step([&] {
            yTicks_ = geometry::chooseAxis({NR, EBOYMIN_, EBOYMAX_, ESKTY_, firstDecade_}, ys,
                                           YMIN_, YMAX_, yLists());
        });
    }
    // The room is the picture size less both margins, worked out in double and then narrowed.
    // Example: ELX 150, RL 20 and RR 10 give 120 mm.
    const float roomX = static_cast<float>(static_cast<double>(ELX_) - RL_ - RR_);
    const float roomY = static_cast<float>(static_cast<double>(ELY_) - RO_ - RU_);
    // Coupling runs after both axes were chosen, so the upper bound of the following axis comes
    // from the leading axis's final window. The following axis's ticks are then chosen again with
    // NR 0 and both automatic flags false.
    if (EXYIT_ == 1) {
        run.step([&] {
            YMAX_ = geometry::coupledUpper(YMIN_, XMIN_, XMAX_, roomY, roomX);
            if (ELYMIN_) {
                yTicks_ = geometry::chooseAxis({0, false, false, ESKTY_, firstDecade_}, ys, YMIN_,
                                               YMAX_, yLists());
            }
        });
    } else if (EXYIT_ == 2) {
        // Mirror of the case above: XMAX is derived from the y window and the two rooms, and the x
        // ticks are chosen again.
        run.step([&] {
            XMAX_ = geometry::coupledUpper(XMIN_, YMIN_, YMAX_, roomX, roomY);
            if (ELXMIN_) {
                xTicks_ = geometry::chooseAxis({0, false, false, ESKTX_, firstDecade_}, xs, XMIN_,
                                               XMAX_, xLists());
            }
        });
    }
}

void DrawingObject::writeBounds(ui::StepRunner& run) {
    // Only bounds whose automatic flag is set go back to G0. The origin shift is added back
    // because the members hold the shifted window. Example: XMIN_ 0 with EXMOD 100 is stored as
    // 100.
    const auto write = [&](bool flag, G0Column column, float bound, float shift) {
        if (flag) {
            run.step([&] {
                store_->writeG0(EID_, EIDOBJEKT_, column,
                                single(static_cast<double>(bound) + shift));
            });
        }
    };
    write(EBOXMIN_, G0Column::XMIN, XMIN_, EXMOD_);
    write(EBOXMAX_, G0Column::XMAX, XMAX_, EXMOD_);
    write(EBOYMIN_, G0Column::YMIN, YMIN_, EYMOD_);
    write(EBOYMAX_, G0Column::YMAX, YMAX_, EYMOD_);
}

void DrawingObject::computeScales(ui::StepRunner& run, bool report) {
    // When both scales are already non-zero, nothing is computed or written. If either is zero,
    // both are recomputed and both written.
    if (MX_ != 0.0f && MY_ != 0.0f) {
        return;
    }
    const geometry::ScaleInput in{MX_,  MY_,  MYMX_, XMIN_, XMAX_, YMIN_, YMAX_,
                                  ELX_, ELY_, RL_,   RR_,   RO_,   RU_};
    std::optional<geometry::Scales> scales;
    // With report set, a failure goes through run.value, which shows the "Skalen" box. Otherwise
    // only vb::RuntimeError is caught; other exceptions pass on.
    if (report) {
        scales = run.value([&] { return geometry::computeScales(in); });
    } else {
        try {
            scales = geometry::computeScales(in);
        } catch (const vb::RuntimeError&) {
            // left undrawable: the caller skips the figure
        }
    }
    if (!scales) {
        return; // nothing is written: the next draw computes again
    }
    // The members are updated before the writes, so the current draw uses the new scales even if a
    // write step fails.
    MX_ = scales->MX;
    MY_ = scales->MY;
    run.step([&] { store_->writeG0(EID_, EIDOBJEKT_, G0Column::MX, MX_); });
    run.step([&] { store_->writeG0(EID_, EIDOBJEKT_, G0Column::MY, MY_); });
}

std::array<float, 4> DrawingObject::windowCorners() const {
    const geometry::Transform t = transform();
    std::array<float, 4> c{};
    // The shift is added back because the mapping reduces every world x by EXMOD; without it the
    // corners would be shifted twice. Results are indexed by PXMIN, PYMIN, PXMAX, PYMAX.
    c[PXMIN] = geometry::paperX(t, single(static_cast<double>(XMIN_) + EXMOD_));
    c[PYMIN] = geometry::paperY(t, single(static_cast<double>(YMIN_) + EYMOD_));
    c[PXMAX] = geometry::paperX(t, single(static_cast<double>(XMAX_) + EXMOD_));
    c[PYMAX] = geometry::paperY(t, single(static_cast<double>(YMAX_) + EYMOD_));
    return c;
}

void DrawingObject::drawXAxis(ui::StepRunner& run, const std::array<float, 4>& c) {
    const geometry::Transform t = transform();
    // Every offset from the axis is a multiple of line.d: ticks reach 1.5 d, labels sit at 2 d and
    // the caption at 2 d or 6 d. line.paper is the axis's target y and line.world its world y.
    const geometry::AxisLine line =
        geometry::xAxisLine(EAXEX_, OY_, c[PYMIN], c[PYMAX], YMIN_, YMAX_, MY_);
    run.step([&] { LINIE(c[PXMIN], line.paper, c[PXMAX], line.paper, std::nullopt, 1); });

    const geometry::AxisTicks& ticks = xTicks_;
    // NIT and NG are last indices. An empty tick list gives -1, so the loop draws no ticks and
    // only the caption follows.
    const int NIT = static_cast<int>(ticks.t.size()) - 1;
    const int NG = static_cast<int>(ticks.g.size()) - 1;
    const bool logarithmic = ESKTX_ == 1;
    // grid and labels list the tick indices that get a grid line or a label, as everyNth derives
    // them from NIT and the steps GIT and ZL.
    const std::vector<int> grid = geometry::everyNth(NIT, ticks.GIT);
    const std::vector<int> labels = geometry::everyNth(NIT, ticks.ZL);
    const int d = line.d;
    // On a logarithmic axis, j and k walk the separate list ticks.g. They are captured by
    // reference, so they advance across the steps, at most one grid line and one label per tick.
    int j = 0;
    int k = 0;
    for (int i = 0; i <= NIT && !run.left(); ++i) {
        run.step([&] {
            const float tick = ticks.t[static_cast<std::size_t>(i)];
            const float px =
                geometry::paperX(t, geometry::single(static_cast<double>(tick) + EXMOD_));
            const float py =
                geometry::paperY(t, geometry::single(static_cast<double>(line.world) + EYMOD_));
            LINIE(px, py, px, static_cast<float>(py + 1.5 * d), std::nullopt, 1);
            const float labelY = static_cast<float>(py + 2.0 * d);
            // On a linear axis, grid lines and labels sit at the tick positions themselves. The
            // step returns so the logarithmic branch is skipped.
            if (!logarithmic) {
                if (ticks.GIT != 0 && contains(grid, i)) {
                    LINIE(px, c[PYMIN], px, c[PYMAX], std::nullopt, 1);
                }
                if (ticks.ZL != 0 && contains(labels, i)) {
                    TEXT(px, labelY, vb::Format(tick, ESKZX_), 0, 0, 1, line.a);
                }
                return;
            }
            // Grid lines on a logarithmic axis come from ticks.g. Once j passes NG, the remaining
            // ticks add no grid line.
            if (j <= NG && ticks.GIT != 0) {
                const float gx = geometry::paperX(
                    t, geometry::single(static_cast<double>(ticks.g[static_cast<std::size_t>(j)]) +
                                        EXMOD_));
                LINIE(gx, c[PYMIN], gx, c[PYMAX], std::nullopt, 1);
                ++j;
            }
            // Logarithmic labels are drawn only when ZL equals GIT, so each label stands on a grid
            // line, and they are formatted by logAxisLabel.
            if (k <= NG && ticks.ZL != 0 && ticks.ZL == ticks.GIT) {
                const float g = ticks.g[static_cast<std::size_t>(k)];
                const float gx =
                    geometry::paperX(t, geometry::single(static_cast<double>(g) + EXMOD_));
                TEXT(gx, labelY, logAxisLabel(g, ESKZX_), 0, 0, 1, line.a);
                ++k;
            }
        });
    }
    run.step([&] {
        // The caption is centred on the window. Example: OX 1, PXMIN 20 and PXMAX 140 give 60 + 20
        // = 80.
        const float x = std::fabs(c[PXMAX] - c[PXMIN]) / 2 + (OX_ == 1 ? c[PXMIN] : c[PXMAX]);
        // The caption sits 6 d from the axis when ZL exceeds 1 or the axis is logarithmic,
        // otherwise 2 d.
        const int distance = ticks.ZL > 1 || logarithmic ? 6 : 2;
        TEXT(x, static_cast<float>(line.paper + distance * d), ETEXTX_, 0, 0, 1, line.a);
    });
}

void DrawingObject::drawYAxis(ui::StepRunner& run, const std::array<float, 4>& c) {
    const geometry::Transform t = transform();
    // Mirrors drawXAxis with the roles of x and y swapped. Ticks, grid lines and labels run across
    // the y axis, and the texts are turned 90 degrees.
    const geometry::AxisLine line =
        geometry::yAxisLine(EAXEY_, OX_, c[PXMIN], c[PXMAX], XMIN_, XMAX_, MX_);
    run.step([&] { LINIE(line.paper, c[PYMIN], line.paper, c[PYMAX], std::nullopt, 1); });

    const geometry::AxisTicks& ticks = yTicks_;
    const int NIT = static_cast<int>(ticks.t.size()) - 1;
    const int NG = static_cast<int>(ticks.g.size()) - 1;
    const bool logarithmic = ESKTY_ == 1;
    const std::vector<int> grid = geometry::everyNth(NIT, ticks.GIT);
    const std::vector<int> labels = geometry::everyNth(NIT, ticks.ZL);
    const int d = line.d;
    int j = 0;
    int k = 0;
    for (int i = 0; i <= NIT && !run.left(); ++i) {
        run.step([&] {
            const float tick = ticks.t[static_cast<std::size_t>(i)];
            const float px =
                geometry::paperX(t, geometry::single(static_cast<double>(line.world) + EXMOD_));
            const float py =
                geometry::paperY(t, geometry::single(static_cast<double>(tick) + EYMOD_));
            LINIE(px, py, static_cast<float>(px + 1.5 * d), py, std::nullopt, 1);
            const float labelX = static_cast<float>(px + 2.0 * d);
            if (!logarithmic) {
                if (ticks.GIT != 0 && contains(grid, i)) {
                    LINIE(c[PXMIN], py, c[PXMAX], py, std::nullopt, 1);
                }
                if (ticks.ZL != 0 && contains(labels, i)) {
                    TEXT(labelX, py, vb::Format(tick, ESKZY_), 0, 90, 1, line.a);
                }
                return;
            }
            if (j <= NG && ticks.GIT != 0) {
                const float gy = geometry::paperY(
                    t, geometry::single(static_cast<double>(ticks.g[static_cast<std::size_t>(j)]) +
                                        EYMOD_));
                LINIE(c[PXMIN], gy, c[PXMAX], gy, std::nullopt, 1);
                ++j;
            }
            if (k <= NG && ticks.ZL != 0 && ticks.ZL == ticks.GIT) {
                const float g = ticks.g[static_cast<std::size_t>(k)];
                const float gy =
                    geometry::paperY(t, geometry::single(static_cast<double>(g) + EYMOD_));
                TEXT(labelX, gy, logAxisLabel(g, ESKZY_), 0, 90, 1, line.a);
                ++k;
            }
        });
    }
    run.step([&] {
        const int distance = ticks.ZL > 1 || logarithmic ? 6 : 2;
        // Example: OY 1, PYMAX 30 and PYMIN 130 give 50 + 30 = 80.
        const float y = std::fabs(c[PYMAX] - c[PYMIN]) / 2 + (OY_ == 1 ? c[PYMAX] : c[PYMIN]);
        TEXT(static_cast<float>(line.paper + distance * d), y, ETEXTY_, 0, 90, 1, line.a);
    });
}

void DrawingObject::drawAxes(ui::StepRunner& run) {
    if (!axesHidden()) {
        // Corner mapping goes through run.value, so a failure skips the captions and both axes.
        // The stored items below are still drawn.
        if (const auto corners = run.value([&] { return windowCorners(); })) {
            // The shift captions come before the axes, using the same corners.
            drawShiftCaptions(run, *corners);
            if (EAXEX_ != 0) {
                drawXAxis(run, *corners);
            }
            if (EAXEY_ != 0) {
                drawYAxis(run, *corners);
            }
        }
    }
    drawStoredTexts(run);
    drawStoredPolylines(run);
    drawStoredArcs(run);
}

void DrawingObject::drawPolylineLabels(ui::StepRunner& run, std::span<const geometry::Point> P,
                                       std::int16_t PNR, const QString& TEXT,
                                       std::int16_t LAGETEXT) {
    const auto f = [](double v) { return static_cast<float>(v); };
    // A point number is drawn 1 mm further along x and 1 mm lower in target y than its point. The
    // number shown is the index into P that selectedPoints returned.
    if (PNR != 0) {
        for (int i : geometry::selectedPoints(PNR, static_cast<int>(P.size()))) {
            const geometry::Point& p = P[static_cast<std::size_t>(i)];
            run.step([&] { this->TEXT(f(p.x + 1), f(p.y - 1), QString::number(i)); });
        }
    }
    // An empty TEXT gives no label. When labelPlacement finds no place, none is drawn either.
    if (!TEXT.isEmpty()) {
        if (const auto label = geometry::labelPlacement(LAGETEXT, P)) {
            run.step([&] {
                // The placement's angle and alignments are narrowed to the 16-bit arguments of
                // TEXT.
                this->TEXT(f(label->anchor.x), f(label->anchor.y), TEXT, 0,
                           static_cast<std::int16_t>(label->angle),
                           static_cast<std::int16_t>(label->ARX),
                           static_cast<std::int16_t>(label->ARY));
            });
        }
    }
}

} // namespace drawing

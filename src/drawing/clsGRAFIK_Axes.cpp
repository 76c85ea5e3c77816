// SKALEN, drawing half: shift captions, the two axes and the picture's stored texts (the stored
// polylines and arcs follow in clsGRAFIK_StoredItems.cpp).
#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Format.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

// Corners of the window rectangle: paper x of XMIN and XMAX, paper y of YMIN and YMAX.
enum Corner { PXMIN = 0, PYMIN = 1, PXMAX = 2, PYMAX = 3 };

bool contains(const std::vector<int>& indices, int i) {
    return std::find(indices.begin(), indices.end(), i) != indices.end();
}

// A label of a logarithmic axis: the power of ten at a grid position, formatted; a text with a
// full stop loses its last character (so "100.0" under "#0.0##" shows as "100.").
QString logLabel(float position, const QString& format) {
    QString text = vb::Format(std::pow(10.0, static_cast<double>(position)), format);
    if (text.contains(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

} // namespace

void clsGRAFIK::drawAxes(ui::StepRunner& run) {
    // While a scroll bar shows, the picture does not fit: no axes, only the stored items.
    const bool scrolled = (xBar_ && xBar_->Visible()) || (yBar_ && yBar_->Visible());
    if (!scrolled) {
        const auto corners = run.value([&] {
            const geometry::Transform t = transform();
            std::array<float, 4> c{};
            c[PXMIN] = geometry::paperX(t, geometry::single(static_cast<double>(XMIN_) + EXMOD_));
            c[PYMIN] = geometry::paperY(t, geometry::single(static_cast<double>(YMIN_) + EYMOD_));
            c[PXMAX] = geometry::paperX(t, geometry::single(static_cast<double>(XMAX_) + EXMOD_));
            c[PYMAX] = geometry::paperY(t, geometry::single(static_cast<double>(YMAX_) + EYMOD_));
            return c;
        });
        if (corners) {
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

void clsGRAFIK::drawShiftCaptions(ui::StepRunner& run, const std::array<float, 4>& c) {
    const bool directions = (OX_ == 1 || OX_ == -1) && (OY_ == 1 || OY_ == -1);
    if (!directions || (EXMOD_ == 0.0f && EYMOD_ == 0.0f)) {
        return;
    }
    double savedSize = 0.0;
    std::array<double, 6> savedSlots{};
    run.step([&] {
        savedSize = surface().font().size;
        for (int k = 1; k <= 5; ++k) {
            savedSlots[k] = slots_[k].size;
        }
        surface().setFontSize(7);
        for (int k = 1; k <= 5; ++k) {
            slots_[k].size = 7;
        }
    });
    // At the bottom-right corner of the window rectangle, 0.5 mm inside; the x caption stands
    // one line (3.5 mm) above the y caption when both are shown.
    const float x = static_cast<float>((OX_ == 1 ? c[PXMAX] : c[PXMIN]) - 0.5);
    const float y = static_cast<float>((OY_ == 1 ? c[PYMIN] : c[PYMAX]) - 0.5);
    float spacing = 0.0f;
    if (EYMOD_ != 0.0f) {
        run.step([&] {
            TEXT(x, y, QStringLiteral("y = y' + ") + vb::Format(EYMOD_, u"#0.00"), 0, 0, 2, 2);
            spacing = 3.5f;
        });
    }
    if (EXMOD_ != 0.0f) {
        run.step([&] {
            TEXT(x, y - spacing, QStringLiteral("x = x' + ") + vb::Format(EXMOD_, u"#0.00"), 0, 0,
                 2, 2);
        });
    }
    run.step([&] {
        surface().setFontSize(savedSize);
        for (int k = 1; k <= 5; ++k) {
            slots_[k].size = savedSlots[k];
        }
    });
}

void clsGRAFIK::drawXAxis(ui::StepRunner& run, const std::array<float, 4>& c) {
    const geometry::Transform t = transform();
    const geometry::AxisLine line =
        geometry::xAxisLine(EAXEX_, OY_, c[PYMIN], c[PYMAX], YMIN_, YMAX_, MY_);
    run.step([&] { LINIE(c[PXMIN], line.paper, c[PXMAX], line.paper, std::nullopt, 1); });

    const geometry::AxisTicks& ticks = xTicks_;
    const int NIT = static_cast<int>(ticks.t.size()) - 1;
    const int NG = static_cast<int>(ticks.g.size()) - 1;
    const bool logarithmic = ESKTX_ == 1;
    const std::vector<int> grid = geometry::everyNth(NIT, ticks.GIT);
    const std::vector<int> labels = geometry::everyNth(NIT, ticks.ZL);
    const int d = line.d;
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
            if (!logarithmic) {
                if (ticks.GIT != 0 && contains(grid, i)) {
                    LINIE(px, c[PYMIN], px, c[PYMAX], std::nullopt, 1);
                }
                if (ticks.ZL != 0 && contains(labels, i)) {
                    TEXT(px, labelY, vb::Format(tick, ESKZX_), 0, 0, 1, line.a);
                }
                return;
            }
            if (j <= NG && ticks.GIT != 0) {
                const float gx = geometry::paperX(
                    t, geometry::single(static_cast<double>(ticks.g[static_cast<std::size_t>(j)]) +
                                        EXMOD_));
                LINIE(gx, c[PYMIN], gx, c[PYMAX], std::nullopt, 1);
                ++j;
            }
            if (k <= NG && ticks.ZL != 0 && ticks.ZL == ticks.GIT) {
                const float g = ticks.g[static_cast<std::size_t>(k)];
                const float gx =
                    geometry::paperX(t, geometry::single(static_cast<double>(g) + EXMOD_));
                TEXT(gx, labelY, logLabel(g, ESKZX_), 0, 0, 1, line.a);
                ++k;
            }
        });
    }
    run.step([&] {
        const float x = std::fabs(c[PXMAX] - c[PXMIN]) / 2 + (OX_ == 1 ? c[PXMIN] : c[PXMAX]);
        const int distance = ticks.ZL > 1 || logarithmic ? 6 : 2;
        TEXT(x, static_cast<float>(line.paper + distance * d), ETEXTX_, 0, 0, 1, line.a);
    });
}

void clsGRAFIK::drawYAxis(ui::StepRunner& run, const std::array<float, 4>& c) {
    const geometry::Transform t = transform();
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
                TEXT(labelX, gy, logLabel(g, ESKZY_), 0, 90, 1, line.a);
                ++k;
            }
        });
    }
    run.step([&] {
        const int distance = ticks.ZL > 1 || logarithmic ? 6 : 2;
        const float y = std::fabs(c[PYMAX] - c[PYMIN]) / 2 + (OY_ == 1 ? c[PYMAX] : c[PYMIN]);
        TEXT(static_cast<float>(line.paper + distance * d), y, ETEXTY_, 0, 90, 1, line.a);
    });
}

void clsGRAFIK::drawStoredTexts(ui::StepRunner& run) {
    std::vector<StoredText> texts;
    run.step([&] { texts = store_->readTexts(store_->currentDataSet(), EIDOBJEKT_); });
    for (const StoredText& stored : texts) {
        if (run.left()) {
            return;
        }
        run.step([&] {
            SCHRIFTEINSTELLUNGEN(stored.SA, stored.SG, stored.SF, stored.SU, stored.SK,
                                 paletteColour(stored.FB));
        });
        run.step([&] {
            QString text = stored.TXT;
            TEXT(stored.XP, stored.YP, text, 1, stored.WI, stored.ARX, stored.ARY);
        });
    }
    run.step([&] { SCHRIFTEINSTELLUNGEN(); });
}

} // namespace drawing

// The table's parts: frames and rules, the head with its spanning cells, the body with its
// scrolling, alignments, symbol cells and statistics, and the foot.
#include "drawing/Palette.h"
#include "drawing/PointSymbols.h"
#include "drawing/clsTABELLE.h"
#include "drawing/geometry/Polyline.h"
#include "drawing/geometry/TableLayout.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

namespace drawing {

namespace {

template <class T> const T& at(const std::vector<T>& list, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    return list[static_cast<std::size_t>(i)];
}

} // namespace

void clsTABELLE::frame(ui::StepRunner& run, double innerTop, double height, int n,
                       const std::vector<double>& x, bool isHead, int rows) {
    const geometry::BlockFrame f = geometry::blockFrame(left(), innerTop, width_, height);
    run.step([&] { surface().box(f.inner.left, f.inner.top, f.inner.right, f.inner.bottom); });
    run.step([&] { surface().box(f.outer.left, f.outer.top, f.outer.right, f.outer.bottom); });
    for (int i = 0; n > 1 && i <= n - 2 && !run.left(); ++i) {
        run.step([&] {
            const int code = vb::CInt(at(ELGIT_, i));
            if (code < 1) {
                return;
            }
            const auto [y1, y2] = isHead
                                      ? geometry::headRuleExtent(vb::CInt(at(ELGITLEER_, i)), rows,
                                                                 innerTop, height, ERZ_, EZH_)
                                      : std::pair<double, double>{innerTop, innerTop + height};
            const double rx = x[static_cast<std::size_t>(i + 1)];
            surface().line(rx, y1, rx, y2);
            if (code == 2) {
                surface().line(rx + 0.5, y1, rx + 0.5, y2);
            }
        });
    }
}

void clsTABELLE::head(ui::StepRunner& run, const CellArray& X, int n,
                      const std::vector<double>& x) {
    const int N = X.rows();
    headHeight_ = geometry::blockHeight(N, ERZ_, EZH_, pitch());
    frame(run, top(), headHeight_, n, x, true, N);
    for (int R = 0; R < N && !run.left(); ++R) {
        const double b = top() + ERZ_ + EZH_ + R * pitch();
        std::vector<geometry::HeadCell> cells;
        run.step([&] { cells = geometry::headCells(R, n, ELGITLEER_, x); });
        for (const geometry::HeadCell& cell : cells) {
            run.step([&] { write(textOf(X(cell.column, R)), cell.centre, b - 1.5, 1, 1); });
        }
    }
}

void clsTABELLE::chooseBodyRows(int N) {
    const double p = pitch();
    const double full = geometry::blockHeight(N, ERZ_, EZH_, p);
    const auto shown = [&](int L) { return 2.0 * ERZ_ + L * p + EZH_; };
    if (!bar_) {
        EEZ_ = 0;
        ELZ_ = static_cast<std::int16_t>(N - 1);
        bodyHeight_ = full;
        return;
    }
    draw::DrawingSurface& target = surface();
    if (target.kind() == draw::SurfaceKind::PictureBox) {
        const double height = target.scaleHeight();
        const auto fitting = [&] {
            return geometry::lastFittingRow(N, ERO_ + headHeight_ + ERZ_ + EZH_, p, height - ERU_);
        };
        if (bar_->Value() == 0) {
            EEZ_ = 0;
            ELZ_ = static_cast<std::int16_t>(N - 1);
            bodyHeight_ = full;
            if (height > full + headHeight_ + ERO_ + ERU_) {
                bar_->setVisible(false);
                return;
            }
            const double barTop = ERO_ + headHeight_ + 0.5;
            bar_->place(ERL_ + width_ + 1.5, barTop, 5.0, height - barTop - ERU_);
            bar_->setMin(0);
            bar_->setMax(10000);
            bar_->setLargeChange(2000);
            bar_->setSmallChange(300);
            bar_->setVisible(true);
            const int L = fitting();
            bodyHeight_ = shown(L);
            ELZ_ = static_cast<std::int16_t>(L);
            return;
        }
        const int L = fitting();
        const geometry::RowWindow rows =
            geometry::scrolledRows(bar_->Value(), bar_->Min(), bar_->Max(), N, L);
        EEZ_ = static_cast<std::int16_t>(rows.first);
        ELZ_ = static_cast<std::int16_t>(rows.last);
        bodyHeight_ = shown(L);
        return;
    }
    if (target.kind() == draw::SurfaceKind::Printer) {
        EEZ_ = 0;
        ELZ_ = static_cast<std::int16_t>(N - 1);
        if (bar_->Visible()) {
            // Paper shows the rows of the screen's view: as many as fit above the lower end of
            // the bar, which stands where the screen's body may end.
            const QRectF place = bar_->placement();
            const int L = geometry::lastFittingRow(N, ERO_ + headHeight_ + ERZ_ + EZH_, p,
                                                   place.top() + place.height());
            const geometry::RowWindow rows =
                geometry::scrolledRows(bar_->Value(), bar_->Min(), bar_->Max(), N, L);
            EEZ_ = static_cast<std::int16_t>(rows.first);
            ELZ_ = static_cast<std::int16_t>(rows.last);
        }
        bodyHeight_ = shown(ELZ_ - EEZ_);
    }
    // Any other surface keeps the rows and the height of the last body call.
}

void clsTABELLE::cellText(ui::StepRunner& run, const CellArray& X, int column, int row,
                          const std::vector<double>& x, double b, bool isBody) {
    run.step([&] {
        const vb::Variant& v = X(column, row);
        const QString& pattern = at(ELFORMAT_, column);
        const double x0 = x[static_cast<std::size_t>(column)];
        const double w = at(*ELSB_, column);
        if (isBody && pattern == QLatin1String("SYMBOL")) {
            symbolCell(v, x0 + w / 2.0, b - EZH_ / 2.0);
            return;
        }
        // A cell without a value shows nothing, whatever its pattern: a missing value is no 0.
        const QString s = v.isEmpty()                   ? QString()
                          : isBody && pattern.isEmpty() ? textOf(v)
                                                        : vb::Format(v, pattern);
        switch (vb::CInt(at(ELA_, column))) {
        case 0:
            write(s, x0 + 1.5, b - 1.0, 0, 1);
            break;
        case 1:
            write(s, x0 + w / 2.0, b - 1.0, 1, 1);
            break;
        case 2:
            write(s, x0 + w - 1.5, b - 1.0, 2, 1);
            break;
        case 3: {
            const int P = geometry::pointPosition(s);
            const double before = P == 0 ? 0.0 : surface().textWidth(s.left(P));
            const double shift = geometry::decimalShift(w, pattern);
            write(s, x0 + w / 2.0 - before - shift, b - 1.0, 0, 1);
            break;
        }
        default:
            break;
        }
    });
}

void clsTABELLE::symbolCell(const vb::Variant& v, double cx, double cy) {
    // The colours POLYGON gives the symbols when it colours them by number; 7 is a point.
    const int number = vb::CInt(v);
    const std::optional<int> colour = geometry::symbolColourIndex(number);
    if (!colour) {
        return;
    }
    draw::DrawingSurface& target = surface();
    const QRgb saved = target.foreColor();
    target.setForeColor(draw::toRgb(paletteColour(*colour)));
    if (number == 7) {
        target.pset(cx, cy);
    } else {
        paintPointSymbol(target, number, cx, cy, qRgb(0, 0, 0));
    }
    target.setForeColor(saved);
}

void clsTABELLE::body(ui::StepRunner& run, const CellArray& X, int n,
                      const std::vector<double>& x) {
    const int N = X.rows();
    // Nothing more when the rows could not be chosen.
    if (!run.value([&] {
            chooseBodyRows(N);
            return true;
        })) {
        return;
    }
    const double blockTop = top() + headHeight_;
    frame(run, blockTop + 0.5, bodyHeight_, n, x, false, N);
    for (int R = EEZ_; R <= ELZ_ && !run.left(); ++R) {
        const double b = blockTop + ERZ_ + EZH_ + (R - EEZ_) * pitch();
        for (int i = 0; i < n && !run.left(); ++i) {
            cellText(run, X, i, R, x, b, true);
        }
    }
    means_.assign(static_cast<std::size_t>(n), vb::Variant());
    deviations_ = means_;
    variations_ = means_;
    for (int i = 0; i < n && !run.left(); ++i) {
        run.step([&] {
            if (vb::CInt(at(ELMW_, i)) != 1) {
                return;
            }
            const std::vector<vb::Variant> values = X.column(i);
            const geometry::ColumnStatistics s = geometry::columnStatistics(values);
            means_[static_cast<std::size_t>(i)] = s.mean;
            deviations_[static_cast<std::size_t>(i)] = s.deviation;
            variations_[static_cast<std::size_t>(i)] = s.variation;
        });
    }
}

void clsTABELLE::foot(ui::StepRunner& run, CellArray& X, int n, const std::vector<double>& x) {
    const int N = X.rows();
    footHeight_ = geometry::blockHeight(N, ERZ_, EZH_, pitch());
    const double blockTop = top() + headHeight_ + bodyHeight_;
    frame(run, blockTop + 1.0, footHeight_, n, x, false, N);
    for (int i = 0; i < n && !run.left(); ++i) {
        run.step([&] {
            if (vb::CInt(at(ELMW_, i)) != 1) {
                return;
            }
            const std::vector<vb::Variant>* rows[] = {&means_, &deviations_, &variations_};
            for (int r = 0; r < 3 && r < N; ++r) {
                X(i, r) = at(*rows[r], i);
            }
        });
    }
    for (int R = 0; R < N && !run.left(); ++R) {
        const double b = blockTop + ERZ_ + EZH_ + R * pitch();
        for (int i = 0; i < n && !run.left(); ++i) {
            cellText(run, X, i, R, x, b, false);
        }
    }
}

} // namespace drawing

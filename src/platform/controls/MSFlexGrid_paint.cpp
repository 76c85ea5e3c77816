// The grid control: drawing the cells in view.
#include "platform/controls/MSFlexGrid.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Units.h"

#include <QPainter>
#include <QPalette>

namespace controls {

namespace {

Qt::Alignment qtAlignment(int code, const QString& text) {
    switch (code) {
    case flexAlignLeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case flexAlignCenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    default: // general: numbers to the right
        return (vb::parseNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// Pixel edges of consecutive rows or columns whose sizes are in twips: each edge is rounded from
// the running total, so rounding never adds up along a row.
struct Edges {
    int twips = 0;
    int pixel() const { return units::twipsToPixels(twips); }
};

} // namespace

void MSFlexGrid::paintCell(QPainter& painter, const QRect& rect, int row, int col) const {
    const QPalette& colours = palette();
    const bool fixed = row < model_.fixedRows() || col < model_.fixedCols();
    const bool selected = !fixed && model_.selection().contains(row, col) &&
                          !(row == model_.row() && col == model_.col()) &&
                          (model_.row() != model_.rowSel() || model_.col() != model_.colSel());
    const OleColor back = fixed ? backColorFixed_ : selected ? backColorSel_ : backColor_;
    const OleColor fore = fixed ? foreColorFixed_ : selected ? foreColorSel_ : foreColor_;
    painter.fillRect(rect, toQColor(back, colours));

    const QString& text = model_.text(row, col);
    if (!text.isEmpty()) {
        const int code =
            row < model_.fixedRows() ? model_.fixedAlignment(col) : model_.colAlignment(col);
        painter.setPen(toQColor(fore, colours));
        painter.drawText(rect.adjusted(2, 0, -3, -1), int(qtAlignment(code, text)), text);
    }
    painter.setPen(fixed ? colours.color(QPalette::Dark) : toQColor(gridColor_, colours));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (!fixed && row == model_.row() && col == model_.col() && hasFocus()) {
        painter.setPen(QPen(toQColor(foreColor_, colours), 1, Qt::DotLine));
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

void MSFlexGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, toQColor(backColorBkg_, palette()));

    // The rows and columns in view: the fixed ones, then the scrollable ones from TopRow and
    // LeftCol until the cell area is full.
    std::vector<int> rows;
    std::vector<int> cols;
    auto collect = [](std::vector<int>& items, int fixed, int first, int count, int limitTwips,
                      auto size) {
        int edge = 0;
        for (int i = 0; i < fixed && i < count && edge < limitTwips; ++i) {
            items.push_back(i);
            edge += size(i);
        }
        for (int i = first; i < count && edge < limitTwips; ++i) {
            items.push_back(i);
            edge += size(i);
        }
    };
    collect(rows, model_.fixedRows(), model_.topRow(), model_.rows(), model_.viewportHeight(),
            [this](int r) { return model_.rowHeight(r); });
    collect(cols, model_.fixedCols(), model_.leftCol(), model_.cols(), model_.viewportWidth(),
            [this](int c) { return model_.colWidth(c); });

    Edges top;
    for (const int row : rows) {
        const int height = model_.rowHeight(row);
        Edges left;
        for (const int col : cols) {
            const int width = model_.colWidth(col);
            if (width > 0 && height > 0) {
                const int x = left.pixel();
                const int y = top.pixel();
                left.twips += width;
                const QRect rect(x, y, left.pixel() - x,
                                 units::twipsToPixels(top.twips + height) - y);
                paintCell(painter, rect, row, col);
            } else {
                left.twips += width;
            }
        }
        top.twips += height;
    }
}

} // namespace controls

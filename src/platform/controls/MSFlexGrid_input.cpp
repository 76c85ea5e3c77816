// The grid control: mouse and keyboard input, turned into selection changes and events.
#include "platform/controls/KeyCodes.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/vb/Units.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>

namespace controls {

QPoint MSFlexGrid::modelTwips(QPointF position) const {
    return {int(units::pixelsToTwips(int(position.x()))),
            int(units::pixelsToTwips(int(position.y())))};
}

float MSFlexGrid::eventX(QPointF position) const {
    return float(units::pixelsToTwips(int(position.x()) + viewport()->x()));
}

float MSFlexGrid::eventY(QPointF position) const {
    return float(units::pixelsToTwips(int(position.y()) + viewport()->y()));
}

void MSFlexGrid::trackMouse(QPointF position) {
    const QPoint twips = modelTwips(position);
    const auto cell = model_.cellAt(twips.x(), twips.y());
    mouseRow_ = cell ? cell->first : -1;
    mouseCol_ = cell ? cell->second : -1;
}

void MSFlexGrid::mousePressEvent(QMouseEvent* event) {
    if (!enabled_) {
        event->ignore();
        return;
    }
    const QPointF position = event->position();
    trackMouse(position);
    emit MouseDown(buttonOf(event->button()), shiftStateOf(event->modifiers()), eventX(position),
                   eventY(position));
    if (event->button() != Qt::LeftButton || mouseRow_ < 0) {
        return;
    }
    const int row = mouseRow_;
    const int col = mouseCol_;
    change([&] {
        const bool fixedRow = row < model_.fixedRows();
        const bool fixedCol = col < model_.fixedCols();
        if (fixedRow && !fixedCol) {
            // A click on a column heading selects the column below it.
            model_.selectCell(model_.fixedRows(), col);
            model_.extendSelection(model_.rows() - 1, col);
        } else if (fixedCol && !fixedRow) {
            model_.selectCell(row, model_.fixedCols());
            model_.extendSelection(row, model_.cols() - 1);
        } else if (!fixedRow && !fixedCol) {
            if (event->modifiers().testFlag(Qt::ShiftModifier)) {
                model_.extendSelection(row, col);
            } else {
                model_.selectCell(row, col);
            }
            dragging_ = true;
        }
    });
}

void MSFlexGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!enabled_) {
        event->ignore();
        return;
    }
    const QPointF position = event->position();
    trackMouse(position);
    if (dragging_ && mouseRow_ >= 0) {
        change([&] {
            model_.extendSelection(mouseRow_, mouseCol_);
            model_.ensureVisible(model_.rowSel(), model_.colSel());
        });
    }
    emit MouseMove(buttonsOf(event->buttons()), shiftStateOf(event->modifiers()), eventX(position),
                   eventY(position));
}

void MSFlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (!enabled_) {
        event->ignore();
        return;
    }
    dragging_ = false;
    const QPointF position = event->position();
    trackMouse(position);
    emit MouseUp(buttonOf(event->button()), shiftStateOf(event->modifiers()), eventX(position),
                 eventY(position));
    // The release that ends a double click raises no second Click (MouseDown, MouseUp, Click,
    // DblClick, MouseUp): a Click there would commit the overlay the double click opened.
    const bool endsDoubleClick = std::exchange(doubleClicked_, false);
    if (event->button() == Qt::LeftButton && !endsDoubleClick &&
        viewport()->rect().contains(position.toPoint())) {
        emit Click();
    }
}

void MSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!enabled_) {
        event->ignore();
        return;
    }
    trackMouse(event->position());
    if (event->button() == Qt::LeftButton) {
        doubleClicked_ = true;
        emit DblClick();
    }
}

void MSFlexGrid::wheelEvent(QWheelEvent* event) {
    if (!enabled_) {
        event->ignore();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void MSFlexGrid::moveCurrent(int row, int col, bool extend) {
    change([&] {
        if (extend) {
            model_.extendSelection(row, col);
            model_.ensureVisible(model_.rowSel(), model_.colSel());
        } else {
            model_.selectCell(row, col);
            model_.ensureVisible(model_.row(), model_.col());
        }
    });
}

void MSFlexGrid::keyPressEvent(QKeyEvent* event) {
    if (!enabled_) {
        event->ignore();
        return;
    }
    int keyCode = keyCodeOf(*event);
    if (keyCode != 0) {
        emit KeyDown(keyCode, shiftStateOf(event->modifiers()));
    }
    if (keyCode != 0) {
        const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
        const bool toEnd = event->modifiers().testFlag(Qt::ControlModifier);
        const int row = extend ? model_.rowSel() : model_.row();
        const int col = extend ? model_.colSel() : model_.col();
        const int page = std::max(1, verticalScrollBar()->pageStep());
        switch (keyCode) {
        case 37: // left
            return moveCurrent(row, col - 1, extend);
        case 39: // right
            return moveCurrent(row, col + 1, extend);
        case 38: // up
            return moveCurrent(row - 1, col, extend);
        case 40: // down
            return moveCurrent(row + 1, col, extend);
        case 33: // page up
            return moveCurrent(row - page, col, extend);
        case 34: // page down
            return moveCurrent(row + page, col, extend);
        case 36: // home
            return moveCurrent(toEnd ? model_.fixedRows() : row, model_.fixedCols(), extend);
        case 35: // end
            return moveCurrent(toEnd ? model_.rows() - 1 : row, model_.cols() - 1, extend);
        default:
            break;
        }
    }
    if (int keyAscii = keyAsciiOf(*event); keyAscii != 0) {
        emit KeyPress(keyAscii);
    }
}

void MSFlexGrid::keyReleaseEvent(QKeyEvent* event) {
    if (!enabled_) {
        event->ignore();
        return;
    }
    if (int keyCode = keyCodeOf(*event); keyCode != 0) {
        emit KeyUp(keyCode, shiftStateOf(event->modifiers()));
    }
}

} // namespace controls

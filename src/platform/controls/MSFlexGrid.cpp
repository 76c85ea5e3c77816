// The grid control: properties and methods over the model, scroll bars, colours and font.
#include "platform/controls/MSFlexGrid.h"

#include "platform/vb/Units.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>

namespace controls {

MSFlexGrid::MSFlexGrid(const QString& name, QWidget* parent)
    : VbControl<QAbstractScrollArea>(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateDefaultRowHeight();
    updateScrollBars();
}

void MSFlexGrid::change(const std::function<void()>& f) {
    applyPendingResize();
    const int top = model_.topRow();
    const int left = model_.leftCol();
    f();
    updateScrollBars();
    viewport()->update();
    if (model_.topRow() != top || model_.leftCol() != left) {
        emit Scroll();
    }
}

void MSFlexGrid::updateScrollBars() {
    // Setting a range can show or hide a scroll bar, which resizes the cell area and comes back
    // here; the outer call restores the flag.
    const bool syncing = syncingScrollBars_;
    syncingScrollBars_ = true;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, model_.maxTopRow() - model_.fixedRows()));
    vertical->setValue(model_.topRow() - model_.fixedRows());
    vertical->setPageStep(
        std::max(1, model_.viewportHeight() / std::max(1, model_.defaultRowHeightNow())));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, model_.maxLeftCol() - model_.fixedCols()));
    horizontal->setValue(model_.leftCol() - model_.fixedCols());
    horizontal->setPageStep(1);
    syncingScrollBars_ = syncing;
}

void MSFlexGrid::scrollContentsBy(int, int) {
    if (syncingScrollBars_) {
        return;
    }
    // The user moved a scroll bar.
    change([this] {
        const int top = model_.fixedRows() + verticalScrollBar()->value();
        const int left = model_.fixedCols() + horizontalScrollBar()->value();
        if (top < model_.rows()) {
            model_.setTopRow(top);
        }
        if (left < model_.cols()) {
            model_.setLeftCol(left);
        }
    });
}

void MSFlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    change([this] {
        model_.setViewport(int(units::pixelsToTwips(viewport()->width())),
                           int(units::pixelsToTwips(viewport()->height())));
    });
}

void MSFlexGrid::applyPendingResize() {
    // Qt holds the resize of a hidden widget back until it is shown; a grid on a form that is
    // not shown yet, or on a tab in the background, has its size all the same, and the cells in
    // its view (what the header picture covers, say) follow from it.
    // The control's own resize lays out its cell area, whose resize then reaches the model.
    for (QWidget* w : {static_cast<QWidget*>(this), viewport()}) {
        if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
            w->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent pending(w->size(), QSize());
            QCoreApplication::sendEvent(w, &pending);
        }
    }
}

void MSFlexGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        updateDefaultRowHeight();
    }
    QAbstractScrollArea::changeEvent(event);
}

void MSFlexGrid::updateDefaultRowHeight() {
    // A row holds one line of the grid's font with a little room, at least 16 pixels.
    const int pixels = std::max(16, QFontMetrics(font()).height() + 4);
    change([&] { model_.setDefaultRowHeight(int(units::pixelsToTwips(pixels))); });
}

// --- Sizes, current cell, scrolling -------------------------------------------------------------

void MSFlexGrid::Rows(int rows) {
    change([&] { model_.setRows(rows); });
}
void MSFlexGrid::Cols(int cols) {
    change([&] { model_.setCols(cols); });
}
void MSFlexGrid::FixedRows(int fixedRows) {
    change([&] { model_.setFixedRows(fixedRows); });
}
void MSFlexGrid::FixedCols(int fixedCols) {
    change([&] { model_.setFixedCols(fixedCols); });
}
void MSFlexGrid::Row(int row) {
    change([&] { model_.setRow(row); });
}
void MSFlexGrid::Col(int col) {
    change([&] { model_.setCol(col); });
}
void MSFlexGrid::RowSel(int row) {
    change([&] { model_.setRowSel(row); });
}
void MSFlexGrid::ColSel(int col) {
    change([&] { model_.setColSel(col); });
}
void MSFlexGrid::TopRow(int row) {
    change([&] { model_.setTopRow(row); });
}
void MSFlexGrid::LeftCol(int col) {
    change([&] { model_.setLeftCol(col); });
}

// --- Cells --------------------------------------------------------------------------------------

void MSFlexGrid::Text(const QString& text) {
    model_.setText(model_.row(), model_.col(), text);
    viewport()->update();
}

void MSFlexGrid::TextMatrix(int row, int col, const QString& text) {
    model_.setText(row, col, text);
    viewport()->update();
}

void MSFlexGrid::Clip(const QString& text) {
    model_.setClip(text);
    viewport()->update();
}

void MSFlexGrid::AddItem(const QString& item, std::optional<int> index) {
    change([&] { model_.addItem(item, index); });
}

void MSFlexGrid::RemoveItem(int index) {
    change([&] { model_.removeItem(index); });
}

void MSFlexGrid::Clear() {
    model_.clear();
    viewport()->update();
}

void MSFlexGrid::ColWidth(int col, int twips) {
    change([&] { model_.setColWidth(col, twips); });
}
void MSFlexGrid::RowHeight(int row, int twips) {
    change([&] { model_.setRowHeight(row, twips); });
}
void MSFlexGrid::ColAlignment(int col, int code) {
    model_.setColAlignment(col, code);
    viewport()->update();
}
void MSFlexGrid::FixedAlignment(int col, int code) {
    model_.setFixedAlignment(col, code);
    viewport()->update();
}

int MSFlexGrid::CellLeft() {
    change([this] { model_.ensureVisible(model_.row(), model_.col()); });
    return model_.colLeft(model_.col()).value_or(0) + int(units::pixelsToTwips(viewport()->x()));
}

int MSFlexGrid::CellTop() {
    change([this] { model_.ensureVisible(model_.row(), model_.col()); });
    return model_.rowTop(model_.row()).value_or(0) + int(units::pixelsToTwips(viewport()->y()));
}

// --- Enabled, colours, font ---------------------------------------------------------------------

void MSFlexGrid::Enabled(bool on) {
    enabled_ = on;
    dragging_ = false;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void MSFlexGrid::SetFocus() {
    if (!enabled_) {
        vb::raise(vb::InvalidProcedureCall);
    }
    VbControl<QAbstractScrollArea>::SetFocus();
}

void MSFlexGrid::setColour(OleColor& property, OleColor colour) {
    if (!isValidOleColor(colour)) {
        vb::raise(vb::InvalidPropertyValue);
    }
    property = colour;
    viewport()->update();
}

void MSFlexGrid::ForeColor(OleColor colour) {
    setColour(foreColor_, colour);
}
void MSFlexGrid::BackColor(OleColor colour) {
    setColour(backColor_, colour);
}
void MSFlexGrid::ForeColorFixed(OleColor colour) {
    setColour(foreColorFixed_, colour);
}
void MSFlexGrid::BackColorFixed(OleColor colour) {
    setColour(backColorFixed_, colour);
}
void MSFlexGrid::BackColorSel(OleColor colour) {
    setColour(backColorSel_, colour);
}
void MSFlexGrid::ForeColorSel(OleColor colour) {
    setColour(foreColorSel_, colour);
}
void MSFlexGrid::BackColorBkg(OleColor colour) {
    setColour(backColorBkg_, colour);
}
void MSFlexGrid::GridColor(OleColor colour) {
    setColour(gridColor_, colour);
}

void MSFlexGrid::Font(const QFont& font) {
    setFont(font); // the row height follows through changeEvent
}

} // namespace controls

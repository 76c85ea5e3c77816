#pragma once

#include "platform/controls/GridModel.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/VbControl.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <functional>

namespace controls {

// The grid control: a table of text cells with fixed header rows and columns, a current cell
// and a selection, scrolling, and the events the grid editor and the forms handle. The rules
// (sizes, selection, Clip, errors, geometry) are GridModel's; this widget draws the cells and
// turns mouse and keyboard input into selection changes and events.
//
// Enabled is the grid's own flag, apart from QWidget::isEnabled(): a grid that is not Enabled
// looks the same (its colours are the caller's to set) but takes no input and raises no events.
// Coordinates (CellLeft, the X and Y of mouse events) are in twips from the grid's top left
// corner, border included, so that a form places a control over the current cell at
// Left + CellLeft, Top + CellTop. Events are signals; connect them directly, since KeyPress and
// KeyDown hand out references that the handler may change.
//
// Mouse: a click makes a scrollable cell current; dragging or Shift+click extends the
// selection; a click on a fixed row selects the column below it, on a fixed column the row.
// Keyboard: the arrow keys, Page Up/Down, Home and End move the current cell (with Shift, the
// selection corner); Tab leaves the grid.
class MSFlexGrid : public VbControl<QAbstractScrollArea> {
    Q_OBJECT

public:
    explicit MSFlexGrid(const QString& name = {}, QWidget* parent = nullptr);

    int Rows() const { return model_.rows(); }
    void Rows(int rows);
    int Cols() const { return model_.cols(); }
    void Cols(int cols);
    int FixedRows() const { return model_.fixedRows(); }
    void FixedRows(int fixedRows);
    int FixedCols() const { return model_.fixedCols(); }
    void FixedCols(int fixedCols);

    int Row() const { return model_.row(); }
    void Row(int row);
    int Col() const { return model_.col(); }
    void Col(int col);
    int RowSel() const { return model_.rowSel(); }
    void RowSel(int row);
    int ColSel() const { return model_.colSel(); }
    void ColSel(int col);
    int TopRow() const { return model_.topRow(); }
    void TopRow(int row);
    int LeftCol() const { return model_.leftCol(); }
    void LeftCol(int col);
    // The row and column under the mouse at its last event; −1 outside the cells.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // The current cell's text.
    QString Text() const { return model_.text(model_.row(), model_.col()); }
    void Text(const QString& text);
    QString TextMatrix(int row, int col) const { return model_.text(row, col); }
    void TextMatrix(int row, int col, const QString& text);
    QString Clip() const { return model_.clip(); }
    void Clip(const QString& text);
    void AddItem(const QString& item, std::optional<int> index = {});
    void RemoveItem(int index);
    // Empties every cell; sizes and settings stay.
    void Clear();

    int ColWidth(int col) const { return model_.colWidth(col); }
    void ColWidth(int col, int twips);
    int RowHeight(int row) const { return model_.rowHeight(row); }
    void RowHeight(int row, int twips);
    int ColAlignment(int col) const { return model_.colAlignment(col); }
    void ColAlignment(int col, int code);
    int FixedAlignment(int col) const { return model_.fixedAlignment(col); }
    void FixedAlignment(int col, int code);

    // Geometry of the current cell in twips (see above). Reading it scrolls the cell into view.
    int CellLeft();
    int CellTop();
    int CellWidth() const { return model_.colWidth(model_.col()); }
    int CellHeight() const { return model_.rowHeight(model_.row()); }
    bool RowIsVisible(int row) const { return model_.rowIsVisible(row); }
    bool ColIsVisible(int col) const { return model_.colIsVisible(col); }

    bool Enabled() const { return enabled_; }
    void Enabled(bool on);
    // A grid that is not Enabled cannot take the focus: error 5.
    void SetFocus();

    OleColor ForeColor() const { return foreColor_; }
    void ForeColor(OleColor colour);
    OleColor BackColor() const { return backColor_; }
    void BackColor(OleColor colour);
    OleColor ForeColorFixed() const { return foreColorFixed_; }
    void ForeColorFixed(OleColor colour);
    OleColor BackColorFixed() const { return backColorFixed_; }
    void BackColorFixed(OleColor colour);
    OleColor BackColorSel() const { return backColorSel_; }
    void BackColorSel(OleColor colour);
    OleColor ForeColorSel() const { return foreColorSel_; }
    void ForeColorSel(OleColor colour);
    OleColor BackColorBkg() const { return backColorBkg_; }
    void BackColorBkg(OleColor colour);
    OleColor GridColor() const { return gridColor_; }
    void GridColor(OleColor colour);

    QFont Font() const { return font(); }
    void Font(const QFont& font);

    // The rules without the widget, for code that only needs to read them.
    const GridModel& model() const { return model_; }

signals:
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int Shift);
    void KeyUp(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    // The scroll position (TopRow, LeftCol) changed, by the user or in code.
    void Scroll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Runs a change of the model, then brings the scroll bars, the picture and the Scroll event
    // up to date.
    void change(const std::function<void()>& f);
    // Brings the cell area up to the control's size while a hidden control's resize is pending.
    void applyPendingResize();
    void updateScrollBars();
    void updateDefaultRowHeight();
    void setColour(OleColor& property, OleColor colour);
    // Twips of the cell area (model) and of the control (events) for a viewport position.
    QPoint modelTwips(QPointF viewportPosition) const;
    float eventX(QPointF viewportPosition) const;
    float eventY(QPointF viewportPosition) const;
    void trackMouse(QPointF viewportPosition);
    void moveCurrent(int row, int col, bool extend);
    void paintCell(class QPainter& painter, const QRect& rect, int row, int col) const;

    GridModel model_;
    bool enabled_ = true;
    bool dragging_ = false;
    bool doubleClicked_ = false; // until the release that ends the double click
    bool syncingScrollBars_ = false;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    OleColor foreColor_ = vbWindowText;
    OleColor backColor_ = vbWindowBackground;
    OleColor foreColorFixed_ = vbButtonText;
    OleColor backColorFixed_ = vbButtonFace;
    OleColor foreColorSel_ = vbHighlightText;
    OleColor backColorSel_ = vbHighlight;
    OleColor backColorBkg_ = vbApplicationWorkspace;
    OleColor gridColor_ = 0xC0C0C0;
};

} // namespace controls

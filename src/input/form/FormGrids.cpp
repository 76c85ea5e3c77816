/*
 * Builds each of the form's grids with its companion controls from the grid's setting and a
 * placement, and finds which grid holds the focus. create sizes the grid to its columns' total
 * width (capped by maximumWidth when set), makes the hidden editor text box, the combo box only
 * where the setting asks for one, the header picture and the buttons, then lines the buttons up
 * right of or below the grid. Everything made for grid k carries index k and is kept in slot k of
 * grids_.
 */
#include "input/form/FormGrids.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"
#include "platform/vb/Units.h"

#include <QApplication>
#include <algorithm>

namespace input {

namespace {

// The grid's border on both sides and its vertical scroll bar.
constexpr double gridChrome = 60 + 270;

// The button carries the grid's index k like every companion; create gives it its size and place
// afterwards.
controls::CommandButton* button(const QString& name, const QString& caption, int k,
                                QWidget& parent) {
    auto* b = new controls::CommandButton(name, &parent);
    b->Index(k);
    b->Caption(caption);
    return b;
}

} // namespace

// Sums the column widths in millimetres and converts once, then adds gridChrome; grid 12's columns
// give 12.5 + 12.5 + 15 + 15 = 55 mm, converted to twips, plus 330.
double FormGrids::widthFor(const GridSetting& setting) {
    double mm = 0;
    for (const GridColumnSetting& c : setting.columns) {
        mm += c.widthMm;
    }
    return units::mmToTwips(mm) + gridChrome;
}

GridControls& FormGrids::create(int k, QWidget& parent, const GridPlacement& at) {
    const GridSetting& setting = gridSetting(k);
    // at() throws for k outside the array; the slot's pointers are overwritten with the new
    // controls.
    GridControls& g = grids_.at(static_cast<std::size_t>(k));
    g.msgFLX = new controls::MSFlexGrid(QStringLiteral("msgFLX"), &parent);
    g.msgFLX->Index(k);
    g.msgFLX->Cols(static_cast<int>(setting.columns.size()));
    double width = widthFor(setting);
    // A maximumWidth of 0, the default, or below keeps the width of the columns; buttons placed to
    // the right follow the capped width.
    if (at.maximumWidth > 0) {
        width = std::min(width, at.maximumWidth);
    }
    g.msgFLX->Move(at.left, at.top, width, at.height);

    g.txtFLX = new controls::TextBox(QStringLiteral("txtFLX"), &parent);
    g.txtFLX->Index(k);
    // The editor's text box and combo box start hidden and get no place here.
    g.txtFLX->hide();
    if (setting.comboBox) {
        g.cboFLX = new controls::ComboBox(QStringLiteral("cboFLX"), &parent);
        g.cboFLX->Index(k);
        g.cboFLX->hide();
    }
    g.picFLX = new draw::PictureBox(&parent);
    g.picFLX->setObjectName(QStringLiteral("picFLX"));
    g.picFLX->setProperty("Index", k);
    // The header picture covers fixed cells: it takes their colour.
    g.picFLX->surface().setBackColor(
        controls::toQColor(controls::vbButtonFace, QApplication::palette()).rgb());

    g.cmdK = button(QStringLiteral("cmdK"), QStringLiteral("Kopieren"), k, parent);
    g.cmdE = button(QStringLiteral("cmdE"), QStringLiteral("Einfügen"), k, parent);
    if (setting.rowButtons) {
        g.cmdH = button(QStringLiteral("cmdH"), QStringLiteral("Zeile einfügen"), k, parent);
        g.cmdW = button(QStringLiteral("cmdW"), QStringLiteral("Zeile entfernen"), k, parent);
    }
    // Right is the default: the buttons start 120 twips past the grid's right edge, level with its
    // top; Below starts them at the grid's left edge, buttonGap under it.
    double x = at.left + width + 120;
    double y = at.top;
    if (at.buttons == GridPlacement::Buttons::Below) {
        x = at.left;
        y = at.top + at.height + buttonGap;
    }
    // Grids without row buttons leave cmdH and cmdW nullptr, and those entries are skipped.
    for (controls::CommandButton* b : {g.cmdK, g.cmdE, g.cmdH, g.cmdW}) {
        if (b == nullptr) {
            continue;
        }
        b->Move(x, y, buttonWidth, buttonHeight);
        if (at.buttons == GridPlacement::Buttons::Below) {
            // Below lays the buttons out in a row and Right stacks them in a column, each
            // buttonGap apart.
            x += buttonWidth + buttonGap;
        } else {
            y += buttonHeight + buttonGap;
        }
    }
    return g;
}

int FormGrids::focusedGrid() const {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return -1;
    }
    for (int k = 0; k < gridCount; ++k) {
        const controls::MSFlexGrid* grid = grids_[static_cast<std::size_t>(k)].msgFLX;
        // isAncestorOf also matches a widget inside the grid, so a focused child counts for its
        // grid; the first match in index order wins.
        if (grid != nullptr && (focus == grid || grid->isAncestorOf(focus))) {
            return k;
        }
    }
    return -1;
}

} // namespace input

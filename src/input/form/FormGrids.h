#pragma once

#include "input/form/GridSettings.h"

#include <QString>
#include <array>

class QWidget;

namespace controls {
class CommandButton;
class ComboBox;
class MSFlexGrid;
class TextBox;
} // namespace controls
namespace draw {
class PictureBox;
}

namespace input {

// A grid of the input form and its companions, all of index k: the overlay text box and combo
// box of its editor, its header picture, the copy and paste buttons and the row buttons. A
// companion that the grid does not have is nullptr.
struct GridControls {
    controls::MSFlexGrid* msgFLX = nullptr;
    controls::TextBox* txtFLX = nullptr;
    controls::ComboBox* cboFLX = nullptr;
    draw::PictureBox* picFLX = nullptr;
    controls::CommandButton* cmdK = nullptr; // "Kopieren"
    controls::CommandButton* cmdE = nullptr; // "Einfügen"
    controls::CommandButton* cmdH = nullptr; // "Zeile einfügen"
    controls::CommandButton* cmdW = nullptr; // "Zeile entfernen"
};

// Where a tab puts a grid, in twips on its frame: the grid is as wide as its columns (plus the
// scroll bar), and its buttons stand in a column to its right or in a row below it.
struct GridPlacement {
    enum class Buttons { Right, Below };
    double left = 0;
    double top = 0;
    double height = 0;
    Buttons buttons = Buttons::Right;
    // When set, the grid is no wider than this.
    double maximumWidth = 0;
};

// The fifteen grids of the form with their companions.
class FormGrids {
public:
    // Makes grid k and its companions on `parent` (the frame of its tab).
    GridControls& create(int k, QWidget& parent, const GridPlacement& placement);

    const GridControls& operator[](int k) const { return grids_.at(static_cast<std::size_t>(k)); }
    // The grid whose widget has the focus or holds the focus widget, or −1.
    int focusedGrid() const;

    // Twips of a grid that shows its columns whole beside the vertical scroll bar.
    static double widthFor(const GridSetting& setting);
    static constexpr double buttonWidth = 1500;
    static constexpr double buttonHeight = 330;
    static constexpr double buttonGap = 60;

private:
    std::array<GridControls, gridCount> grids_;
};

} // namespace input

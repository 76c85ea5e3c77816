#pragma once

#include "grid/ColumnLists.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace input {

// The column settings of one grid column of the input form, as the form gives them to the
// grid editor, and the table column a save writes it into.
struct GridColumnSetting {
    double widthMm;
    const char* heading1;
    const char* heading2;          // nullptr where the grid sets no second heading line
    int type;                      // grid::ColumnType
    const char* format;            // nullptr: not set; "": the empty pattern (the text as typed)
    int alignment;                 // 0 left, 1 centre, 2 right
    std::optional<double> minimum; // nullopt: no limit (not set, missing or empty)
    std::optional<double> maximum;
    std::vector<QString> pickList; // empty: none (the profile names come from the database)
    const char* toolTip;
    const char* holds; // "E4.POLYNR"; nullptr: not stored
};

// One grid of the input form: where it lies, its companions and its columns.
struct GridSetting {
    int grid;
    int tab;
    bool comboBox;               // has an overlay combo box cboFLX(k)
    bool rowButtons;             // has cmdH(k) and cmdW(k)
    bool limits;                 // ELMIN and ELMAX are given
    grid::IndexSetting indexMin; // monostate: not set
    grid::IndexSetting indexMax;
    std::vector<GridColumnSetting> columns;

    bool secondHeading() const;
    // The settings as the editor's column lists.
    grid::Widths widths() const;
    grid::Texts headings1() const;
    grid::Texts headings2() const;
    grid::Texts toolTips() const;
    grid::Codes types() const;
    grid::Formats formats() const;
    grid::Codes alignments() const;
    grid::Limits minima() const;
    grid::Limits maxima() const;
};

inline constexpr int gridCount = 15;

// The grids msgFLX(k) by what they hold.
namespace flx {
inline constexpr int randomVariables = 0;
inline constexpr int layerBoundaries = 1;
inline constexpr int unitWeights = 2;
inline constexpr int coulomb = 3;
inline constexpr int mohr = 4;
inline constexpr int heightLines = 5;
inline constexpr int netNodes = 6;
inline constexpr int netTriangles = 7;
inline constexpr int elements = 8;
inline constexpr int loadGeometry = 9;
inline constexpr int loadMagnitudes = 10;
inline constexpr int circleCentres = 11;
inline constexpr int prismPoints = 12;
inline constexpr int prismVariation = 13;
inline constexpr int profiles = 14;
} // namespace flx

// Grid k, 0 to 14.
const GridSetting& gridSetting(int k);
// The order in which the form sets its grids up when it loads.
inline constexpr std::array<int, gridCount> gridSetupOrder{0, 1, 14, 2,  3,  4,  5, 6,
                                                           7, 8, 9,  10, 11, 12, 13};

// The random-variables grid (grid 0) has 33 fixed rows: layer blocks of nine for layers 1 to 3,
// then the loads, the construction element and the earthquake. Row r's "Nr.", "Variable" and
// "SchichtNr" texts.
inline constexpr int randomVariableRows = 33;
inline constexpr int randomVariableFixedCols = 4;
std::array<QString, 3> randomVariableTexts(int r);

// The pick list of the profile grid's names is the profile name list (column 1).
inline constexpr int profileNameColumn = 1;

} // namespace input

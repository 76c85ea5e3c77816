#pragma once

#include <array>
#include <vector>

namespace digitise {

// One column of a grid of the digitising window: the table column it shows and the settings
// the grid editor gets for it.
struct GridColumn {
    const char* column; // the table column
    const char* heading1;
    const char* heading2;
    const char* toolTip;
    int type; // the grid editor's column type: 0 plain, 1 index column of level 1
    const char* format;
    int alignment; // 1 centred, 2 right
    double minimum;
    double maximum;
    double widthMm;
};

// One of the seven grids: its table, the key columns it is read in (and stored rows are taken
// in), its columns, and whether the column types are given to the editor (the height lines
// keep the editor's default types).
struct GridDefinition {
    const char* table;
    std::vector<const char*> keys;
    std::vector<GridColumn> columns;
    bool types = true;
};

inline constexpr int gridCount = 7;

// Grid k (0 to 6) on tab k + 1: layer boundaries (E4), height lines (E5), net nodes (E6),
// construction elements (E9), loads (E8_1), circle centres (E12), prism points (E13_1).
const std::array<GridDefinition, gridCount>& gridDefinitions();

} // namespace digitise

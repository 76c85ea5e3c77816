#pragma once

// Where every input column lives on the input form: one description per table, read by the
// save (OK: control -> table) and by the load (OEFFNEN: table -> control), so that the two
// walk the same columns in the same order with the same keys.

#include "input/InputCodeMap.h"

#include <array>
#include <vector>

namespace controls {
class CheckBox;
class ComboBox;
class OptionArray;
class TextBox;
} // namespace controls

namespace input {

class mdiEINGABE;

// --- One-row tables ------------------------------------------------------------------------------

// The coded single values: a code computed from (or spread over) several controls.
enum class CodedField { BVERF, BR, RR, KENIN, KENIN1, Z1, Z7, Z10 };

struct Field {
    enum class Kind {
        Text,      // a text box's text (empty: Null)
        Check,     // a check box's value
        ListIndex, // a combo box's selected entry
        ComboText, // an editable combo box's text
        Coded,     // a code of CodedField
        Current,   // E1.AKT: true, written only
    };
    const char* column;
    Kind kind;
    controls::TextBox* text = nullptr;
    controls::CheckBox* check = nullptr;
    controls::ComboBox* combo = nullptr;
    CodedField coded = CodedField::BVERF;
    // The load reads it; false for the columns that only a save writes (AKT, MAXS).
    bool read = true;
    // A failed read ends the load; the comment is the one read whose failure does not.
    bool required = true;
};

// The fields of a one-row table ("E1", "E2", "E11", "E15", "P2") in the order a save writes
// them.
std::vector<Field> singleValueFields(mdiEINGABE& form, const char* table);
// The same fields in the order a load reads them: as a save writes them, except that the
// negative pore-water pressures (E2.Z11) are read after the layer numbers NA1 to NA3.
std::vector<Field> loadFields(mdiEINGABE& form, const char* table);

// --- Tables from a grid --------------------------------------------------------------------------

struct GridItem {
    enum class Kind {
        Column,     // grid column `gridColumn` <-> table column
        Letter,     // a code per row, shown as a letter (per key on load)
        CellLetter, // a code per row; the load reads the number into the cell and replaces it
        ProfileId,  // E16.PID from the profile list, written only
    };
    const char* column;
    Kind kind;
    int gridColumn = -1;
    LetterColumn letter = LetterColumn::KSCH;
};

struct GridTable {
    const char* table;
    int grid;
    std::array<const char*, 2> keys; // outermost first; the second nullptr with one key
    std::vector<GridItem> items;     // in the order a save writes them
};

// The description of a grid's table: "E3" (the layer grid only), "E4", ..., "P1".
const GridTable& gridTable(const char* table);

} // namespace input

#pragma once

// The codes of the input tables and the control states of the input form that stand for them:
// one table per coded column, read one way by the save (control state -> code) and the other
// way by the load (code -> control state), so that the two can never disagree. Pure functions
// over plain values; the form reads its controls into them and applies what they give.
//
//     const auto code = input::letterCode(input::LetterColumn::KZS, cell);   // "B" -> 2
//     const auto text = input::letterText(input::LetterColumn::KZS, 2);      // 2 -> "B"

#include <QString>
#include <cstdint>
#include <optional>

namespace input {

// --- Letter columns of the grids ---------------------------------------------------------------

// The grid columns that show a code as a letter or a word of their pick list.
enum class LetterColumn {
    KSCH,       // E3.KSCH, grid 2 column 1: "C", "M"
    KZS,        // E9.KZS, grid 8 column 5: "D", "B", "A"
    KENSPS,     // E9.KENSPS, grid 8 column 7: "h", "K"
    PAS,        // E9.PAS, grid 8 column 10: "N,T", "T"
    CirclePKTK, // E12.PKTK, grid 11 column 7: "J", "N"
    PrismPKTK,  // E13_2.PKTK, grid 13 column 4: "J", "N"
    BEZ,        // E16.BEZ, grid 14 column 4: "J", "N"
    FARBE,      // E16.FARBE, grid 14 column 5: "keine", "natürliche", "ÖNorm"
};

// The code of a cell's text, compared exactly (case and blanks count); none for a text outside
// the column's list.
std::optional<std::int16_t> letterCode(LetterColumn column, const QString& text);
// The text of a code; none for a code the column does not list.
std::optional<QString> letterText(LetterColumn column, std::int16_t code);

// --- Option-button groups ----------------------------------------------------------------------

// The option-button arrays of the form whose selected button is a code.
enum class OptionGroup {
    BR,  // E2.BR: optBR(0) 1 "rechts", optBR(1) -1 "links"
    RR,  // E2.RR: optRR(0) -1, optRR(1) 1
    Z1,  // E2.Z1 with chkZ1 ticked: optZ1(0) -1, optZ1(1) to optZ1(5) 1 to 5
    Z7,  // E2.Z7: optZ7(0) 0, optZ7(1) 1
    Z10, // E11.Z10: optZ10(0) to optZ10(3) 1 to 4
};

// The code of the selected button (index), none when no button (or one outside the group) is
// selected.
std::optional<std::int16_t> optionCode(OptionGroup group, int index);
// The button of a code, none for a code the group does not list.
std::optional<int> optionIndex(OptionGroup group, std::int16_t code);

// --- Check boxes with a code -------------------------------------------------------------------

// E2.KENIN and KENIN1: ticked 1, not ticked 0. A greyed box (2) has no code; a stored value
// other than 0 and 1 has no box state.
std::optional<std::int16_t> checkCode(int value);
std::optional<int> checkValue(std::int16_t code);

// E2.Z1 over its check box and option group: not ticked 0; ticked (or greyed) the code of the
// selected button, none without one.
std::optional<std::int16_t> waterModelCode(int chkZ1, int optZ1);
// The state a stored Z1 gives: 0 unticks the box and leaves the buttons; any other value ticks
// it and selects the button of the code (none for a code outside the group).
struct WaterModelState {
    int chkZ1 = 0;
    std::optional<int> optZ1;
    bool operator==(const WaterModelState&) const = default;
};
WaterModelState waterModelState(std::int16_t code);

// --- The method: E2.BVERF over three controls --------------------------------------------------

// cboBVERF(0) (0 "kreiszylindrisch", 1 "prismatisch"), cboBVERF(1) (0 "Bishop/Janbu", 1 "VLM")
// and chkBVERF ("mit Erddruckkräften"); the check box counts only with Bishop/Janbu.
struct MethodState {
    int surface = 0;
    int method = 0;
    std::optional<int> earthPressure; // none: the code leaves the check box as it is
    bool operator==(const MethodState&) const = default;
};

// The code of the three controls; none when a list has no entry chosen or the box is greyed
// under Bishop/Janbu.
std::optional<std::int16_t> methodCode(int surface, int method, int earthPressure);
// The controls of a code 1 to 6; none for any other code (the controls stay as they are).
std::optional<MethodState> methodState(std::int16_t code);

} // namespace input

/*
 * Translates the drawing interface's pen and text arguments into CAD terms: colours into colour
 * indexes, pen widths into lineweights, line styles into line type names, font sizes into text
 * heights, and text into its mark-up-free form and reference-box width. Each function is a table
 * lookup or a formula with a fallback for values outside its table.
 */
#include "cad/CadPens.h"

#include "platform/draw/Markup.h"

#include <array>

namespace cad {

int colourIndex(draw::VbColour colour) {
    struct Row {
        draw::VbColour index;
        draw::VbColour rgb;
        int aci;
    };
    // Palette index, its RGB value (red in the lowest byte) and the colour index.
    static constexpr std::array<Row, 16> rows = {{
        {0, 0, 7},
        {1, 8388608, 5},
        {2, 32768, 104},
        {3, 8421376, 132},
        {4, 128, 1},
        {5, 8388736, 6},
        {6, 32896, 2},
        {7, 12632256, 9},
        {8, 8421504, 8},
        {9, 16711680, 140},
        {10, 65280, 3},
        {11, 16776960, 4},
        {12, 255, 11},
        {13, 16711935, 13},
        {14, 65535, 14},
        {15, 16777215, 255},
    }};
    if (colour == -1) {
        return 255;
    }
    // The first row whose index or RGB value matches wins, and it is checked before the range test
    // below. So 255 matches row 12's RGB value and gives 11, not 255, and 0 matches row 0 and
    // gives 7.
    for (const Row& row : rows) {
        if (colour == row.index || colour == row.rgb) {
            return row.aci;
        }
    }
    if (colour >= 16 && colour <= 255) {
        return static_cast<int>(colour);
    }
    return 7;
}

int lineweightFor(float width) {
    static constexpr std::array<int, 12> weights = {0,   15,  30,  50,  70,  90,
                                                    100, 120, 140, 158, 200, 211};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Only exact whole widths match: 3.0 gives 50, while 2.5 and 12 fall through to 0.
        if (width == static_cast<float>(i)) {
            return weights[i];
        }
    }
    return 0;
}

std::string linetypeFor(std::int16_t style) {
    // These are the same five names that clsAGRAFIK::INIT loads into the document.
    switch (style) {
    case 1:
        return "ACAD_ISO02W100";
    case 2:
        return "ACAD_ISO07W100";
    case 3:
        return "ACAD_ISO04W100";
    case 4:
        return "ACAD_ISO12W100";
    default:
        return "Continuous";
    }
}

double textHeightFor(std::int16_t size) {
    // Sizes 6 to 25 points.
    static constexpr std::array<double, 20> heights = {1.5, 1.7, 1.9, 2.2, 2.4, 2.7, 3.0,
                                                       3.2, 3.5, 3.8, 4.0, 4.2, 4.5, 4.7,
                                                       4.9, 5.3, 5.5, 5.9, 6.1, 6.4};
    if (size == 0) {
        return 1.9;
    }
    // Size 8 takes heights[2], 1.9, the same as size 0; size 30 falls through and returns 30.0.
    if (size >= 6 && size <= 25) {
        return heights[static_cast<std::size_t>(size - 6)];
    }
    return size;
}

QString withoutMarkup(const QString& text) {
    return draw::markup::measuredText(text);
}

double textBoxWidth(const QString& text, double height) {
    // A text of 4 characters at height 2.2 gives 4 × 2.2 + 1 = 9.8.
    return static_cast<double>(text.size()) * height + 1.0;
}

} // namespace cad

#pragma once

// Where the symbols of a soil code go inside a layer rectangle, and the state marks beside it:
// pure computations on the sheet (x to the right, y downwards), which clsPROFIL draws.

#include "profiles/ProfileRandom.h"

#include <QString>
#include <vector>

namespace profiles {

// How a layer of a soil code is filled.
enum class Filling {
    None,    // "Ko", "Lö" and every code not listed
    Pairs,   // a column of symbol pairs down the middle: "X", "Y", silts, clays, "H"
    Scatter, // symbols at random positions, band by band: gravels and sands
    Text,    // the code written in the middle: "Mu", "A"
};
Filling fillingOf(const QString& code);

// A symbol at a sheet point, of a size; keepsRoundness: the layer's roundness word goes with it
// (otherwise the empty word).
struct SymbolPlace {
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    bool keepsRoundness = true;
};

// The symbols of `code` in the sheet rectangle (xa, ya) top-left to (xb, yb) bottom-right, for
// symbols of size S. Pairs stop at the first symbol that does not fit; scattered codes draw
// their counts and positions from `random`. A size that is not above 0 places nothing.
std::vector<SymbolPlace> placeSymbols(const QString& code, float xa, float ya, float xb, float yb,
                                      float S, ProfileRandom& random);

// The figure a soil code is drawn with, 1 to 13; 0 for none.
int figureOf(const QString& code);

// A filled disc of radius R as the screen draws it: concentric rings of R - i R / 10 for i = 1
// to 10, down to the first radius below 0.02.
std::vector<float> discRings(float R);

// A half circle of a wavy state mark: centre, radius, from angle to angle (radians, sheet
// angles counter-clockwise, 0 to the right).
struct WaveArc {
    float x = 0.0f;
    float y = 0.0f;
    float R = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
};

// The wavy mark left of a layer of sheet width w from ya down to yb: one line ("we") or two
// ("br"). Whole waves of equal height fill the layer; none when the layer holds less than half
// a wave or the width is not above 0.
std::vector<WaveArc> placeWaves(float xa, float ya, float w, float yb, bool twoLines);

// The vertical lines of a line state mark, from the column outwards: their line styles (0 solid,
// 1 dashed, 2 dotted); empty for a code that is not a line mark.
std::vector<std::int16_t> stateLineStyles(const QString& code);

} // namespace profiles

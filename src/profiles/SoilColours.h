#pragma once

// The fill colours of a soil column and the names of the natural colours: the colour of a
// layer by its RAL code (colour mode 1) or by the group of its main soil code (colour mode 2),
// as an RGB value on the screen and the printer or as a colour value of the CAD drawing.

#include "platform/draw/Colour.h"

#include <QString>
#include <cstdint>

namespace profiles {

// The groups of soil codes that share a fill colour. Codes compare exactly, case and all.
enum class SoilGroup { Gravel, Sand, Silt, Peat, Clay, Topsoil, Coal, Loess, Other };
SoilGroup soilGroup(const QString& code);

// The fill of a layer, FARBAUSWAHL: mode 1 the natural colour of the RAL code FARBE (blanks
// around it ignored; "keine Angabe" white; an unknown text RGB 0, 0, 1, a black that is not 0),
// mode 2 the colour of the group of HPTB, any other mode white. In a CAD drawing (cad) only mode
// 2 has fills, as CAD colour values (0 to 15 palette indexes, -1 white); other modes give 0.
std::int32_t FARBAUSWAHL(std::int16_t FARBEN, const QString& FARBE, const QString& HPTB, bool cad);

// Whether a layer of colour mode FARBEN is filled at all.
bool hasFill(std::int16_t FARBEN, bool cad);

// The colour name of a RAL code, FARBBEZ: "sandgelb (RAL1002)" for each accepted spelling
// ("RAL1002", "RAL 1002", "1002"); any other text, blanks included, comes back unchanged.
QString FARBBEZ(const QString& FARBE);

} // namespace profiles

#pragma once

// The force polygon of the most critical slip surface as pure computation: the slices' forces,
// the extent the window is chosen from, the decade of the window's candidate lists, and the
// vectors of every slice with their colours and labels. The page's picture routine walks what
// these functions give; tests check them without a window.

#include "drawing/PictureStore.h"
#include "engine/Table.h"
#include "schema/ResultRows.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace drawing {
class Drawing;
}

namespace ui {
class StepRunner;
}

namespace pages {

// The slices 0..n of the most critical slip surface: forces in kN/m, U the pore pressure at the
// base (u + Δu, kN/m²), TH the base inclination in radians. For the methods with local
// mobilisation degrees (BVERF 5 and 6) EV and EH start at -1 with the force at the boundary
// section before slice 0.
struct ForcePolygonData {
    std::int16_t BVERF = 0;
    float B = 0.0f; // slice width of the critical surface, m
    int n = 0;      // highest slice number
    engine::Table<float> G, PV, PH, PVA, PHA, BV, BH, WV, WH, EV, EH, US, U, NS, T, SNZSS, STZSS,
        TH;

    bool localMobilisation() const { return BVERF == 5 || BVERF == 6; }
    // Sizes every table for the slices 0..n (EV and EH from -1 for BVERF 5 and 6), all 0.
    void resize(int highestSlice);
};

// Of two values the one of larger magnitude, with its sign; A on equal magnitudes.
float BETRAGMAX(float A, float B);

// The extent the window is chosen from: X lowest and highest horizontal, Y lowest and highest
// vertical value (kN/m). Its lower corner is where the load line starts.
struct ForceExtent {
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
};
ForceExtent forceExtent(const ForcePolygonData& d);

// The decade exponent E of the window's candidate lists for the extent value of largest
// magnitude m: the first E from 2 on with 10^E above |m|, at most 10.
std::int16_t decadeExponent(float m);
std::int16_t decadeExponent(const ForceExtent& extent);

// The candidate lists of both axes for the decade E, with L = 10^E and s = L / 20: the lower
// bounds -L, -L + s, ..., L (41), the window widths s, 2s, ..., L (20) with 5 tick intervals
// and no grid each.
struct ForceLists {
    std::vector<double> lower;
    std::vector<double> widths;
    std::vector<double> ticks;
    std::vector<double> grids;
};
ForceLists forceLists(std::int16_t E);

// A vector of the polygon: start and end (world, kN/m), the palette colour its pen is set to
// first (-1: the pen of the vector before), the label with its place code (0 none, 10 along
// the vector's middle) and the arrowhead code.
struct ForceVector {
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
    int colour = -1;
    QString label;
    std::int16_t LAGETEXT = 0;
    std::int16_t LAGEPFEIL = 1;
};
// The number of a slice, written centred at (X, Y) (world) in bold.
struct SliceNumber {
    float X = 0.0f;
    float Y = 0.0f;
    QString text;
};
using ForceItem = std::variant<ForceVector, SliceNumber>;

// The items of the polygon in drawing order, from the extent's lower corner: the boundary force
// (BVERF 5 and 6), then for every slice its loads (surface load, earthquake, weight), its
// number, the water pressure, and the branch that holds it (interslice force, pore-water forces
// on side and base, normal forces, shear forces). A label is shown where its option of the A1
// row is 1 and the vector has a length. scale: kN/m per mm of the picture (the slice numbers
// stand 25 mm right of the weight vectors).
std::vector<ForceItem> forcePolygon(const ForcePolygonData& d, const schema::row::A1& options,
                                    const ForceExtent& extent, float scale);

// The display options of the force polygon in A1: the scales of the horizontal and the vertical
// forces (BO27, BO28), then the labels of the weights, surface loads, earthquake forces, water
// pressures, interslice forces, side and base pore-water forces, normal forces from dowels and
// reinforcement, effective normal forces, shear forces and tangential forces from dowels and
// reinforcement (BO29 to BO39).
using ForceOption = std::optional<std::int16_t> schema::row::A1::*;
const std::array<ForceOption, 13>& forcePolygonOptions();

// The picture settings the force polygon (picture 21) and its scale (24) get after a
// calculation, in the order they are written: the polygon with its margins and scales to be
// computed, the scale in millimetres of its picture.
using PictureDefaults = std::vector<std::pair<drawing::G0Column, double>>;
const PictureDefaults& forcePolygonDefaults();
const PictureDefaults& forceScaleDefaults();

// Draws the force polygon with the drawing object (its target, place and size set): the
// candidate lists of the extent's decade (given to `decade` first, which stores it), the axes as
// the options BO27 and BO28 ask, the window chosen from the extent when `fresh` (else the stored
// one), then the vectors and slice numbers, labels as BO29 to BO39 ask. `scale` receives the
// picture's scale as stored afterwards (G0.MX, kN/m per mm). Every statement is a step of run.
void drawForcePolygon(ui::StepRunner& run, drawing::Drawing& g, drawing::PictureStore& store,
                      const ForcePolygonData& d, const schema::row::A1& options, bool fresh,
                      const std::function<void(std::int16_t E)>& decade, float& scale);

// Draws the force scale with its drawing object (picture 24, world = mm of the picture): what
// 10 mm of the force polygon stand for at its scale (kN/m per mm).
void drawForceScale(ui::StepRunner& run, drawing::Drawing& g, float scale);

} // namespace pages

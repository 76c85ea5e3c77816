#pragma once

// The cross-section of result page 1 (picture 11): the slope with its ground, layers,
// groundwater, loads and construction elements, the forces of the elements, the critical and
// the examined slip surfaces, the diagrams along the critical surface and the iso-safety lines
// over the centre grid. It is drawn in six stages, always in this order, each through the
// drawing interface alone, so that one routine serves the screen, the paper and the CAD
// drawing:
//
//     section::setUp          settings of the picture, default scales, axes, window, fonts
//     section::ground         layers, groundwater, triangle net, loads, construction elements
//     section::elementForces  forces of the elements on the slices, section-force courses
//     section::slipSurfaces   examined and critical circles or prisms, search paths
//     section::diagrams       stresses, pore pressures, earth pressures, slice boundaries
//     section::isoLines       iso-safety lines and the centre quadrilateral (circles only)
//
// The pen and the font are the surface's: a stage that sets none draws with what the stage
// before left. A failing step shows the box "Seite 1 - Schnitt" through the caller's runner:
// OK goes on with the next step, Cancel ends the picture; an index that the results give
// outside the page's tables (NRG, NRZS, a node number) fails its step, so nothing is drawn
// from it.

#include "engine/Table.h"
#include "pages/CrossSectionFigures.h"
#include "pages/DisplayOptions.h"
#include "pages/ResultPage1Data.h"

#include <cstdint>

namespace drawing {
class Drawing;
class PictureStore;
} // namespace drawing

namespace ui {
class StepRunner;
}

namespace pages {

struct ResultPage1Tables;

namespace section {

// The scales of the cross-section that the page keeps between its draws and the scale-ratio
// picture shows: each the amount one paper mm stands for (KMEV earth pressures, KMS largest
// possible and KMSV mobilised forces of the construction elements, SPMG normal stresses in the
// slip surface, SPMUS pore pressures on the vertical sections, MSP loads), and the picture's
// scales (world units per mm) and window as G0 holds them after the set-up.
struct Scales : DiagramScales {
    float MX = 0, MY = 0, XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
};

// What each draw reads besides the page's data: the centre grid with its smallest safety
// factors (A10, indexed (J, K); a missing centre reads 0), the triangle net (E6 nodes, E7
// corners), the height of the earth-pressure arrows on the vertical sections (E11.FA) and the
// safety factors of the examined circles (A2.ETA by NRG). Each is read only when the draw
// shows it.
struct Reads {
    engine::Table2<float> X_A10, Y_A10, F_A10;
    // Nodes by KPKTNR; `node` tells which numbers have a row.
    engine::Table<float> XU, YU;
    engine::Table<char> node;
    // Corners 0-2 of each triangle (corner, ELNR); -1 for a corner without a row.
    engine::Table2<int> NREL;
    float FA = 0;
    engine::Table<float> ETA;
};

// The page model of one draw: the page's data, what this draw read, the scales the page keeps,
// and where it draws.
struct CrossSection {
    const ResultPage1Data& data;
    Reads reads;
    Scales& scales;
    // The settings the drawing object reads (G0), which the set-up writes on fresh results and
    // reads the scales back from.
    drawing::PictureStore& settings;
    // The page's table-access objects, through which the set-up stores the default scales
    // (A1.KMEV, E10.KMS, KMSV, SPMG, SPMUS); none: the scales are not stored.
    ResultPage1Tables* tables = nullptr;
    // Output target: 0 the picture box, 1 the printer, 2 the CAD drawing (fonts of size 1,
    // level triangles 0.5 mm high).
    std::int16_t OBJ = 0;
    // Fresh results: the defaults are written and the window chosen from the data.
    bool BONEU = false;
};

// Reads what the draw needs besides the page's data (one statement per table), as the options
// ask for it. A failing read raises; the caller's step shows it.
Reads readExtras(const ResultPage1Data& data, const DisplayOptions& options);

// The six stages.
void setUp(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
           ui::StepRunner& run);
void ground(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
            ui::StepRunner& run);
void elementForces(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
                   ui::StepRunner& run);
void slipSurfaces(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
                  ui::StepRunner& run);
void diagrams(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
              ui::StepRunner& run);
void isoLines(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
              ui::StepRunner& run);

// The whole picture: the six stages in order, then the load scale read back (the first load
// area of a picture without one stores it).
void draw(CrossSection& page, const DisplayOptions& options, drawing::Drawing& g,
          ui::StepRunner& run);

} // namespace section
} // namespace pages

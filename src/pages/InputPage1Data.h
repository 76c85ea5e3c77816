#pragma once

// What input page 1 reads of the current data set (DATEN): the geometry and the few settings
// its pictures need, in plain tables named after the columns they hold, with the extent of the
// geometry and the default load and force scales. Numbers are 32-bit floats unless marked; a
// missing row or an empty value reads as 0. Tables of two keys are indexed (outer key, inner
// key), X1(polygon, point), from 0 where the stored numbers start; the hydraulic height lines
// from their smallest stored numbers.

#include "data/clsDATEN.h"
#include "engine/Table.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pages {

class LoadingProgress;

struct InputPage1Data {
    using int16 = std::int16_t;
    template <class T> using Table = engine::Table<T>;
    template <class T> using Table2 = engine::Table2<T>;

    // E2: analysis type, method, x-axis direction, calculation direction, groundwater model,
    // loads switch, construction-elements switch.
    int16 BTYP = 0, BVERF = 0, BR = 0, RR = 0, Z1 = 0, Z3 = 0, Z4 = 0;

    // The default load scale (kN/m² per mm: the largest vertical load intensity drawn 15 mm
    // long) and force scale (kN/m per mm: the largest vertical intensity or element force drawn
    // 10 mm long); 0 without such a value. KMS is computed only while the results are fresh.
    float MSP = 0.0f;
    float KMS = 0.0f;

    // The extent of the geometry: smallest (0) and largest (1) x and y of the layer points
    // (gaps in their numbering read as (0, 0)), the construction elements and the circle
    // centres. It starts from x (40000, -40000) and y (30000, 0), so the largest y is never
    // below 0.
    std::array<float, 2> XBEREICH{}, YBEREICH{};

    // E4: layer boundaries; BOLS the drawing flag of the segment that ends at the point. X1LAST
    // the highest point number of each polygon (0 when it has no rows); X1ENDE, Y1ENDE its
    // last point.
    int E4rows = 0;
    Table2<float> X1, Y1;
    Table2<int16> BOLS;
    Table<int> X1LAST;
    Table<float> X1ENDE, Y1ENDE;

    // E5 (Z1 != 0): the hydraulic height lines from the smallest to the largest stored line and
    // point number; X2ROWS the rows of each line, X2LAST its highest point number.
    Table2<float> X2, Y2;
    Table2<int16> BOLH;
    Table<int> X2ROWS, X2LAST;

    // E6 (when it has rows): the nodes of the triangle net with their hydraulic heights; kept
    // from an earlier reading when the table has no rows.
    int E6rows = 0;
    Table<float> XU, YU, HU;

    // E8_1, E8_2: loads; intensities (load, type 0-3) at the start and the end, 0 unless the
    // load has exactly one row of the type (ONE 1 then).
    int E8rows = 0;
    Table<float> X3, Y3, X5, Y5;
    Table2<float> P1, P2;
    Table2<int16> ONE;

    // E9: dowels (KZS 1), reinforcements (2) and anchors (3).
    int E9rows = 0;
    Table<int16> KZS;
    Table<float> X4, Y4, X9, Y9, SHHH;

    // Circles (BVERF 1, 2, 5): the centres of E12 with their radius ranges and fixed points.
    int E12rows = 0;
    Table<float> XM, YM, RK, RG, XPKT, YPKT;
    Table<int16> Z8;
    // IT and PKTK of the method's own table: E12 for circles, E13_2 for prisms.
    Table<int16> IT, PKTK;

    // Prisms (BVERF 3, 4, 6): the polygons of E13_1 with the highest point number of each, the
    // variation of E13_2.
    int E13rows = 0;
    Table2<float> XPG, YPG;
    Table<int> XPGLAST;
    Table<float> DEX, DEY;
    Table<int16> NA, NE;

    // E16: the borehole profiles drawn (kept from an earlier reading when the table has none).
    int16 ANZPROFIL = 0;
    int16 I1MAX = 0;
    Table<QString> KEN;
    Table<std::int32_t> PID;
    Table<float> X, Y;
    Table<int16> BEZ, FARBE;

    bool circles() const { return BVERF == 1 || BVERF == 2 || BVERF == 5; }
    bool prisms() const { return BVERF == 3 || BVERF == 4 || BVERF == 6; }
};

// The page's table-access objects, each on its table and the current data set.
struct InputPage1Tables {
    InputPage1Tables();
    data::clsDATEN E1, E2, E3, E4, E5, E6, E7, E8_1, E8_2, E9, E10, E12, E13_1, E13_2, E16, G0, A1;
};

// How the reading meets the page: the progress bar, whether the results are fresh (then the
// force scale is computed and written to E10.KMS), and what happens when the data set has no
// layer boundary: the page shows the cross-section's option dialog and answers whether the
// cross-section has picture settings now (false ends the reading).
struct InputPage1Reading {
    LoadingProgress& progress;
    bool BONEU = false;
    std::function<bool()> settingsWithoutLayers;
};

// Reads the page model (DATEN) in the order of the page's tables and moves the progress bar to
// 3, 4, 5 and by 5 over the circle centres. Every table is read by one statement. The reading
// stops where a table cannot be read (after the table-access class's message; the net nodes
// excepted) or after Cancel in the box "Daten auf Seite 1" (a value its variable cannot hold);
// the model keeps what it holds then. Returns false when it stopped.
bool readInputPage1(InputPage1Data& data, InputPage1Tables& tables,
                    const InputPage1Reading& reading);

} // namespace pages

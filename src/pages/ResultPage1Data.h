#pragma once

// What the first result page reads of the current data set when it loads: its input and its
// results in plain tables named after the columns they hold, which the page's pictures draw
// from. Numbers are 32-bit floats unless marked; a missing row or an empty value reads as 0.
// Tables of two indexes are indexed (inner key, outer key): X1(point, polygon).

#include "data/clsDATEN.h"
#include "engine/Table.h"

#include <QString>
#include <array>
#include <cstdint>

namespace ui {
class StepRunner;
}

namespace pages {

class LoadingProgress;

using engine::Table;
using engine::Table2;
using int16 = std::int16_t;

struct ResultPage1Data {
    std::int32_t ID = 0;
    QString KEN; // data-set name and comment, for the header
    QString KOM;
    bool BONEU = false; // fresh results (A1.BONEU as read)

    // E2: analysis type, method, optimisation, x-axis direction, calculation direction,
    // groundwater model, loads switch, construction-elements switch.
    int16 BTYP = 0, BVERF = 0, OPT = 0, BR = 0, RR = 0, Z1 = 0, Z3 = 0, Z4 = 0;

    // The critical surface: A1.NRG (circle or prism polygon) and A1.NRGL, and its values.
    int16 NRG = 0;
    std::int32_t NRGL = 0;
    float ETA = 0, Z = 0, M = 0, STF = 0, ST = 0;

    // The data extent: smallest (0) and largest (1) x and y of the layer points, the
    // construction elements and, for circles, the centre grid and the examined centres.
    std::array<float, 2> XP{}, YP{};

    // E4: layer boundaries and their switched-on segments; the last point of each polygon.
    Table2<float> X1, Y1;
    Table2<int16> BOLS;
    Table<float> X1E, Y1E;
    // E5 (Z1 != 0): hydraulic height lines.
    Table2<float> X2, Y2;
    Table2<int16> BOLH;
    // E6 (Z1 = 5 and rows): nodes of the triangle net with their hydraulic heads.
    Table<float> XU, YU_E6, HU;
    // E8_1, E8_2: load areas; intensities (load type 0-3, load), 0 unless exactly one row.
    Table<float> X3, Y3, X5, Y5;
    Table2<float> P1, P2;
    // E9: construction elements.
    Table<int16> KZS;
    Table<float> X4, Y4, X9, Y9, SHHH;
    // A9: section-force courses (running number, element).
    Table2<float> XZS, YZS, ZSS;
    // A4: the slices 0..NS of the critical surface; XR and YU from -1 (filled by the
    // cross-section), EH and EV from -1 with the boundary values of A6 for BVERF 5 and 6; TH in
    // radians.
    Table<float> X, Y, XR, YO, YU, TH, PVA, PHA, EH, EV, SIS, U, DEU, MY;
    // A5: the vertical sections (point, section), with XR of the section from A4.
    Table2<float> XR_A5, Y_A5, U_A5, DEUO, DEUU;
    // Circles (BVERF 1, 2, 5): the centre grid input E12, the examined circles A2.
    Table<float> XM_E12, YM_E12, XPKT, YPKT;
    Table<int16> PKTK, Z8;
    Table<int16> NREM;
    Table<float> XM, YM, OM;
    // Circles (A2) or prisms (A3): entry and exit points, first and last surfaces examined.
    Table<float> XA, YA, XE, YE, XARK, YARK, XERK, YERK, XARG, YARG, XERG, YERG;
    // Prisms (BVERF 3, 4, 6): the polygons E13_1 (point, polygon), their variation E13_2 (PKTK
    // above is shared with the circles), the displacements of the examined prisms A3.
    Table2<float> XPG, YPG;
    Table<float> DEX_E13_2, DEY_E13_2;
    Table<int16> IT_E13_2, NA, NE;
    Table<float> DEX, DEY;

    // The largest inner key under each outer key, as the rows read say; -1 for an outer key
    // without rows (a table without rows: one entry -1). The points of each layer boundary (E4)
    // and height line (E5), of each vertical section (A5), of each element's section-force course
    // (A9) and of each prism polygon (E13_1): the tables above are sized to the largest of all,
    // so a shorter line's last point is found here.
    Table<int> KMAX_E4, KMAX_E5, KMAX_A5, KMAX_A9, KMAX_E13_1;
    // The number of rows: of the load areas (E8_1), of each load and load type (E8_2, indexed
    // (type, load); a type counts only with exactly one row), of the construction elements (E9).
    int rowsE8_1 = 0, rowsE9 = 0;
    Table2<int> rowsE8_2;

    bool circles() const { return BVERF == 1 || BVERF == 2 || BVERF == 5; }
    bool prisms() const { return BVERF == 3 || BVERF == 4 || BVERF == 6; }
    bool localMobilisation() const { return BVERF == 5 || BVERF == 6; }
};

// The page's 24 table-access objects, each on its table and the current data set. The page
// reads through them when it loads, its pictures later.
struct ResultPage1Tables {
    ResultPage1Tables();
    data::clsDATEN E1, E2, E3, E4, E5, E6, E7, E8_1, E8_2, E9, E10, E11, E12, E13_1, E13_2, A1, A2,
        A3, A4, A5, A6, A9, A10, G0;
};

// Reads the page's data in the page's order and moves the progress bar from 1 to 28. Every
// table is read by one statement. Returns false when loading ends early: a check message
// ("Keine Streifengrößen vorhanden!", "Kein kritischer Kreis vorhanden!", "Kein kritischstes
// Prisma vorhanden!", exclamation icon, title "Seite 1"), a read that failed (after the
// table-access class's message), or Cancel in the run's error box (a value the table holds that
// its variable cannot, a table-given index outside its table).
bool readResultPage1(ResultPage1Data& data, ResultPage1Tables& tables, LoadingProgress& progress,
                     ui::StepRunner& run);

} // namespace pages

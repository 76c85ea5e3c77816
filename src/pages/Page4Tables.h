#pragma once

// The two slice tables of result page 4: for every slice of the most critical slip surface its
// geometry, soil and acting forces (picture 41), and the forces and mobilisation in its base and
// at its sides (42). Pure: the cells come from a source of stored values (A4 by slice number),
// so tests build them without a database. A quantity the calculation did not take into account
// shows "-".

#include "pages/TablePicture.h"

#include <cstdint>

namespace pages {

// What decides the columns: the method, the direction of local mobilisation and the switches of
// the calculation (E2).
struct SliceSwitches {
    std::int16_t BVERF = 0;
    std::int16_t RR = 0;
    std::int16_t Z1 = 0; // groundwater: 0 none, -1 surface water only, 1 to 5 height lines, net
    std::int16_t Z2 = 0; // excess pore-water pressure
    std::int16_t Z3 = 0; // loads
    std::int16_t Z4 = 0; // dowels, reinforcements and anchors
    std::int16_t Z5 = 0; // earthquake

    // Local mobilisation against the x direction: the table of the base forces begins with the
    // boundary before the first slice.
    bool boundaryRow() const { return (BVERF == 5 || BVERF == 6) && RR == -1; }
    // Forces between the slices (methods 2, 4, 5, 6).
    bool interslice() const { return BVERF == 2 || BVERF > 3; }
};

// The columns of A4 each table reads under these switches.
QStringList sliceColumns1(const SliceSwitches& z);
QStringList sliceColumns2(const SliceSwitches& z);

// The cells of the slices 0 to h of "Streifengrößen der kritischesten Gleitfläche (1)".
drawing::CellArray sliceCells1(int h, const SliceSwitches& z, const StoredValue& value);

// The boundary before the first slice (A6).
struct BoundaryForces {
    vb::Variant EH, EV, DE;
};
// The cells of "... (2)": the slices 0 to h, after the boundary row where the switches ask for
// one; the pore-water pressures as forces on the base, u * b / cos(theta), with the slice width
// b of the critical surface.
drawing::CellArray sliceCells2(int h, const SliceSwitches& z, float b,
                               const BoundaryForces& boundary, const StoredValue& value);

TableDescription sliceTable1();
TableDescription sliceTable2();

} // namespace pages

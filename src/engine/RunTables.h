#pragma once

// The table-access objects of a calculation run, one per table, created and named in this
// order when the input is read and kept until the run ends. None has a key of its own: each
// addresses the current data set (E1.AKT) by itself.

#include "data/Rows.h"
#include "data/clsDATEN.h"
#include "schema/ResultRows.h"

namespace engine {

struct RunTables {
    RunTables();

    data::clsDATEN E1, E2, E3, E4, E5, E6, E7, E8_1, E8_2, E9, E11, E12, E13_1, E13_2, E15;
    data::clsDATEN P1, P2, P3, P4, P5;
    data::clsDATEN A1, A2, A3, A4, A5, A6, A9, A10;

    // Writes the row of the centre or prism in hand, A2 for circles and A3 for prisms, with
    // the columns that `fill` sets in the row it receives (schema::row::A2 or A3).
    template <class Fill> void writeCentreRow(bool circles, const Fill& fill) {
        if (circles) {
            schema::row::A2 row;
            fill(row);
            data::writeRow(A2, row);
        } else {
            schema::row::A3 row;
            fill(row);
            data::writeRow(A3, row);
        }
    }
};

} // namespace engine

#pragma once

// The table-access objects of a calculation run, one per table, created and named in this
// order when the input is read and kept until the run ends. None has a key of its own: each
// addresses the current data set (E1.AKT) by itself.

#include "data/clsDATEN.h"

namespace engine {

struct RunTables {
    RunTables();

    data::clsDATEN E1, E2, E3, E4, E5, E6, E7, E8_1, E8_2, E9, E11, E12, E13_1, E13_2, E15;
    data::clsDATEN P1, P2, P3, P4, P5;
    data::clsDATEN A1, A2, A3, A4, A5, A6, A9, A10;
};

} // namespace engine

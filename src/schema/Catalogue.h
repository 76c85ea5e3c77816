#pragma once

// The column catalogue: every table of the template databases that the program reads or
// writes as rows, each a row struct (Columns.h) checked against the DDL by the schema test.

#include "schema/InputRows.h"
#include "schema/PictureRows.h"
#include "schema/ProfileRows.h"
#include "schema/ResultRows.h"

#include <tuple>

namespace schema {

// The tables of a data set in the project database (ZAB.mdb), in the order in which a data
// set is copied.
using ProjectTables =
    std::tuple<row::E1, row::E2, row::E3, row::E4, row::E5, row::E6, row::E7, row::E8_1, row::E8_2,
               row::E9, row::E10, row::E11, row::E12, row::E13_1, row::E13_2, row::E15, row::E16,
               row::A1, row::A2, row::A3, row::A4, row::A5, row::A6, row::A9, row::A10, row::P1,
               row::P2, row::P3, row::P4, row::P5, row::G0, row::G1, row::G2_1, row::G2_2, row::G3>;

// The borehole tables of the soil-profile database (PROFILE.mdb).
using ProfileTables = std::tuple<row::profile::E1, row::profile::E2>;

} // namespace schema

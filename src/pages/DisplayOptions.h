#pragma once

#include "schema/PictureRows.h"
#include "schema/ResultRows.h"

namespace pages {

// What the cross-section and force-polygon pictures show and at which scales: the display
// options of the data set (E10, shared by the input and the result cross-section) and those of
// its results (the picture columns of A1, which every recalculation resets). Read once for each
// drawing of a picture; the option dialogs read and write the same rows.
//
// Every column holds a value: an absent one (no row for the data set, or Null) is 0, a flag
// off, a scale 0, BO78 no diagram.
struct DisplayOptions {
    schema::row::E10 E10;
    schema::row::A1 A1;
};

// Reads the options of the current data set through table-access objects of E10 and A1, one
// statement for each table. A column that cannot be read shows the table-access class's
// "Datenfehler" message and reads 0; the others are read all the same.
DisplayOptions readDisplayOptions();

// The value of an option, 0 when absent.
template <class T> T option(const std::optional<T>& value) {
    return value.value_or(T{});
}

} // namespace pages

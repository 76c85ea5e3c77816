#pragma once

// The geometry of a field-test column beside a borehole, apart from drawing: the world levels
// of its rows and of their labels, the rounded maxima and scale steps, and where a value scale
// puts its ticks. 32-bit floats as the column is drawn.

#include "profiles/ColumnLayout.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace profiles {

// World x of a column's axis: X when given, else the middle of the picture's window on the
// screen and paper drawing object and 0 on any other.
float columnX(std::optional<float> X, bool screenObject, const PictureValues& picture);

// The rows of a column: the world level of each row's depth and the level its label stands at.
struct FieldLevels {
    std::vector<float> row;
    std::vector<float> label;
};

// depths: metres below the head (down the sheet); spacing: per row, the least distance in sheet
// mm of its label below the label above (for the first row: below the head) when the row itself
// lies closer than that. A label never stands higher than one spacing below the label above.
FieldLevels fieldLevels(std::span<const float> depths, std::span<const float> spacing, float EYB,
                        const PictureValues& picture);

// The smallest multiple of k not below m (m itself when it is one); m when k is not above 0.
float roundedUp(float m, float k);

// A step table: the first limit not below m gives its step; above the last limit, `above`.
struct StepLimit {
    float upTo;
    float step;
};
float stepFor(float m, std::span<const StepLimit> table, float above);

// The number format of a value scale ending at v: "0.00000" up to 0.0001, ... "0.0" up to 1,
// "0" above.
QString scaleFormat(float v);

// Where a value scale from `from` to `to` over `length` mm, starting at world x `start`, puts its
// ticks every `step`: the scale factor f (value units per mm) and the ticks' world x, accumulated
// in 32-bit floats. A range not above 0 (or a length that gives no finite factor) has the factor
// 0 and one tick at the start; a step not above 0 no ticks; more than 1000 steps no ticks.
struct ScaleTicks {
    float f = 0.0f;
    std::vector<float> x;
};
ScaleTicks scaleTicks(float start, float from, float to, float step, float length, float MX);

} // namespace profiles

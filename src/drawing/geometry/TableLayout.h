#pragma once

#include "drawing/geometry/Lines.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace geometry {

// The layout of a ruled table: a head, a body and a foot stacked below each other, each a block
// of row bands framed by two rectangles 0.5 apart, with vertical rules between the columns.
// Lengths are in the surface's units (mm), y downwards. Rows follow each other at the pitch
// EZH x EZA; a band's bottom lies EZH below its top.

// The height of a block of `rows` row bands: 2 ERZ + (rows - 1) x pitch + EZH.
double blockHeight(int rows, double ERZ, double EZH, double pitch);

// The left edges of the columns and the right edge of the last: x(0) = left,
// x(i + 1) = x(i) + widths(i), for the first n widths.
std::vector<double> columnEdges(double left, std::span<const double> widths, int n);

// The two rectangles of a block whose inner rectangle has its top-left corner at (left, top):
// the outer one lies 0.5 outside it on every side.
struct BlockFrame {
    Rect inner;
    Rect outer;
};
BlockFrame blockFrame(double left, double top, double width, double height);

// The vertical extent of the head's rule at a border through whose first k rows the head cells
// span: the whole head for k = 0; nothing (a rule of no length at the top edge) for k = N; else
// from top + ERZ + k x EZH + 1 (the skip counts rows by EZH, not by the pitch) down to the head's
// bottom.
std::pair<double, double> headRuleExtent(int k, int N, double top, double height, double ERZ,
                                         double EZH);

// The cells of head row R: a cell starts at column K and spans across border i (i = K, K+1, ...)
// while i < n - 1 and R < spans(i); covered columns have no cell of their own. Raises run-time
// error 9 when spans has no entry for a border it needs.
struct HeadCell {
    int column = 0;
    int columns = 1; // columns covered, its own included
    double centre = 0.0;
};
std::vector<HeadCell> headCells(int R, int n, std::span<const double> spans,
                                std::span<const double> edges);

// The last of the body rows that fit: one less than the first row i whose band bottom
// firstBottom + i x pitch exceeds limit; N - 1 when every row fits (-1 when none does).
int lastFittingRow(int N, double firstBottom, double pitch, double limit);

// The body rows shown at a scroll position, given that L + 1 rows fit: the first is
// (value / (max - min), rounded to 3 decimals) x (N - 1 - L), rounded (halves to even), at least
// 0; the last L rows after it, at most N - 1. Raises 11 when the bar has no range.
struct RowWindow {
    int first = 0;
    int last = -1;
};
RowWindow scrolledRows(int value, int min, int max, int N, int L);

// Decimal alignment: the position (from 1) of the first "." in a text, 0 when it has none.
int pointPosition(const QString& text);
// The shift of a decimal-aligned text in a column of the width formatted with the pattern:
// (width / 2 - 1.5) x (F / 2 - q) / F, F the pattern's length and q the position of its ".". A
// text starts at the column centre less the width of its characters up to its point less this
// shift, so that its point keeps the pattern's relative place within the usable width. Raises
// 11 for an empty pattern.
double decimalShift(double width, const QString& pattern);

// The statistics of a column, shown in the foot: the values are taken as 32-bit floats in row
// order; a value of 0 (an empty cell counts as 0) makes all three "-", so do no rows at all.
// Otherwise the mean m = sum / N and, with the sum of squares S (both summed in 32-bit floats),
// the standard deviation sqrt((S - N m^2) / (N - 1)) when that is above 0 and N > 1, else 0, and
// the coefficient of variation deviation / mean ("-" when the mean is 0). Raises 13 for a cell
// that is not a number.
struct ColumnStatistics {
    vb::Variant mean;
    vb::Variant deviation;
    vb::Variant variation;
};
ColumnStatistics columnStatistics(std::span<const vb::Variant> values);

} // namespace geometry

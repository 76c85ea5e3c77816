/*
 * Turns table descriptions into calls on a table object, each call run as a step of a StepRunner.
 * applySettings sets the spaces and column lists, drawBlocks sets the fonts and draws the heading
 * and body blocks, and drawTitle writes the title. drawTable runs these in that order around the
 * cell builder. drawStackedTables repeats them for each block, placing each block from the table's
 * ERO and HOEHE after the block before. BodyRowCount scopes form a per-thread stack through which
 * drawBlocks reports each body's row count to the innermost scope.
 */
#include "pages/TablePicture.h"

#include "drawing/geometry/TableLayout.h"
#include "platform/ui/StepRunner.h"

#include <algorithm>

namespace pages {

namespace {

const QString tableFontName = QStringLiteral("Arial");

// The innermost live BodyRowCount on this thread, or null; scopes on other threads are not seen.
thread_local BodyRowCount* bodyRowCount = nullptr;

} // namespace

// The new scope becomes the innermost and remembers the one before, so scopes must end in reverse
// order of creation, as stack objects do.
BodyRowCount::BodyRowCount() : outer_(bodyRowCount) {
    bodyRowCount = this;
}

BodyRowCount::~BodyRowCount() {
    bodyRowCount = outer_;
}

// Without a live scope the count is dropped; with one, each body overwrites the last, so the
// latest drawn wins.
void BodyRowCount::note(int rows) {
    if (bodyRowCount != nullptr) {
        bodyRowCount->rows_ = rows;
    }
}

// A binary search that needs the first row shown to never decrease as the value grows. If even
// `min` starts after `row`, `min` is still returned. As an illustration, if each value moved two
// rows (first = 2 * value), row 5 gives value 2, since first(2) = 4 ≤ 5 < first(3) = 6.
int scrollValueFor(int min, int max, int N, int L, int row) {
    if (max <= min) {
        return min;
    }
    const auto first = [&](int value) {
        return geometry::scrolledRows(value, min, max, N, L).first;
    };
    // The first row shown grows with the value: the last value that starts at `row` or before.
    int low = min;
    int high = max;
    if (first(high) <= row) {
        return high;
    }
    // Invariant: first(low) ≤ row < first(high), so `low` ends as the largest such value.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (first(middle) <= row ? low : high) = middle;
    }
    return low;
}

TableColumn tableColumn(const char* heading, const char* unit, double width, int alignment,
                        int rule, const char* format) {
    return {QString::fromUtf8(heading), QString::fromUtf8(unit), width, alignment, rule,
            QString::fromUtf8(format)};
}

TableDescription describeTable(const char* title, std::vector<TableColumn> columns) {
    TableDescription d;
    d.title = QString::fromUtf8(title);
    d.columns = std::move(columns);
    return d;
}

std::vector<double> TableDescription::widths() const {
    std::vector<double> list;
    for (const TableColumn& column : columns) {
        list.push_back(column.width);
    }
    return list;
}

std::vector<double> TableDescription::rules() const {
    std::vector<double> list;
    // n columns give n − 1 entries; zero or one column gives none.
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        list.push_back(columns[i].rule);
    }
    return list;
}

std::vector<double> TableDescription::alignments() const {
    std::vector<double> list;
    for (const TableColumn& column : columns) {
        list.push_back(column.alignment);
    }
    return list;
}

std::vector<QString> TableDescription::formats() const {
    std::vector<QString> list;
    for (const TableColumn& column : columns) {
        list.push_back(column.format);
    }
    return list;
}

drawing::CellArray TableDescription::headings() const {
    // At least one heading row is built even for headingLines 0; drawBlocks then skips drawing it.
    const int lines = std::max(headingLines, 1);
    drawing::CellArray cells(int(columns.size()), lines);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells(int(i), 0) = vb::Variant(columns[i].heading);
        if (lines > 1) {
            cells(int(i), 1) = vb::Variant(columns[i].unit);
        }
    }
    return cells;
}

double TableDescription::width() const {
    double sum = 0.0;
    for (const TableColumn& column : columns) {
        sum += column.width;
    }
    return sum;
}

namespace {

// The spaces and the column lists of a table or block.
void applySettings(ui::StepRunner& run, drawing::clsTABELLE& table, const TableDescription& d) {
    run.step([&] { table.setEZH(d.EZH); });
    run.step([&] { table.setERZ(d.ERZ); });
    run.step([&] { table.setERO(d.ERO); });
    run.step([&] { table.setERU(d.ERU); });
    if (d.ERL) {
        run.step([&] { table.setERL(*d.ERL); });
    }
    // The widths first: setting them makes the border lists anew.
    run.step([&] { table.setELSB(d.widths()); });
    run.step([&] { table.setELGIT(d.rules()); });
    // One joined-rows value, the same for every column.
    run.step(
        [&] { table.setELGITLEER(std::vector<double>(d.columns.size(), d.joinedHeadingRows)); });
    run.step([&] { table.setEZA(d.EZA); });
    run.step([&] { table.setELA(d.alignments()); });
    run.step([&] { table.setELFORMAT(d.formats()); });
}

// The heading block and the body block of a table whose settings are made.
void drawBlocks(ui::StepRunner& run, drawing::clsTABELLE& table, const TableDescription& d,
                drawing::CellArray& heading, drawing::CellArray& body) {
    run.step([&] { table.SCHRIFTEINSTELLUNGEN(tableFontName, d.headingFont); });
    if (d.headingLines > 0) {
        run.step([&] { table.TABELLE(heading, 0); });
    }
    if (!d.hasBody) {
        return;
    }
    // The heading font is still current, so it is only changed when the body's differs.
    if (d.bodyFont != d.headingFont) {
        run.step([&] { table.SCHRIFTEINSTELLUNGEN(tableFontName, d.bodyFont); });
    }
    // Noted before the body step runs, so the count is kept even if that step fails.
    BodyRowCount::note(body.rows());
    run.step([&] { table.TABELLE(body, 1); });
}

void drawTitle(ui::StepRunner& run, drawing::clsTABELLE& table, const TableDescription& d) {
    if (!d.hasTitle) {
        return;
    }
    run.step([&] { table.SCHRIFTEINSTELLUNGEN(tableFontName, d.titleFont); });
    run.step([&] { table.TITEL(vb::Variant(d.title)); });
}

} // namespace

void drawTable(ui::StepRunner& run, drawing::clsTABELLE& table, const TableDescription& d,
               const CellBuilder& cells) {
    applySettings(run, table, d);
    drawing::CellArray heading;
    run.step([&] { heading = d.headings(); });
    std::optional<drawing::CellArray> body;
    run.step([&] { body = cells(); });
    // The settings are already applied; without cells, or after a failed step, nothing is drawn.
    if (!body || run.left()) {
        return;
    }
    run.step([&] { table.LINIENEINSTELLUNGEN(0, 0.0f, 0); });
    drawBlocks(run, table, d, heading, *body);
    drawTitle(run, table, d);
}

// Relies on the table still holding the settings from the earlier draw with `d`; only the fonts
// are set again.
void drawKeptTable(ui::StepRunner& run, drawing::clsTABELLE& table, const TableDescription& d,
                   drawing::CellArray& heading, drawing::CellArray& body) {
    drawBlocks(run, table, d, heading, body);
}

std::vector<float> drawStackedTables(ui::StepRunner& run, drawing::clsTABELLE& table,
                                     const std::vector<TableDescription>& blocks,
                                     const StackedCellBuilder& cells, float spacing) {
    std::vector<float> tops;
    std::optional<std::vector<drawing::CellArray>> bodies;
    run.step([&] { bodies = cells(); });
    // An empty list means nothing was drawn.
    if (!bodies || run.left() || blocks.empty()) {
        return tops;
    }
    run.step([&] { table.LINIENEINSTELLUNGEN(0, 0.0f, 0); });
    // Stops at the shorter of blocks and bodies, or once a step has failed.
    for (std::size_t i = 0; i < blocks.size() && i < bodies->size() && !run.left(); ++i) {
        const TableDescription& d = blocks[i];
        // Below the block before: its heading and body and the space between.
        const float top = i == 0 ? d.ERO : table.ERO() + table.HOEHE() + spacing;
        // A copy is moved, so the caller's descriptions keep their own ERO.
        TableDescription placed = d;
        placed.ERO = top;
        applySettings(run, table, placed);
        drawing::CellArray heading;
        run.step([&] { heading = d.headings(); });
        drawBlocks(run, table, placed, heading, (*bodies)[i]);
        tops.push_back(top);
        // Only the first block gets a title, drawn once that block is in place.
        if (i == 0) {
            drawTitle(run, table, d);
        }
    }
    return tops;
}

} // namespace pages

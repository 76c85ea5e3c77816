#pragma once

// The table pictures of the report pages: a ruled table described once (its columns with their
// two heading lines, widths, alignments, rules and formats; its spaces, fonts and title) and
// drawn from cells that a builder gives, on the screen or on paper, by one procedure.

#include "drawing/clsTABELLE.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {
class StepRunner;
}

namespace pages {

// A column of a table picture.
struct TableColumn {
    QString heading;    // first heading line (text mark-up)
    QString unit;       // second heading line: the unit, "Nr." or empty
    double width = 0.0; // mm
    int alignment = 1;  // of the body cells: 0 left, 1 centred, 2 right, 3 on the decimal point
    int rule = 1;       // after the column: 0 none, 1 a rule, 2 a double rule; ignored for the last
    QString format;     // of the body cells; empty: the value as plain text
};

// A table picture: the columns, the spaces (mm) and fonts (points, Arial), and the title above
// the table.
struct TableDescription {
    QString title;
    std::vector<TableColumn> columns;
    float EZH = 3.5f;         // row height
    float ERZ = 1.5f;         // inner space at the top and the bottom of each block
    float ERO = 7.5f;         // space above the heading block
    float ERU = 1.5f;         // space kept free below the body
    float EZA = 1.0f;         // line spacing
    std::optional<float> ERL; // space left of the table; the table object's own when unset
    std::int16_t headingFont = 8;
    std::int16_t bodyFont = 8;
    std::int16_t titleFont = 9;
    // The heading lines drawn: 2 (heading and unit), 1 (the heading alone), 0 (no heading block).
    int headingLines = 2;
    // Without a body only the heading block is drawn (a framed box of text lines).
    bool hasBody = true;
    // The heading rows through which the heading cells span every border (0: a cell per column).
    double joinedHeadingRows = 0.0;
    // Whether the title is written above the table.
    bool hasTitle = true;

    // The table object's lists of the columns.
    std::vector<double> widths() const;
    std::vector<double> rules() const; // one per border between two columns
    std::vector<double> alignments() const;
    std::vector<QString> formats() const;
    // The heading block: one column per column, the heading lines as rows 0 and 1.
    drawing::CellArray headings() const;
    // The width of the table (the sum of the columns).
    double width() const;
};

// A column and a table from UTF-8 texts (the heading's mark-up, the unit, the format).
TableColumn tableColumn(const char* heading, const char* unit, double width, int alignment,
                        int rule, const char* format);
TableDescription describeTable(const char* title, std::vector<TableColumn> columns);

// The stored value of a column in the row of a number (a slice, a centre): Empty when the
// table has no such row or no value there.
using StoredValue = std::function<vb::Variant(const char* column, int number)>;

// The body cells of a table, (column, row) from 0; nothing when they could not be read (the
// reader has shown its message), which leaves the picture empty.
using CellBuilder = std::function<std::optional<drawing::CellArray>()>;

// Draws the table on the table object (its surface, origin and scroll bar set): spaces, widths
// before the rules, the other lists, the cells from the builder, the pen, the heading block,
// the body block, the title. Every statement is a step of `run`; nothing is drawn when the
// builder gives no cells.
void drawTable(ui::StepRunner& run, drawing::clsTABELLE& table, const TableDescription& description,
               const CellBuilder& cells);

// Draws the heading block and the body block of a table again from kept cells, on the table
// object that drew them with `description` (its settings stay): a scroll step.
void drawKeptTable(ui::StepRunner& run, drawing::clsTABELLE& table,
                   const TableDescription& description, drawing::CellArray& heading,
                   drawing::CellArray& body);

// Tables stacked in one picture on one table object: each block drawn with its own settings,
// the next one `spacing` mm below the heading and body of the block before it (its ERO moved
// down by their height), the first block's title above the first. The builder gives the body
// cells of every block; nothing is drawn without them. Returns the top (ERO) of each block
// drawn.
using StackedCellBuilder = std::function<std::optional<std::vector<drawing::CellArray>>()>;
std::vector<float> drawStackedTables(ui::StepRunner& run, drawing::clsTABELLE& table,
                                     const std::vector<TableDescription>& blocks,
                                     const StackedCellBuilder& cells, float spacing);

// While one lives, the body blocks that drawTable, drawKeptTable and drawStackedTables draw
// tell it their number of rows (the cells given, shown or not): the last body's. 0 when no body
// was drawn. Scopes nest; the innermost counts.
class BodyRowCount {
public:
    BodyRowCount();
    ~BodyRowCount();
    BodyRowCount(const BodyRowCount&) = delete;
    BodyRowCount& operator=(const BodyRowCount&) = delete;
    int rows() const { return rows_; }
    // A body of `rows` rows is drawn: the innermost count takes it.
    static void note(int rows);

private:
    int rows_ = 0;
    BodyRowCount* outer_ = nullptr;
};

// The scroll-bar value at which a body of N rows that shows L + 1 rows at a time starts at
// `row` or as near before it as the bar can: the largest value from Min to Max whose first row
// shown is `row` or earlier (the table's own rule for the rows a value shows).
int scrollValueFor(int min, int max, int N, int L, int row);

} // namespace pages

/*
 * Builds the input tables of pages 2 and 3 in two halves. Each table gets a TableDescription from
 * describedTable and column, holding headings, units, widths, alignments, rules and number
 * formats. Each table also gets a drawing::CellArray read from PageRows by column name and one or
 * two keys. The cell builders copy stored values through fill, in the same column order as the
 * description, then replace code columns by letters or texts. Builders that size a table from
 * stored key numbers keep at least one row, and a gap in the numbering becomes a row of empty
 * cells.
 */
#include "pages/InputPageTables.h"

#include "platform/vb/Conversions.h"
#include "schema/InputCodes.h"

#include <algorithm>

namespace pages::input {

namespace {

// Wraps the UTF-8 texts into a TableColumn in the order heading, unit, width, alignment, rule and
// format; alignment takes left, centred or right, and rule takes none, single or twin.
TableColumn column(const char* heading, const char* unit, double width, int alignment, int rule,
                   const char* format) {
    return {QString::fromUtf8(heading), QString::fromUtf8(unit), width, alignment, rule,
            QString::fromUtf8(format)};
}

constexpr int left = 0, centred = 1, right = 2;
// Values of a column's rule field: the tables here end with none in their last column and use twin
// after a key column or group of columns.
constexpr int single = 1, twin = 2, none = 0;

// A table of the input pages: cells in Arial 7, the title in Arial 9, the spaces of the page.
TableDescription describedTable(const char* title, std::vector<TableColumn> columns, float ERU) {
    // Every table starts with the same spacings and fonts and differs here only in ERU;
    // variableTable, unitWeightTable, safetyFactorBlocks and variableLegendTable change fields of
    // the returned copy afterwards.
    TableDescription d;
    d.title = QString::fromUtf8(title);
    d.columns = std::move(columns);
    d.EZH = 3.5f;
    d.ERO = 7.5f;
    d.ERZ = 1.5f;
    d.ERU = ERU;
    d.EZA = 1.0f;
    d.headingFont = 7;
    d.bodyFont = 7;
    d.titleFont = 9;
    return d;
}

// Cells that show a fixed text, or a letter in place of a stored code, hold it as a string
// Variant.
vb::Variant cellText(const char* s) {
    return vb::Variant(QString::fromUtf8(s));
}

// The values of the columns under the keys into the row's cells, from column `first` on.
void fill(drawing::CellArray& cells, int row, const PageRows& rows,
          std::initializer_list<const char*> columns, int k1, int k2 = 0, int first = 0) {
    // c starts at `first` and moves one column per name, so the names must fit the columns left in
    // the row; soilCells puts its last 14 names into columns 4 to 17.
    int c = first;
    for (const char* name : columns) {
        cells(c++, row) = rows.value(name, k1, k2);
    }
}

// The number a code column holds; 0 for no value (as an Integer variable reads it).
std::int16_t codeOf(const vb::Variant& value) {
    // Empty and Null are checked before CInt, so a missing code compares as 0 instead of being
    // converted.
    return value.isEmpty() || value.isNull() ? std::int16_t(0) : vb::CInt(value);
}

} // namespace

// ---- Soil parameters -------------------------------------------------------------------------

TableDescription soilTable() {
    // 18 columns, matching the 18 cells per row of soilCells: number and two unit weights, the
    // failure-condition letter in column 3, then 14 values.
    return describedTable("Bodenkennwerte",
                          {column("Sch.", "Nr.", 8, centred, twin, ""),
                           column("{g,1}g{t,1}o", "[kN/m³]", 12.5, right, single, "#0.00"),
                           column("{g,1}g{t,1}u", "[kN/m³]", 12.5, right, twin, "#0.00"),
                           column(" Bruchbed.", "C/M", 12.5, centred, twin, ""),
                           column("c{t,1}1", "[kN/m²]", 12.5, right, single, "#0.00"),
                           column("c{t,1}2", "[kN/m²]", 12.5, right, single, "#0.00"),
                           column("{g,1}f{t,1}1", "[°]", 12.5, right, single, "#0.00"),
                           column("{g,1}f{t,1}2", "[°]", 12.5, right, single, "#0.00"),
                           column("{g,1}a", "[°]", 12.5, right, single, "#0.00"),
                           column("c{t,1}r", "[kN/m²]", 12.5, right, single, "#0.00"),
                           column("{g,1}f{t,1}r", "[°]", 12.5, right, twin, "#0.00"),
                           column("a", "[°]", 12.5, right, single, "#0.00"),
                           column("c", "[°]", 12.5, right, single, "#0.00"),
                           column("a{t,1}r", "[°]", 12.5, right, single, "#0.00"),
                           column("c{t,1}r", "[°]", 12.5, right, single, "#0.00"),
                           column("{g,1}s{t,1}b", "[kN/m²]", 12.5, right, single, "#0.00"),
                           column("{g,1}s{t,1}o", "[kN/m²]", 12.5, right, twin, "#0.00"),
                           column("{q,1}B", "[-]", 12.5, centred, none, "#0.00")},
                          1.5f);
}

drawing::CellArray soilCells(const PageRows& E3) {
    // max with 0 keeps one row when largestOuter is negative; rows run 0 to last, so a layer
    // number without a stored row gives a row of empty cells.
    const int last = std::max(E3.largestOuter(), 0);
    drawing::CellArray cells(18, last + 1);
    for (int i = 0; i <= last; ++i) {
        fill(cells, i, E3, {"SCHICHTNR", "GAOH", "GAUH"}, i);
        // KSCH goes through codeOf, so a layer without KSCH compares as 0 and shows M unless 0 is
        // the Coulomb code.
        const bool coulomb = codeOf(E3.value("KSCH", i)) == schema::code(schema::E3::KSCH::Coulomb);
        cells(3, i) = cellText(coulomb ? "C" : "M");
        // The remaining 14 names start at column 4, right after the letter, and end at column 17.
        fill(cells, i, E3,
             {"C1H", "C2H", "PH1H", "PH2H", "AL", "CRH", "PHRH", "ASH", "CSH", "ASRH", "CSRH",
              "SIB", "SI0", "BQ"},
             i, 0, 4);
    }
    return cells;
}

QStringList softeningNote(std::int16_t BVERF, std::int16_t ENT) {
    // Any method without local mobilisation degrees gives an empty list, so the note has no lines.
    if (!schema::E2::isLocalMobilisation(static_cast<schema::E2::BVERF>(BVERF))) {
        return {};
    }
    // Three lines from the top; ENT 0 gives "wird nicht", any other value "wird".
    return {QStringLiteral("Entfestigung"),
            ENT == 0 ? QStringLiteral("wird nicht") : QStringLiteral("wird"),
            QStringLiteral("berücksichtigt")};
}

// ---- Polygon points: height lines, layer course ----------------------------------------------

TableDescription heightLineTable() {
    // Four columns, matching the four cells per row that polygonPointCells writes.
    return describedTable("Hydr. Höhenlinien",
                          {column("Nr.", "", 8, centred, twin, ""),
                           column("Pkt.", "Nr.", 8, centred, twin, ""),
                           column("x", "[m]", 12.5, right, single, "#0.00"),
                           column("y", "[m]", 12.5, right, none, "#0.00")},
                          3.5f);
}

drawing::CellArray polygonPointCells(const PageRows& rows, const char* x, const char* y) {
    // lines is negative when nothing is stored; then neither loop runs, n stays 0 and the array
    // keeps one empty row.
    const int lines = rows.largestOuter();
    std::vector<int> points; // the largest point number of each line
    int n = 0;
    for (int p = 0; p <= lines; ++p) {
        points.push_back(std::max(rows.largestInner(p), 0));
        n += points.back() + 1;
    }
    drawing::CellArray cells(4, std::max(n, 1));
    int row = 0;
    for (int p = 0; p <= lines; ++p) {
        for (int k = 0; k <= points[std::size_t(p)]; ++k) {
            // row keeps counting across lines, so each line's points follow the previous line's
            // directly; POLYNR and PKTNR are read from the stored row too, so a missing point
            // leaves all four cells empty.
            fill(cells, row++, rows, {"POLYNR", "PKTNR", x, y}, p, k);
        }
    }
    return cells;
}

// ---- Triangle net --------------------------------------------------------------------------

TableDescription triangleNetTable() {
    return describedTable("Dreiecknetz für hydraulische Höhen",
                          {column("Dreieck", "Nr.", 10, centred, twin, ""),
                           column("Pkt.", "Nr.", 8, centred, twin, ""),
                           column("x", "[m]", 12.5, right, single, "#0.00"),
                           column("y", "[m]", 12.5, right, single, "#0.00"),
                           column("{g,1}f", "[m]", 12.5, right, none, "#0.00")},
                          3.5f);
}

drawing::CellArray triangleNetCells(const PageRows& E6, const PageRows& E7) {
    const int triangles = E7.largestOuter();
    // No nodes, no triangles or a negative largest triangle number give a single row of five empty
    // cells.
    if (E6.count() == 0 || E7.count() == 0 || triangles < 0) {
        return drawing::CellArray(5, 1);
    }
    // The nodes 0 to the largest number, each read once; a number without a node reads 0.
    const int nodes = E6.largestOuter();
    struct Node {
        float x = 0, y = 0, h = 0;
    };
    // If nodes is negative the vector is empty and every corner number fails the range test below.
    std::vector<Node> node(std::size_t(std::max(nodes + 1, 0)));
    for (int i = 0; i <= nodes; ++i) {
        const auto single = [&](const char* name) {
            const vb::Variant v = E6.value(name, i);
            // An Empty value reads 0; CSng turns any other into a single, so each node holds three
            // floats.
            return v.isEmpty() ? 0.0f : vb::CSng(v);
        };
        node[std::size_t(i)] = {single("XU"), single("YU"), single("HU")};
    }
    // 3 * triangles + 3 rows, three for each triangle 0 to triangles: triangles = 1 gives rows 0
    // to 5.
    drawing::CellArray cells(5, 3 * triangles + 3);
    int row = 0;
    for (int e = 0; e <= triangles; ++e) {
        for (int k = 0; k < schema::E7::cornersPerTriangle; ++k, ++row) {
            // Triangle and corner numbers come from the loop counters, not from stored rows, so
            // every row shows them even when its corner's values stay empty.
            cells(0, row) = vb::Variant(std::int32_t(e));
            cells(1, row) = vb::Variant(std::int32_t(k));
            // A corner without a row names node 0.
            const vb::Variant named = E7.value("NREL", e, k);
            const int n = named.isEmpty() ? 0 : vb::CLng(named);
            // A node number outside the net leaves the corner's values empty.
            if (n < 0 || n > nodes) {
                continue;
            }
            const Node& v = node[std::size_t(n)];
            cells(2, row) = vb::Variant(v.x);
            cells(3, row) = vb::Variant(v.y);
            cells(4, row) = vb::Variant(v.h);
        }
    }
    return cells;
}

// ---- Loads ---------------------------------------------------------------------------------

TableDescription loadAreaTable() {
    // Five columns, matching the five names that loadAreaCells reads per row.
    return describedTable("Lasten - Flächen",
                          {column("Nr.", "", 8, centred, twin, ""),
                           column("x{t,1}A", "[m]", 12.5, right, single, "#0.00"),
                           column("y{t,1}A", "[m]", 12.5, right, single, "#0.00"),
                           column("x{t,1}E", "[m]", 12.5, right, single, "#0.00"),
                           column("y{t,1}E", "[m]", 12.5, right, none, "#0.00")},
                          1.5f);
}

drawing::CellArray loadAreaCells(const PageRows& E8_1) {
    // last is clamped to 0, so an empty E8_1 still gives one row; otherwise rows run 0 to the
    // largest load number.
    const int last = std::max(E8_1.largestOuter(), 0);
    drawing::CellArray cells(5, last + 1);
    for (int i = 0; i <= last; ++i) {
        fill(cells, i, E8_1, {"LASTNR", "X3", "Y3", "X5", "Y5"}, i);
    }
    return cells;
}

TableDescription loadTypeTable() {
    return describedTable("Lasten - Typen",
                          {column("Nr.", "", 8, centred, twin, ""),
                           // Wide enough for " nicht st., h" in Arial 7.
                           column("Typ", "", 17, left, twin, "#0.00"),
                           column("p{t,1}A", "[kN/m²]", 12.5, right, single, "#0.00"),
                           column("p{t,1}E", "[kN/m²]", 12.5, right, none, "#0.00")},
                          3.5f);
}

// Texts of types 0 to 3, each with a leading space; any other type gives an empty string.
QString loadTypeText(int TYPNR) {
    switch (TYPNR) {
    case 0:
        return QStringLiteral(" ständig, v");
    case 1:
        return QStringLiteral(" ständig, h");
    case 2:
        return QStringLiteral(" nicht st., v");
    case 3:
        return QStringLiteral(" nicht st., h");
    default:
        return {};
    }
}

drawing::CellArray loadTypeCells(const PageRows& E8_2) {
    struct Pair {
        int load, type;
    };
    std::vector<Pair> pairs;
    // A negative last collects no pair.
    const int last = E8_2.largestOuter();
    for (int i = 0; i <= last; ++i) {
        for (int t = 0; t < schema::E8_2::typesPerLoad; ++t) {
            // A pair stored twice or more is left out, as one not stored.
            if (E8_2.count(i, t) == 1) {
                pairs.push_back({i, t});
            }
        }
    }
    // With no pair collected, one row of empty cells is kept.
    drawing::CellArray cells(4, std::max<int>(int(pairs.size()), 1));
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        const int row = int(n);
        // LASTNR comes from the stored row, the type text from the loop's type index, and P1 and
        // P2 go to columns 2 and 3.
        cells(0, row) = E8_2.value("LASTNR", pairs[n].load, pairs[n].type);
        cells(1, row) = vb::Variant(loadTypeText(pairs[n].type));
        fill(cells, row, E8_2, {"P1", "P2"}, pairs[n].load, pairs[n].type, 2);
    }
    return cells;
}

// ---- Construction elements -----------------------------------------------------------------

TableDescription elementTable() {
    // 13 columns, matching the 13 cells per row that elementCells writes.
    return describedTable("Zusätzliche Konstruktionselemente (Dübel, Bewehrungen und Anker)",
                          {column("Nr.", "", 8, centred, twin, ""),
                           column("x{t,1}A", "[m]", 12.5, right, single, "#0.00"),
                           column("y{t,1}A", "[m]", 12.5, right, single, "#0.00"),
                           column("x{t,1}E", "[m]", 12.5, right, single, "#0.00"),
                           column("y{t,1}E", "[m]", 12.5, right, twin, "#0.00"),
                           column("Typ", "D/B/A", 12.5, centred, single, ""),
                           column("Z{t,1}o", "[kN/m]", 12.5, right, twin, "#0.00"),
                           column("H.widerstand", "h/K", 17, centred, single, ""),
                           column("h", "[kN/m²]", 12.5, centred, single, "#0.00"),
                           column("K", "[-]", 12.5, centred, single, "#0.00"),
                           column("Wirkung d. B.", "N,T/T", 17, centred, twin, ""),
                           column("{g,1}a{t,1}o", "[°]", 12.5, right, single, "#0.00"),
                           column("{g,1}a{t,1}g", "[°]", 12.5, right, none, "#0.00")},
                          3.5f);
}

drawing::CellArray elementCells(const PageRows& E9) {
    // Without any element row, the single row holds empty strings in all 13 cells rather than
    // Empty values.
    if (E9.count() == 0) {
        drawing::CellArray cells(13, 1);
        for (int c = 0; c < 13; ++c) {
            cells(c, 0) = vb::Variant(QString());
        }
        return cells;
    }
    const int last = std::max(E9.largestOuter(), 0);
    drawing::CellArray cells(13, last + 1);
    using schema::code;
    for (int i = 0; i <= last; ++i) {
        // Columns 0 to 6 get the number, both points, the code KZS and SHHH; column 7 is kept for
        // the resistance letter, and columns 8 to 12 are filled after it.
        fill(cells, i, E9, {"NR", "X4", "Y4", "X9", "Y9", "KZS", "SHHH"}, i);
        // A code with a letter shows the letter, any other stored value as it is.
        if (const vb::Variant& kind = cells(5, i); !kind.isEmpty()) {
            switch (vb::CInt(kind)) {
            case code(schema::E9::KZS::Dowel):
                cells(5, i) = cellText("D");
                break;
            case code(schema::E9::KZS::Reinforcement):
                cells(5, i) = cellText("B");
                break;
            case code(schema::E9::KZS::Anchor):
                cells(5, i) = cellText("A");
                break;
            default:
                break;
            }
        }
        // No value counts as 0, "h"; a code without a letter leaves the cell empty.
        const std::int16_t resistance = codeOf(E9.value("KENSPS", i));
        // KENSPS is read from E9 directly, not from a cell, so column 7 holds only a letter or
        // nothing.
        if (resistance == code(schema::E9::KENSPS::SpecificResistance)) {
            cells(7, i) = cellText("h");
        } else if (resistance == code(schema::E9::KENSPS::FrictionSuperposition)) {
            cells(7, i) = cellText("K");
        }
        // These five names start at column 8, which puts PAS in column 10 for the conversion that
        // follows.
        fill(cells, i, E9, {"SPS", "KF", "PAS", "AL0", "ALG"}, i, 0, 8);
        // As with KZS: the normal-and-tangential code shows N,T, the tangential code T, and any
        // other stored value stays as it is.
        if (const vb::Variant& effect = cells(10, i); !effect.isEmpty()) {
            switch (vb::CInt(effect)) {
            case code(schema::E9::PAS::NormalAndTangential):
                cells(10, i) = cellText("N,T");
                break;
            case code(schema::E9::PAS::Tangential):
                cells(10, i) = cellText("T");
                break;
            default:
                break;
            }
        }
    }
    return cells;
}

QString frictionFactorText(float FMY) {
    // The value follows the label as vb::CStr formats a single.
    return QStringLiteral("f{gt,1}m = ") + vb::CStr(FMY);
}

// ---- Earthquake, pressure line -------------------------------------------------------------

TableDescription earthquakeTable() {
    return describedTable("Erdbeben",
                          {column("{g,1}e{t,1}h", "[-]", 10, right, single, "#0.00"),
                           column("{g,1}e{t,1}v", "[-]", 10, right, single, "#0.00"),
                           column("b{gt,1}e", "[-]", 10, right, none, "#0.000")},
                          1.5f);
}

drawing::CellArray earthquakeCells(const PageRows& E15) {
    drawing::CellArray cells(3, 1);
    // One row, read from the E15 row keyed 0.
    fill(cells, 0, E15, {"EPSH", "EPSV", "BEPS"}, 0);
    return cells;
}

TableDescription pressureLineTable(std::int16_t rule, float FA, float DES) {
    using Z10 = schema::E11::Z10;
    QString line0, line1;
    // rule is cast to Z10 and matched against its four named rules; line1 is set only for the mean
    // inclination.
    switch (static_cast<Z10>(rule)) {
    case Z10::RelativeHeight:
        line0 = QStringLiteral("Abstand f = ") + vb::CStr(FA);
        break;
    case Z10::MeanInclination:
        line0 = QStringLiteral("Mittlere Neigung von {g,1}b und {g,1}f");
        line1 = QStringLiteral("(für Coulomb)");
        break;
    case Z10::ConstantInclination:
        line0 = QStringLiteral("{g,1}d{t,5}konst = ") + vb::CStr(DES) + QStringLiteral("°");
        break;
    case Z10::SecantOfSlipSurface:
        line0 = QStringLiteral("{g,1}d{t,5}konst entspr. der Sekante");
        break;
    default:
        // A rule the input does not know: the box with one empty line.
        break;
    }
    // A single column carries line0 as its heading and line1 in the unit position, with no format.
    TableDescription d =
        describedTable("Drucklinie", {{line0, line1, 37.5, centred, none, {}}}, 1.5f);
    // Only the mean inclination counts two heading lines, so line1 takes part only for that rule.
    d.headingLines = rule == schema::code(Z10::MeanInclination) ? 2 : 1;
    // No body rows: the rule's text sits entirely in the heading.
    d.hasBody = false;
    return d;
}

// ---- Input page 3 --------------------------------------------------------------------------

TableDescription layerCourseTable() {
    // The same four columns as heightLineTable, with wider x and y (15 against 12.5) and ERU 2.5.
    TableDescription d = describedTable("Schichtenverlauf",
                                        {column("Sch.", "Nr.", 10, centred, single, ""),
                                         column("Pkt.", "Nr.", 10, centred, twin, ""),
                                         column("x", "[m]", 15, right, single, "#0.00"),
                                         column("y", "[m]", 15, right, none, "#0.00")},
                                        2.5f);
    return d;
}

namespace {

// One block of the safety-factor picture: its heading, and rows that pair a label for column 0
// with the E11 column whose value goes into column 1.
struct SafetyBlock {
    const char* heading;
    std::vector<std::pair<const char*, const char*>> rows; // label, E11 column
};

const std::vector<SafetyBlock>& safetyBlocks() {
    // Built once on first use and shared by safetyFactorBlocks, safetyFactorColumns and
    // safetyFactorCells, so a block index means the same block in all three; the blocks hold 1, 4,
    // 4, 4 and 1 rows.
    static const std::vector<SafetyBlock> blocks = {
        {"Wichten", {{"{g,1}g{gt,1}g", "GAGA"}}},
        {"Coulombsche Scherp.",
         {{"{g,1}g{t,1}c", "GACC"},
          {"{g,1}g{gt,1}f", "GAPHC"},
          {"{g,1}g{t,2}cr", "GACRC"},
          {"{g,1}g{gt,1}f{t,1}r", "GAPHRC"}}},
        {"Mohrsche Scherp.",
         {{"{g,1}g{t,1}a", "GAAM"},
          {"{g,1}g{t,1}c", "GACM"},
          {"{g,1}g{t,2}ar", "GAARM"},
          {"{g,1}g{t,2}cr", "GACRM"}}},
        {"Lasten",
         {{"{g,1}g{t,5}pv,st", "GAP1"},
          {"{g,1}g{t,5}ph,st", "GAP2"},
          {"{g,1}g{t,6}pv,nst", "GAP3"},
          {"{g,1}g{t,6}ph,nst", "GAP4"}}},
        {"Dübel / Bewehrungen", {{"{g,1}g{t,1}z", "GAZ"}}},
    };
    return blocks;
}

} // namespace

std::vector<TableDescription> safetyFactorBlocks() {
    std::vector<TableDescription> list;
    for (const SafetyBlock& block : safetyBlocks()) {
        // Every block has the same title and its own heading over the first column; the value
        // column has no heading.
        TableDescription d = describedTable("Teilsicherheitsbeiwerte",
                                            {column(block.heading, "", 15, centred, single, ""),
                                             column("", "", 15, centred, none, "#0.00")},
                                            2.5f);
        // Changed after describedTable: ERZ goes from 1.5 to 1.25, and there is one heading line
        // with joinedHeadingRows 1.
        d.ERZ = 1.25f;
        d.headingLines = 1;
        d.joinedHeadingRows = 1;
        list.push_back(std::move(d));
    }
    return list;
}

QStringList safetyFactorColumns(std::size_t block) {
    QStringList columns;
    // An index past the last block gives an empty list.
    if (block < safetyBlocks().size()) {
        for (const auto& row : safetyBlocks()[block].rows) {
            columns << QString::fromLatin1(row.second);
        }
    }
    return columns;
}

std::vector<drawing::CellArray> safetyFactorCells(const PageRows& E11, std::size_t blocks) {
    std::vector<drawing::CellArray> list;
    for (const SafetyBlock& block : safetyBlocks()) {
        // Stops once `blocks` arrays are built; the default size_t(-1) never stops early, so all
        // five come out.
        if (list.size() >= blocks) {
            break;
        }
        drawing::CellArray cells(2, int(block.rows.size()));
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
            cells(0, int(r)) = cellText(block.rows[r].first);
            // E11 is read by column name with no key given.
            cells(1, int(r)) = E11.value(block.rows[r].second);
        }
        list.push_back(std::move(cells));
    }
    return list;
}

TableDescription variableTable() {
    TableDescription d = describedTable("Streuende Variable",
                                        {column("Nr.", "", 8, centred, twin, ""),
                                         column("Variable", "", 13, centred, single, "#0.00"),
                                         column("Schicht", "Nr.", 11, centred, single, "#0"),
                                         column("Mittelwert", "", 11, centred, single, ""),
                                         column("Vert.-", "typ", 11, centred, single, "#0.00"),
                                         column("Var.-", "koef.", 11, centred, single, "#0.00"),
                                         column("Kop.", "zu Nr.", 11, centred, none, "#0")},
                                        2.5f);
    // Lower than the describedTable values of 3.5 and 1.5.
    d.EZH = 3.25f;
    d.ERZ = 1.0f;
    return d;
}

QString distributionTypeText(const vb::Variant& T) {
    // A missing type shows " -" like an unknown code, while the not-scattering code shows " - "
    // with a trailing space.
    if (T.isEmpty() || T.isNull()) {
        return QStringLiteral(" -");
    }
    switch (vb::CInt(T)) {
    case schema::code(schema::P1::T::NotScattering):
        return QStringLiteral(" - ");
    case schema::code(schema::P1::T::Normal):
        return QStringLiteral("NV");
    case schema::code(schema::P1::T::Triangular):
        return QStringLiteral("DRV");
    default:
        return QStringLiteral(" -");
    }
}

drawing::CellArray variableCells(const PageRows& P1, std::int16_t BTYP) {
    // Symbols of the parameters repeated for each layer with variables; i % perLayer picks one,
    // and globalSymbols holds one symbol for each row after the layer rows.
    static const char* const layerSymbols[] = {"{g,1}g{t,1}u",  "c ", "{g,1}f ", "c{t,1}r ",
                                               "{g,1}f{t,1}r ", "a'", "c'",      "a{t,1}r' ",
                                               "c{t,1}r'"};
    static const char* const globalSymbols[] = {"p{t,1}v,{t,1}s{t,1}t",
                                                "p{t,1}h,{t,1}s{t,1}t",
                                                "p{t,1}v,{t,1}n{t,1}s{t,1}t",
                                                "p{t,1}h,{t,1}n{t,1}s{t,1}t",
                                                "Düb./Bew.",
                                                "{g,1}e{t,1}v, {g,1}e{t,1}h"};
    constexpr int perLayer = schema::P1::parametersPerLayer;
    constexpr int layerRows = perLayer * schema::P1::layersWithVariables;
    drawing::CellArray cells(7, schema::P1::rowCount);
    for (int i = 0; i < schema::P1::rowCount; ++i) {
        // number is the 1-based P1 key and the row label, while the cell row i is 0-based, so P1
        // row 1 fills cell row 0.
        const int number = i + 1;
        cells(0, i) = vb::Variant(std::int16_t(number));
        // Layer rows come first: with perLayer 9, i = 10 shows layerSymbols[1], "c ", for layer 2;
        // rows from layerRows on take globalSymbols in order, with "-" as the layer.
        if (i < layerRows) {
            cells(1, i) = cellText(layerSymbols[i % perLayer]);
            cells(2, i) = vb::Variant(std::int16_t(i / perLayer + 1));
        } else {
            cells(1, i) = cellText(globalSymbols[i - layerRows]);
            cells(2, i) = cellText("-");
        }
        // A deterministic analysis shows "-" in columns 3 to 6 and reads nothing from P1.
        if (BTYP == schema::code(schema::E2::BTYP::Deterministic)) {
            for (int c = 3; c < 7; ++c) {
                cells(c, i) = cellText("-");
            }
            continue;
        }
        fill(cells, i, P1, {"YH", "T", "V", "KOP"}, number, 0, 3);
        // Column 4 holds the stored T code after fill and is replaced by its text, so an Empty
        // code becomes " -".
        cells(4, i) = vb::Variant(distributionTypeText(cells(4, i)));
    }
    return cells;
}

TableDescription variableLegendTable() {
    TableDescription d = describedTable(
        "", {column("", "", 10, left, none, ""), column("", "", 32, left, none, "")}, 1.0f);
    // ERO drops from 7.5 to 1.5, and together with no heading lines and no title only the body
    // remains.
    d.ERO = 1.5f;
    d.headingLines = 0;
    d.hasTitle = false;
    return d;
}

drawing::CellArray variableLegendCells() {
    drawing::CellArray cells(2, 3);
    // Codes and meanings in the order of distributionTypeText's cases.
    const char* const rows[][2] = {{"  -", "nicht streuende Variable"},
                                   {"NV", "normalverteilte Variable"},
                                   {"DRV", "dreieckig verteilte Variable"}};
    for (int r = 0; r < 3; ++r) {
        cells(0, r) = cellText(rows[r][0]);
        cells(1, r) = cellText(rows[r][1]);
    }
    return cells;
}

TableDescription unitWeightTable() {
    TableDescription d =
        describedTable("Wichtekennwerte",
                       {column("f{gt,1}g", "[-]", 12, centred, twin, "#0.00"),
                        column("{g,1}g{t,1}w", "[kN/m³]", 12, centred, single, "#0.00")},
                       1.5f);
    // Lower than the describedTable values of 3.5 and 1.5, as in variableTable.
    d.EZH = 3.25f;
    d.ERZ = 1.0f;
    return d;
}

drawing::CellArray unitWeightCells(const PageRows& E2) {
    drawing::CellArray cells(2, 1);
    // One row from the E2 row keyed 0.
    fill(cells, 0, E2, {"FGA", "GAW"}, 0);
    return cells;
}

} // namespace pages::input

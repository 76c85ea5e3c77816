// Input pages 2 and 3: the cells of their thirteen tables from stored rows (odd rows edited in),
// the tables as drawn, loading with its progress, scrolling, printing and the keys.
#include "PagesFixture.h"
#include "data/DataSet.h"
#include "drawing/clsKOPFFUSS.h"
#include "drawing/clsTABELLE.h"
#include "pages/InputPageTables.h"
#include "pages/PrintJob.h"
#include "pages/mdiESEITE2.h"
#include "pages/mdiESEITE3.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Markup.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Format.h"
#include "platform/vb/NumberLocale.h"
#include "platform/vb/Units.h"
#include "samples/SampleDataSets.h"

#include <QScrollBar>

namespace {

using pages::PageKind;
namespace input = pages::input;

// The rows of one table of the current data set, read as the pages read them.
class Read {
public:
    Read(const char* table, std::initializer_list<const char*> keys,
         std::initializer_list<const char*> columns)
        : rows_(named(table), keys, run_) {
        // Read requires the load to succeed: a failing read marks the test failed but still hands
        // on whatever rows it holds, so the later checks run and report as well.
        EXPECT_TRUE(rows_.load(columns));
    }
    // The Read temporaries built in the test bodies live until the end of the full expression, so
    // the rows stay valid for the whole call they are passed to.
    const pages::PageRows& operator*() const { return rows_; }

private:
    // Runs inside the mem-initializer of rows_, which is safe only because table_ is declared, and
    // so constructed, before rows_; it names the table with ETABELLE and hands on the same object.
    data::clsDATEN& named(const char* table) {
        table_.ETABELLE(QString::fromLatin1(table));
        return table_;
    }
    // Declaration order matters: table_ and run_ must come before rows_, since rows_ is built from
    // both of them.
    data::clsDATEN table_;
    ui::StepRunner run_{ui::ErrorBoxStyle::german(QStringLiteral("Test"))};
    pages::PageRows rows_;
};

// Reads a cell the way the drawn table shows it. An empty cell gives an empty string. A text, or a
// column without a format, goes through CStr. Any other number is formatted with its column's
// format, so 21.5 in soil column 1 reads "21.50". The column must lie inside table.columns.
QString shown(const drawing::CellArray& cells, const pages::TableDescription& table, int column,
              int row) {
    const vb::Variant& v = cells(column, row);
    const QString& format = table.columns[std::size_t(column)].format;
    if (v.isEmpty()) {
        return {};
    }
    return format.isEmpty() || !v.isNumber() ? vb::CStr(v) : vb::Format(v, format);
}

// True when every cell of the row is empty, except the columns listed in except; with no
// exceptions the whole row must be blank, including its key columns.
bool blankRow(const drawing::CellArray& cells, int row, std::initializer_list<int> except = {}) {
    for (int c = 0; c < cells.columns(); ++c) {
        if (std::find(except.begin(), except.end(), c) == except.end() &&
            !cells(c, row).isEmpty()) {
            return false;
        }
    }
    return true;
}

// Each test starts from the layered-cutting sample, made the current data set, and edits only its
// own rows through the id kept here.
class InputTables : public pagestest::CalculatedPages {
protected:
    void SetUp() override {
        id = project.add(samples::layeredCutting());
        data::makeCurrent(project.connection(), id);
    }
    // Writes one row per values string, with ID first and then the listed columns. The values are
    // pasted in as SQL text, so a NULL stores a Null. arg(table, columns) fills %1 and %2, then
    // the id fills %3 and the values fill %4.
    void insert(const char* table, const char* columns, std::initializer_list<const char*> rows) {
        for (const char* values : rows) {
            execute(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (%3, %4)")
                        .arg(table, columns)
                        .arg(id)
                        .arg(values));
        }
    }

    // With '.' as the decimal separator, formatted numbers read "21.50" and "0.002" for as long as
    // the fixture lives.
    vb::ScopedNumberLocale locale{vb::NumberLocale{QLatin1Char('.'), QStringLiteral("en")}};
    std::int32_t id = 0;
};

// Stored layers 0, 1 and 3 give four rows, 0 to 3, because rows run up to the largest layer
// number. Column 3 is the C/M cell, taken from KSCH.
TEST_F(InputTables, soil_rows_run_from_layer_0_to_the_largest_with_blank_rows_in_gaps) {
    execute(QStringLiteral("DELETE FROM E3 WHERE ID=%1").arg(id));
    insert("E3", "SCHICHTNR, KSCH, GAOH, C1H", {"0, 1, 19, 5", "1, 2, 20, NULL", "3, 7, 21.5, 0"});
    const drawing::CellArray cells = input::soilCells(
        *Read("E3", {"SCHICHTNR"},
              {"SCHICHTNR", "GAOH", "GAUH", "KSCH", "C1H", "C2H", "PH1H", "PH2H", "AL", "CRH",
               "PHRH", "ASH", "CSH", "ASRH", "CSRH", "SIB", "SI0", "BQ"}));
    const pages::TableDescription table = input::soilTable();
    EXPECT_DOUBLE_EQ(table.width(), 220.5);
    ASSERT_EQ(cells.columns(), 18);
    ASSERT_EQ(cells.rows(), 4);
    // KSCH 1 gives "C"; the codes 2 and 7 both give "M".
    EXPECT_EQ(cells(3, 0), vb::Variant("C"));
    EXPECT_EQ(cells(3, 1), vb::Variant("M"));
    EXPECT_EQ(cells(3, 3), vb::Variant("M")); // an unknown code
    // Layer 2 is not stored: no values, "M" as for any code but Coulomb's.
    EXPECT_TRUE(blankRow(cells, 2, {3}));
    EXPECT_EQ(cells(3, 2), vb::Variant("M"));
    // A Null is no value and shows nothing; a 0 shows as 0.
    EXPECT_EQ(shown(cells, table, 4, 1), "");
    EXPECT_EQ(shown(cells, table, 4, 3), "0.00");
    EXPECT_EQ(shown(cells, table, 1, 3), "21.50");

    // Without rows: one blank row whose C/M cell reads "M".
    execute(QStringLiteral("DELETE FROM E3 WHERE ID=%1").arg(id));
    const drawing::CellArray none =
        input::soilCells(*Read("E3", {"SCHICHTNR"}, {"SCHICHTNR", "KSCH"}));
    ASSERT_EQ(none.rows(), 1);
    EXPECT_TRUE(blankRow(none, 0, {3}));

    // The first pair of arguments gives no note. For the other two calls, a second argument of 0
    // inserts "wird nicht" and a second argument of 1 inserts "wird"; the print test's ENT=1 puts
    // "|wird|" on the sheet.
    EXPECT_TRUE(input::softeningNote(1, 1).isEmpty());
    EXPECT_EQ(input::softeningNote(5, 0),
              (QStringList{"Entfestigung", "wird nicht", "berücksichtigt"}));
    EXPECT_EQ(input::softeningNote(6, 1), (QStringList{"Entfestigung", "wird", "berücksichtigt"}));
}

TEST_F(InputTables, polygon_points_follow_line_after_line_with_blank_rows_in_gaps) {
    execute(QStringLiteral("DELETE FROM E5 WHERE ID=%1").arg(id));
    insert("E5", "POLYNR, PKTNR, X2, Y2",
           {"0, 0, 0, 10", "0, 1, 5, 11", "0, 2, 10, 12", "1, 0, 0, 8", "1, 1, 10, 9"});
    const auto heightLines = [&] {
        return input::polygonPointCells(
            *Read("E5", {"POLYNR", "PKTNR"}, {"POLYNR", "PKTNR", "X2", "Y2"}), "X2", "Y2");
    };
    drawing::CellArray cells = heightLines();
    ASSERT_EQ(cells.rows(), 5);
    EXPECT_EQ(vb::CInt(cells(0, 3)), 1);
    EXPECT_EQ(vb::CInt(cells(1, 2)), 2);
    EXPECT_FLOAT_EQ(vb::CSng(cells(3, 4)), 9);
    EXPECT_DOUBLE_EQ(input::heightLineTable().width(), 41);

    // Point 1 of line 0 missing: its row stays, without values.
    execute(QStringLiteral("DELETE FROM E5 WHERE ID=%1 AND POLYNR=0 AND PKTNR=1").arg(id));
    cells = heightLines();
    ASSERT_EQ(cells.rows(), 5);
    EXPECT_TRUE(blankRow(cells, 1));
    EXPECT_EQ(vb::CInt(cells(1, 2)), 2);

    execute(QStringLiteral("DELETE FROM E5 WHERE ID=%1").arg(id));
    // With no points at all there is still one row.
    EXPECT_EQ(heightLines().rows(), 1);

    // The layer course reads E4 the same way.
    const drawing::CellArray course = input::polygonPointCells(
        *Read("E4", {"POLYNR", "PKTNR"}, {"POLYNR", "PKTNR", "X1", "Y1"}), "X1", "Y1");
    // The expected count comes from E4 itself, so any gap in the sample's points would make the
    // drawn rows outnumber the stored ones and fail this check.
    EXPECT_EQ(course.rows(),
              int(scalar(QStringLiteral("SELECT COUNT(*) FROM E4 WHERE ID=%1").arg(id))));
    EXPECT_DOUBLE_EQ(input::layerCourseTable().width(), 50);
}

// Two triangles of three corners give six rows. Row 2 is triangle 0's corner on node 3, so column
// 4 holds that node's height, 12. Row 4 is triangle 1's corner 1, on node 2.
TEST_F(InputTables, triangle_corners_show_their_nodes_and_a_node_outside_the_net_nothing) {
    execute(QStringLiteral("DELETE FROM E6 WHERE ID=%1; DELETE FROM E7 WHERE ID=%1").arg(id));
    // Nodes 0, 1, 3 (2 not stored); triangles 0 (0, 1, 3) and 1 (1, 2, 9).
    insert("E6", "KPKTNR, XU, YU, HU", {"0, 0, 0, 10", "1, 10, 0, 11", "3, 10, 10, 12"});
    insert("E7", "ELNR, PKTNR, NREL",
           {"0, 0, 0", "0, 1, 1", "0, 2, 3", "1, 0, 1", "1, 1, 2", "1, 2, 9"});
    const auto net = [&] {
        return input::triangleNetCells(*Read("E6", {"KPKTNR"}, {"KPKTNR", "XU", "YU", "HU"}),
                                       *Read("E7", {"ELNR", "PKTNR"}, {"ELNR", "PKTNR", "NREL"}));
    };
    drawing::CellArray cells = net();
    ASSERT_EQ(cells.rows(), 6);
    EXPECT_DOUBLE_EQ(input::triangleNetTable().width(), 55.5);
    EXPECT_EQ(vb::CInt(cells(0, 4)), 1);
    EXPECT_EQ(vb::CInt(cells(1, 4)), 1);
    EXPECT_FLOAT_EQ(vb::CSng(cells(4, 2)), 12); // node 3's height
    // Node 2 lies inside the node numbers but is not stored: 0.
    EXPECT_EQ(cells(2, 4), vb::Variant(0.0f));
    // Node 9 lies outside the net: the corner's values stay empty, without a message.
    EXPECT_TRUE(blankRow(cells, 5, {0, 1}));
    // A node outside the net is passed over quietly, so nothing was prompted.
    EXPECT_TRUE(prompts->recorded().empty());

    // A corner without its row names node 0.
    execute(QStringLiteral("DELETE FROM E7 WHERE ID=%1 AND ELNR=1 AND PKTNR=0").arg(id));
    EXPECT_FLOAT_EQ(vb::CSng(net()(4, 3)), 10);

    // With the nodes still stored but no corners, the net shows one fully blank row.
    execute(QStringLiteral("DELETE FROM E7 WHERE ID=%1").arg(id));
    cells = net();
    ASSERT_EQ(cells.rows(), 1);
    EXPECT_TRUE(blankRow(cells, 0));
}

// The pairs (0, 0), (0, 3), (1, 0) and (1, 3) are each stored once and are listed by load, then by
// type. Type 0 reads " ständig, v" and type 3 reads " nicht st., h". The pair (0, 2) appears twice
// and is dropped entirely, and load -1 is not listed.
TEST_F(InputTables, load_types_list_each_pair_stored_once_in_type_order) {
    execute(QStringLiteral("DELETE FROM E8_2 WHERE ID=%1").arg(id));
    insert("E8_2", "LASTNR, TYPNR, P1, P2",
           {"1, 3, 4, 5", "1, 0, 2, 3", "0, 3, 6, 7", "0, 0, 10, 20", "0, 2, 1, 1", "0, 2, 1, 1",
            "-1, 0, 9, 9"});
    const auto types = [&] {
        return input::loadTypeCells(
            *Read("E8_2", {"LASTNR", "TYPNR"}, {"LASTNR", "TYPNR", "P1", "P2"}));
    };
    const drawing::CellArray cells = types();
    ASSERT_EQ(cells.rows(), 4); // the pair (0, 2) stored twice is left out, load -1 too
    const char* const expected[][2] = {
        {"0", " ständig, v"}, {"0", " nicht st., h"}, {"1", " ständig, v"}, {"1", " nicht st., h"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(vb::CStr(cells(0, r)), expected[r][0]);
        EXPECT_EQ(cells(1, r), vb::Variant(QString::fromUtf8(expected[r][1])));
    }
    // Column 3 is P2 of the pair (0, 0), which is 20.
    EXPECT_FLOAT_EQ(vb::CSng(cells(3, 0)), 20);
    // The number format leaves the type text as it is.
    EXPECT_EQ(vb::Format(cells(1, 0), u"#0.00"), QString::fromUtf8(" ständig, v"));
    EXPECT_DOUBLE_EQ(input::loadTypeTable().width(), 50);

    execute(QStringLiteral("DELETE FROM E8_2 WHERE ID=%1").arg(id));
    // With no rows, one blank row is left.
    EXPECT_TRUE(blankRow(types(), 0));
}

// Elements 0, 1 and 3 are stored, so row 2 is a gap. Columns 5, 7 and 10 show KZS, KENSPS and PAS
// as letters; in these rows the codes 4 and 3 without a letter show their number.
TEST_F(InputTables, elements_show_their_codes_as_letters_and_a_gap_as_an_empty_row_with_h) {
    execute(QStringLiteral("DELETE FROM E9 WHERE ID=%1").arg(id));
    insert("E9", "NR, X4, KZS, KENSPS, PAS, SHHH",
           {"0, 1, 1, 0, 1, 100", "1, 2, 4, 2, 3, NULL", "3, 3, 3, 1, 2, 50"});
    const auto elements = [&] {
        return input::elementCells(*Read("E9", {"NR"},
                                         {"NR", "X4", "Y4", "X9", "Y9", "KZS", "SHHH", "KENSPS",
                                          "SPS", "KF", "PAS", "AL0", "ALG"}));
    };
    const drawing::CellArray cells = elements();
    const pages::TableDescription table = input::elementTable();
    EXPECT_DOUBLE_EQ(table.width(), 167);
    ASSERT_EQ(cells.rows(), 4);
    struct Row {
        int row;
        const char *kind, *resistance, *effect;
    };
    for (const Row r : {Row{0, "D", "h", "N,T"}, Row{1, "4", "", "3"}, Row{2, "", "h", ""},
                        Row{3, "A", "K", "T"}}) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(shown(cells, table, 5, r.row), r.kind);
        EXPECT_EQ(shown(cells, table, 7, r.row), r.resistance);
        EXPECT_EQ(shown(cells, table, 10, r.row), r.effect);
    }
    // The gap row is empty apart from column 7's "h", and a Null SHHH (row 1, column 6) shows
    // nothing, whereas 50 shows as "50.00".
    EXPECT_TRUE(blankRow(cells, 2, {7}));
    EXPECT_EQ(shown(cells, table, 6, 1), "");
    EXPECT_EQ(shown(cells, table, 6, 3), "50.00");

    // The factor is written with as many decimals as it needs: 0 gives "0" and 0.75 gives "0.75",
    // after the marked-up symbol.
    EXPECT_EQ(input::frictionFactorText(0), "f{gt,1}m = 0");
    EXPECT_EQ(input::frictionFactorText(0.75f), "f{gt,1}m = 0.75");

    // With no rows, even column 7, which reads "h" in a gap row, is empty.
    execute(QStringLiteral("DELETE FROM E9 WHERE ID=%1").arg(id));
    const drawing::CellArray none = elements();
    ASSERT_EQ(none.rows(), 1);
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(shown(none, table, c, 0), "");
    }
}

// The earthquake row's three values each go through their own column format: 0.1 gives "0.10",
// 0.05 gives "0.05" and 0.002 gives "0.002".
TEST_F(InputTables, earthquake_and_pressure_line_show_their_values_and_rules) {
    execute(QStringLiteral("UPDATE E15 SET EPSH=0.1, EPSV=0.05, BEPS=0.002 WHERE ID=%1").arg(id));
    const pages::TableDescription quake = input::earthquakeTable();
    EXPECT_DOUBLE_EQ(quake.width(), 30);
    drawing::CellArray cells = input::earthquakeCells(*Read("E15", {}, {"EPSH", "EPSV", "BEPS"}));
    EXPECT_EQ(shown(cells, quake, 0, 0), "0.10");
    EXPECT_EQ(shown(cells, quake, 1, 0), "0.05");
    EXPECT_EQ(shown(cells, quake, 2, 0), "0.002");
    // Without a row the values are missing, and the drawn table shows no 0 for them.
    execute(QStringLiteral("DELETE FROM E15 WHERE ID=%1").arg(id));
    // Once E15's row is deleted, all three cells are empty rather than 0.
    cells = input::earthquakeCells(*Read("E15", {}, {"EPSH", "EPSV", "BEPS"}));
    EXPECT_TRUE(blankRow(cells, 0));
    {
        // The blank row is drawn on a recorded 36 × 50 mm picture. The heading "Erdbeben" must
        // appear, and no recorded text may contain "0.0".
        draw::RecordingSurface screen(draw::SurfaceKind::PictureBox, units::mmToTwips(36),
                                      units::mmToTwips(50));
        drawing::clsTABELLE table;
        table.setEOBJEKT(&screen);
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Bild 27")));
        // drawTable takes a callable that supplies the cells; here it always returns the blank row
        // read above.
        pages::drawTable(run, table, quake, [&] { return std::optional(cells); });
        QStringList drawn;
        for (const draw::TextRun& text : screen.all<draw::TextRun>()) {
            drawn << text.text;
        }
        EXPECT_TRUE(drawn.contains("Erdbeben"));
        EXPECT_FALSE(drawn.join('|').contains("0.0")) << drawn.join('|').toStdString();
    }

    // The pressure line: a box of one line 6.5 mm high, of two lines 10 mm; a rule the input
    // does not know draws the box with one empty line.
    struct Case {
        std::int16_t Z10;
        QStringList lines;
        double height;
    };
    // Cases 1, 3 and 4 have one line and give 6.5 mm; case 2 has two lines and gives 10 mm. The
    // codes 0 and 7, which the input does not know, give one empty line and still draw a 6.5 mm
    // box.
    const Case cases[] = {
        {1, {"Abstand f = 0.5"}, 6.5},
        {2, {"Mittlere Neigung von {g,1}b und {g,1}f", "(für Coulomb)"}, 10},
        {3, {"{g,1}d{t,5}konst = 12.5°"}, 6.5},
        {4, {"{g,1}d{t,5}konst entspr. der Sekante"}, 6.5},
        {0, {""}, 6.5},
        {7, {""}, 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Z10);
        const pages::TableDescription box = input::pressureLineTable(c.Z10, 0.5f, 12.5f);
        const drawing::CellArray heading = box.headings();
        ASSERT_EQ(heading.rows(), c.lines.size());
        for (int l = 0; l < c.lines.size(); ++l) {
            EXPECT_EQ(vb::CStr(heading(0, l)), c.lines[l]);
        }
        draw::RecordingSurface screen(draw::SurfaceKind::PictureBox, units::mmToTwips(43),
                                      units::mmToTwips(42.5));
        drawing::clsTABELLE table;
        table.setEOBJEKT(&screen);
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Bild 28")));
        // With no cells, only the heading is drawn, so the body height is 0 and the width stays
        // 37.5 mm for every rule.
        pages::drawTable(run, table, box, [] { return std::optional(drawing::CellArray()); });
        EXPECT_DOUBLE_EQ(table.headHeight(), c.height);
        EXPECT_DOUBLE_EQ(table.bodyHeight(), 0);
        EXPECT_DOUBLE_EQ(table.tableWidth(), 37.5);
    }
    EXPECT_TRUE(prompts->recorded().empty());
}

// Thirty-three rows are always built, numbered 1 to 33 in column 0. With BTYP 0 the statistical
// columns 3 to 6 show "-".
TEST_F(InputTables, scattering_variables_show_dashes_for_a_deterministic_analysis) {
    const pages::TableDescription table = input::variableTable();
    EXPECT_DOUBLE_EQ(table.width(), 76);
    const auto variables = [&](std::int16_t BTYP) {
        return input::variableCells(*Read("P1", {"I1"}, {"I1", "YH", "T", "V", "KOP"}), BTYP);
    };
    drawing::CellArray cells = variables(0);
    ASSERT_EQ(cells.rows(), 33);
    EXPECT_EQ(vb::CInt(cells(0, 32)), 33);
    EXPECT_EQ(vb::CStr(cells(1, 0)), "{g,1}g{t,1}u");
    EXPECT_EQ(vb::CInt(cells(2, 9)), 2);
    EXPECT_EQ(vb::CStr(cells(2, 27)), "-");
    EXPECT_EQ(vb::CStr(cells(1, 32)), "{g,1}e{t,1}v, {g,1}e{t,1}h");
    for (int c = 3; c < 7; ++c) {
        EXPECT_EQ(vb::CStr(cells(c, 5)), "-");
    }

    // Probabilistic: the stored values, the type as text; a missing row " -", type 0 " - ".
    execute(QStringLiteral("DELETE FROM P1 WHERE ID=%1 AND I1=2; "
                           "UPDATE P1 SET T=0 WHERE ID=%1 AND I1=3; "
                           "UPDATE P1 SET T=1, V=0.1, YH=18.5 WHERE ID=%1 AND I1=1; "
                           "UPDATE P1 SET T=3 WHERE ID=%1 AND I1=4")
                .arg(id));
    cells = variables(1);
    EXPECT_EQ(cells(4, 0), vb::Variant("NV"));
    EXPECT_EQ(shown(cells, table, 5, 0), "0.10");
    EXPECT_EQ(shown(cells, table, 3, 0), "18.5");
    EXPECT_EQ(cells(4, 1), vb::Variant(" -"));
    EXPECT_TRUE(cells(3, 1).isEmpty());
    EXPECT_EQ(cells(4, 2), vb::Variant(" - "));
    EXPECT_EQ(cells(4, 3), vb::Variant(" -"));
    EXPECT_EQ(input::distributionTypeText(vb::Variant(std::int16_t(2))), "DRV");
}

// ---- The pages -------------------------------------------------------------------------------

class InputPages : public InputTables {
protected:
    // Input pages 2 and 3 of the current data set; the pages around them are stand-ins.
    pages::mdiESEITE2* load(pages::PageRegistry& pages) {
        // Every other page is replaced so that loading page 2 exercises only pages 2 and 3. The
        // cast relies on the registry returning an mdiESEITE2 for ESEITE2.
        pagestest::standInsExcept(pages, chain, {PageKind::ESEITE2, PageKind::ESEITE3});
        return static_cast<pages::mdiESEITE2*>(pages.load(PageKind::ESEITE2));
    }
    pages::mdiESEITE3* pageThree(pages::PageRegistry& pages) {
        // Page 3 is never loaded directly; it is the one the load of page 2 put into the registry.
        return static_cast<pages::mdiESEITE3*>(pages.loaded(PageKind::ESEITE3));
    }
    // More soil layers than the soil table's picture shows at once.
    void thirtySoilLayers() {
        execute(QStringLiteral("DELETE FROM E3 WHERE ID=%1").arg(id));
        for (int layer = 0; layer < 30; ++layer) {
            insert("E3", "SCHICHTNR, GAOH, KSCH",
                   {qPrintable(QStringLiteral("%1, %2, 1").arg(layer).arg(layer + 0.5))});
        }
    }
};

TEST_F(InputPages, load_with_their_progress_headers_and_tables) {
    // Each pass uses a fresh host and registry, so the recorded progress covers only that pass's
    // load. The BTYP stored in E2 decides the page count in the headers: 8 or 11.
    for (const std::int16_t BTYP : {0, 1}) {
        SCOPED_TRACE(BTYP);
        execute(
            QStringLiteral("UPDATE E2 SET BTYP=%1, BVERF=5, ENT=0 WHERE ID=%2").arg(BTYP).arg(id));
        pages::HeadlessHost headless;
        pages::PageRegistry pages(headless);
        pages::mdiESEITE2* two = load(pages);
        ASSERT_NE(two, nullptr);
        pages::mdiESEITE3* three = pageThree(pages);
        ASSERT_NE(three, nullptr);
        EXPECT_TRUE(two->loadedCompletely());
        EXPECT_TRUE(three->loadedCompletely());
        // The whole progress sequence must match, including the repeated 85, so any added, dropped
        // or reordered step shows up here.
        EXPECT_EQ(headless.progress, (std::vector<float>{55, 60, 65, 67, 70, 75, 80, 84, 85, 85, 88,
                                                         92, 94, 99, 100}));
        EXPECT_TRUE(prompts->recorded().empty());
        EXPECT_EQ(two->BVERF(), 5);
        for (pages::PageFrame* page :
             {static_cast<pages::PageFrame*>(two), static_cast<pages::PageFrame*>(three)}) {
            ASSERT_NE(page->headerObject(), nullptr);
            EXPECT_EQ(page->headerObject()->SEITE(), page->frame().sheet);
            EXPECT_EQ(page->headerObject()->SEITENANZAHL(), BTYP == 0 ? 8 : 11);
        }
        for (int picture = 21; picture <= 28; ++picture) {
            EXPECT_NE(two->tableObject(picture), nullptr) << picture;
        }
        for (int picture = 31; picture <= 35; ++picture) {
            EXPECT_NE(three->tableObject(picture), nullptr) << picture;
        }
        // The soil table spans 220.5 mm; the note on softening stands right of it.
        EXPECT_DOUBLE_EQ(two->tableObject(21)->tableWidth(), 220.5);
        ASSERT_NE(two->noteObject(21), nullptr);
        ASSERT_NE(two->noteObject(26), nullptr);
        // The stacked blocks of the safety factors.
        const std::vector<float> tops{7.5f, 26, 55, 84, 113};
        ASSERT_EQ(three->safetyBlockTops().size(), tops.size());
        for (std::size_t i = 0; i < tops.size(); ++i) {
            EXPECT_NEAR(three->safetyBlockTops()[i], tops[i], 1e-4);
        }
        EXPECT_DOUBLE_EQ(three->tableObject(33)->tableWidth(), 76);
        // Picture 31 gets no scroll bar because its table fits.
        EXPECT_FALSE(three->picture(31)->vsc->Visible());
    }
}

TEST_F(InputPages, print_their_tables_with_the_notes_and_the_factor_text) {
    // BVERF=6 with ENT=1 makes the softening note read "wird". A Null FMY prints the factor text
    // as "= 0".
    execute(QStringLiteral("UPDATE E2 SET BVERF=6, ENT=1, FMY=NULL WHERE ID=%1").arg(id));
    pages::mdiESEITE2* two = load(registry);
    ASSERT_NE(two, nullptr);
    pages::PrintJob job;
    two->DRUCKEN(job);
    pageThree(registry)->DRUCKEN(job);
    ASSERT_EQ(job.sheets().size(), 2u);
    EXPECT_TRUE(job.sheets()[0].landscape);
    EXPECT_TRUE(job.sheets()[1].landscape);
    const QString sheet2 = pagestest::sheetTexts(job.sheets()[0]).join('|');
    for (const char* text :
         {"Bodenkennwerte", "Entfestigung", "|wird|", "berücksichtigt", "Hydr. Höhenlinien",
          "Lasten - Typen", "Erdbeben", "Drucklinie", "Seite 2/8", "= 0"}) {
        EXPECT_TRUE(sheet2.contains(QString::fromUtf8(text))) << text;
    }
    const QString sheet3 = pagestest::sheetTexts(job.sheets()[1]).join('|');
    for (const char* text :
         {"Schichtenverlauf", "Teilsicherheitsbeiwerte", "Dübel / Bewehrungen",
          "Streuende Variable", "dreieckig verteilte Variable", "Wichtekennwerte", "Seite 3/8"}) {
        EXPECT_TRUE(sheet3.contains(QString::fromUtf8(text))) << text;
    }
    // Every table 2.5 mm left of and 8 mm below its box.
    struct Origin {
        int picture;
        double left, top;
    };
    // The expected corners are the picture boxes' positions plus 2.5 mm to the right and 8 mm
    // down, in millimetres.
    for (const Origin o : {Origin{21, 12.5, 38}, Origin{22, 12.5, 80.5}, Origin{25, 195, 80.5},
                           Origin{28, 221.5, 123}}) {
        SCOPED_TRACE(o.picture);
        const drawing::clsTABELLE* printed = two->picture(o.picture)->printedTable.get();
        ASSERT_NE(printed, nullptr);
        // The boxes are placed in twips as Singles, one after the other.
        EXPECT_NEAR(printed->EXDL(), o.left, 1e-4);
        EXPECT_NEAR(printed->EYDO(), o.top, 1e-4);
    }
    const pages::PageFrame::Picture* b34 = pageThree(registry)->picture(34);
    // Top is in twips, and 56.7 twips make a millimetre.
    EXPECT_NEAR(b34->Top / 56.7, 141, tolerance::pageMm);
    EXPECT_NEAR(b34->printedTable->EXDL(), 202.5, tolerance::pageMm);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(InputPages, a_long_soil_table_scrolls_alone_and_paper_prints_the_rows_in_view) {
    thirtySoilLayers();
    pages::mdiESEITE2* two = load(registry);
    ASSERT_NE(two, nullptr);
    const pages::PageFrame::Picture* soil = two->picture(21);
    // Thirty layers are more than the soil picture holds, so its bar is shown.
    ASSERT_TRUE(soil->vsc->Visible());
    // Right of the table: 2.5 + 220.5 + 1.5 mm, 5 mm wide.
    EXPECT_NEAR(soil->vsc->placement().left() + soil->vsc->placement().width(), 229.5,
                tolerance::pageMm);
    // ELZ is the last row drawn; the screen starts at row 0, so ELZ + 1 rows are in view, which
    // must be fewer than the 30 layers.
    const int inView = two->tableObject(21)->ELZ() + 1;
    EXPECT_LT(inView, 30);

    // Moving the bar draws the soil table again, and only it.
    std::map<int, const drawing::clsTABELLE*> before;
    for (int picture = 21; picture <= 28; ++picture) {
        before[picture] = two->tableObject(picture);
    }
    QScrollBar* bar = soil->vsc->widget();
    // The bar's maximum brings the last layer (row 29) into view. The soil table is replaced by a
    // new object, while every other picture keeps its table object untouched.
    bar->setValue(bar->maximum());
    EXPECT_NE(two->tableObject(21), before[21]);
    EXPECT_EQ(two->tableObject(21)->ELZ(), 29);
    for (int picture = 22; picture <= 28; ++picture) {
        EXPECT_EQ(two->tableObject(picture), before[picture]) << picture;
    }

    // Paper shows the screen's rows; a cancelled print leaves the screen's tables in use.
    {
        pages::PrintJob job;
        two->DRUCKEN(job);
        const drawing::clsTABELLE* printed = soil->printedTable.get();
        // The rows that fit into the bar's height, which can be one fewer than the screen's.
        EXPECT_EQ(printed->ELZ(), 29);
        EXPECT_GE(printed->EEZ(), two->tableObject(21)->EEZ());
        EXPECT_LE(printed->EEZ(), two->tableObject(21)->EEZ() + 1);
        // The height lines fit without a bar: every row on paper.
        EXPECT_FALSE(two->picture(22)->vsc->Visible());
        // A table without a bar prints from row 0 through its last stored row.
        EXPECT_EQ(two->picture(22)->printedTable->EEZ(), 0);
        EXPECT_EQ(two->picture(22)->printedTable->ELZ() + 1,
                  int(scalar(QStringLiteral("SELECT COUNT(*) FROM E5 WHERE ID=%1").arg(id))));
    }
    // The cancelled print gives no sheets. Afterwards every table must again draw on its own
    // picture box's surface, not on the paper's.
    prompts->answer(ui::vbCancel);
    EXPECT_EQ(pagestest::printToUnstartablePrinter(*two), 0u);
    EXPECT_EQ(prompts->last().title, "Drucken von Seite 2");
    for (int picture = 21; picture <= 28; ++picture) {
        EXPECT_EQ(two->tableObject(picture)->EOBJEKT(), &two->pictureBox(picture)->surface());
    }
    // Returning the bar to 0 redraws the soil table from row 0 on the screen surface.
    bar->setValue(0);
    EXPECT_EQ(two->tableObject(21)->EEZ(), 0);
    EXPECT_EQ(two->tableObject(21)->EOBJEKT(), &soil->box->surface());
}

TEST_F(InputPages, the_report_prints_the_soil_rows_beyond_the_picture_on_continuation_sheets) {
    thirtySoilLayers();
    pages::mdiESEITE2* two = load(registry);
    ASSERT_NE(two, nullptr);
    pages::PrintJob job;
    // printEveryRow returns the number of sheets. With 30 rows and perSheet rows on each sheet,
    // that is 30 / perSheet rounded up; for example, 12 rows per sheet give (30 + 11) / 12 = 3
    // sheets.
    const int printed = two->printEveryRow(job);
    ASSERT_GT(printed, 1);
    const drawing::clsTABELLE* soil = two->picture(21)->printedTable.get();
    EXPECT_EQ(soil->ELZ(), 29);
    // Each sheet after the first starts where the one before ended (the last one may show the
    // table's last rows again, as the bar's end does).
    const int perSheet = soil->ELZ() - soil->EEZ() + 1;
    EXPECT_EQ(printed, (30 + perSheet - 1) / perSheet);
    const QString last = pagestest::sheetTexts(job.sheets().back()).join('|');
    // The last sheet's footer carries its sheet number in brackets after the page number.
    EXPECT_TRUE(last.contains(QStringLiteral("Seite 2/8 (%1)").arg(printed))) << last.toStdString();
    // The tables that fit print on every sheet as they are.
    EXPECT_FALSE(two->picture(22)->vsc->Visible());
    EXPECT_EQ(two->picture(22)->printedTable->EEZ(), 0);
    // Printing every row leaves the screen's soil table at row 0.
    EXPECT_EQ(two->tableObject(21)->EEZ(), 0);
    // Input page 3's tables fit: one sheet.
    pages::PrintJob three;
    EXPECT_EQ(pageThree(registry)->printEveryRow(three), 1);
}

TEST_F(InputPages, a_table_that_cannot_be_read_stays_empty_and_loading_goes_on) {
    // Renaming KF makes the E9 read fail. The single OK answer closes the data-error box, and
    // loading must carry on to the end of both pages.
    execute("ALTER TABLE E9 RENAME COLUMN KF TO X");
    prompts->answer(ui::vbOK);
    pages::mdiESEITE2* two = load(registry);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_TRUE(prompts->last().text.contains("der Spalte KF der Tabelle E9"));
    EXPECT_TRUE(two->loadedCompletely());
    EXPECT_TRUE(pageThree(registry)->loadedCompletely());
    // The elements' picture is empty: no heading drawn, no factor text; the others are drawn.
    EXPECT_DOUBLE_EQ(two->tableObject(26)->headHeight(), 0);
    EXPECT_EQ(two->noteObject(26), nullptr);
    EXPECT_GT(two->tableObject(27)->headHeight(), 0);
}

TEST_F(InputPages, a_safety_factor_that_cannot_be_read_keeps_the_blocks_read_before_it) {
    // The column that fails, and the blocks drawn before it.
    struct Case {
        const char* column;
        std::size_t blocks;
    };
    const char* const headings[] = {"Wichten", "Coulombsche Scherp.", "Mohrsche Scherp.", "Lasten",
                                    "Dübel / Bewehrungen"};
    // Each case breaks one E11 column. The blocks read before that column's block are still drawn:
    // 0 for GAGA, then 1, 3 and 4 for the later columns.
    for (const Case c : {Case{"GAGA", 0}, Case{"GACRC", 1}, Case{"GAP3", 3}, Case{"GAZ", 4}}) {
        SCOPED_TRACE(c.column);
        execute(QStringLiteral("ALTER TABLE E11 RENAME COLUMN %1 TO X").arg(c.column));
        // Loading; printing, which draws on paper and then on the screen again.
        prompts->answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);
        pages::HeadlessHost headless;
        pages::PageRegistry pages(headless);
        ASSERT_NE(load(pages), nullptr);
        pages::mdiESEITE3* three = pageThree(pages);
        ASSERT_NE(three, nullptr);
        EXPECT_TRUE(prompts->last().text.contains(
            QStringLiteral("der Spalte %1 der Tabelle E11").arg(c.column)));
        EXPECT_EQ(three->safetyBlockTops().size(), c.blocks);
        // On paper too: the blocks read, with the title above the first.
        pages::PrintJob job;
        three->DRUCKEN(job);
        ASSERT_EQ(job.sheets().size(), 1u);
        const QStringList texts = pagestest::sheetTexts(job.sheets()[0]);
        // The title "Teilsicherheitsbeiwerte" appears only above at least one block, and each
        // heading appears exactly when its block comes before the failing one.
        EXPECT_EQ(texts.contains("Teilsicherheitsbeiwerte"), c.blocks > 0);
        for (std::size_t b = 0; b < std::size(headings); ++b) {
            EXPECT_EQ(texts.contains(QString::fromUtf8(headings[b])), b < c.blocks) << headings[b];
        }
        EXPECT_TRUE(texts.contains("Wichtekennwerte")); // the other pictures are drawn
        // The column is renamed back so that the next case breaks only its own column.
        execute(QStringLiteral("ALTER TABLE E11 RENAME COLUMN X TO %1").arg(c.column));
    }
}

TEST_F(InputPages, the_load_type_texts_and_the_friction_factor_stay_inside_their_places) {
    // The widest type text, and a factor with two decimals.
    execute(QStringLiteral("DELETE FROM E8_2 WHERE ID=%1").arg(id));
    // Type 3's text is the widest. FMY=0.75 gives a factor with two decimals.
    insert("E8_2", "LASTNR, TYPNR, P1, P2", {"0, 3, 1, 2"});
    execute(QStringLiteral("UPDATE E2 SET BVERF=6, FMY=0.75 WHERE ID=%1").arg(id));
    pages::mdiESEITE2* two = load(registry);
    ASSERT_NE(two, nullptr);
    pages::PrintJob job;
    two->DRUCKEN(job);
    ASSERT_FALSE(job.sheets().empty());
    const pages::PrintJob::Sheet& sheet = job.sheets()[0];
    // Collects the sheet's text runs whose text matches exactly, so partial matches inside longer
    // runs are not picked up.
    const auto runs = [&](const QString& text) {
        std::vector<draw::TextRun> found;
        for (const draw::Primitive& primitive : sheet.primitives) {
            if (const auto* run = std::get_if<draw::TextRun>(&primitive);
                run && run->text == text) {
                found.push_back(*run);
            }
        }
        return found;
    };
    // A run's right end is its left x plus its measured width in its own font.
    const auto right = [](const draw::TextRun& run) {
        return run.topLeft.x() + draw::textWidth(run.text, run.font);
    };

    // The type text inside its column, 1.5 mm from its left border; in a column of 12.5 mm it
    // would run into the magnitudes beside it.
    const drawing::clsTABELLE* types = two->picture(25)->printedTable.get();
    ASSERT_NE(types, nullptr);
    // The type column begins 8 mm to the right of the printed table's left edge.
    const double column = types->EXDL() + types->ERL() + 8;
    const std::vector<draw::TextRun> type = runs(QString::fromUtf8(" nicht st., h"));
    ASSERT_EQ(type.size(), 1u);
    EXPECT_NEAR(type[0].topLeft.x(), column + 1.5, tolerance::pageMm);
    // The text must end inside column 1's width while being wider than 12.5 mm.
    EXPECT_LE(right(type[0]), column + input::loadTypeTable().columns[1].width);
    EXPECT_GT(right(type[0]) - column, 12.5);

    // The factor text ends at the table's right edge, inside the picture; starting at 162.5 mm
    // it would reach past the picture's edge, and a text that leaves its picture is not drawn.
    const pages::PageFrame::Picture* elements = two->picture(26);
    const drawing::clsTABELLE* table = elements->printedTable.get();
    ASSERT_NE(table, nullptr);
    const std::vector<draw::TextRun> value = runs(" = 0.75");
    ASSERT_EQ(value.size(), 1u);
    // Its "f": the nearest on the line before the value (the soil table has φ's too).
    double start = value[0].topLeft.x();
    // The "f" taken is one on the same line (within 1 mm vertically) that starts less than 5 mm to
    // the left of the value.
    for (const draw::TextRun& f : runs("f")) {
        if (std::abs(f.topLeft.y() - value[0].topLeft.y()) < 1.0 &&
            f.topLeft.x() < value[0].topLeft.x() && value[0].topLeft.x() - f.topLeft.x() < 5) {
            start = f.topLeft.x();
        }
    }
    ASSERT_LT(start, value[0].topLeft.x());
    // Aligned by its measured width (the index counted in the full size), so its drawn end lies
    // a little inside the edge.
    const double tableRight = table->EXDL() + table->ERL() + table->tableWidth();
    EXPECT_LE(right(value[0]), tableRight + tolerance::pageMm);
    EXPECT_GT(right(value[0]), tableRight - 2.0);
    const double measured = draw::textWidth(
        draw::markup::measuredText(input::frictionFactorText(0.75f)), value[0].font);
    // The start is the table's right edge minus the measured width of the marked-up text, so the
    // start plus the measured width meets the edge.
    EXPECT_NEAR(start + measured, tableRight, tolerance::pageMm);
    const double pictureWidth = elements->Width / 56.7;
    // Starting at 162.5 mm, the text would run more than 1 mm past the picture's width, which
    // Width gives in twips.
    EXPECT_GT(162.5 + measured, pictureWidth + 1.0);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(InputPages, page_up_and_down_walk_the_input_pages_and_reach_result_page_1_when_loaded) {
    pagestest::WindowHost window;
    pages::PageRegistry pages(window);
    pagestest::standInsExcept(pages, chain, {PageKind::ESEITE2, PageKind::ESEITE3});
    // Loading page 1 loads pages 2 and 3 through its chain, and it records the same progress as
    // loading page 2 directly.
    pages.load(PageKind::ESEITE1); // a stand-in, whose chain loads pages 2 and 3
    const auto page = [&](PageKind kind) { return pages.loaded(kind); };
    ASSERT_NE(dynamic_cast<pages::mdiESEITE2*>(page(PageKind::ESEITE2)), nullptr);
    ASSERT_NE(dynamic_cast<pages::mdiESEITE3*>(page(PageKind::ESEITE3)), nullptr);
    EXPECT_EQ(window.progress,
              (std::vector<float>{55, 60, 65, 67, 70, 75, 80, 84, 85, 85, 88, 92, 94, 99, 100}));
    pages.show(*page(PageKind::ESEITE1));
    // The Visual Basic key codes are used: 33 is PageUp, 34 is PageDown, 81 is Q and 80 is P. In
    // shift, 2 is Ctrl and 4 is Alt. Events are pumped after each key so that the page switch has
    // happened before the check.
    const auto key = [&](PageKind on, int code, int shift = 0) {
        page(on)->Form_KeyDown(code, shift);
        ui::pumpEvents();
    };
    // PageUp moves forward through the pages, from input page 1 to 2, then 3, then result page 1
    // once it is loaded; PageDown moves back.
    key(PageKind::ESEITE1, 33);
    EXPECT_TRUE(pagestest::shown(page(PageKind::ESEITE2)));
    key(PageKind::ESEITE2, 33, 2); // Ctrl+PageUp as PageUp
    EXPECT_TRUE(pagestest::shown(page(PageKind::ESEITE3)));
    EXPECT_FALSE(pagestest::shown(page(PageKind::ESEITE2)));
    key(PageKind::ESEITE3, 33); // no result page loaded: nothing
    EXPECT_TRUE(pagestest::shown(page(PageKind::ESEITE3)));
    pages.load(PageKind::SEITE1);
    key(PageKind::ESEITE3, 33);
    EXPECT_TRUE(pagestest::shown(page(PageKind::SEITE1)));
    key(PageKind::SEITE1, 34);
    EXPECT_TRUE(pagestest::shown(page(PageKind::ESEITE3)));
    key(PageKind::ESEITE3, 34);
    EXPECT_TRUE(pagestest::shown(page(PageKind::ESEITE2)));
    EXPECT_FALSE(window.panel14Visible);
    key(PageKind::ESEITE2, 34);
    EXPECT_TRUE(pagestest::shown(page(PageKind::ESEITE1)));
    EXPECT_TRUE(window.panel14Visible); // offered on input page 1 only

    // Q quits only with Alt: Ctrl+Q on page 2 and a plain Q on page 3 do nothing.
    key(PageKind::ESEITE2, 81, 2); // Ctrl+Q
    key(PageKind::ESEITE3, 81);
    EXPECT_EQ(window.quits, 0);
    key(PageKind::ESEITE3, 81, 4); // Alt+Q
    EXPECT_EQ(window.quits, 1);
    // Ctrl+P opens panel 11 and no other.
    key(PageKind::ESEITE2, 80, 2); // Ctrl+P
    EXPECT_EQ(window.panels, std::vector<int>{11});
    EXPECT_TRUE(prompts->recorded().empty());
}

} // namespace

// The measurement-file import on a real grid: where the cycles of the three layouts go, the
// messages about damaged and missing cycles, the finishing of the values, and its failures.
#include "EditorFixture.h"
#include "data/ProjectContext.h"
#include "fixtures/ImportPresets.h"
#include "platform/db/Connection.h"
#include "platform/ui/BusyCursor.h"
#include "samples/Templates.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace gridtest;
using fixtures::measurement;

namespace {

const QString importTitle = QStringLiteral("MSFlexGrid / Importieren");

// Layout A: cycles of three lines (the start line "2", the cycle number, a value for W1).
grid::ImportPreset linePerValue() {
    grid::ImportPreset preset;
    preset.ZL = 3;
    preset.measurements = {measurement("W1", 2)};
    return preset;
}

// Layout B: lines of two values for W1 and W2, each line ending in two check characters.
grid::ImportPreset linePerCycle() {
    grid::ImportPreset preset;
    preset.ZL = 2;
    preset.TZS = ";";
    preset.measurements = {measurement("W1", 0), measurement("W2", 1)};
    return preset;
}

// Layout C: the same cycles in one line, each ended by "#", the line starting with one.
grid::ImportPreset oneLine() {
    grid::ImportPreset preset = linePerCycle();
    preset.TZZ = "#";
    preset.KENZ1NR = "0";
    return preset;
}

// A grid of four columns keyed NR, W1, W2, W3 on a form, the defaults database with the
// presets each test writes, and a German locale.
class Import : public EditorOnForm {
protected:
    Import() : EditorOnForm(4) {
        samples::copyTemplate("ZAB.mdb", dir.filePath("ZAB.mdb"));
        context.workingCopy = db::Connection::open(dir.filePath("ZAB.mdb"));
        context.defaults = fixtures::presetDatabase(dir.filePath("VORGABE.mdb"), {});
        attach();
        flx.ELSELEK({"NR", "W1", "W2", "W3"});
    }

    // Stores the preset under a number and a name of its own (unless it has a name) and the
    // lines as a file, and imports.
    bool import(grid::ImportPreset preset, const QStringList& lines,
                const QByteArray& ending = "\r\n") {
        const QString path = store(preset);
        fixtures::writeMeasurementFile(path, lines, ending);
        return flx.IMPORTIEREN(preset.AKVK, path);
    }
    // The same with a file of these bytes.
    bool importBytes(grid::ImportPreset preset, const QByteArray& bytes) {
        const QString path = store(preset);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        return flx.IMPORTIEREN(preset.AKVK, path);
    }
    // Stores the preset; the path of its file.
    QString store(grid::ImportPreset& preset) {
        preset.IDK = ++presets;
        if (preset.AKVK.isEmpty()) {
            preset.AKVK = QStringLiteral("Vorgabe %1").arg(preset.IDK);
        }
        fixtures::writePreset(*context.defaults, preset);
        return dir.filePath(QStringLiteral("messung%1.txt").arg(preset.IDK));
    }

    // Every cell of the grid, row by row.
    std::vector<QStringList> cells() const {
        std::vector<QStringList> all;
        for (int r = 0; r < grid->Rows(); ++r) {
            all.push_back(row(r));
        }
        return all;
    }

    // Data rows whose first cell says which row they were ("r1", "r2", ...), the others empty.
    void dataRows(int count) {
        grid->Rows(1);
        grid->Rows(1 + count);
        for (int r = 1; r <= count; ++r) {
            grid->TextMatrix(r, 0, QStringLiteral("r%1").arg(r));
        }
    }

    void expectPrompt(std::size_t i, const QString& text, int style) {
        ASSERT_LT(i, prompts->recorded().size());
        const ui::Prompt& prompt = prompts->recorded()[i];
        EXPECT_EQ(prompt.text, text);
        EXPECT_EQ(prompt.title, importTitle);
        EXPECT_EQ(prompt.style, style);
    }

    const vb::ScopedNumberLocale locale{german};
    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scope{context};
    int presets = 0;
};

TEST_F(Import, the_first_cycle_overwrites_the_last_row_in_layout_a_and_is_appended_in_b_and_c) {
    struct Case {
        const char* name;
        grid::ImportPreset preset;
        QStringList lines;
        int dataRows;
        int firstRow;
    };
    const QStringList a{"2", "0", "1,5", "2", "1", "2,5"};
    const QStringList b{"1,5;7xy", "2,5;8xy"};
    const QStringList c{"#1,5;7xy#2,5;8xy#"};
    const Case cases[] = {
        {"A, one data row", linePerValue(), a, 1, 1},
        {"B, one data row", linePerCycle(), b, 1, 1},
        {"C, one data row", oneLine(), c, 1, 1},
        {"A, four data rows", linePerValue(), a, 4, 4},
        {"B, four data rows", linePerCycle(), b, 4, 5},
        {"C, four data rows", oneLine(), c, 4, 5},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        dataRows(tc.dataRows);
        ASSERT_TRUE(import(tc.preset, tc.lines));
        ASSERT_EQ(grid->Rows(), tc.firstRow + 2);
        for (int r = 1; r < tc.firstRow; ++r) {
            EXPECT_EQ(row(r), QStringList({QStringLiteral("r%1").arg(r), "", "", ""}));
        }
        EXPECT_EQ(column(1).mid(tc.firstRow - 1), QStringList({"1,5", "2,5"}));
        if (tc.preset.TZS.isEmpty()) {
            // The start and number lines are the values 0 and 1, which nothing takes here.
            EXPECT_EQ(row(tc.firstRow).at(0), tc.dataRows == 1 ? "r1" : "r4");
        } else {
            EXPECT_EQ(column(2).mid(tc.firstRow - 1), QStringList({"7", "8"}));
        }
    }
}

TEST_F(Import, values_go_to_every_measurement_of_their_place_and_the_last_column_of_its_key) {
    flx.ELSELEK({"NR", "W", "W", "X"});
    grid::ImportPreset preset;
    preset.AKVK = "Pegel 'Süd'"; // the name is bound, never part of a statement
    preset.ZL = 3;
    preset.TZS = ";";
    preset.measurements = {measurement("W", 0), measurement("Q", 1), measurement("X", std::nullopt),
                           measurement("X", 2)};
    ASSERT_TRUE(import(preset, {"1;2;345xy"}));
    // W: the later of the two columns; Q: no column, so column 0; X: only from place 2.
    EXPECT_EQ(row(1), QStringList({"2", "", "1", "345"}));
}

TEST_F(Import, a_damaged_line_of_layout_b_is_reported_and_ok_goes_on_while_cancel_ends) {
    const QStringList lines{"1;,5xy", "2;-,5xy", ""}; // the last line is empty
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        SCOPED_TRACE(answer);
        dataRows(1);
        prompts->clear();
        prompts->answer(answer);
        EXPECT_EQ(import(linePerCycle(), lines), answer == ui::vbOK);
        expectPrompt(0, "ZyklusNr. 2 ist beschädigt!", ui::vbOKCancel | ui::vbExclamation);
        // The rows written stay; only a normal end finishes their values.
        EXPECT_EQ(column(2),
                  answer == ui::vbOK ? QStringList({"0,5", "-0,5"}) : QStringList({",5", "-,5"}));
    }
}

TEST_F(Import, a_damaged_line_of_layout_b_is_overwritten_by_the_next_one) {
    grid::ImportPreset preset = linePerCycle();
    preset.ZL = 3;
    preset.measurements.push_back(measurement("W3", 2));
    prompts->answer(ui::vbOK);
    ASSERT_TRUE(import(preset, {"1;2;3xy", "4;5", "6;7;8xy"}));
    expectPrompt(0, "ZyklusNr. 1 ist beschädigt!", ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(column(1), QStringList({"1", "6"}));
    EXPECT_EQ(column(3), QStringList({"3", "8"}));
}

TEST_F(Import, missing_cycles_of_layout_a_are_reported_and_the_next_cycle_takes_the_next_row) {
    prompts->answer(ui::vbOK);
    ASSERT_TRUE(
        import(linePerValue(), {"2", "0", "1", "2", "1", "2", "2", "4", "3", "2", "5", "4"}));
    expectPrompt(0, "Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 1 !",
                 ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(column(1), QStringList({"1", "2", "3", "4"}));

    dataRows(1);
    prompts->clear();
    prompts->answer(ui::vbCancel);
    EXPECT_FALSE(import(linePerValue(), {"2", "0", "1", "2", "3", "2"}));
    EXPECT_EQ(column(1), QStringList({"1"}));
}

TEST_F(Import, a_cycle_number_below_the_counter_cannot_be_reached_and_fails_the_import) {
    // After cycle 1 comes cycle 0 again: the counter would have to pass 32767 to reach it.
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    EXPECT_FALSE(import(linePerValue(), {"2", "0", "1", "2", "1", "2", "2", "0", "3"}));
    expectPrompt(0, "Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 1 !",
                 ui::vbOKCancel | ui::vbExclamation);
    expectPrompt(1, "VB-Error: 6\nOverflow", ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(column(1), QStringList({"1", "2"}));
}

TEST_F(Import, skips_cycles_lines_or_up_to_a_start_mark_before_the_first_cycle) {
    struct Case {
        const char* name;
        grid::ImportPreset preset;
        QString KENZ1NR;
        QString KENZ1KZ;
        QStringList lines;
    };
    const Case cases[] = {
        {"A, one cycle",
         linePerValue(),
         "1",
         "",
         {"2", "0", "9", "2", "1", "1,5", "2", "2", "2,5"}},
        {"B, one line", linePerCycle(), "1", "", {"Pegel;Nord", "1,5;0xy", "2,5;0xy"}},
        {"B, up to the mark",
         linePerCycle(),
         "",
         "START",
         {"Pegel Nord", "-- START --", "1,5;0xy", "2,5;0xy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataRows(1);
        grid::ImportPreset preset = c.preset;
        preset.KENZ1NR = c.KENZ1NR;
        preset.KENZ1KZ = c.KENZ1KZ;
        ASSERT_TRUE(import(preset, c.lines));
        EXPECT_EQ(column(1), QStringList({"1,5", "2,5"}));
    }
}

TEST_F(Import, a_first_cycle_of_layout_a_that_does_not_start_right_is_found_again) {
    // The first start line is wrong; after OK the import looks for the next one, whose cycle
    // number follows, and writes that cycle where the first would have gone.
    const QStringList lines{"5", "0", "9,9", "2", "1", "1,5", "2", "2", "2,5"};
    for (const int rows : {1, 4}) {
        SCOPED_TRACE(rows);
        dataRows(rows);
        prompts->clear();
        prompts->answer(ui::vbOK);
        ASSERT_TRUE(import(linePerValue(), lines));
        expectPrompt(0, "Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!",
                     ui::vbOKCancel | ui::vbExclamation);
        // Rows above the first imported row are never overwritten.
        for (int r = 1; r < rows; ++r) {
            EXPECT_EQ(row(r), QStringList({QStringLiteral("r%1").arg(r), "", "", ""}));
        }
        EXPECT_EQ(column(1).mid(rows - 1), QStringList({"1,5", "2,5"}));
    }
}

TEST_F(Import, a_torn_cycle_of_layout_a_is_replaced_by_the_next_whole_one) {
    // Cycle 0 lacks its value, so that its row takes cycle 1's start line; cycle 1 then does not
    // start right and is dropped, and cycle 2 goes into cycle 0's row. A date among the lines
    // searched for the next start is a value, not a failure.
    grid::ImportPreset preset = linePerValue();
    preset.ZL = 4;
    preset.measurements.push_back(measurement("W2", 3));
    prompts->answer(ui::vbOK);
    ASSERT_TRUE(import(preset, {"3", "0", "1,5", "3", "1", "24.12.03", "7", "3", "2", "2,5", "8",
                                "3", "3", "3,5", "9"}));
    expectPrompt(0, "ZyklusNr. 0 der Elektronikdatei ist beschädigt!",
                 ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(column(1), QStringList({"2,5", "3,5"}));
    EXPECT_EQ(column(2), QStringList({"8", "9"}));
}

TEST_F(Import, layout_c_reads_its_first_line_up_to_the_last_cycle_separator) {
    dataRows(1);
    ASSERT_TRUE(import(oneLine(), {"#1;2xy#3;4xy#5;6xy", "#7;8xy#"}));
    EXPECT_EQ(column(1), QStringList({"1", "3"}));
    EXPECT_EQ(column(2), QStringList({"2", "4"}));
}

TEST_F(Import, a_file_whose_lines_end_with_lf_or_cr_alone_reads_like_its_crlf_twin) {
    struct Case {
        const char* name;
        grid::ImportPreset preset;
        QStringList lines;
    };
    const Case cases[] = {
        {"A", linePerValue(), {"2", "0", "1,5", "2", "1", "2,5", "2", "2", "3,5"}},
        {"B", linePerCycle(), {"1,5;7xy", "2,5;8xy", "3,5;9xy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QStringList> grids;
        for (const QByteArray ending : {"\r\n", "\n", "\r"}) {
            dataRows(1);
            ASSERT_TRUE(import(c.preset, c.lines, ending));
            grids.push_back(column(1) + column(2));
        }
        EXPECT_EQ(grids[0].size(), 6);
        EXPECT_EQ(grids[1], grids[0]);
        EXPECT_EQ(grids[2], grids[0]);
    }
}

// The finishing steps on a grid with an index column, date, time and elapsed-time columns.
class ImportFinishing : public Import {
protected:
    ImportFinishing() {
        flx.ELSB({10, 20, 20, 15, 15, 15, 15});
        flx.ELSELEK({"NR", "DATUM", "ZEIT", "DAUER", "W", "V", "U"});
        flx.ELSTYP({1, 4, 5, 6, 0, 0, 0});
        flx.ELFORMAT({"#0", "", "", "#0", "", "", ""});
        preset.ZL = 6;
        preset.TZS = ";";
        preset.DATUM = "TT.MM.JJJJ";
        preset.UHRZEIT = "hh:mm:ss";
        grid::ImportMeasurement w = measurement("W", 3);
        w.PRAEFIX = "AB";
        w.FAKTOR = 2.0f;
        preset.measurements = {measurement("NR", 0),   measurement("DATUM", 1),
                               measurement("ZEIT", 2), w,
                               measurement("V", 4),    measurement("U", 5)};
    }

    const QStringList lines{"99;24.12.2003;13:05:00;AB1,2345;-,5;,25xy",
                            "99;24.12.2003;13:35:00;AB2;-0.5;7xy"};
    grid::ImportPreset preset;
};

TEST_F(ImportFinishing, turns_the_raw_texts_into_the_grids_values) {
    ASSERT_TRUE(import(preset, lines));
    EXPECT_EQ(row(1), QStringList({"0", "24.12.03", "13:05:00", "0", "2,469", "-0,5", "0,25"}));
    EXPECT_EQ(row(2), QStringList({"1", "24.12.03", "13:35:00", "30", "4", "-0,5", "7"}));
}

TEST_F(ImportFinishing, an_invalid_date_or_time_pattern_is_reported_once_and_skips_its_step) {
    struct Case {
        const char* name;
        QString date;
        QString time;
        QString message;
        QStringList dates;
        QStringList times;
    };
    const Case cases[] = {
        {"no month",
         "TT.JJJJ",
         "hh:mm:ss",
         "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü "
         "Elektronikvorgaben eingegeben!",
         {"24.12.2003", "24.12.2003"},
         {"13:05:00", "13:35:00"}},
        {"no seconds",
         "TT.MM.JJJJ",
         "hh:mm",
         "Es wurde für diese Konfiguration ein ungültiges Zeitformat im Menü Elektronikvorgaben "
         "eingegeben!",
         {"24.12.03", "24.12.03"},
         {"13:05:00", "13:35:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataRows(1);
        prompts->clear();
        preset.DATUM = c.date;
        preset.UHRZEIT = c.time;
        prompts->answer(ui::vbOK);
        ASSERT_TRUE(import(preset, lines));
        ASSERT_EQ(prompts->recorded().size(), 1u);
        expectPrompt(0, c.message, ui::vbOKOnly | ui::vbExclamation);
        EXPECT_EQ(column(1), c.dates);
        EXPECT_EQ(column(2), c.times);
    }
}

TEST_F(ImportFinishing, a_grid_without_a_date_column_keeps_the_texts_of_the_date) {
    // The dates go into a pick-list column without a list, which takes any text.
    flx.ELSTYP({1, 7, 5, 6, 0, 0, 0});
    ASSERT_TRUE(import(preset, lines));
    EXPECT_EQ(column(1), QStringList({"24.12.2003", "24.12.2003"}));
    EXPECT_EQ(column(2), QStringList({"13:05:00", "13:35:00"}));
}

TEST_F(ImportFinishing, a_null_factor_leaves_the_values_and_a_stored_0_zeroes_them) {
    preset.measurements[3].FAKTOR.reset();
    preset.measurements[5].FAKTOR = 0.0f;
    ASSERT_TRUE(import(preset, lines));
    EXPECT_EQ(column(4), QStringList({"1,2345", "2"}));
    EXPECT_EQ(column(6), QStringList({"0", "0"}));
}

TEST_F(ImportFinishing, a_file_without_values_ends_with_one_message_and_leaves_the_grid_as_it_was) {
    struct Case {
        const char* name;
        QString TZS;
        QString TZZ;
        QString KENZ1KZ;
        QStringList lines;
    };
    const Case cases[] = {
        {"A, empty", "", "", "", {}},
        {"B, empty", ";", "", "", {}},
        {"C, empty", ";", "#", "", {}},
        {"B, nothing after the start mark", ";", "", "START", {"Pegel Nord", "START"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One data row of the grid's own: every layout would write its first cycle there.
        dataRows(1);
        const QStringList own{"r1", "24.12.03", "13:05:00", "5", "2,5", "", ""};
        for (int col = 0; col < own.size(); ++col) {
            grid->TextMatrix(1, col, own[col]);
        }
        prompts->clear();
        prompts->answer(ui::vbOK);
        preset.TZS = c.TZS;
        preset.TZZ = c.TZZ;
        preset.KENZ1NR = c.TZZ.isEmpty() ? "" : "0";
        preset.KENZ1KZ = c.KENZ1KZ;
        EXPECT_FALSE(import(preset, c.lines));
        ASSERT_EQ(prompts->recorded().size(), 1u);
        expectPrompt(0, "Die Elektronikdatei enthält keine Messwerte!",
                     ui::vbOKOnly | ui::vbExclamation);
        EXPECT_EQ(grid->Rows(), 2);
        EXPECT_EQ(row(1), own);
    }
}

TEST_F(ImportFinishing, an_empty_cell_where_a_factor_applies_fails_the_import) {
    std::vector<bool> pointer;
    const auto previous = ui::setBusyCursorHandler([&](bool busy) { pointer.push_back(busy); });
    // The damaged last line leaves its row without a value for W.
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    EXPECT_FALSE(import(preset, {lines[0], "99;24.12.2003;13:35:00"}));
    ui::setBusyCursorHandler(previous);
    expectPrompt(0, "ZyklusNr. 1 ist beschädigt!", ui::vbOKCancel | ui::vbExclamation);
    expectPrompt(1, "VB-Error: 13\nType mismatch", ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(pointer, std::vector<bool>({true, false}));
    // The rows read stay, as far as they were finished.
    EXPECT_EQ(column(4), QStringList({"2,469", ""}));
    EXPECT_EQ(grid->Rows(), 3);
}

TEST_F(Import, a_value_that_a_typed_cell_would_refuse_ends_the_import_and_its_cycle_leaves_no_row) {
    // Two data rows; the first cycle (1,5) is sound, the second holds the value under test.
    struct Layout {
        const char* name;
        grid::ImportPreset preset;
        QStringList (*lines)(const QString& value);
        int firstRow;
    };
    // Layout C ends its cycles with "|" here: "#" is part of some of the values.
    grid::ImportPreset oneLineBar = oneLine();
    oneLineBar.TZZ = "|";
    const Layout layouts[] = {
        {"A", linePerValue(),
         [](const QString& v) { return QStringList{"2", "0", "1,5", "2", "1", v}; }, 2},
        {"B", linePerCycle(),
         [](const QString& v) {
             return QStringList{"1,5;7xy", v + ";8xy"};
         },
         3},
        {"C", oneLineBar, [](const QString& v) { return QStringList{"|1,5;7xy|" + v + ";8xy|"}; },
         3},
    };
    struct Value {
        QString text;
        int number;
        QString named; // as the message names the value
        QString why;
    };
    const QString noNumber = "is no valid number.";
    const QString beyond = "is no valid number (beyond the range of the column).";
    const QString control = "holds a control character.";
    const QString longNumber = "1," + QString(300, QLatin1Char('0'));
    const Value values[] = {
        // Spellings of no finite number, numbers beyond the range of a Single.
        {"NaN", 13, "NaN", noNumber},
        {"-inf", 13, "-inf", noNumber},
        {"Infinity", 13, "Infinity", noNumber},
        {"1.#INF", 13, "1.#INF", noNumber},
        {"-1,#IND", 13, "-1,#IND", noNumber},
        {"1e999", 6, "1e999", beyond},
        {"-3,5E38", 6, "-3,5E38", beyond},
        {"1.5E+39", 6, "1.5E+39", beyond},
        // Notations a typed cell refuses: hexadecimal, thousands separators, text.
        {"0x1p3", 13, "0x1p3", noNumber},
        {"1.000,5", 13, "1.000,5", noNumber},
        {"1,000.5", 13, "1,000.5", noNumber},
        {"n.b.", 13, "n.b.", noNumber},
        // Control characters, shown as U+FFFD; a field longer than 255 characters, shortened.
        {QStringLiteral("1") + QChar(0) + QStringLiteral("5"), 13, "1\uFFFD5", control},
        {"2,5\t", 13, "2,5\uFFFD", control},
        {"\x1b[0m", 13, "\uFFFD[0m", control},
        {longNumber, 13, longNumber.left(24) + QChar(0x2026), "is longer than 255 characters."},
    };
    for (const Layout& layout : layouts) {
        for (const Value& value : values) {
            SCOPED_TRACE(
                QStringLiteral("layout %1, %2").arg(layout.name, value.named).toStdString());
            dataRows(2);
            prompts->clear();
            prompts->answer(ui::vbOK);
            EXPECT_FALSE(import(layout.preset, layout.lines(value.text)));
            ASSERT_EQ(prompts->recorded().size(), 1u);
            const ui::Prompt& prompt = prompts->recorded()[0];
            EXPECT_EQ(prompt.text, QStringLiteral("VB-Error: %1\nThe value %2 of cycle 1 %3")
                                       .arg(value.number)
                                       .arg(value.named, value.why));
            EXPECT_EQ(prompt.title, importTitle);
            // The sound cycle stays, the refused one left no row behind.
            EXPECT_EQ(grid->Rows(), layout.firstRow + 1);
            EXPECT_EQ(grid->TextMatrix(layout.firstRow, 1), "1,5");
        }
    }

    // A refused first cycle of layout A gives the last row back as it was; a prefix is cut
    // before the value is judged, and a tiny number is a number.
    dataRows(2);
    grid->TextMatrix(2, 1, QStringLiteral("alt"));
    prompts->clear();
    prompts->answer(ui::vbOK);
    grid::ImportPreset prefixed = linePerValue();
    prefixed.measurements.push_back(measurement("W2", 1));
    prefixed.measurements[0].PRAEFIX = QStringLiteral("L");
    EXPECT_FALSE(import(prefixed, {"2", "0", "Lnan"}));
    EXPECT_EQ(row(2), QStringList({"r2", "alt", "", ""}));
    EXPECT_EQ(grid->Rows(), 3);
    // 255 characters are not too long.
    const QString longest = "1," + QString(253, QLatin1Char('0'));
    prompts->clear();
    EXPECT_TRUE(
        import(linePerValue(), {"2", "0", "1e-999", "2", "1", "3,4E38", "2", "2", longest}));
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->TextMatrix(4, 1), longest);
}

TEST_F(Import,
       a_file_with_more_than_five_faulty_cycles_ends_with_one_message_and_the_grid_as_it_was) {
    // Bytes as a foreign or broken file holds them, NUL and other control bytes among them.
    QByteArray junk;
    std::uint32_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        junk += char(x >> 24);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        int faulty; // 0: any number above five
    };
    const Case cases[] = {
        {"binary junk", junk, 0},
        {"six damaged lines among sound ones",
         "1,5;7xy\r\nkaputt\r\n\r\n3;\r\n-\r\n\r\nx\r\n2,5;8xy\r\n", 6},
        {"six refused values and damaged lines",
         "1,5;7xy\r\nNaN;1xy\r\n0x1p3;2xy\r\n3;\x01xy\r\n\r\n\r\n\r\n", 6},
    };
    const QRegularExpression told(
        QStringLiteral("^(\\d+) Zyklen der Elektronikdatei sind beschädigt! Die Datei wurde nicht "
                       "importiert\\.$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataRows(2);
        grid->TextMatrix(2, 1, QStringLiteral("alt"));
        const std::vector<QStringList> before = cells();
        prompts->clear();
        prompts->answer(ui::vbOK);
        EXPECT_FALSE(importBytes(linePerCycle(), c.bytes));
        ASSERT_EQ(prompts->recorded().size(), 1u);
        const QRegularExpressionMatch m = told.match(prompts->recorded()[0].text);
        ASSERT_TRUE(m.hasMatch()) << prompts->recorded()[0].text.toStdString();
        if (c.faulty > 0) {
            EXPECT_EQ(m.captured(1).toInt(), c.faulty);
        } else {
            EXPECT_GT(m.captured(1).toInt(), 5);
        }
        expectPrompt(0, m.captured(0), ui::vbOKOnly | ui::vbExclamation);
        // Nothing of the file stays, so no control byte reached a cell.
        EXPECT_EQ(cells(), before);
    }

    // Five are told one by one, as before, and the sound lines are read.
    dataRows(1);
    prompts->clear();
    for (int i = 0; i < 5; ++i) {
        prompts->answer(ui::vbOK);
    }
    EXPECT_TRUE(import(linePerCycle(), {"1,5;7xy", "a", "b", "c", "d", "e", "2,5;8xy"}));
    ASSERT_EQ(prompts->recorded().size(), 5u);
    expectPrompt(4, "ZyklusNr. 5 ist beschädigt!", ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(column(1), QStringList({"1,5", "2,5"}));
}

TEST_F(Import, ends_at_once_without_a_message_for_a_switched_off_grid_or_a_preset_it_cannot_use) {
    std::vector<bool> pointer;
    const auto previous = ui::setBusyCursorHandler([&](bool busy) { pointer.push_back(busy); });
    grid::ImportPreset zeroCycle = linePerCycle();
    zeroCycle.IDK = 50;
    zeroCycle.AKVK = "Leer";
    zeroCycle.ZL = 0;
    fixtures::writePreset(*context.defaults, zeroCycle);
    fixtures::writePreset(*context.defaults, fixtures::preset(51, "Pegel", 2));
    // The file does not exist: opening it would show a message.
    const QString missing = dir.filePath("fehlt.txt");

    grid->Enabled(false);
    EXPECT_FALSE(flx.IMPORTIEREN("Pegel", missing));
    EXPECT_TRUE(pointer.empty());
    grid->Enabled(true);
    EXPECT_FALSE(flx.IMPORTIEREN("Unbekannt", missing));
    EXPECT_FALSE(flx.IMPORTIEREN("Leer", missing));
    EXPECT_FALSE(flx.IMPORTIEREN("Pegel' OR '1'='1", missing));
    ui::setBusyCursorHandler(previous);
    EXPECT_EQ(pointer, std::vector<bool>({true, false, true, false, true, false}));
    EXPECT_EQ(grid->Rows(), 2);
}

TEST_F(Import, a_file_that_cannot_be_read_is_reported) {
    grid::ImportPreset preset = fixtures::preset(51, "Pegel", 2);
    preset.TZS = ";";
    fixtures::writePreset(*context.defaults, preset);
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(flx.IMPORTIEREN("Pegel", dir.filePath("fehlt.txt")));
    expectPrompt(0, "VB-Error: 53\nFile not found", ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(grid->Rows(), 2);
}

} // namespace

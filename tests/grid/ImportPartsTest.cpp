// The parts of the measurement-file import one by one: the line reader, the value cutters of the
// layouts, the finishing steps as text to text, the presets in the defaults database, and the
// numbers of the row filter.
#include "EditorFixture.h"
#include "data/ProjectContext.h"
#include "fixtures/ImportPresets.h"
#include "grid/GridRules.h"
#include "grid/ImportFinishing.h"
#include "grid/ImportLayouts.h"
#include "grid/ImportPreset.h"
#include "grid/MeasurementLines.h"
#include "platform/db/Connection.h"
#include "samples/Templates.h"
#include "support/RuntimeErrors.h"

#include <QTemporaryDir>

using namespace gridtest;

namespace {

// Takes the reader by value and reads until atEnd, then checks that one more next() throws
// EndOfMeasurements instead of yielding an empty line. The throw is checked in every case, even
// for an empty file.
QStringList allLines(grid::MeasurementLines lines) {
    QStringList read;
    while (!lines.atEnd()) {
        read << lines.next();
    }
    EXPECT_THROW(lines.next(), grid::EndOfMeasurements);
    return read;
}

TEST(MeasurementLines, end_at_cr_crlf_or_lf_and_read_windows_1252) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // CR, LF and CR LF each end a line, and LF followed by CR counts as two ends with an empty
    // line between them. An unended last line is still read, while an empty file gives no line at
    // all.
    const Case cases[] = {
        {"CR LF", "1;2\r\n3;4\r\n", {"1;2", "3;4"}},
        {"LF alone", "1;2\n3;4\n", {"1;2", "3;4"}},
        {"CR alone", "1;2\r3;4\r", {"1;2", "3;4"}},
        {"last line without its end", "1;2\r\n3;4", {"1;2", "3;4"}},
        {"an empty line, also at the end", "1\n\n2\r\n\r\n", {"1", "", "2", ""}},
        {"LF then CR is two ends", "1\n\r2", {"1", "", "2"}},
        {"empty file", "", {}},
        {"Windows-1252",
         "\xb0"
         "C;\xe4\x80",
         {QString::fromUtf8("°C;ä€")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allLines(grid::MeasurementLines(c.bytes)), c.lines);
    }
}

TEST(MeasurementLines, open_a_file_in_any_letter_case_and_refuse_what_is_no_file) {
    QTemporaryDir dir;
    // The file is written as Pegel.TXT and opened as pegel.txt, so the name is matched without
    // regard to letter case.
    fixtures::writeMeasurementFile(dir.filePath("Pegel.TXT"), {"1;2", "3;4"}, "\n");
    EXPECT_EQ(allLines(grid::MeasurementLines::open(dir.filePath("pegel.txt"))),
              QStringList({"1;2", "3;4"}));
    // A missing file gives FileNotFound, while a path naming the directory itself gives
    // PathFileAccessError.
    EXPECT_EQ(errorOf([&] { grid::MeasurementLines::open(dir.filePath("fehlt.txt")); }),
              vb::FileNotFound);
    EXPECT_EQ(errorOf([&] { grid::MeasurementLines::open(dir.path()); }), vb::PathFileAccessError);
}

// The cut of one cycle: its values, whether it was damaged, the error number of a failure.
struct CutCase {
    const char* name;
    QString text;
    QString separator;
    // The number of values the cycle is cut into.
    int values;
    // The values cut before the cut stopped, kept even when the cycle was damaged or failed.
    QStringList expected;
    bool damaged = false;
    int failure = 0;
};

void expectCut(const grid::CycleCut& cut, const CutCase& c) {
    EXPECT_EQ(QStringList(cut.values.begin(), cut.values.end()), c.expected);
    EXPECT_EQ(cut.damaged, c.damaged);
    // A cut without a failure compares as number 0.
    EXPECT_EQ(cut.failure ? cut.failure->number : 0, c.failure);
}

TEST(ImportLayouts, a_line_of_layout_b_is_cut_at_its_separators_and_loses_two_last_characters) {
    // Values end at each separator and the last value loses its last two characters, so
    // "1;2;345xy" gives 1, 2 and 345. A missing separator marks the cut damaged and keeps what was
    // cut so far. A last value shorter than two characters fails with InvalidProcedureCall and
    // still keeps "1".
    const CutCase cases[] = {
        {"three values", "1;2;345xy", ";", 3, {"1", "2", "345"}},
        {"a separator of two characters", "1<>2<>3xy", "<>", 3, {"1", "2", "3"}},
        {"one value is a last value", "12345", ";", 1, {"23"}},
        {"letter case counts", "1X2x3yz", "x", 2, {"1X2", "3"}},
        {"a separator missing in the middle", "1;23xy", ";", 3, {"1"}, true},
        {"no separator at all", "123", ";", 2, {}, true},
        {"an empty line", "", ";", 2, {}, true},
        {"a last value too short to cut", "1;2", ";", 2, {"1"}, false, vb::InvalidProcedureCall},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectCut(grid::cutLineCycle(c.text, c.separator, c.values), c);
    }
}

TEST(ImportLayouts, a_cycle_of_layout_c_ends_its_first_value_at_the_separator_in_either_case) {
    // Only the first value's separator matches in either letter case. In "1x2X3xab" the later "X"
    // belongs to the second value, which leaves "ab" as the last value; it loses both characters
    // and ends up empty.
    const CutCase cases[] = {
        {"x ends the first value", "1x2x3ab", "x", 3, {"1", "2", "3"}},
        {"X ends the first value", "1X2x3ab", "x", 3, {"1", "2", "3"}},
        {"only x ends later values", "1x2X3xab", "x", 3, {"1", "2X3", ""}},
        {"one value is a first value", "12x34", "x", 1, {"12"}},
        {"one value needs its separator", "1234", "x", 1, {}, true},
        {"a separator missing in the middle", "1x23ab", "x", 3, {"1"}, true},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectCut(grid::cutTextCycle(c.text, c.separator, c.values), c);
    }
}

TEST(ImportLayouts, the_one_line_of_layout_c_starts_after_the_skipped_cycles_or_the_mark) {
    const QString line = QStringLiteral("#a;1xy#b;2xy#c;3xy#tail");
    struct Case {
        const char* name;
        QString KENZ1NR;
        QString KENZ1KZ;
        QStringList cycles;
        int counter;
    };
    // KENZ1NR counts separators to skip and KENZ1KZ names a start mark, and the counter is the
    // KENZ1NR value, or 0 with a mark. "0" and "1" both start just past the first separator, and a
    // count past the last separator wraps to the front. After the mark, one more character (here
    // ";") is skipped.
    const Case cases[] = {
        {"0 skips the length of the separator", "0", "", {"a;1xy", "b;2xy", "c;3xy"}, 0},
        {"1 starts after the first separator", "1", "", {"a;1xy", "b;2xy", "c;3xy"}, 1},
        {"2 skips a cycle", "2", "", {"b;2xy", "c;3xy"}, 2},
        {"past the last separator the search starts again at the front",
         "5",
         "",
         {"#a;1xy", "b;2xy", "c;3xy"},
         5},
        {"and goes round as often as asked", "30002", "", {"b;2xy", "c;3xy"}, 30002},
        {"a mark skips one character after it", "", "#b", {"2xy", "c;3xy"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const grid::OneLineStart start = grid::oneLineStart(line, c.KENZ1NR, c.KENZ1KZ, "#");
        EXPECT_EQ(start.counter, c.counter);
        QStringList cycles;
        int at = start.position;
        // textCycleAt gives nothing once no separator follows, and each cycle it returns says
        // where the next one starts.
        while (const auto cycle = grid::textCycleAt(line, at, "#")) {
            cycles << cycle->text;
            at = cycle->next;
        }
        EXPECT_EQ(cycles, c.cycles); // the text after the last separator is never a cycle
    }
    // With neither a count nor a mark the start fails with InvalidProcedureCall, and a count that
    // is no number fails with TypeMismatch.
    EXPECT_EQ(errorOf([&] { grid::oneLineStart(line, "", "", "#"); }), vb::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { grid::oneLineStart(line, "zwei", "", "#"); }), vb::TypeMismatch);
}

TEST(ImportPresets, separators_and_layouts) {
    // Only the upper-case tokens are translated; anything else is the separator as written.
    EXPECT_EQ(grid::separatorOf("<BLANK>"), " ");
    EXPECT_EQ(grid::separatorOf("<TAB>"), "\t");
    EXPECT_EQ(grid::separatorOf("<blank>"), "<blank>");
    // Without a value separator the layout is one value per line, whatever the cycle separator is;
    // with both separators it is the one-line layout.
    EXPECT_EQ(grid::layoutOf("", ""), grid::FileLayout::LinePerValue);
    EXPECT_EQ(grid::layoutOf("", "#"), grid::FileLayout::LinePerValue);
    EXPECT_EQ(grid::layoutOf(";", ""), grid::FileLayout::LinePerCycle);
    EXPECT_EQ(grid::layoutOf(";", "#"), grid::FileLayout::OneLine);
}

TEST(FinishingTexts, cut_prefixes_and_suffixes_by_their_length) {
    // Prefix and suffix are cut by their length, not by their text. In these cases a part is cut
    // only when the text is longer than it, so "12" keeps both characters and "T=mm" keeps "mm"
    // after losing "T=".
    EXPECT_EQ(grid::cutPrefixAndSuffix("AB12", "xy", ""), "12");
    EXPECT_EQ(grid::cutPrefixAndSuffix("12", "xy", ""), "12");
    EXPECT_EQ(grid::cutPrefixAndSuffix("12mm", "", "cm"), "12");
    EXPECT_EQ(grid::cutPrefixAndSuffix("T=12mm", "T=", "mm"), "12");
    EXPECT_EQ(grid::cutPrefixAndSuffix("T=mm", "T=", "mm"), "mm");
}

TEST(FinishingTexts, rebuild_dates_and_times_from_their_patterns) {
    struct Case {
        const char* name;
        QString pattern;
        bool time;
        QString value;
        QString expected; // empty: the pattern is invalid
    };
    // The rebuilt date always has a two-digit year and dots, and parts missing from a short or
    // empty cell leave their separators behind, as in "24.12." and "..". A pattern without a
    // month, or a time pattern with upper-case MM, has no positions.
    const Case cases[] = {
        {"four-digit year", "TT.MM.JJJJ", false, "24.12.2003", "24.12.03"},
        {"two-digit year", "TT.MM.JJ", false, "24.12.03", "24.12.03"},
        {"year first", "JJJJ-MM-TT", false, "2003-12-24", "24.12.03"},
        {"an empty cell", "TT.MM.JJ", false, "", ".."},
        {"a short cell", "TT.MM.JJJJ", false, "24.12", "24.12."},
        {"no month", "TT.JJJJ", false, "24.2003", ""},
        {"time", "hh:mm:ss", true, "13:05:09", "13:05:09"},
        {"time without separators", "hhmmss", true, "130509", "13:05:09"},
        {"month letters are no minutes", "hh:MM:ss", true, "13:05:09", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto positions =
            c.time ? grid::timePositions(c.pattern) : grid::datePositions(c.pattern);
        ASSERT_EQ(positions.has_value(), !c.expected.isEmpty());
        if (positions) {
            // Separators in the value do not matter, because the parts are taken from the
            // pattern's positions: "130509" becomes 13:05:09.
            EXPECT_EQ(grid::rebuildFromPositions(c.value, *positions, c.time ? ':' : '.'),
                      c.expected);
        }
    }
}

TEST(FinishingTexts, decimal_signs_get_their_zero_and_the_locales_character) {
    struct Case {
        const char* name;
        const vb::NumberLocale* locale;
        QString value;
        QString expected;
    };
    // A leading sign gets its zero first, and then a single decimal sign, comma or point, becomes
    // the locale's. A text with two signs, with two points, or with no sign at all stays as it is.
    const Case cases[] = {
        {"negative leading comma", &german, "-,5", "-0,5"},
        {"leading comma", &german, ",25", "0,25"},
        {"negative leading point", &german, "-.5", "-0,5"},
        {"a point becomes the comma", &german, "12.5", "12,5"},
        {"a comma stays a comma, never 125", &german, "12,5", "12,5"},
        {"a comma becomes the point", &english, "12,5", "12.5"},
        {"leading comma in English", &english, ",25", "0.25"},
        {"two signs are no number", &german, "1.234,5", "1.234,5"},
        {"a date stays", &german, "24.12.03", "24.12.03"},
        {"a text stays", &german, "n.b.", "n.b."},
        {"a whole number stays", &german, "125", "125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The locale is set for this case only and restored when the scope ends.
        const vb::ScopedNumberLocale locale(*c.locale);
        EXPECT_EQ(grid::withLocalDecimal(grid::repairLeadingDecimal(c.value)), c.expected);
    }
}

TEST(FinishingTexts, spellings_of_no_finite_number_and_numbers_beyond_a_single_are_unusable) {
    const vb::ScopedNumberLocale locale(german);
    // Letter case and sign do not matter and surrounding spaces are ignored, as in " inf ".
    // Magnitudes past what a Single holds, such as 3,5E38 or 1e999, count as unusable too.
    const char* unusable[] = {"nan",      "-NaN",   "nan(ind)", "NAN()",   "+inf",
                              "Infinity", "1.#INF", "-1,#IND",  "1.#QNAN", "#snan00",
                              "-.#inf",   "1e999",  "-3,5E38",  "1.5E+39", " inf "};
    for (const char* text : unusable) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(grid::isUnusableNumber(QString::fromUtf8(text)));
    }
    // Partial or extended spellings, a space inside, a tiny number such as 1e-999, ordinary texts,
    // dates and the empty string are all usable; 3,4E38 still fits a Single.
    const char* usable[] = {"nan(1",   "nann",     "infinit", "1.#INFx", "1.#IN",
                            "1#2#INF", "1,5",      "3,4E38",  "1e-999",  "n.b.",
                            "",        "24.12.03", "in f",    "1..#INF"};
    for (const char* text : usable) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(grid::isUnusableNumber(QString::fromUtf8(text)));
    }
}

TEST(FinishingTexts, factors_multiply_as_singles_rounded_to_three_decimals) {
    const vb::ScopedNumberLocale locale(german);
    // The product is rounded to three decimals and written with the locale's comma, without
    // trailing zeros: 1,2345 × 2 gives 2,469, and 12 × 0,5 gives 6.
    EXPECT_EQ(grid::timesFactor("1,2345", 2.0f), "2,469");
    EXPECT_EQ(grid::timesFactor("12", 0.5f), "6");
    EXPECT_EQ(grid::timesFactor("0,0625", 1.0f), "0,062"); // halves to even
    // 0,1875 is also exactly halfway, and it rounds to the even 188.
    EXPECT_EQ(grid::timesFactor("0,1875", 1.0f), "0,188");
    EXPECT_EQ(grid::timesFactor("3", 0.0f), "0");
    // Exponent notation is read as a number, so 1E3 × 0,001 gives 1.
    EXPECT_EQ(grid::timesFactor("1E3", 0.001f), "1");
    // Empty or non-numeric text is a TypeMismatch, and a product beyond a Single's range
    // overflows.
    EXPECT_EQ(errorOf([] { grid::timesFactor("", 2.0f); }), vb::TypeMismatch);
    EXPECT_EQ(errorOf([] { grid::timesFactor("n.b.", 2.0f); }), vb::TypeMismatch);
    EXPECT_EQ(errorOf([] { grid::timesFactor("3E38", 10.0f); }), vb::Overflow);
}

TEST(RowFilterNumbers, answers_round_down_and_step_widths_round_halves_to_even) {
    const vb::ScopedNumberLocale locale(german);
    // Answers are rounded down, so -0,5 becomes -1, and surrounding spaces are allowed. Text that
    // is no number gives nullopt rather than an error.
    EXPECT_EQ(grid::filterNumber("2,5"), std::int16_t(2));
    EXPECT_EQ(grid::filterNumber(" 10 "), std::int16_t(10));
    EXPECT_EQ(grid::filterNumber("-0,5"), std::int16_t(-1));
    EXPECT_EQ(grid::filterNumber("abc"), std::nullopt);
    EXPECT_EQ(grid::filterNumber(""), std::nullopt);
    // 40000 does not fit an int16 and overflows.
    EXPECT_EQ(errorOf([] { grid::filterNumber("40000"); }), vb::Overflow);

    struct Case {
        int range;
        int count;
        int step;
    };
    // The step is range divided by count, rounded with halves to even: 99 / 10 = 9,9 gives 10, 5 /
    // 2 = 2,5 gives 2, and 15 / 10 = 1,5 gives 2.
    for (const Case& c : {Case{99, 10, 10}, Case{10, 3, 3}, Case{5, 2, 2}, Case{15, 10, 2},
                          Case{7, 7, 1}, Case{100, 1, 100}}) {
        EXPECT_EQ(grid::filterStep(c.range, c.count), c.step) << c.range << " / " << c.count;
    }
    // A count of zero is a DivisionByZero error.
    EXPECT_EQ(errorOf([] { grid::filterStep(5, 0); }), vb::DivisionByZero);
}

// A defaults database with presets, and the working copy that every table-access object needs.
class PresetDatabase : public ::testing::Test {
protected:
    // scope is built with the other members, so it takes context before this body fills in its
    // connections. Members are destroyed in reverse order, so scope goes before context and before
    // the directory holding the files.
    PresetDatabase() {
        samples::copyTemplate("ZAB.mdb", dir.filePath("ZAB.mdb"));
        context.workingCopy = db::Connection::open(dir.filePath("ZAB.mdb"));
        context.defaults = fixtures::presetDatabase(dir.filePath("VORGABE.mdb"), {});
    }

    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scope{context};
    ScriptedPrompts prompts;
};

TEST_F(PresetDatabase, reads_a_preset_by_its_bound_name_with_its_measurements_by_number) {
    // The name holds a quote, a semicolon and "--", and reading must match it exactly.
    grid::ImportPreset preset = fixtures::preset(7, "Bohrung 'Nord'; --", 4);
    preset.DATUM = "TT.MM.JJJJ";
    preset.UHRZEIT = "hh:mm";
    preset.KENZ1NR = "2";
    preset.KENZ1KZ = "START";
    preset.TZS = "<TAB>";
    preset.TZZ = "#";
    preset.count = 3;
    grid::ImportMeasurement full = fixtures::measurement("T", 1.5);
    full.PRAEFIX = "T=";
    full.SUFFIX = "mm";
    full.FAKTOR = 0.0f; // a stored 0 is a factor
    full.FORMAT = "#0.00";
    grid::ImportMeasurement nulls = fixtures::measurement("", std::nullopt);
    // A null factor must read back as null, unlike the stored 0 above.
    nulls.FAKTOR.reset();
    preset.measurements = {fixtures::measurement("H", 0), full, nulls};
    fixtures::writePreset(*context.defaults, preset);
    // A namesake with a higher number, and another preset.
    fixtures::writePreset(*context.defaults, fixtures::preset(9, preset.AKVK, 1));
    fixtures::writePreset(*context.defaults, fixtures::preset(3, "Pegel", 2));

    // Of the two presets with this name, the one numbered 7 is read, with its measurements in
    // number order. A name that only begins the stored one is not found.
    EXPECT_EQ(grid::readImportPreset(preset.AKVK), preset);
    EXPECT_EQ(grid::readImportPreset("Bohrung"), std::nullopt);
    // A preset with no measurement rows reads back with an empty list.
    EXPECT_EQ(grid::readImportPreset("Pegel")->measurements.size(), 0u);
}

TEST_F(PresetDatabase, a_gap_in_the_measurement_numbers_leaves_an_empty_measurement) {
    fixtures::writePreset(*context.defaults, fixtures::preset(1, "Lücke", 2));
    // Rows exist only for MNR 0 and 2, so the list runs up to the highest number and MNR 1 is
    // filled with an empty measurement.
    context.defaults->execute("INSERT INTO ZAB_VE2 (IDK, MNR, SPALTE, POSITION, FAKTOR) "
                              "VALUES (1, 0, 'A', 0, 2), (1, 2, 'B', 1, 3)");
    const auto preset = grid::readImportPreset("Lücke");
    ASSERT_TRUE(preset);
    // count stays 2 although three measurements are read.
    EXPECT_EQ(preset->count, 2);
    ASSERT_EQ(preset->measurements.size(), 3u);
    grid::ImportMeasurement gap; // no key, no position and no factor: it changes nothing
    gap.FAKTOR.reset();
    EXPECT_EQ(preset->measurements[1], gap);
    EXPECT_EQ(preset->measurements[2].FAKTOR, 3.0f);
}

TEST(ImportPresets, measurements_go_to_the_last_column_of_their_key_or_column_0) {
    grid::ImportPreset preset;
    preset.count = 3;
    preset.measurements = {fixtures::measurement("W", 0), fixtures::measurement("Q", 1),
                           fixtures::measurement("X", 2), fixtures::measurement("X", 3)};
    // W goes to the last column keyed W, which is 2. Q has no column and goes to 0, and X goes to
    // column 3.
    EXPECT_EQ(grid::targetColumns(preset, {"NR", "W", "W", "X"}, 4),
              std::vector<int>({2, 0, 3, 0})); // the fourth is beyond N
    // Fewer keys than the four columns given fail with SubscriptOutOfRange.
    EXPECT_EQ(errorOf([&] {
                  grid::targetColumns(preset, {"NR", "W"}, 4);
              }),
              vb::SubscriptOutOfRange);
    preset.count = 0;
    // With count 0 no measurement is placed, so even an empty key list raises no error.
    EXPECT_EQ(errorOf([&] { grid::targetColumns(preset, {}, 4); }), 0);
}

} // namespace

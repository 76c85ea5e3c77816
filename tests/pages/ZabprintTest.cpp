// The headless report printer: result page 1 of each demo data set into a PDF of one sheet, the
// five result sheets of a deterministic data set, and the calls it refuses.
#include "data/DataSet.h"
#include "data/DataSets.h"
#include "fixtures/ReferenceSlopes.h"
#include "platform/db/Connection.h"
#include "platform/vb/Format.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/CommitCounter.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Result of one child process run. exitCode stays -1 unless filled from the process. The tests
// below read the tool's status this way: 0 for a finished print, 1 when a check message appeared
// on the way, and 2 for a refused call.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program and waits up to 60 s. A run that does not finish in time is only a non-fatal
// failure, so the caller still gets whatever status and output QProcess holds. Both streams are
// decoded with the local 8-bit encoding.
ToolRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Every zabprint call in these tests goes through here, using the program path in ZABPRINT_PATH.
ToolRun zabprint(const QStringList& arguments) {
    return run(QStringLiteral(ZABPRINT_PATH), arguments);
}

// Each test gets a fresh temporary folder holding HANG01/ZAB.mdb, copied from the template, with
// all demo data sets written into it. `ids` keeps their IDs in the order samples::demoDataSets()
// returns them. Several tests rely on the last one being the Monte Carlo embankment.
class Zabprint : public ::testing::Test {
protected:
    Zabprint() {
        QDir(dir.path()).mkdir(QStringLiteral("HANG01"));
        project = dir.filePath(QStringLiteral("HANG01/ZAB.mdb"));
        // The template must be in place before the connection is opened, because the data sets are
        // written into that copy.
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), project);
        auto cnn = db::Connection::open(project);
        for (const data::DataSet& set : samples::demoDataSets()) {
            ids.push_back(data::writeDataSet(*cnn, set));
        }
    }
    // Names a PDF inside the temporary folder, e.g. pdf("first") gives "<dir>/first.pdf".
    QString pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }
    // Returns only pdfinfo's standard output; its error stream is dropped, so an unreadable file
    // yields text that the callers' patterns do not match.
    static QString pdfinfo(const QString& file) {
        return run(QStringLiteral("pdfinfo"), {file}).out;
    }
    // -layout keeps the columns of the tables side by side on one line, and "-" sends the text to
    // standard output. pdftotext separates pages with a form feed, which sheetsNumbered splits on.
    static QString pdftotext(const QString& file) {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"}).out;
    }
    // The sheets of zabprint's output without the continuation sheets ("sheet=7 (2)").
    static QString pagesOnly(const QString& out) {
        // Continuation lines carry a space ("sheet=7 (2)") and plain sheet lines do not. So
        // "sheet=7\nsheet=7 (2)\nsheet=8\n" becomes "sheet=7\nsheet=8\n". The result always ends
        // in a newline, even when it is empty ("\n").
        QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.contains(' '); });
        return lines.join('\n') + '\n';
    }
    // The orientation of every sheet of the PDF: 'L' landscape, 'P' upright.
    static QString orientations(const QString& file) {
        // -f 1 -l 999 makes pdfinfo print one size line per page, for up to 999 pages.
        const QString info = run(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "999", file}).out;
        // Takes the whole-number part of width and height; [.\d]* skips the fraction of the width,
        // and the height's digits stop at its dot. For "Page    1 size: 841.89 x 595.276 pts", 841
        // > 595 gives 'L'. A square page counts as 'P'.
        static const QRegularExpression size(
            QStringLiteral("Page +\\d+ size:\\s+(\\d+)[.\\d]* x (\\d+)"));
        QString out;
        for (auto it = size.globalMatch(info); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += m.captured(1).toInt() > m.captured(2).toInt() ? 'L' : 'P';
        }
        return out;
    }
    // The orientations zabprint's sheets should have, from its output: each continuation sheet
    // as its page.
    static QString orientations(const QString& out, const QString& upright) {
        QString expected;
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
            // "sheet=7 (2)" is cut at the first space to "sheet=7" and then after '=' to "7". A
            // continuation therefore takes its page's orientation, e.g. with upright "5,11" the
            // line "sheet=5 (2)" yields 'P'.
            const QString sheet = line.section(' ', 0, 0).section('=', 1);
            expected += upright.split(',').contains(sheet) ? 'P' : 'L';
        }
        return expected;
    }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    QString project;
    // IDs returned by data::writeDataSet, one per demo data set, in writing order.
    std::vector<std::int32_t> ids;
};

TEST_F(Zabprint, prints_result_page_1_of_each_demo_data_set_into_one_sheet) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        const QString out = pdf(QString::number(id));
        // Range "4" prints only sheet 4, and --seed 1 makes the calculation behind it repeatable,
        // matching the zabcalc call below.
        const ToolRun run = zabprint({project, QString::number(id), out, "4", "--seed", "1"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "sheet=4\n");
        const QString info = pdfinfo(out);
        // A landscape A4 sheet in points is about 841.89 x 595.28, so the width may show as 841 or
        // 842.
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12][.\\d]* x 595")));
    }
    // Calculated as Recalculate calculates, the results are shown now.
    auto cnn = db::Connection::open(project);
    // This half needs pdftotext. Unlike the pdfinfo check above, it fails the test instead of
    // skipping when the tool is absent.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        // The safety factor of the critical surface in the reliability numbers: as the
        // calculation runner reports it for the same data set, with three decimals.
        const QString copy = dir.filePath(QStringLiteral("HANG01/copy.mdb"));
        // QFile::copy does not overwrite, so the copy from the previous data set must go first.
        // zabcalc then works on the copy, and the results that zabprint stored in the project stay
        // the ones checked below.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(project, copy));
        const ToolRun calculation =
            run(QStringLiteral(ZABCALC_PATH), {"--seed", "1", copy, QString::number(id)});
        // Takes the first "eta=" value of zabcalc's output, with sign and exponent allowed.
        const QRegularExpressionMatch eta =
            QRegularExpression("eta=([-\\d.eE+]+)").match(calculation.out);
        ASSERT_TRUE(eta.hasMatch()) << calculation.out.toStdString();
        // Rounds to three decimals, e.g. 1.23456 becomes "1.235". The report may show it with a
        // decimal comma, so "1,235" is accepted as well.
        const QString shown = QString::number(eta.captured(1).toDouble(), 'f', 3);
        const QString text = pdftotext(pdf(QString::number(id)));
        EXPECT_TRUE(text.contains(shown) || text.contains(QString(shown).replace('.', ',')))
            << shown.toStdString() << " in\n"
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("Maßstabsverhältnisse")));
        EXPECT_TRUE(text.contains(QString::fromUtf8("Geländeoberfläche")));
    }
    // After printing, no A1 row has BONEU set and A4 holds rows for each written data set.
    EXPECT_EQ(cnn->scalar("SELECT COUNT(*) FROM A1 WHERE BONEU").toLong(), 0);
    EXPECT_EQ(cnn->scalar("SELECT COUNT(DISTINCT ID) FROM A4").toLong(), long(ids.size()));
    // The pictures' settings and scales of the fresh results are in the project.
    EXPECT_EQ(cnn->scalar("SELECT COUNT(*) FROM A1 WHERE KMEV > 0").toLong(), long(ids.size()));
    // Three G0 rows per data set, one each for IDOBJEKT 11, 13 and 15.
    EXPECT_EQ(cnn->scalar("SELECT COUNT(*) FROM G0 WHERE IDOBJEKT IN (11, 13, 15)").toLong(),
              3 * long(ids.size()));
}

TEST_F(Zabprint, prints_the_probabilistic_sheets_with_the_failure_probabilities_stored) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const QString id = QString::number(ids.back()); // the Monte Carlo embankment
    const QString out = pdf(QStringLiteral("probabilistic"));
    // Sheets 9 and 10 of the last demo data set; each prints as exactly one page.
    const ToolRun run = zabprint({"--seed", "1", project, id, out, "9-10"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "sheet=9\nsheet=10\n");
    EXPECT_TRUE(pdfinfo(out).contains(QRegularExpression("Pages:\\s+2\\n")));

    QProcess text;
    // Run directly instead of through pdftotext(): no -layout, a 30 s wait whose result is not
    // checked, and decoding as UTF-8.
    text.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    auto cnn = db::Connection::open(project);
    for (const char* column : {"PF", "PFN"}) {
        // The failure probabilities that the print stored in P4 for this ID, read back as single
        // precision so that they format exactly as the tool formatted them.
        const float stored = cnn->scalar(QStringLiteral("SELECT %1 FROM P4 WHERE ID = %2")
                                             .arg(QString::fromLatin1(column), id))
                                 .toSingle();
        // Formatted with the same pattern as the sheets show them.
        const QString shown = vb::Format(stored, u"0.00E+0");
        // At least two occurrences across the two sheets for each of PF and PFN.
        EXPECT_EQ(content.count(shown) >= 2, true) << column << " " << shown.toStdString();
    }
    EXPECT_TRUE(content.contains(QStringLiteral("Monte-Carlo-Verfahren")));
}

TEST_F(Zabprint, prints_the_eight_sheets_of_the_monte_carlo_data_set_without_a_range) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const QString id = QString::number(ids.back()); // the Monte Carlo embankment
    const QString out = pdf(QStringLiteral("report"));
    // Without a range, every result sheet of this data set is printed, 4 through 11.
    const ToolRun run = zabprint({"--seed", "1", project, id, out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(pagesOnly(run.out),
              "sheet=4\nsheet=5\nsheet=6\nsheet=7\nsheet=8\nsheet=9\nsheet=10\nsheet=11\n");
    // Every sheet in its page's orientation, the continuation sheets too; sheets 5 and 11
    // upright.
    EXPECT_EQ(orientations(out), orientations(run.out, QStringLiteral("5,11")));
    const QString text = pdftotext(out);
    // The headers number the sheets out of 11 for this data set.
    for (const char* shown :
         {"Seite 4/11", "Seite 11/11", "Anzahl d. Variationen", "Zufallszahl", "Klasse"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    }
}

TEST_F(Zabprint, a_print_of_current_results_and_settings_writes_nothing) {
    const QString id = QString::number(ids.back()); // the Monte Carlo embankment
    struct Case {
        const char* name;
        QStringList options;
    };
    // Each case passes its options to both prints. --input prints the input sheets; the result
    // case pins the seed.
    const Case cases[] = {{"result sheets", {"--seed", "1"}}, {"input sheets", {"--input"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first print calculates and stores the pictures' settings, in one commit each.
        const ToolRun first = zabprint(c.options + QStringList{project, id, pdf("first")});
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        // Commits of the project file after the first print. The repeated print may read but must
        // not commit, and its output must match line for line.
        const quint32 before = dbfiles::commits(project);
        const ToolRun again = zabprint(c.options + QStringList{project, id, pdf("again")});
        EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
        EXPECT_EQ(again.out, first.out);
        EXPECT_EQ(dbfiles::commits(project), before);
    }
}

TEST_F(Zabprint, prints_result_pages_1_to_3_of_each_demo_data_set_page_2_portrait) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        const QString out = pdf(QString::number(id));
        // Range 4-6 with --seed 1 for every demo data set.
        const ToolRun run = zabprint({project, QString::number(id), out, "4-6", "--seed", "1"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(pagesOnly(run.out), "sheet=4\nsheet=5\nsheet=6\n");
        // Stricter than the pagesOnly check above: no continuation of sheet 4 or 5 may appear
        // before sheet 6. Continuations of sheet 6 may follow.
        EXPECT_TRUE(run.out.startsWith("sheet=4\nsheet=5\nsheet=6\n"));
        EXPECT_EQ(orientations(out), orientations(run.out, QStringLiteral("5")));
        // Sheet 4 landscape, 5 upright, 6 landscape, as the expected string from the output also
        // says.
        EXPECT_TRUE(orientations(out).startsWith("LPL"));
    }
}

TEST_F(Zabprint, prints_the_input_pages_of_each_demo_data_set_without_calculating) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    // The first data set has results, the others none; the input pages change neither.
    ASSERT_EQ(zabprint({project, QString::number(ids.front()), pdf("results"), "4"}).exitCode, 0);
    // A snapshot of the results: row counts of the result tables, then ID, BONEU, NRG and NRGL of
    // each A1 row in ID order. Equal snapshots before and after mean the input prints neither
    // calculated nor stored results.
    const auto results = [&] {
        auto cnn = db::Connection::open(project);
        QStringList rows;
        for (const char* table : {"A1", "A2", "A3", "A4", "A5", "A6", "A9", "A10"}) {
            rows << cnn->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toString();
        }
        auto rs = cnn->query("SELECT ID, BONEU, NRG, NRGL FROM A1 ORDER BY ID");
        for (; !rs.isEOF(); rs.MoveNext()) {
            for (int i = 0; i < 4; ++i) {
                rows << rs.value(i).toString();
            }
        }
        return rows;
    };
    const QStringList before = results();
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        const QString out = pdf(QStringLiteral("input%1").arg(id));
        // --input with range 1-3 and no seed: input sheets need no calculation.
        const ToolRun run = zabprint({"--input", project, QString::number(id), out, "1-3"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "sheet=1\nsheet=2\nsheet=3\n");
        const QString info = pdfinfo(out);
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
        // Each input sheet is landscape A4, like result sheet 4 above.
        EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12][.\\d]* x 595")));
    }
    EXPECT_EQ(results(), before);
}

TEST_F(Zabprint, prints_the_five_result_sheets_of_a_deterministic_data_set_without_a_range) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    // Every demo data set but the last, the Monte Carlo embankment.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        const QString id = QString::number(ids[i]);
        SCOPED_TRACE(id.toStdString());
        const QString out = pdf(id);
        const ToolRun run = zabprint({project, id, out});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A deterministic data set has five result sheets, 4 to 8, of which only sheet 5 is
        // upright.
        EXPECT_EQ(pagesOnly(run.out), "sheet=4\nsheet=5\nsheet=6\nsheet=7\nsheet=8\n");
        EXPECT_EQ(orientations(out), orientations(run.out, QStringLiteral("5")));
        const QString text = pdftotext(out);
        for (const char* title : {"Streifengrößen der kritischesten Gleitfläche (2)",
                                  "Zusätzliche Konstruktionselemente",
                                  "Spannungen in der kritischesten Gleitfläche", "Seite 8/8"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
        }
    }
}

TEST_F(Zabprint, refuses_a_missing_data_set_a_bad_range_and_an_output_it_cannot_write) {
    struct Case {
        const char* name;
        QStringList arguments;
        const char* message;
    };
    const QString out = pdf("x");
    // Every case passes the argument `out` except the two output-folder cases, so the checks below
    // also show that no refusal writes `out`. The range cases cover 0, an end beyond sheet 11, a
    // reversed range and a word. Sheets 1-3 exist only with --input.
    const Case cases[] = {
        {"no such data set", {project, "Böschung", out}, "No data set"},
        {"no such project", {dir.filePath("none.mdb"), "1", out}, "53"},
        {"range 0", {project, "1", out, "0"}, "no range"},
        {"range beyond 11", {project, "1", out, "4-12"}, "no range"},
        {"range backwards", {project, "1", out, "5-4"}, "no range"},
        {"range not a number", {project, "1", out, "vier"}, "no range"},
        {"a folder that does not exist",
         {project, "1", dir.filePath("none/x.pdf")},
         "cannot be written"},
        {"a folder", {project, "1", dir.path()}, "cannot be written"},
        {"a sheet not loaded", {project, "1", out, "1-3"}, "No sheet 1-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = zabprint(c.arguments);
        // All refusals end with status 2, their message on the error stream and nothing on
        // standard output.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(out));
        // Nor a file beside it.
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("x.pdf*")}).isEmpty());
    }
}

TEST_F(Zabprint, a_check_message_on_the_way_gives_a_non_zero_status) {
    const QString id = QString::number(ids.front());
    // The first print stores results, so the second one reaches the sheets without calculating
    // again.
    ASSERT_EQ(zabprint({project, id, pdf("first")}).exitCode, 0);
    // Emptying A4 makes the stored results lack their slice data. The second print still finishes,
    // but reports the check message for sheet 1 and returns 1 instead of 0.
    db::Connection::open(project)->execute("DELETE FROM A4");
    const ToolRun run = zabprint({project, id, pdf("second")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("[Seite 1] Keine Streifengrößen vorhanden!"))
        << run.err.toStdString();
}

// The sheets of a PDF's text (pdftotext -layout) whose header carries `number` ("Seite 7/8"
// and its continuations "Seite 7/8 (2)", ...), each as its lines.
std::vector<QStringList> sheetsNumbered(const QString& text, const QString& number) {
    // pdftotext ends each page with a form feed, so each part is one PDF page.
    std::vector<QStringList> out;
    for (const QString& sheet : text.split(QLatin1Char('\f'))) {
        // The escaped number, an optional " (n)", then whitespace or the end of the text. With
        // "Seite 7/8" this matches "Seite 7/8\n" and "Seite 7/8 (2) ", but not "Seite 7/80".
        if (sheet.contains(QRegularExpression(QRegularExpression::escape(number) +
                                              QStringLiteral("( \\(\\d+\\))?(\\s|$)")))) {
            out.push_back(sheet.split(QLatin1Char('\n')));
        }
    }
    return out;
}

// The whole numbers that begin the lines of the sheets: the numbers of the table rows at the
// sheet's left.
std::set<int> rowNumbers(const std::vector<QStringList>& sheets) {
    // Leading digits followed by whitespace. "  12  3.40" yields 12, while "12.5 ..." yields
    // nothing because a dot follows the digits.
    static const QRegularExpression first(QStringLiteral("^\\s*(\\d+)\\s"));
    // A set, so a number repeated on several sheets or lines counts once.
    std::set<int> out;
    for (const QStringList& lines : sheets) {
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = first.match(line);
            if (match.hasMatch()) {
                out.insert(match.captured(1).toInt());
            }
        }
    }
    return out;
}

// The numbers from..to, in ascending order, that `numbers` lacks. The result is empty when all are
// there, or when from > to.
std::vector<int> missing(const std::set<int>& numbers, int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) {
        if (numbers.count(i) == 0) {
            out.push_back(i);
        }
    }
    return out;
}

TEST_F(Zabprint, prints_every_slice_and_every_centre_on_continuation_sheets) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    std::int32_t slope = 0;
    std::int32_t grid = 0;
    {
        auto cnn = db::Connection::open(project);
        // Both are written into the fixture's project after the demo data sets, so their IDs are
        // new ones.
        slope = data::writeDataSet(*cnn, fixtures::reference::pondedClaySlope()); // 100 slices
        grid = data::writeDataSet(*cnn, fixtures::reference::homogeneousSlope()); // 81 centres
    }

    const QString slices = pdf(QStringLiteral("slices"));
    // Sheets 7 and 8 of the 100-slice data set, without a seed.
    const ToolRun sliceRun = zabprint({project, QString::number(slope), slices, "7-8"});
    ASSERT_EQ(sliceRun.exitCode, 0) << sliceRun.err.toStdString();
    const QString sliceText = pdftotext(slices);
    for (const char* number : {"Seite 7/8", "Seite 8/8"}) {
        SCOPED_TRACE(number);
        const std::vector<QStringList> sheets = sheetsNumbered(sliceText, number);
        // More than one page carries this header, so the table ran onto at least one continuation
        // sheet.
        EXPECT_GT(sheets.size(), 1u);
        // Sheet 7 begins its lines with the slice numbers; sheet 8's stress table stands right of
        // the pore pressures, so there any line holding the number counts.
        std::set<int> numbers = rowNumbers(sheets);
        if (QString::fromUtf8(number) == "Seite 8/8") {
            // Digit runs with no digit, dot or comma on either side, so "12.5 7" contributes only
            // 7. Without the lookarounds, decimals would add stray numbers such as 12 and 5.
            static const QRegularExpression integer(QStringLiteral("(?<![\\d.,])\\d+(?![\\d.,])"));
            for (const QStringList& lines : sheets) {
                for (auto it = integer.globalMatch(lines.join('\n')); it.hasNext();) {
                    numbers.insert(it.next().captured().toInt());
                }
            }
        }
        // Slice numbers 0 to 99 for the 100 slices, each found somewhere on the sheet's pages.
        EXPECT_EQ(missing(numbers, 0, 99), std::vector<int>{});
    }
    // One line of output per sheet, the continuations numbered as in their headers.
    const QStringList lines = sliceRun.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), "sheet=7");
    EXPECT_EQ(lines.value(1), "sheet=7 (2)");
    EXPECT_TRUE(lines.contains("sheet=8"));
    // One output line per PDF page that carries the header of sheet 7 or 8.
    EXPECT_EQ(std::size_t(lines.size()), sheetsNumbered(sliceText, "Seite 7/8").size() +
                                             sheetsNumbered(sliceText, "Seite 8/8").size());
    EXPECT_TRUE(sliceText.contains("Seite 7/8 (2)"));

    const QString centres = pdf(QStringLiteral("centres"));
    // Sheet 6 of the grid data set; its 81 centres are numbered 0 to 80.
    const ToolRun gridRun = zabprint({project, QString::number(grid), centres, "6"});
    ASSERT_EQ(gridRun.exitCode, 0) << gridRun.err.toStdString();
    const std::vector<QStringList> sheets = sheetsNumbered(pdftotext(centres), "Seite 6/8");
    EXPECT_GT(sheets.size(), 1u);
    EXPECT_EQ(missing(rowNumbers(sheets), 0, 80), std::vector<int>{});
    // The critical centre's row carries its mark.
    const int critical =
        int(db::Connection::open(project)
                ->scalar(QStringLiteral("SELECT NRG FROM A1 WHERE ID = %1").arg(grid))
                .toLong());
    // A line starting with the centre's number and ending in a lone "x". For critical 37, "  37
    // 1.23 ...  x" matches, while "  37  1.23" and "  370 ... x" do not.
    const QRegularExpression marked(QStringLiteral("^\\s*%1\\s.*\\sx\\s*$").arg(critical));
    int marks = 0;
    for (const QStringList& lines : sheets) {
        marks += int(lines.filter(marked).size());
    }
    // Exactly one marked row across all of sheet 6's pages.
    EXPECT_EQ(marks, 1);
}

// What zabprint writes: the report as a PDF, and with --dxf the cross-section as a drawing. Both
// are written beside their target and renamed into place.
struct WrittenFile {
    // File name inside the temporary folder; `drawing` selects the --dxf call and the DXF
    // completeness test.
    const char* file;
    bool drawing;
};
// Report first, drawing second. The clean-up test's expected existence (i <= ran) depends on this
// order.
constexpr WrittenFile writtenFiles[] = {{"report.pdf", false}, {"report.dxf", true}};

QStringList callWriting(const WrittenFile& output, const QString& project, const QString& id,
                        const QString& out) {
    // The DXF target follows --dxf ahead of project and data set. The PDF target comes last.
    return output.drawing ? QStringList{QStringLiteral("--dxf"), out, project, id}
                          : QStringList{project, id, out};
}

// A whole file of its kind: a writer that stopped early leaves no end marker.
bool isWhole(const WrittenFile& output, const QByteArray& content) {
    // A DXF begins with group code 0 and SECTION and ends with 0 and EOF. A PDF begins with "%PDF"
    // and ends with "%%EOF", ignoring trailing whitespace.
    return output.drawing ? content.startsWith("  0\nSECTION\n") && content.endsWith("  0\nEOF\n")
                          : content.startsWith("%PDF") && content.trimmed().endsWith("%%EOF");
}

TEST_F(Zabprint, a_killed_print_leaves_the_old_file_or_the_whole_new_one) {
    const QString id = QString::number(ids.front());
    for (const WrittenFile& output : writtenFiles) {
        SCOPED_TRACE(output.file);
        const QString out = dir.filePath(QString::fromLatin1(output.file));
        const QStringList call = callWriting(output, project, id, out);
        // Matches the temporary files next to the target, e.g. "report.pdf.Ab12Cd.part".
        const QStringList beside{QString::fromLatin1(output.file) + QStringLiteral(".*")};
        // Results first, so that the runs below only print.
        ASSERT_EQ(zabprint(call).exitCode, 0);
        const QByteArray old("old report");
        // An absent target reads as empty, which differs from `old`. A target that vanished
        // therefore also triggers the kill below.
        const auto content = [&] {
            QFile file(out);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Three killed runs, each starting from the placeholder content again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            SCOPED_TRACE(attempt);
            {
                QFile file(out);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(old);
            }
            // What an earlier killed run left is there already.
            const QStringList left = QDir(dir.path()).entryList(beside);
            QProcess process;
            process.start(QStringLiteral(ZABPRINT_PATH), call);
            ASSERT_TRUE(process.waitForStarted());
            // Killed once the new file is on its way: a new file beside, or the target touched.
            while (process.state() != QProcess::NotRunning) {
                const QStringList found = QDir(dir.path()).entryList(beside);
                if (std::any_of(found.begin(), found.end(),
                                [&](const QString& name) { return !left.contains(name); }) ||
                    content() != old) {
                    process.kill();
                    break;
                }
                QThread::usleep(200);
            }
            process.waitForFinished(60000);
            const QByteArray now = content();
            // The target is either untouched or a complete new file, never a cut-off one.
            EXPECT_TRUE(now == old || isWhole(output, now)) << now.size() << " bytes";
        }
        // Uninterrupted, the whole new file in place and nothing beside it: the next run clears
        // what the killed ones left.
        ASSERT_EQ(zabprint(call).exitCode, 0);
        EXPECT_TRUE(isWhole(output, content()));
        EXPECT_EQ(QDir(dir.path()).entryList(beside), QStringList{});
        // An ordinary document: readable by others as far as the creation mask allows.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // Others may read the file exactly when the mask leaves bit 004 clear, e.g. with mask 022
        // they can and with 077 they cannot.
        EXPECT_EQ(QFileInfo(out).permissions().testFlag(QFileDevice::ReadOther), (mask & 004) == 0);
    }
}

// The temporary files of killed prints beside the target go with the next print of that
// target; a print's file that a running print still holds, another target's (the other
// format's among them) and a user's own files stay.
TEST_F(Zabprint, clears_the_temporary_files_that_killed_prints_left_beside_the_target) {
    const QString id = QString::number(ids.front());
    // Results first, so that both runs below only print.
    ASSERT_EQ(zabprint({project, id, pdf(QStringLiteral("first"))}).exitCode, 0);
    // %1 is the format's extension.
    const struct {
        const char* name;
        bool held;
        bool removed;
    } files[] = {
        {"report.%1.Ab12Cd.part", false, true}, {"report.%1.zzzzzz.part", false, true},
        {"report.%1.Xy34Zw.part", true, false}, {"report.%1.backup", false, false},
        {"report.%1.Ab12Cd", false, false},     {"other.%1.Ab12Cd.part", false, false},
        {"report.%1.Ab1.part", false, false},
    };
    // %1 becomes the part of output.file after its last dot, e.g. "report.%1.Ab12Cd.part" turns
    // into "report.pdf.Ab12Cd.part".
    const auto named = [](const char* name, const WrittenFile& output) {
        return QString::fromLatin1(name).arg(QString::fromLatin1(output.file).section('.', -1));
    };
    std::vector<int> holds;
    for (const WrittenFile& output : writtenFiles) {
        for (const auto& f : files) {
            const QByteArray path = QFile::encodeName(dir.filePath(named(f.name, output)));
            // O_CLOEXEC keeps these descriptors out of the zabprint processes started below.
            const int fd = ::open(path.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << path.constData();
            // Every file, the DXF ones too, gets the same nine-byte PDF header as content.
            ASSERT_EQ(::write(fd, "%PDF-1.4\n", 9), 9);
            if (f.held) {
                // As a print that is writing it holds it.
                ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
                holds.push_back(fd);
            } else {
                ::close(fd);
            }
        }
    }
    // The report first: the drawing's files all stay; then the drawing.
    for (std::size_t ran = 0; ran < std::size(writtenFiles); ++ran) {
        const WrittenFile& output = writtenFiles[ran];
        SCOPED_TRACE(output.file);
        const ToolRun run = zabprint(
            callWriting(output, project, id, dir.filePath(QString::fromLatin1(output.file))));
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (std::size_t i = 0; i < std::size(writtenFiles); ++i) {
            for (const auto& f : files) {
                const QString name = named(f.name, writtenFiles[i]);
                // A file is gone only if it is removable and the print of its own format has
                // already run. After the report's print (ran 0), the drawing's .part files still
                // exist; after the drawing's print (ran 1), both formats' removable files are
                // gone.
                EXPECT_EQ(QFile::exists(dir.filePath(name)), !(f.removed && i <= ran))
                    << name.toStdString();
            }
        }
    }
    // Closing the descriptors releases their locks.
    for (const int fd : holds) {
        ::close(fd);
    }
}

} // namespace

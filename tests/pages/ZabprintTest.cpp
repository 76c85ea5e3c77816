// The headless report printer: result page 1 of each demo data set into a PDF of one sheet, the
// five result sheets of a deterministic data set, and the calls it refuses.
#include "data/DataSet.h"
#include "data/DataSets.h"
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
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

ToolRun zabprint(const QStringList& arguments) {
    return run(QStringLiteral(ZABPRINT_PATH), arguments);
}

class Zabprint : public ::testing::Test {
protected:
    Zabprint() {
        QDir(dir.path()).mkdir(QStringLiteral("HANG01"));
        project = dir.filePath(QStringLiteral("HANG01/ZAB.mdb"));
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), project);
        auto cnn = db::Connection::open(project);
        for (const data::DataSet& set : samples::demoDataSets()) {
            ids.push_back(data::writeDataSet(*cnn, set));
        }
    }
    QString pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }
    static QString pdfinfo(const QString& file) {
        return run(QStringLiteral("pdfinfo"), {file}).out;
    }
    static QString pdftotext(const QString& file) {
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"}).out;
    }

    QTemporaryDir dir;
    QString project;
    std::vector<std::int32_t> ids;
};

TEST_F(Zabprint, prints_result_page_1_of_each_demo_data_set_into_one_sheet) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        const QString out = pdf(QString::number(id));
        const ToolRun run = zabprint({project, QString::number(id), out, "4", "--seed", "1"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "sheet=4\n");
        const QString info = pdfinfo(out);
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12][.\\d]* x 595")));
    }
    // Calculated as Recalculate calculates, the results are shown now.
    auto cnn = db::Connection::open(project);
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        // The safety factor of the critical surface in the reliability numbers: as the
        // calculation runner reports it for the same data set, with three decimals.
        const QString copy = dir.filePath(QStringLiteral("HANG01/copy.mdb"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(project, copy));
        const ToolRun calculation =
            run(QStringLiteral(ZABCALC_PATH), {"--seed", "1", copy, QString::number(id)});
        const QRegularExpressionMatch eta =
            QRegularExpression("eta=([-\\d.eE+]+)").match(calculation.out);
        ASSERT_TRUE(eta.hasMatch()) << calculation.out.toStdString();
        const QString shown = QString::number(eta.captured(1).toDouble(), 'f', 3);
        const QString text = pdftotext(pdf(QString::number(id)));
        EXPECT_TRUE(text.contains(shown) || text.contains(QString(shown).replace('.', ',')))
            << shown.toStdString() << " in\n"
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("Maßstabsverhältnisse")));
        EXPECT_TRUE(text.contains(QString::fromUtf8("Geländeoberfläche")));
    }
    EXPECT_EQ(cnn->scalar("SELECT COUNT(*) FROM A1 WHERE BONEU").toLong(), 0);
    EXPECT_EQ(cnn->scalar("SELECT COUNT(DISTINCT ID) FROM A4").toLong(), long(ids.size()));
    // The pictures' settings and scales of the fresh results are in the project.
    EXPECT_EQ(cnn->scalar("SELECT COUNT(*) FROM A1 WHERE KMEV > 0").toLong(), long(ids.size()));
    EXPECT_EQ(cnn->scalar("SELECT COUNT(*) FROM G0 WHERE IDOBJEKT IN (11, 13, 15)").toLong(),
              3 * long(ids.size()));
}

TEST_F(Zabprint, prints_the_probabilistic_sheets_with_the_failure_probabilities_stored) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const QString id = QString::number(ids.back()); // the Monte Carlo embankment
    const QString out = pdf(QStringLiteral("probabilistic"));
    const ToolRun run = zabprint({"--seed", "1", project, id, out, "9-10"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "sheet=9\nsheet=10\n");
    EXPECT_TRUE(pdfinfo(out).contains(QRegularExpression("Pages:\\s+2\\n")));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    auto cnn = db::Connection::open(project);
    for (const char* column : {"PF", "PFN"}) {
        const float stored = cnn->scalar(QStringLiteral("SELECT %1 FROM P4 WHERE ID = %2")
                                             .arg(QString::fromLatin1(column), id))
                                 .toSingle();
        const QString shown = vb::Format(stored, u"0.00E+0");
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
    const ToolRun run = zabprint({"--seed", "1", project, id, out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "sheet=4\nsheet=5\nsheet=6\nsheet=7\nsheet=8\nsheet=9\nsheet=10\nsheet=11\n");
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {"-f", "7", "-l", "8", out});
    process.waitForFinished(30000);
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+8\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page +7 size:\\s+84[12][.\\d]* x 595")));
    EXPECT_TRUE(info.contains(QRegularExpression("Page +8 size:\\s+595[.\\d]* x 84[12]")));
    const QString text = pdftotext(out);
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
    const Case cases[] = {{"result sheets", {"--seed", "1"}}, {"input sheets", {"--input"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first print calculates and stores the pictures' settings, in one commit each.
        const ToolRun first = zabprint(c.options + QStringList{project, id, pdf("first")});
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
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
        const ToolRun run = zabprint({project, QString::number(id), out, "4-6", "--seed", "1"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "sheet=4\nsheet=5\nsheet=6\n");
        QProcess process;
        process.start(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "3", out});
        process.waitForFinished(30000);
        const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Page +1 size:\\s+84[12][.\\d]* x 595")));
        EXPECT_TRUE(info.contains(QRegularExpression("Page +2 size:\\s+595[.\\d]* x 84[12]")));
        EXPECT_TRUE(info.contains(QRegularExpression("Page +3 size:\\s+84[12][.\\d]* x 595")));
    }
}

TEST_F(Zabprint, prints_the_input_pages_of_each_demo_data_set_without_calculating) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    // The first data set has results, the others none; the input pages change neither.
    ASSERT_EQ(zabprint({project, QString::number(ids.front()), pdf("results"), "4"}).exitCode, 0);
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
        const ToolRun run = zabprint({"--input", project, QString::number(id), out, "1-3"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "sheet=1\nsheet=2\nsheet=3\n");
        const QString info = pdfinfo(out);
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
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
        EXPECT_EQ(run.out, "sheet=4\nsheet=5\nsheet=6\nsheet=7\nsheet=8\n");
        EXPECT_TRUE(pdfinfo(out).contains(QRegularExpression("Pages:\\s+5\\n")));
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
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(Zabprint, a_check_message_on_the_way_gives_a_non_zero_status) {
    const QString id = QString::number(ids.front());
    ASSERT_EQ(zabprint({project, id, pdf("first")}).exitCode, 0);
    db::Connection::open(project)->execute("DELETE FROM A4");
    const ToolRun run = zabprint({project, id, pdf("second")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("[Seite 1] Keine Streifengrößen vorhanden!"))
        << run.err.toStdString();
}

} // namespace

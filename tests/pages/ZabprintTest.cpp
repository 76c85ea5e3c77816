// The headless report printer: result page 1 of each demo data set into a PDF of one sheet,
// and the calls it refuses.
#include "data/DataSet.h"
#include "data/DataSets.h"
#include "platform/db/Connection.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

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

ToolRun zabprint(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(ZABPRINT_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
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
        QProcess process;
        process.start(QStringLiteral("pdfinfo"), {file});
        process.waitForFinished(30000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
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
    EXPECT_EQ(cnn->scalar("SELECT COUNT(*) FROM A1 WHERE BONEU").toLong(), 0);
    EXPECT_EQ(cnn->scalar("SELECT COUNT(DISTINCT ID) FROM A4").toLong(), long(ids.size()));
}

TEST_F(Zabprint, prints_input_page_1_of_each_demo_data_set_without_calculating) {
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
        const ToolRun run = zabprint({"--input", project, QString::number(id), out, "1"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, "sheet=1\n");
        const QString info = pdfinfo(out);
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12][.\\d]* x 595")));
    }
    EXPECT_EQ(results(), before);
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

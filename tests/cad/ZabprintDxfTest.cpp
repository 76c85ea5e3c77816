// The headless export: zabprint --dxf writes result page 1's cross-section as panel 14 does.
#include "cad/DxfAudit.h"
#include "data/DataSet.h"
#include "data/DataSets.h"
#include "platform/cad/DxfHandles.h"
#include "platform/db/Connection.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ZabprintDxf, ExportsTheCrossSectionOfResultPage1WithoutAWindow) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("HANG01"));
    const QString project = dir.filePath(QStringLiteral("HANG01/ZAB.mdb"));
    samples::copyTemplate(QStringLiteral("ZAB.mdb"), project);
    const std::int32_t id =
        data::writeDataSet(*db::Connection::open(project), samples::homogeneousEmbankment());
    const QString out = dir.filePath(QStringLiteral("damm.dxf"));

    QProcess process;
    process.start(QStringLiteral(ZABPRINT_PATH),
                  {QStringLiteral("--dxf"), out, project, QString::number(id)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), "sheet=4\n");
    ASSERT_TRUE(QFile::exists(out));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"damm.dxf"});

    // A folder that is not there: refused, nothing written.
    process.start(QStringLiteral(ZABPRINT_PATH),
                  {QStringLiteral("--dxf"), dir.filePath(QStringLiteral("none/x.dxf")), project,
                   QString::number(id)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("none"))).exists());

    // Input page 1 as well.
    const QString input = dir.filePath(QStringLiteral("damm-eingabe.dxf"));
    process.start(
        QStringLiteral(ZABPRINT_PATH),
        {QStringLiteral("--input"), QStringLiteral("--dxf"), input, project, QString::number(id)});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    // Read back: every object owned, every handle named there, nothing for a reader to mend.
    for (const QString& file : {out, input}) {
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        for (const std::string& problem : dxfHandleProblems(written.readAll().toStdString())) {
            ADD_FAILURE() << file.toStdString() << ": " << problem;
        }
    }
    const std::optional<QString> python = ezdxfPython();
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    for (const QString& file : {out, input}) {
        const QJsonObject dxf = auditDxf(*python, file);
        EXPECT_TRUE(dxf["errors"].toArray().isEmpty()) << file.toStdString();
        EXPECT_TRUE(dxf["fixes"].toArray().isEmpty())
            << file.toStdString() << QJsonDocument(dxf["fixes"].toArray()).toJson().toStdString();
        EXPECT_GT(dxf["counts"].toObject()["LINE"].toInt(), 20);
        EXPECT_EQ(dxf["layersUsed"].toArray(), QJsonArray{QStringLiteral("BILD11")});
    }
}

} // namespace

// The headless export: zabprint --dxf writes result page 1's cross-section as panel 14 does.
#include "cad/DxfAudit.h"
#include "data/DataSet.h"
#include "data/DataSets.h"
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

    const std::optional<QString> python = ezdxfPython();
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const QJsonObject dxf = auditDxf(*python, out);
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty());
    EXPECT_GT(dxf["counts"].toObject()["LINE"].toInt(), 20);
    EXPECT_EQ(dxf["layersUsed"].toArray(), QJsonArray{QStringLiteral("BILD11")});
}

} // namespace

// The tools on a project database whose page structure is sound but one of whose indexes
// disagrees with its table: the structural check (quick_check) passes it, a query through the
// index finds another row or none. zabcalc and zabprint (PDF, input pages, drawing) refuse such a
// file with the damaged message, before they read from it or write into it.
#include "data/DataSet.h"
#include "data/DataSets.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseFile.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/DamagedIndex.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Damage {
    const char* name;
    bool (*make)(const QString& path);
};

const Damage damages[] = {
    // The key of "Damm" in the index of the data-set list reads 0: a look-up by its name
    // through the index finds no data set.
    {"E1 key entry names another ID",
     [](const QString& path) {
         return dbfiles::setIndexKeyOneToZero(path, "sqlite_autoindex_E1_1");
     }},
    // The index of the polygons' points lacks the first point of every polygon: a layer
    // boundary read through it has a point missing.
    {"E4 index lacks the first point of every polygon",
     [](const QString& path) { return dbfiles::leaveRowsOutOfIndex(path, "E4_KEY", "PKTNR<>1"); }},
};

TEST(ToolsOnADamagedIndex, refuse_the_file_as_damaged_and_leave_it_as_it_was) {
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("sound.mdb"));
    samples::copyTemplate(QStringLiteral("ZAB.mdb"), sound);
    {
        data::DataSet damm = samples::homogeneousEmbankment();
        damm.E1.KEN = QStringLiteral("Damm");
        ASSERT_EQ(data::writeDataSet(*db::Connection::open(sound), damm), 1);
    }
    QDir(dir.path()).mkdir(QStringLiteral("HANG01"));
    const QString project = dir.filePath(QStringLiteral("HANG01/ZAB.mdb"));
    const QString pdf = dir.filePath(QStringLiteral("out/report.pdf"));
    const QString dxf = dir.filePath(QStringLiteral("out/damm.dxf"));
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    const struct {
        const char* name;
        const char* program;
        QStringList arguments;
    } calls[] = {
        {"zabcalc", ZABCALC_PATH, {project, "Damm"}},
        {"zabprint", ZABPRINT_PATH, {project, "Damm", pdf}},
        {"zabprint --input", ZABPRINT_PATH, {"--input", project, "Damm", pdf, "1-3"}},
        {"zabprint --dxf", ZABPRINT_PATH, {"--dxf", dxf, project, "Damm"}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const QString damaged = dir.filePath(QStringLiteral("damaged.mdb"));
        QFile::remove(damaged);
        ASSERT_TRUE(QFile::copy(sound, damaged));
        ASSERT_TRUE(damage.make(damaged));
        {
            const auto check = db::Connection::open(damaged);
            ASSERT_EQ(db::quickCheck(*check), QString());
            ASSERT_NE(db::integrityCheck(*check), QString());
        }
        const QByteArray before = bytes(damaged);
        for (const auto& call : calls) {
            SCOPED_TRACE(call.name);
            QFile::remove(project);
            ASSERT_TRUE(QFile::copy(damaged, project));
            QProcess process;
            process.start(QString::fromUtf8(call.program), call.arguments);
            ASSERT_TRUE(process.waitForFinished(60000));
            const QString err = QString::fromLocal8Bit(process.readAllStandardError());
            EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
            EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
            // The one message of a damaged project database, naming the file.
            EXPECT_TRUE(
                err.contains(QStringLiteral("3049 The database %1 is damaged").arg(project)))
                << err.toStdString();
            EXPECT_TRUE(bytes(project) == before) << "the file was written";
            EXPECT_EQ(
                QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                QStringList());
            EXPECT_EQ(QDir(dir.filePath(QStringLiteral("HANG01"))).entryList(QDir::Files),
                      QStringList{QStringLiteral("ZAB.mdb")});
        }
    }
}

} // namespace

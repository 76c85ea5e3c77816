// What the benchmarks of several folders share: the template databases, a project database
// with one data set, and the data sets they measure.
#pragma once

#include "data/DataSet.h"
#include "data/ProjectContext.h"
#include "platform/db/Connection.h"
#include "samples/DataSetBuilder.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace bench {

using samples::DataSet;

// The template databases: $ZAB_PROGRAM_DIR, else the program folder beside the benchmarks.
inline QString templates() {
    const QString fromEnvironment = qEnvironmentVariable("ZAB_PROGRAM_DIR");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath())
        .absoluteFilePath(QStringLiteral("../ZAB"));
}

// A project database from the template with the data set as its only current one, installed as
// the working copy of the project context.
struct Project {
    explicit Project(const DataSet& set) {
        const QString path = dir.filePath(QStringLiteral("ZAB.mdb"));
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), path, templates());
        context.workingCopy = db::Connection::open(path);
        data::makeCurrent(*context.workingCopy, data::writeDataSet(*context.workingCopy, set));
    }
    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scope{context};
};

// A project database of about 40 MB at `path`, from the template in `templateFolder`: four
// embankments (IDs 1 to 4, "Damm 0" to "Damm 3") and the slice rows (A4) of fourteen calculated
// data sets, 16,000 each, that fill it.
inline void writeLargeProject(const QString& path, const QString& templateFolder = templates()) {
    samples::copyTemplate(QStringLiteral("ZAB.mdb"), path, templateFolder);
    auto cnn = db::Connection::open(path);
    for (int i = 0; i < 4; ++i) {
        DataSet set = samples::homogeneousEmbankment();
        set.E1.KEN = QStringLiteral("Damm %1").arg(i);
        data::writeDataSet(*cnn, set);
    }
    cnn->execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 223999) "
        "INSERT INTO A4 (ID, STRNR, X, Y, TH, G, XR, YO, YU, WV, WH, PV, PH, NS, U, PHI, C) "
        "SELECT 1 + i / 16000, i % 16000, random() % 1000 / 7.0, random() % 1000 / 7.0, "
        "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
        "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
        "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
        "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
        "random() % 1000 / 7.0 FROM n"));
}

// A circle grid search: a homogeneous slope 10 m high at 1:2 with a water table, simplified
// Bishop, a quadrilateral of 21 x 21 centres above the toe with 11 radii each (4,851 trial
// circles, from circles through the slope face to circles in front of the toe), every circle
// divided into 50 slices.
inline DataSet gridSearch() {
    return samples::DataSetBuilder(QStringLiteral("Raster"))
        .method(schema::E2::BVERF::CircleBishop)
        .slices(8, 50, 0.2f)
        .groundSurface({{0, 25}, {30, 25}, {50, 35}, {90, 35}})
        .layer(samples::soil::coulomb(19, 20, 25, 5), {{0, 10}, {90, 10}})
        .waterTable({{0, 24}, {30, 24}, {50, 30}, {90, 31}}, false, 0, 0, 0)
        .circleGrid(
            {samples::GridCorner{{29, 50}, 23.6f, 27}, samples::GridCorner{{35, 50}, 22.6f, 27},
             samples::GridCorner{{35, 56}, 28.6f, 33}, samples::GridCorner{{29, 56}, 29.6f, 33}},
            20, 10)
        .with([](DataSet& set) { set.E2.KENIN = 0; })
        .build();
}

} // namespace bench

#pragma once

// A project database made from the template with one data set written by the builder, as the
// current data set of the working copy; every prompt of the engine is scripted.

#include "data/ProjectContext.h"
#include "engine/Einlesen.h"
#include "engine/Input.h"
#include "engine/RunTables.h"
#include "fixtures/DataSetBuilder.h"
#include "fixtures/SampleDataSets.h"
#include "platform/db/Connection.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

// Texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        path = dir.filePath(QStringLiteral("ZAB.mdb"));
        fixtures::copyTemplate(QStringLiteral("ZAB.mdb"), path);
        context.workingCopy = db::Connection::open(path);
        context.workingCopyPath = path;
    }

    db::Connection& project() { return *context.workingCopy; }

    // Writes the data set and makes it the only current one.
    std::int32_t store(const fixtures::DataSet& set) {
        const std::int32_t id = fixtures::writeDataSet(project(), set);
        fixtures::makeCurrent(project(), id);
        return id;
    }

    // The input of the current data set, read by the input step of a run.
    bool readInput(engine::Input& input) {
        engine::RunTables tables;
        return engine::EINLESEN(tables, input);
    }
    engine::Input input(const fixtures::DataSet& set) {
        store(set);
        engine::Input in;
        EXPECT_TRUE(readInput(in));
        return in;
    }

    // Rows inserted, changed or deleted through the connection so far.
    sqlite3_int64 changes() { return sqlite3_total_changes64(project().handle()); }

    // The texts of the prompts so far.
    QStringList promptTexts() {
        QStringList texts;
        for (const auto& prompt : prompts->recorded()) {
            texts << prompt.text;
        }
        return texts;
    }

    QTemporaryDir dir;
    QString path;
    data::SimpleProjectContext context;
    data::ScopedProjectContext contextScope{context};
    ScriptedPrompts prompts;
};

// A small valid data set: one homogeneous layer under a 1:2 slope, one circle centre.
inline fixtures::DataSet slope() {
    using namespace fixtures;
    return DataSetBuilder(QStringLiteral("Hang"))
        .method(schema::E2::BVERF::CircleBishop)
        .groundSurface({{-20, 10}, {0, 10}, {16, 18}, {50, 18}})
        .layer(soil::coulomb(19, 20, 30, 10), {{-20, 0}, {50, 0}})
        .circleCentre({8, 26}, 14, 20, 3)
        .build();
}

} // namespace enginetest

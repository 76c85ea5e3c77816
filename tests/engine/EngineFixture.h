#pragma once

// A project database made from the template with one data set written by the builder, as the
// current data set of the working copy; every prompt of the engine is scripted.

#include "data/ProjectContext.h"
#include "engine/CalculationRun.h"
#include "engine/Einlesen.h"
#include "engine/Input.h"
#include "engine/RunTables.h"
#include "platform/db/Connection.h"
#include "samples/DataSetBuilder.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        path = dir.filePath(QStringLiteral("ZAB.mdb"));
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), path);
        context.workingCopy = db::Connection::open(path);
        context.workingCopyPath = path;
    }

    db::Connection& project() { return *context.workingCopy; }

    // Writes the data set and makes it the only current one.
    std::int32_t store(const data::DataSet& set) {
        const std::int32_t id = data::writeDataSet(project(), set);
        data::makeCurrent(project(), id);
        return id;
    }

    // The input of the current data set, read by the input step of a run.
    bool readInput(engine::Input& input) {
        engine::RunTables tables;
        return engine::EINLESEN(tables, input);
    }
    engine::Input input(const data::DataSet& set) {
        store(set);
        engine::Input in;
        EXPECT_TRUE(readInput(in));
        return in;
    }

    // A run of the data set prepared up to its trial surface i of row 0: the slices, the water
    // and the forces of one sample done (the safety factor not yet).
    std::unique_ptr<engine::CalculationRun> prepareSurface(const data::DataSet& set,
                                                           engine::RunState& state, int i = 0) {
        store(set);
        auto run = std::make_unique<engine::CalculationRun>(7);
        EXPECT_TRUE(run->EINLESEN());
        EXPECT_TRUE(run->ZUFALLSVARIABLEN());
        state.r = 0;
        state.NRG = 0;
        state.i = i;
        run->beginCentre(state);
        run->formTrialSurface(state);
        EXPECT_EQ(run->slices(state), engine::Flow::Next);
        run->waterValues(state);
        run->sliceForces(state);
        return run;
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

// The data set with tension in the slip surface allowed (KENIN 0): the steep exit of a circle
// through a cohesive slope pulls its last slice off the base, which ends a run that excludes
// tension at its first circle.
inline data::DataSet tensionAllowed(data::DataSet set) {
    set.E2.KENIN = 0;
    return set;
}

// A small valid data set: one homogeneous layer under a 1:2 slope, one circle centre; tension
// in the slip surface allowed.
inline data::DataSet slope() {
    using namespace samples;
    return tensionAllowed(DataSetBuilder(QStringLiteral("Hang"))
                              .method(schema::E2::BVERF::CircleBishop)
                              .groundSurface({{-20, 10}, {0, 10}, {16, 18}, {50, 18}})
                              .layer(soil::coulomb(19, 20, 30, 10), {{-20, 0}, {50, 0}})
                              .circleCentre({8, 26}, 14, 20, 3)
                              .build());
}

// The demo embankment searched by Gauß-Seidel from the one centre (6, 26) with radii from 14
// to 26 m; its grid of 25 centres finds eta 1.945 at (2, 30).
inline data::DataSet gaussSeidelEmbankment() {
    data::DataSet set = samples::homogeneousEmbankment();
    set.E2.OPT = schema::E2::OPT::GaussSeidel;
    set.E2.ANSCH = 20;
    set.E2.ANITG = 10;
    set.E2.DE = 0.5f;
    set.E2.DERAD = 0.5f;
    set.E2.HN = 0;
    set.E12 = {samples::onlyCentre({6, 26}, 14, 26, 6)};
    return set;
}

} // namespace enginetest

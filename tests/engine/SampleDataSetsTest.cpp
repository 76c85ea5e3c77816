// The sample data sets of the demo project: would the program accept them (the checks of a save,
// the calculation's input step, every trial surface through the run's own checks), and are
// they slopes that an engineer would draw?
#include "EngineFixture.h"
#include "engine/Slices.h"
#include "engine/SlipSurface.h"
#include "engine/Trap.h"
#include "input/SaveChecks.h"

#include <algorithm>

namespace {

using namespace enginetest;
using data::DataSet;
using engine::Check;
using engine::RunCheck;

struct Sample {
    const char* name;
    DataSet set;
};

std::vector<Sample> samplesByName() {
    return {{"embankment", samples::homogeneousEmbankment()},
            {"cutting", samples::layeredCutting()},
            {"prism", samples::prismaticSlip()},
            {"Monte Carlo", samples::monteCarloEmbankment()}};
}

struct TrialSurface {
    QString name;
    RunCheck check; // the run check that would end the run there; None when it goes on
};

// Every trial surface of the stored centres or prisms, in the order of a deterministic run
// (all radii of every centre and grid point, every shift of every prism), each met with the
// ground surface and divided into slices as the run does it.
std::vector<TrialSurface> trialSurfaces(const engine::Input& input) {
    using namespace engine;
    Trap trap;
    SliceGeometry geometry;
    std::vector<TrialSurface> surfaces;
    const auto examine = [&](const QString& name, const SlipLine& line, const BodyEnds& ends) {
        surfaces.push_back({name, ends.found() ? divideIntoSlices(input, ends, line, geometry, trap)
                                               : RunCheck::NoIntersection});
    };
    if (input.circles()) {
        CentreInHand centre;
        int r = -1;
        do {
            ++r;
            readCentreRows(input, r, centre, trap);
            do {
                if (centre.Z8 == 4) {
                    interpolateGridPoint(centre, input.HN, trap);
                }
                for (int i = 0; i <= centre.IT; ++i) {
                    const SlipLine line{true, centre.XM, centre.YM, trialRadius(centre, i)};
                    examine(QStringLiteral("circle (%1, %2) r %3")
                                .arg(line.XM)
                                .arg(line.YM)
                                .arg(line.R),
                            line,
                            circleBody(input.polygons, line.XM, line.YM, line.R, input.KENTK));
                }
            } while (centre.Z8 == 4 && nextGridPoint(centre, input.HN));
        } while (r < input.highestTrialNumber);
    } else {
        TrialPrism prism;
        sizePrism(prism, input.largestPrismPoint);
        for (int r = 0; r <= input.highestTrialNumber; ++r) {
            for (int i = 0; i <= input.prisms(r).IT; ++i) {
                displacePrism(input.prisms(r), i, prism, trap);
                SlipLine line;
                line.circle = false;
                line.prism = &prism.polygon;
                examine(QStringLiteral("prism %1 shift %2").arg(r).arg(i), line,
                        prismBody(input.polygons, prism.polygon, input.EPS, input.KENTK));
            }
        }
    }
    EXPECT_EQ(trap.errorCount(), 0);
    return surfaces;
}

class SampleDataSets : public EngineTest {
protected:
    // The messages of the calculation's input step on the data set, each answered with OK;
    // `expected` says how many answers to give.
    QStringList inputCheckMessages(const DataSet& set, std::size_t expected = 0) {
        store(set);
        prompts->clear();
        for (std::size_t i = 0; i < expected; ++i) {
            prompts->answer(ui::vbOK);
        }
        engine::Input input;
        EXPECT_TRUE(readInput(input));
        return promptTexts();
    }

    // The trial surfaces of the data set as a run of it prepares them.
    std::vector<TrialSurface> trialSurfacesOf(const DataSet& set) {
        store(set);
        prompts->clear();
        engine::CalculationRun run(7);
        EXPECT_TRUE(run.EINLESEN());
        EXPECT_TRUE(run.ZUFALLSVARIABLEN());
        return trialSurfaces(run.input());
    }

    // The names of the trial surfaces that would end the run.
    QStringList trialSurfaceFaults(const DataSet& set) {
        QStringList faults;
        for (const TrialSurface& surface : trialSurfacesOf(set)) {
            if (surface.check != RunCheck::None) {
                faults << surface.name + QStringLiteral(": ") +
                              engine::runCheckText(surface.check, 0);
            }
        }
        return faults;
    }
};

TEST_F(SampleDataSets, pass_the_checks_of_the_save_and_of_the_calculation) {
    for (const Sample& s : samplesByName()) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(input::saveRefusals(s.set).empty());
        EXPECT_EQ(inputCheckMessages(s.set), QStringList());
        EXPECT_EQ(trialSurfaceFaults(s.set), QStringList());
    }
    // The checks do see faults: a second layer without its boundary polygon, a prism without
    // points, a circle that misses the slope.
    DataSet missingPolygon = samples::homogeneousEmbankment();
    missingPolygon.E3.push_back(missingPolygon.E3.front());
    EXPECT_EQ(inputCheckMessages(missingPolygon, 1),
              QStringList{QStringLiteral("Anzahl der Schichtpolygone stimmt nicht mit Anzahl "
                                         "der Schichten überein")});
    DataSet noPrism = samples::prismaticSlip();
    noPrism.E13_1.clear();
    EXPECT_EQ(inputCheckMessages(noPrism, 4),
              (QStringList{engine::checkText(Check::NoPrisms), engine::checkText(Check::PrismWithoutPoints),
                           engine::checkText(Check::NoPrismsToSize), engine::checkText(Check::PrismWithoutPointsToSize)}));
    DataSet missing = samples::layeredCutting();
    missing.E12.front().RK = 2;
    EXPECT_FALSE(trialSurfaceFaults(missing).isEmpty());
}

TEST_F(SampleDataSets, describe_the_slopes_they_are_named_after) {
    for (const Sample& s : samplesByName()) {
        SCOPED_TRACE(s.name);
        const DataSet& set = s.set;
        EXPECT_EQ(set.E2.GAW, 10.0f);
        EXPECT_EQ(set.E2.FGA, 1.0f);
        for (const auto& layer : set.E3) {
            EXPECT_GE(layer.GAOH, 18.0f);
            EXPECT_LE(layer.GAOH, layer.GAUH);
            EXPECT_LE(layer.GAUH, 21.0f);
            EXPECT_GE(layer.PH1H, 20.0f);
            EXPECT_LE(layer.PH1H, 35.0f);
            EXPECT_GE(layer.C1H, 0.0f);
            EXPECT_LE(layer.C1H, 20.0f);
        }
        // The slip surfaces of a search, not a single one.
        EXPECT_GE(trialSurfacesOf(set).size(), 3u);
    }
    const auto all = samplesByName();
    // A homogeneous embankment searched with a grid of 5 x 5 centres and 7 radii each.
    EXPECT_EQ(all[0].set.E3.size(), 1u);
    EXPECT_EQ(trialSurfacesOf(all[0].set).size(), 175u);
    // A layered cutting with a water table and a surcharge.
    EXPECT_EQ(all[1].set.E3.size(), 3u);
    EXPECT_EQ(all[1].set.E2.Z1, schema::E2::Z1::OneLineHorizontalFlow);
    EXPECT_EQ(all[1].set.E2.Z3, 1);
    // A prismatic slip surface.
    EXPECT_FALSE(schema::E2::isCircular(all[2].set.E2.BVERF));
    // A Monte Carlo analysis with scattering variables.
    EXPECT_EQ(all[3].set.E2.BTYP, schema::E2::BTYP::MonteCarlo);
    EXPECT_GE(std::count_if(all[3].set.P1.begin(), all[3].set.P1.end(),
                            [](const auto& v) { return v.T != schema::P1::T::NotScattering; }),
              4);
}

} // namespace

// The input state of a run as the input step leaves it: conversions, design values, counts and
// the probabilistic settings.
#include "EngineFixture.h"
#include "support/Tolerances.h"

#include <cmath>

namespace {

using namespace enginetest;
using data::DataSet;
using samples::DataSetBuilder;
namespace soil = samples::soil;
namespace elements = samples::elements;
using schema::E2::BVERF;
using schema::P1::LayerParameter;

// Adds nothing to EngineTest; it only gathers the tests of the input step under one name.
class InputState : public EngineTest {};

// The slope with partial factors on every soil parameter and a gravitation factor.
DataSet factored() {
    DataSet set = slope();
    // FGA scales the water unit weight and both layer unit weights in every run: 10 × 1.02 = 10.2,
    // 19 × 1.02 = 19.38 and 20 × 1.02 = 20.4, as the tests below expect.
    set.E2.FGA = 1.02f;
    set.E3[0].AL = 45;
    // GAGA multiplies the unit weights, while GACC, GAPHC, GACRC and GAPHRC divide cohesion, tan
    // phi, residual cohesion and tan residual phi. All five act only in deterministic runs.
    set.E11.GAGA = 1.1f;
    set.E11.GACC = 2;
    set.E11.GAPHC = 1.25f;
    set.E11.GACRC = 4;
    set.E11.GAPHRC = 1.5f;
    return set;
}

TEST_F(InputState, DeterministicRunsTakeTheFactoredDesignValues) {
    const engine::Input in = input(factored());
    EXPECT_FLOAT_EQ(in.GAW, 10.2f); // 10 * FGA
    ASSERT_EQ(in.layerCount, 1);
    const engine::Layer& layer = in.layers(0);
    // The layer keeps only the FGA scaling. GAGA is applied later, in the design values.
    EXPECT_FLOAT_EQ(layer.GAOH, 19.38f);
    EXPECT_FLOAT_EQ(layer.GAUH, 20.4f);
    EXPECT_FLOAT_EQ(layer.PH1H, 0.5235988f); // 30 degrees
    EXPECT_FLOAT_EQ(layer.AL, 45.0f);        // kept in degrees ...
    EXPECT_FLOAT_EQ(layer.ALradians, 0.7853982f);
    EXPECT_FLOAT_EQ(in.smallestFrictionAngle, 30.0f); // ... as is the smallest friction angle

    const engine::DesignSoil& d = in.design(0);
    // The design unit weight carries both factors, for example 19 × 1.02 × 1.1.
    EXPECT_FLOAT_EQ(d.gammaAbove, 19.38f * 1.1f);
    EXPECT_FLOAT_EQ(d.gammaBelow, 20.4f * 1.1f);
    // The unfactored cohesion of 10, shown by the Monte Carlo test, divided by GACC 2 gives 5.
    EXPECT_FLOAT_EQ(d.c1, 5.0f);
    EXPECT_FLOAT_EQ(d.c2, 5.0f);
    EXPECT_NEAR(d.phi1, 0.4326895, tolerance::quoted(7)); // atan(tan 30 degrees / 1.25), 24.79°
    EXPECT_NEAR(d.phi2, 0.4326895, tolerance::quoted(7));
    // The unfactored residual cohesion of 10 divided by GACRC 4 gives 2.5.
    EXPECT_FLOAT_EQ(d.residualCohesion, 2.5f);
    EXPECT_NEAR(d.residualPhi, std::atan(std::tan(0.5235988) / 1.5), tolerance::quoted(7));
    EXPECT_NEAR(d.mohrA, 0.5235988, tolerance::quoted(7)); // GAAM 1
}

TEST_F(InputState, ProbabilisticRunsTakeTheValuesThemselves) {
    DataSet set = factored();
    // Switching BTYP to Monte Carlo on the same set isolates which factors depend on the kind of
    // run.
    set.E2.BTYP = schema::E2::BTYP::MonteCarlo;
    const engine::Input in = input(set);
    const engine::DesignSoil& d = in.design(0);
    EXPECT_FLOAT_EQ(d.gammaAbove, 19.38f); // FGA acts in every run, GAGA not
    // GACC no longer divides, so the cohesion stays at 10 instead of 5.
    EXPECT_FLOAT_EQ(d.c1, 10.0f);
    EXPECT_NEAR(d.phi1, 0.5235988, tolerance::quoted(7));
    EXPECT_FLOAT_EQ(d.residualCohesion, 10.0f);
}

TEST_F(InputState, LocalMobilisationWithoutSofteningTakesTheResidualValues) {
    for (const std::int16_t ENT : {0, 1}) {
        SCOPED_TRACE(ENT);
        DataSet set = factored();
        set.E2.BVERF = BVERF::CircleLocalMobilisation;
        set.E2.ENT = ENT;
        // These replace the slope's residual values. With GACRC 4 the residual design cohesion
        // becomes 2 / 4 = 0.5, which ENT 0 then puts in place of c1.
        set.E3[0].CRH = 2;
        set.E3[0].PHRH = 20;
        const engine::DesignSoil d = input(set).design(0);
        // ENT 0 swaps c1 and phi1 for the residual design values, and ENT 1 keeps the factored 5
        // and 24.79°.
        EXPECT_FLOAT_EQ(d.c1, ENT == 0 ? 0.5f : 5.0f);
        EXPECT_NEAR(d.phi1, ENT == 0 ? d.residualPhi : 0.4326895f, tolerance::quoted(7));
        EXPECT_FLOAT_EQ(d.c2, 5.0f); // never replaced
    }
}

TEST_F(InputState, PartialFactorOfZeroShowsTheErrorBoxOncePerValue) {
    DataSet set = slope();
    // A copy of layer 0 becomes layer 1, with its own cohesions 4 and 0, so that four cohesions
    // meet the zero factor.
    set.E3.push_back(set.E3[0]);
    set.E3[1].SCHICHTNR = 1;
    set.E3[1].C1H = 4;
    set.E3[1].C2H = 0;
    set.E4.push_back({2, 0, -20, -5});
    set.E4.push_back({2, 1, 50, -5});
    // With GACC 0 each cohesion is divided by zero. The values 10, 10 and 4 raise error 11, and 0
    // / 0 raises error 6, the same split as divide(1, 0) and divide(0, 0) in the checked
    // arithmetic.
    set.E11.GACC = 0;
    store(set);
    // One OK is queued for each of the four prompts. With fewer queued answers, the later prompts
    // would have nothing scripted.
    for (int i = 0; i < 4; ++i) {
        prompts->answer(ui::vbOK);
    }
    engine::Input in;
    ASSERT_TRUE(readInput(in));
    const QString byZero = QStringLiteral("VB-Fehler:11\nDivision durch Null");
    const QString zeroByZero = QStringLiteral("VB-Fehler:6\nÜberlauf");
    EXPECT_EQ(promptTexts(), (QStringList{byZero, byZero, byZero, zeroByZero}));
    // The box offers Cancel as well. Cancel ends the input step, as the next test shows.
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
    // After OK each keeps its unfactored value.
    EXPECT_FLOAT_EQ(in.design(0).c1, 10.0f);
    EXPECT_FLOAT_EQ(in.design(0).c2, 10.0f);
    EXPECT_FLOAT_EQ(in.design(1).c1, 4.0f);
    EXPECT_FLOAT_EQ(in.design(1).c2, 0.0f);
}

// On Cancel at the first failing division, readInput returns false and no further prompt follows.
TEST_F(InputState, CancelAtTheErrorBoxEndsTheInputStep) {
    DataSet set = slope();
    set.E11.GACC = 0;
    store(set);
    prompts->answer(ui::vbCancel);
    engine::Input in;
    EXPECT_FALSE(readInput(in));
    // Only one prompt is recorded, although the slope has more than one cohesion to divide, so
    // reading stops at the first Cancel.
    EXPECT_EQ(prompts->recorded().size(), 1u);
}

TEST_F(InputState, LoadAndElementFactorsActInEveryRun) {
    DataSet set = DataSetBuilder(QStringLiteral("Lasten"))
                      .groundSurface({{-20, 10}, {0, 10}, {16, 18}, {50, 18}})
                      .layer(soil::coulomb(19, 20, 30, 10), {{-20, 0}, {50, 0}})
                      .load({18, 18}, {24, 18}, schema::E8_2::TYPNR::NonPermanentVertical, 10, 20)
                      .element(elements::anchor({20, 18}, {30, 8}, 200, 50))
                      .circleCentre({8, 26}, 14, 20, 3)
                      .monteCarlo(100, 10, {})
                      .build();
    // GAP3 multiplies the load ordinates and GAZ divides the element force, both even in this
    // Monte Carlo run: 10 × 1.5 = 15, 20 × 1.5 = 30 and 200 / 1.25 = 160.
    set.E11.GAP3 = 1.5f;
    set.E11.GAZ = 1.25f;
    // ALG is given in degrees and read as radians: 30° becomes 0.5235988.
    set.E9[0].ALG = 30;
    const engine::Input in = input(set);
    ASSERT_EQ(in.highestLoad, 0);
    EXPECT_FLOAT_EQ(in.loads(0).P1[2], 15.0f);
    EXPECT_FLOAT_EQ(in.loads(0).P2[2], 30.0f);
    EXPECT_FLOAT_EQ(in.loads(0).P1[0], 0.0f);
    // X5 takes the x of the load's second point, 24.
    EXPECT_FLOAT_EQ(in.loads(0).X5, 24.0f);
    ASSERT_EQ(in.highestElement, 0);
    EXPECT_FLOAT_EQ(in.elements(0).SHHH, 200.0f / 1.25f);
    EXPECT_FLOAT_EQ(in.elements(0).ALG, 0.5235988f);
    EXPECT_EQ(in.elements(0).KZS, 3);
    EXPECT_EQ(in.elementFlags(0), 1);
}

TEST_F(InputState, TrialRecordsOfCircles) {
    const struct {
        const char* name;
        std::int16_t HN;
        int records;
    } cases[] = {
        {"single centres", 0, 3 + 50}, // highest MPKTNR + 50
        {"grid of 2 x 2", 2, 3 + 5},   // highest MPKTNR + (HN + 1)^2 - 4
        {"grid of 4 x 4", 4, 3 + 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet set = slope();
        set.E12.clear();
        // The four centres carry MPKTNR 0 to 3, so the highest trial number is 3 in every case.
        for (std::int16_t r = 0; r < 4; ++r) {
            schema::row::E12 centre;
            centre.MPKTNR = r;
            centre.XM = float(r);
            centre.YM = 30;
            // The grid cases number Z8 from 1, and the single-centre case leaves it at its
            // default.
            centre.Z8 = c.HN > 0 ? static_cast<schema::E12::Z8>(r + 1) : schema::E12::Z8{};
            centre.RK = 15;
            centre.RG = 20;
            centre.IT = 2;
            set.E12.push_back(centre);
        }
        set.E2.HN = c.HN;
        const engine::Input in = input(set);
        // For HN 2 this is 3 + 9 − 4 = 8, and for HN 4 it is 3 + 25 − 4 = 24.
        EXPECT_EQ(in.trialRecords, c.records);
        EXPECT_EQ(in.highestTrialNumber, 3);
        EXPECT_EQ(in.HN, c.HN);
        EXPECT_FLOAT_EQ(engine::centreRow(in, 2).XM, 2.0f);
        EXPECT_EQ(engine::centreRow(in, 3).IT, 2);
        EXPECT_EQ(engine::centreRow(in, 4).IT, 0); // a row beyond the last reads as 0
    }
}

TEST_F(InputState, ProbabilisticSettingsAndClassWidths) {
    DataSet set = slope();
    set.E2.BTYP = schema::E2::BTYP::MonteCarlo;
    set.P2.ANKL = 10;
    set.P2.NV = 500;
    set.P2.MINR = 100;
    set.P2.MAXR = 300;
    set.P2.MINS = 50;
    set.P2.MAXS = 999; // has no effect
    set.P2.MINZ = -50;
    set.P2.MAXZ = 150;
    set.P2.MINM = 0.5f;
    set.P2.MAXM = 2.5f;
    set.P1[0].T = schema::P1::T::Normal; // GAU of layer 0
    set.P1[2].T = schema::P1::T::Normal; // PH of layer 0
    set.P1[2].V = 0.1f;
    set.P1[2].KOP = 1;
    set.P1[5].T = schema::P1::T::Normal;      // AS of a Coulomb layer: not a variable
    set.P1[32].T = schema::P1::T::Triangular; // EP
    const engine::Input in = input(set);
    EXPECT_EQ(in.NV, 500);
    // MAXS is read as 250, not as the 999 that was set. The class width for S uses 250.
    EXPECT_FLOAT_EQ(in.MAXS, 250.0f);
    // Each width is the range over ANKL 10: (300 − 100) / 10 = 20, (250 − 50) / 10 = 20, (150 +
    // 50) / 10 = 20 and (2.5 − 0.5) / 10 = 0.2.
    EXPECT_FLOAT_EQ(in.classWidthR, 20.0f);
    EXPECT_FLOAT_EQ(in.classWidthS, 20.0f);
    EXPECT_FLOAT_EQ(in.classWidthZ, 20.0f);
    EXPECT_FLOAT_EQ(in.classWidthM, 0.2f);
    EXPECT_EQ(in.randomVariableCount, 1 + 3);
    EXPECT_EQ(in.layerRandom(0, 3).T, 1);
    EXPECT_FLOAT_EQ(in.layerRandom(0, 3).V, 0.1f);
    EXPECT_EQ(in.layerRandom(0, 3).KOP, 1);
    // Row 32 lands in globalRandom[5], so the global rows start at row 27. Type Triangular is read
    // as 2.
    EXPECT_EQ(in.globalRandom[5].T, 2);
}

TEST_F(InputState, DeterministicRunsReadNothingOfTheProbabilisticTables) {
    DataSet set = slope();
    set.P2.ANKL = 10;
    set.P2.MINR = 100;
    set.P2.MAXR = 300;
    set.P1[0].T = schema::P1::T::Normal;
    const engine::Input in = input(set);
    // Without a Monte Carlo BTYP, even the class count and the range are left at zero, although P2
    // was filled.
    EXPECT_EQ(in.ANKL, 0);
    EXPECT_EQ(in.NV, 0);
    EXPECT_EQ(in.MAXR, 0.0f);
    EXPECT_EQ(in.randomVariableCount, 0);
    EXPECT_EQ(in.globalRandom[0].T, 0);
}

TEST_F(InputState, AFourthLayerHasNoRandomVariables) {
    DataSetBuilder builder(QStringLiteral("Vier Schichten"));
    builder.groundSurface({{-20, 20}, {50, 20}});
    for (int i = 0; i < 4; ++i) {
        builder.layer(soil::coulomb(19, 20, 30, 10), {{-20, 15.0f - 5 * i}, {50, 15.0f - 5 * i}});
    }
    DataSet set = builder.circleCentre({8, 26}, 14, 20, 3).monteCarlo(100, 10, {}).build();
    // Row 28 belongs to the permanent vertical loads, not to a fourth layer's unit weight.
    set.P1[27].T = schema::P1::T::Normal;
    set.P1[27].V = 0.2f;
    const engine::Input in = input(set);
    ASSERT_EQ(in.layerCount, 4);
    // Layer 3 gets no random variable, although row 27 is marked. That row is globalRandom[0].
    EXPECT_EQ(in.layerRandom(3, 1).T, 0);
    EXPECT_EQ(in.globalRandom[0].T, 1);
    EXPECT_EQ(in.randomVariableCount, 1 + 1);
}

TEST_F(InputState, SmallestFrictionAngleOverCoulombAndMohrLayers) {
    DataSet set = DataSetBuilder(QStringLiteral("Zwei Schichten"))
                      .groundSurface({{-20, 20}, {50, 20}})
                      .layer(soil::coulomb(19, 20, 27.5f, 10), {{-20, 10}, {50, 10}})
                      .layer(soil::mohr(19, 20, 25, 22), {{-20, 0}, {50, 0}})
                      .circleCentre({8, 26}, 14, 20, 3)
                      .build();
    // ASH is set to 5 to show that it is ignored for a Coulomb layer. Otherwise the smallest angle
    // would be 5, not 25.
    set.E3[0].ASH = 5; // not the friction angle of a Coulomb layer
    const engine::Input in = input(set);
    // The Mohr layer's 25 is below the Coulomb layer's 27.5, so the minimum comes from the Mohr
    // layer and stays in degrees.
    EXPECT_FLOAT_EQ(in.smallestFrictionAngle, 25.0f);
    EXPECT_EQ(in.layers(1).KSCH, 2);
    // The Mohr layer's second strength value, 22, is converted from degrees to radians.
    EXPECT_FLOAT_EQ(in.layers(1).CSH, 22.0f * 0.01745329251994f);
}

TEST_F(InputState, GeometryWithItsPointCounts) {
    DataSet set = slope();
    set.E2.Z1 = schema::E2::Z1::TriangleNet;
    set.E6 = {{0, -20, 0, 12}, {1, 50, 0, 14}, {2, 10, 20, 13}};
    set.E7 = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}};
    set.E5 = {{1, 0, -20, 8}, {1, 1, 0, 8}, {1, 2, 50, 12}};
    const engine::Input in = input(set);
    // Polyline 0 is the ground surface of four points, so its highest point is 3. Its third point
    // is at (16, 18).
    EXPECT_EQ(in.polygons.lastLine(), 1);
    EXPECT_EQ(in.polygons.highestPoint(0), 3);
    EXPECT_EQ(in.polygons.highestPoint(1), 1);
    EXPECT_FLOAT_EQ(in.polygons.X(0, 2), 16.0f);
    EXPECT_FLOAT_EQ(in.polygons.Y(0, 2), 18.0f);
    EXPECT_FLOAT_EQ(in.polygons.Y(1, 3), 0.0f); // beyond its points
    EXPECT_EQ(in.heightLines.highestPoint(0), 0);
    EXPECT_EQ(in.heightLines.highestPoint(1), 2);
    EXPECT_FLOAT_EQ(in.heightLines.Y(1, 2), 12.0f);
    EXPECT_EQ(in.net.highestElement, 0);
    // E7 row {0, 2, 2} sets corner 2 of element 0 to node 2. HU and XU take the node rows of E6.
    EXPECT_EQ(in.net.NREL(0, 2), 2);
    EXPECT_FLOAT_EQ(in.net.HU(1), 14.0f);
    EXPECT_FLOAT_EQ(in.net.XU(2), 10.0f);
}

} // namespace

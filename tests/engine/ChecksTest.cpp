// The input checks of a calculation run: their messages in the order the input is read, OK
// going on with the values as read, and Cancel ending the run before anything is written.
#include "EngineFixture.h"
#include "engine/clsBERECHNEN.h"
#include "platform/ui/Progress.h"
#include "support/RecordedProgress.h"

#include <functional>
#include <vector>

namespace {

using namespace enginetest;
using data::DataSet;
using engine::Check;
namespace row = schema::row;
using schema::E2::OPT;
using schema::E2::Z1;

// One check scenario: base builds the data set to store, change alters it, and messages are the
// checks expected in the order the input is read, provided each is answered OK.
struct CheckCase {
    const char* name;
    DataSet (*base)();
    std::function<void(DataSet&)> change;
    std::vector<Check> messages; // in order, when every one is answered with OK
};

// The prism data set with a copy of its prism stored as prism `number`.
void addPrismCopy(DataSet& set, std::int16_t number) {
    // Iterates over a copy: pushing into E13_1 while walking it would invalidate the loop's
    // iterators, and the copy limits the loop to the original points.
    for (auto point : std::vector<row::E13_1>(set.E13_1)) {
        point.GFNR = number;
        set.E13_1.push_back(point);
    }
    // Only the first variation row is copied; front() needs E13_2 to hold at least one row, as the
    // prism data set does.
    row::E13_2 variation = set.E13_2.front();
    variation.GFNR = number;
    set.E13_2.push_back(variation);
}

// A second soil layer, a copy of the first, whose boundary polygon 1 the data set lacks.
void addSecondLayer(DataSet& set) {
    // front() needs at least one E3 row; the copy differs from the first layer only in SCHICHTNR,
    // so both layers share their soil values.
    row::E3 second = set.E3.front();
    second.SCHICHTNR = 1;
    set.E3.push_back(second);
}

const std::vector<CheckCase>& cases() {
    // Built once on first call and shared by every test; the first case raises no message, since
    // its only change, NMAX 0, is not tested, so each later message comes from that case's change.
    static const std::vector<CheckCase> all{
        {"complete data set, NMAX 0 is not tested", slope, [](DataSet& s) { s.E1.NMAX = 0; }, {}},
        {"no largest number of slices",
         slope,
         [](DataSet& s) { s.E1.ANSTRMAX = 0; },
         {Check::NoMaximumSliceCount}},
        {"no accuracy", slope, [](DataSet& s) { s.E1.EPS = 0; }, {Check::NoIterationSettings}},
        {"no least number of slices",
         slope,
         [](DataSet& s) { s.E1.NMI = 0; },
         {Check::NoIterationSettings}},
        {"no iterations for Mohr layers",
         slope,
         [](DataSet& s) { s.E1.NMAXSI = 0; },
         {Check::NoIterationSettings}},
        {"no layers",
         slope,
         [](DataSet& s) { s.E3.clear(); },
         {Check::NoLayers, Check::PolygonCountDiffers, Check::NoSoilValues}},
        {"loads without a load", slope, [](DataSet& s) { s.E2.Z3 = 1; }, {Check::NoLoads}},
        {"circles without a centre", slope, [](DataSet& s) { s.E12.clear(); }, {Check::NoCentres}},
        {"prisms without a prism",
         samples::prismaticSlip,
         [](DataSet& s) {
             // Without points or variations one prism raises four messages: two about the prisms
             // and two about sizing them.
             s.E13_1.clear();
             s.E13_2.clear();
         },
         {Check::NoPrisms, Check::PrismWithoutPoints, Check::NoPrismsToSize,
          Check::PrismWithoutPointsToSize}},
        {"prisms 0 and 2 without 1",
         samples::prismaticSlip,
         [](DataSet& s) { addPrismCopy(s, 2); },
         {Check::PrismWithoutPoints, Check::PrismWithoutPointsToSize}},
        {"elements without an element",
         slope,
         [](DataSet& s) { s.E2.Z4 = 1; },
         {Check::NoElements}},
        {"no layer polygon",
         slope,
         [](DataSet& s) { s.E4.clear(); },
         {Check::NoLayerPolygons, Check::PolygonOfOnePoint}},
        {"two layers, polygons 0 and 1", slope, addSecondLayer, {Check::PolygonCountDiffers}},
        {"a polygon of one point",
         slope,
         [](DataSet& s) {
             // Keeps only point 0 of polygon 1, so that polygon has a single point.
             std::erase_if(s.E4, [](auto& p) { return p.POLYNR == 1 && p.PKTNR > 0; });
         },
         {Check::PolygonOfOnePoint}},
        {"water table without height line",
         slope,
         [](DataSet& s) { s.E2.Z1 = Z1::OneLineHorizontalFlow; },
         {Check::NoHeightLine}},
        {"surface water without height line",
         slope,
         [](DataSet& s) { s.E2.Z1 = Z1::SurfaceWaterOnly; },
         {Check::NoHeightLine}},
        {"two water tables, the lower one is not tested",
         slope,
         [](DataSet& s) {
             s.E2.Z1 = Z1::TwoLinesHorizontalFlow;
             // With E5 filled, this case expects no message at all.
             s.E5 = {row::E5{0, 0, -20, 8}, row::E5{0, 1, 50, 12}};
         },
         {}},
        {"triangle net without nodes and triangles",
         slope,
         [](DataSet& s) { s.E2.Z1 = Z1::TriangleNet; },
         {Check::NoNetNodes, Check::NoNetTriangles}},
        // An optimisation that cannot run.
        {"an unknown optimisation",
         slope,
         [](DataSet& s) { s.E2.OPT = OPT(4); },
         {Check::UnknownOptimisation}},
        {"optimising prisms",
         samples::prismaticSlip,
         [](DataSet& s) { s.E2.OPT = OPT::Gradient; },
         {Check::OptimisationWithPrisms}},
        {"optimising in a probabilistic run",
         slope,
         [](DataSet& s) {
             // Both an optimisation and a Monte Carlo run: only the probabilistic conflict is
             // expected.
             s.E2.OPT = OPT::GaussSeidel;
             s.E2.BTYP = schema::E2::BTYP::MonteCarlo;
         },
         {Check::OptimisationProbabilistic}},
        {"Gauss-Seidel without steps",
         slope,
         [](DataSet& s) {
             // ANSCH is the step count checked per optimisation: 0 is refused for Gauss-Seidel, 1
             // for evolution, while the gradient case below accepts 0.
             s.E2.OPT = OPT::GaussSeidel;
             s.E2.ANSCH = 0;
         },
         {Check::GaussSeidelWithoutSteps}},
        {"evolution with one step",
         slope,
         [](DataSet& s) {
             s.E2.OPT = OPT::Evolution;
             s.E2.ANSCH = 1;
         },
         {Check::EvolutionGenerationTooSmall}},
        {"a gradient search ends with any number of steps",
         slope,
         [](DataSet& s) {
             s.E2.OPT = OPT::Gradient;
             s.E2.ANSCH = 0;
         },
         {}},
    };
    return all;
}

// The texts of the first count checks, capped at the list's length; cancel cases ask for the
// prefix up to and including the cancelled message.
QStringList texts(const std::vector<Check>& checks, std::size_t count) {
    QStringList list;
    for (std::size_t i = 0; i < count && i < checks.size(); ++i) {
        list << engine::checkText(checks[i]);
    }
    return list;
}

class InputChecks : public EngineTest {
protected:
    // Prompts are cleared after storing, so only those raised by the checks themselves are
    // compared.
    void storeCase(const CheckCase& c) {
        DataSet set = c.base();
        c.change(set);
        store(set);
        prompts->clear();
    }
};

TEST_F(InputChecks, OkGoesOnWithTheValuesAsRead) {
    for (const CheckCase& c : cases()) {
        SCOPED_TRACE(c.name);
        storeCase(c);
        // One OK queued per expected message, none for a case without messages.
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            prompts->answer(ui::vbOK);
        }
        engine::Input input;
        // readInput returns true: OK continues with the values as read, even where a check
        // complained.
        EXPECT_TRUE(readInput(input));
        EXPECT_EQ(promptTexts(), texts(c.messages, c.messages.size()));
        for (const auto& prompt : prompts->recorded()) {
            // vbOKCancel alone, with no icon flag added.
            EXPECT_EQ(prompt.style, ui::vbOKCancel); // no icon
            EXPECT_EQ(prompt.title, ui::applicationTitle);
        }
    }
}

TEST_F(InputChecks, CancelAtAnyCheckEndsTheRunWithNothingWritten) {
    for (const CheckCase& c : cases()) {
        // A case without messages runs no iteration; otherwise each message in turn is the one
        // cancelled.
        for (std::size_t cancelAt = 0; cancelAt < c.messages.size(); ++cancelAt) {
            SCOPED_TRACE(testing::Message() << c.name << ", Cancel at message " << cancelAt + 1);
            storeCase(c);
            for (std::size_t i = 0; i < cancelAt; ++i) {
                prompts->answer(ui::vbOK);
            }
            prompts->answer(ui::vbCancel);
            RecordedProgress progress;
            const auto before = changes();
            // Seed 1 with the progress sink; the run must report only the 0 it starts with and
            // leave no transaction open.
            engine::clsBERECHNEN run(&progress, 1);
            EXPECT_FALSE(run.BERECHNUNG());
            EXPECT_EQ(promptTexts(), texts(c.messages, cancelAt + 1));
            EXPECT_EQ(changes(), before);
            EXPECT_EQ(progress.values, std::vector<float>{0.0f});
            EXPECT_FALSE(project().inTransaction());
        }
    }
}

TEST_F(InputChecks, AnOptimisationThatCannotRunIsLeftOutAfterOk) {
    // OK runs the stored centre as without optimisation: its four circles, its row of A2 with
    // the range of its circles, no search.
    DataSet set = slope();
    // Evolution with one step raises EvolutionGenerationTooSmall; after OK, readInput sets OPT to
    // 0.
    set.E2.OPT = OPT::Evolution;
    set.E2.ANSCH = 1;
    const std::int32_t id = store(set);
    prompts->answer(ui::vbOK);
    engine::Input input;
    ASSERT_TRUE(readInput(input));
    EXPECT_EQ(input.OPT, 0);

    // The run reads the input again, so the same message comes a second time and needs its own OK.
    prompts->answer(ui::vbOK);
    engine::clsBERECHNEN run(nullptr, 1);
    EXPECT_TRUE(run.BERECHNUNG());
    EXPECT_EQ(promptTexts(), QStringList(2, engine::checkText(Check::EvolutionGenerationTooSmall)));
    // Without a search there is one A2 row with XARG set, and A1's NRGL equals that row's.
    EXPECT_EQ(
        project()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM A2 WHERE ID = ? AND XARG IS NOT NULL"),
                    {vb::Variant(id)})
            .toLong(),
        1);
    EXPECT_EQ(project()
                  .scalar(QStringLiteral("SELECT NRGL FROM A1 WHERE ID = ?"), {vb::Variant(id)})
                  .toLong(),
              project()
                  .scalar(QStringLiteral("SELECT NRGL FROM A2 WHERE ID = ?"), {vb::Variant(id)})
                  .toLong());
}

TEST_F(InputChecks, GeometryTheRunCannotUseEndsItNamingThePolygon) {
    // Polygons that would divide by zero or have no ordinate somewhere end the run after their
    // message (OK only), before any trial surface; the checks before them ask as usual.
    const auto polygons = [](std::vector<row::E4> points) {
        // Replaces all of E4; each row reads polygon, point, x, y, as the step case shows: points
        // 1 and 2 of polygon 1, both at x 20, give the message for point 2 against point 1.
        return [points](DataSet& s) { s.E4 = points; };
    };
    // Message for polygon 0 where point n's x does not exceed point n-1's; ground(1) names points
    // 1 and 0.
    const auto ground = [](int point) {
        return QStringLiteral("Schichtpolygon 0: x-Koordinate von Punkt %1 nicht größer als die "
                              "von Punkt %2")
            .arg(point)
            .arg(point - 1);
    };
    const struct {
        const char* name;
        DataSet (*base)();
        std::function<void(DataSet&)> change;
        QStringList messages;
    } cases[] = {
        // Points of polygon 0 saved into polygon 1: a vertical segment and a single point.
        {"polygon 0 vertical, polygon 1 of one point",
         slope,
         polygons({{0, 0, -20, 20}, {0, 1, -20, 0}, {1, 0, 70, 0}}),
         {checkText(Check::PolygonOfOnePoint), ground(1)}},
        {"a ground line that turns back",
         slope,
         polygons({{0, 0, 30, 30},
                   {0, 1, 10, 20},
                   {0, 2, 30, 30},
                   {0, 3, 70, 30},
                   {1, 0, -20, 0},
                   {1, 1, 70, 0}}),
         {ground(1)}},
        {"a step in a layer boundary",
         slope,
         polygons({{0, 0, -20, 10},
                   {0, 1, 0, 10},
                   {0, 2, 16, 18},
                   {0, 3, 50, 18},
                   {1, 0, -20, 0},
                   {1, 1, 20, 0},
                   {1, 2, 20, -2},
                   {1, 3, 50, -2}}),
         {QStringLiteral("Schichtpolygon 1: x-Koordinate von Punkt 2 nicht größer als die von "
                         "Punkt 1")}},
        {"two layers, polygons 0 and 1",
         slope,
         addSecondLayer,
         {checkText(Check::PolygonCountDiffers),
          QStringLiteral("Schichtpolygon 2: weniger als zwei Punkte angegeben")}},
        {"a prism of one point",
         samples::prismaticSlip,
         [](DataSet& s) { s.E13_1.resize(1); },
         {QStringLiteral("Prismatische Gleitfläche 0: weniger als zwei Punkte angegeben")}},
        // Points 0 and 1 move by 24 in one step, points 2 and 3 stay: point 1 passes point 2.
        {"a prism displaced past its fixed points",
         samples::prismaticSlip,
         [](DataSet& s) {
             s.E13_2.front().DEX = 24;
             s.E13_2.front().IT = 1;
         },
         {QStringLiteral("Prismatische Gleitfläche 0: x-Koordinate von Punkt 2 nicht größer "
                         "als die von Punkt 1 (Verschiebungsschritt 1)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet set = c.base();
        c.change(set);
        const std::int32_t id = store(set);
        prompts->clear();
        // One OK per expected message; the last one has only an OK button, so it cannot cancel and
        // the run ends after it.
        for (qsizetype i = 0; i < c.messages.size(); ++i) {
            prompts->answer(ui::vbOK);
        }
        engine::clsBERECHNEN run(nullptr, 1);
        EXPECT_FALSE(run.BERECHNUNG());
        EXPECT_EQ(promptTexts(), c.messages);
        ASSERT_FALSE(prompts->recorded().empty());
        EXPECT_EQ(prompts->last().buttons, ui::vbOKOnly);
        // Stopped before the first trial surface wrote its range (the displaced prism after
        // its first trial only), and without a factor.
        const auto count = [&](const char* sql) {
            return project().scalar(QString::fromLatin1(sql), {vb::Variant(id)}).toLong();
        };
        EXPECT_EQ(count("SELECT COUNT(*) FROM A2 WHERE ID = ?") +
                      count("SELECT COUNT(*) FROM A3 WHERE ID = ? AND ETA IS NOT NULL"),
                  0);
    }
}

TEST_F(InputChecks, PrismsWithoutPointsCountOneTrialRecord) {
    DataSet set = samples::prismaticSlip();
    // The copy numbered 2 leaves prism 1 without points, which raises two messages, each answered
    // OK.
    addPrismCopy(set, 2);
    store(set);
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    engine::Input input;
    ASSERT_TRUE(readInput(input));
    const int points = int(samples::prismaticSlip().E13_1.size());
    // Trial records: prism 0's points, one record for the empty prism 1, then prism 2's points, so
    // n points give 2n + 1.
    EXPECT_EQ(input.trialRecords, points + 1 + points);
    EXPECT_EQ(input.highestTrialNumber, 2);
    // AN holds each prism's point count: 0 for the gap, the copy's full count for prism 2.
    EXPECT_EQ(input.prisms(1).AN, 0);
    EXPECT_EQ(input.prisms(2).AN, points);
}

} // namespace

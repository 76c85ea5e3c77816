// The optimisation of the circle centre: the searches of the three methods driven through the
// run's loops by a stand-in evaluator (the safety factor a function of the centre and radius),
// their rows with the centre numbers, their ends by failures, the radius rule, and a search on
// the demo embankment that finds its critical circle.
#include "engine/Optimisation.h"

#include "EngineFixture.h"
#include "engine/Random.h"
#include "engine/RunLoop.h"
#include "engine/clsBERECHNEN.h"
#include "platform/ui/Progress.h"
#include "support/Tolerances.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using schema::E2::OPT;

struct Centre {
    float x = 0, y = 0;
    bool operator==(const Centre&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Centre& c) {
    return out << '(' << c.x << ", " << c.y << ')';
}

// A row of A2 as the search writes it.
struct Row {
    int NRG = 0;
    int NREM = 0;
    Centre centre;
    float eta = 0;
    float R = 0;
};

using Evaluator = std::function<float(float x, float y, float R)>;

// The run's phases with a stand-in for the evaluation of a circle: the same glue between the run
// loop and the search as the engine's, the safety factor from a function.
class StandInSearch : public RunPhases {
public:
    StandInSearch(Input input, std::vector<CentreRow> rows, Evaluator eta)
        : input_(std::move(input)), rows_(std::move(rows)), eta_(std::move(eta)) {}

    std::vector<Centre> evaluated;         // every centre, in order
    std::vector<std::vector<float>> radii; // the radii of each centre's circles
    std::vector<Centre> basesBefore;       // the base when each centre was placed
    std::vector<Row> rows;                 // the rows of A2
    Centre critical;                       // the run's critical circle
    float etaRun = etaNone;

    bool EINLESEN() override { return true; }
    bool ZUFALLSVARIABLEN() override { return true; }
    RunPlan plan() const override {
        RunPlan p;
        p.optimisation = true;
        p.highestTrialNumber = int(rows_.size()) - 1;
        return p;
    }
    void startOptimisation(RunState&) override {
        search_ = std::make_unique<CentreSearch>(input_, random_);
    }
    void beginSearch(RunState& s) override { search_->beginSearch(rows_[std::size_t(s.r)]); }
    void beginCentre(RunState&) override {
        etaCentre_ = etaNone;
        basesBefore.push_back({search_->baseX(), search_->baseY()});
        search_->beginEvaluation();
        centre_ = {search_->x(), search_->y()};
        takesPart_ = search_->takesPart();
        evaluated.push_back(centre_);
        radii.emplace_back();
    }
    int lastTrialSurface(const RunState& s) override { return rows_[std::size_t(s.r)].IT; }
    Flow formTrialSurface(RunState& s) override {
        const auto R = search_->radius(s.i, lastEta_, etaCentre_);
        if (!R) {
            return Flow::LeaveLoop;
        }
        R_ = *R;
        radii.back().push_back(R_);
        return Flow::Next;
    }
    void evaluateSample(RunState&) override {
        const float eta = eta_(centre_.x, centre_.y, R_);
        lastEta_ = eta;
        if (eta > 0 && etaCentre_ > eta) {
            etaCentre_ = eta;
            Rc_ = R_;
        }
        if (eta > 0 && etaRun > eta && takesPart_) {
            etaRun = eta;
            critical = centre_;
        }
    }
    void acceptCentre(RunState&) override {
        const Acceptance a = search_->accept(etaCentre_, Rc_);
        if (a.generationBest) {
            generationRc_ = Rc_;
        }
        if (a.generationAccepted) {
            etaCentre_ = search_->etaCentre();
            centre_ = {search_->x(), search_->y()};
            Rc_ = generationRc_;
        }
        row_ = a.row;
    }
    void writeCentre(RunState& s) override {
        if (row_) {
            rows.push_back({s.NRG, s.NREM, centre_, etaCentre_, Rc_});
        }
    }
    AfterCentre endCentre(RunState& s) override {
        return search_->next(s.NRG, s.r < int(rows_.size()) - 1);
    }

    const CentreSearch& search() const { return *search_; }

private:
    Input input_;
    std::vector<CentreRow> rows_;
    Evaluator eta_;
    RandomGenerator random_{3};
    std::unique_ptr<CentreSearch> search_;
    Centre centre_;
    float R_ = 0, Rc_ = 0, generationRc_ = 0, lastEta_ = 0;
    float etaCentre_ = etaNone; // the smallest safety factor of the centre in hand
    bool takesPart_ = true;
    bool row_ = false;
};

Input searchInput(OPT method, int ANSCH, int ANITG, float DE = 1, float S = 1, float RM = 1,
                  float DERAD = 1) {
    Input in;
    in.OPT = std::int16_t(method);
    in.ANSCH = std::int16_t(ANSCH);
    in.ANITG = std::int16_t(ANITG);
    in.DE = DE;
    in.S = S;
    in.RM = RM;
    in.DERAD = DERAD;
    return in;
}

// A start row at (x, y) with one circle of radius 10 (IT 0).
CentreRow startAt(float x, float y, float RK = 10, float RG = 10, std::int16_t IT = 0) {
    CentreRow row;
    row.XM = x;
    row.YM = y;
    row.RK = RK;
    row.RG = RG;
    row.IT = IT;
    return row;
}

bool search(StandInSearch& phases) {
    ui::NullProgress progress;
    return runCalculation(phases, progress);
}

std::vector<Centre> centresOf(const std::vector<Row>& rows) {
    std::vector<Centre> centres;
    for (const Row& r : rows) {
        centres.push_back(r.centre);
    }
    return centres;
}

TEST(GaussSeidel, ProbesAlongXThenYAroundTheBestCentre) {
    // The minimum lies at (-1, 0): (1, 0) is worse than the start, (-1, 0) better, (-2, 0)
    // worse than that; the next probe is the first on the y axis around the new base.
    StandInSearch phases(
        searchInput(OPT::GaussSeidel, 5, 1), {startAt(0, 0)},
        [](float x, float y, float) { return 1.0f + 0.1f * ((x + 1) * (x + 1) + y * y); });
    ASSERT_TRUE(search(phases));
    EXPECT_EQ(phases.evaluated, (std::vector<Centre>{{0, 0}, {1, 0}, {-1, 0}, {-2, 0}, {-1, 1}}));
    ASSERT_EQ(phases.rows.size(), 2u);
    EXPECT_EQ(phases.rows[0].NRG, 0);
    EXPECT_EQ(phases.rows[1].NRG, 1);
    EXPECT_EQ(centresOf(phases.rows), (std::vector<Centre>{{0, 0}, {-1, 0}}));
    EXPECT_FLOAT_EQ(phases.rows[1].eta, 1.0f);
    EXPECT_EQ(phases.critical, (Centre{-1, 0}));
}

TEST(GaussSeidel, ThreeFailuresEndTheSearch) {
    const struct {
        const char* name;
        Evaluator eta;
        std::vector<Centre> evaluated;
    } cases[] = {
        // Every probe is worse: +x, -x, then +y is the third failure.
        {"a minimum at the start",
         [](float x, float y, float) { return 1.0f + x * x + y * y; },
         {{0, 0}, {1, 0}, {-1, 0}, {0, 1}}},
        // A tie is no acceptance, but the probe is repeated as after a success.
        {"the same safety factor everywhere",
         [](float, float, float) { return 1.5f; },
         {{0, 0}, {1, 0}, {1, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInSearch phases(searchInput(OPT::GaussSeidel, 10, 5), {startAt(0, 0)}, c.eta);
        ASSERT_TRUE(search(phases));
        EXPECT_EQ(phases.evaluated, c.evaluated);
        ASSERT_EQ(phases.rows.size(), 1u);
        EXPECT_EQ(phases.rows[0].centre, (Centre{0, 0}));
        EXPECT_EQ(phases.search().failures(), 3);
    }
}

TEST(GaussSeidel, AGroupOfAnschEvaluationsPerSearchWithoutFurtherGroups) {
    // ANITG 0: one group of four evaluations, the start included, then the next row's search.
    // The centres improve all the way: each gets its row and the next number.
    StandInSearch phases(
        searchInput(OPT::GaussSeidel, 4, 0), {startAt(0, 0), startAt(50, 5)},
        [](float x, float, float) { return 1.0f + 0.01f * (x - 100) * (x - 100); });
    ASSERT_TRUE(search(phases));
    EXPECT_EQ(
        phases.evaluated,
        (std::vector<Centre>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {50, 5}, {51, 5}, {52, 5}, {53, 5}}));
    ASSERT_EQ(phases.rows.size(), 8u);
    for (std::size_t i = 0; i < phases.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(phases.rows[i].NRG, int(i));
        EXPECT_EQ(phases.rows[i].NREM, i < 4 ? 0 : 1);
        EXPECT_EQ(phases.rows[i].centre, phases.evaluated[i]);
    }
}

TEST(GaussSeidel, OneStepPerGroupProbesPlusXUntilTheGroupsAreDone) {
    StandInSearch phases(searchInput(OPT::GaussSeidel, 1, 3), {startAt(0, 0)},
                         [](float x, float, float) { return 2.0f - 0.1f * x; });
    ASSERT_TRUE(search(phases));
    // The start (which is a group of its own), then one probe at (x0 + DE, y0) per group, each
    // accepted, until the third group.
    EXPECT_EQ(phases.evaluated, (std::vector<Centre>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(phases.rows.size(), 3u);
}

TEST(GradientSearch, StepsAlongTheDifferencesOfTheProbesWhichTakeNoPart) {
    // The x probe (2, 0) is better than the first step, which only goes S = 0.5 along the
    // gradient; as a probe it is not the run's critical circle.
    StandInSearch phases(
        searchInput(OPT::Gradient, 2, 0, 2, 0.5f), {startAt(0, 0)},
        [](float x, float y, float) { return 1.0f + 0.1f * ((x - 5) * (x - 5) + y * y); });
    ASSERT_TRUE(search(phases));
    ASSERT_EQ(phases.evaluated.size(), 4u);
    EXPECT_EQ(phases.evaluated[1], (Centre{2, 0}));
    EXPECT_EQ(phases.evaluated[2], (Centre{0, 2}));
    // g = (3.5 - 1.9, 3.5 - 3.9) = (1.6, -0.4): the step 0.5 along it from the start.
    const double length = std::hypot(1.6, 0.4);
    EXPECT_NEAR(phases.evaluated[3].x, 0.5 * 1.6 / length, tolerance::metres);
    EXPECT_NEAR(phases.evaluated[3].y, -0.5 * 0.4 / length, tolerance::metres);
    ASSERT_EQ(phases.rows.size(), 2u);
    EXPECT_EQ(phases.rows[1].NRG, 1);
    EXPECT_EQ(phases.rows[1].centre, phases.evaluated[3]);
    EXPECT_EQ(phases.critical, phases.evaluated[3]);
}

TEST(GradientSearch, ProbesEqualToTheBaseGiveNoStepAndTwoFailuresEndIt) {
    StandInSearch phases(searchInput(OPT::Gradient, 5, 5), {startAt(0, 0)},
                         [](float, float, float) { return 1.5f; });
    ASSERT_TRUE(search(phases));
    // Without a direction the y probe's centre is evaluated again as the step.
    EXPECT_EQ(phases.evaluated,
              (std::vector<Centre>{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {0, 1}, {0, 1}}));
    EXPECT_EQ(phases.rows.size(), 1u);
    EXPECT_EQ(phases.search().failures(), 2);
}

TEST(EvolutionSearch, PlacesEveryCentreAtDistanceRmAndAcceptsTheGenerationsBest) {
    StandInSearch phases(searchInput(OPT::Evolution, 6, 4, 1, 1, 2.5f), {startAt(0, 0)},
                         [](float x, float y, float) {
                             return 1.0f + 0.01f * ((x - 8) * (x - 8) + (y - 3) * (y - 3));
                         });
    ASSERT_TRUE(search(phases));
    ASSERT_GT(phases.evaluated.size(), 6u);
    for (std::size_t i = 1; i < phases.evaluated.size(); ++i) {
        SCOPED_TRACE(i);
        const Centre& c = phases.evaluated[i];
        const Centre& base = phases.basesBefore[i];
        EXPECT_NEAR(std::hypot(c.x - base.x, c.y - base.y), 2.5, tolerance::metres);
    }
    // Every row after the start is a generation's best, evaluated before, with its own safety
    // factor; the rows improve and carry consecutive numbers.
    ASSERT_GE(phases.rows.size(), 2u);
    for (std::size_t i = 0; i < phases.rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& r = phases.rows[i];
        EXPECT_EQ(r.NRG, int(i));
        EXPECT_NE(std::find(phases.evaluated.begin(), phases.evaluated.end(), r.centre),
                  phases.evaluated.end());
        EXPECT_FLOAT_EQ(r.eta, 1.0f + 0.01f * ((r.centre.x - 8) * (r.centre.x - 8) +
                                               (r.centre.y - 3) * (r.centre.y - 3)));
        if (i > 0) {
            EXPECT_LT(r.eta, phases.rows[i - 1].eta);
        }
    }
}

TEST(RadiusRule, ClimbsFromTheBaseRadiusWithinTheRange) {
    // The best radius is 17.6: the start centre sweeps 10, 12, ... 20; the next centres start
    // at 18 (the base's), go up while it improves, then down, and stop at RK and RG.
    const struct {
        const char* name;
        float best;
        std::vector<float> secondCentre;
    } cases[] = {
        {"down after a worse step up", 17.6f, {18, 19, 17}},
        {"up to the largest radius", 40, {20}},
        {"not below the smallest radius", 4, {10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float best = c.best;
        StandInSearch phases(
            searchInput(OPT::GaussSeidel, 2, 0), {startAt(0, 0, 10, 20, 5)},
            [best](float, float, float R) { return 1.0f + 0.01f * (R - best) * (R - best); });
        ASSERT_TRUE(search(phases));
        ASSERT_EQ(phases.radii.size(), 2u);
        EXPECT_EQ(phases.radii[0], (std::vector<float>{10, 12, 14, 16, 18, 20}));
        EXPECT_EQ(phases.radii[1], c.secondCentre);
    }
}

class CentreOptimisation : public enginetest::EngineTest {};

TEST_F(CentreOptimisation, AGaussSeidelSearchFindsTheEmbankmentsCriticalCircle) {
    // The search from (6, 26) finds a circle at least as critical as the grid's inside the
    // grid's area.
    const std::int32_t id = store(enginetest::gaussSeidelEmbankment());
    engine::clsBERECHNEN run(nullptr, 1);
    ASSERT_TRUE(run.BERECHNUNG());
    EXPECT_TRUE(prompts->recorded().empty());

    db::Recordset a2 = project().query(
        QStringLiteral("SELECT NRG, NREM, XM, YM, ETA FROM A2 WHERE ID = ? ORDER BY NRG"),
        {vb::Variant(id)});
    ASSERT_GE(a2.RecordCount(), 3);
    // The accepted centres improve from row to row and are numbered without a gap here.
    double previous = 1000;
    long NRG = 0;
    for (a2.MoveFirst(); !a2.isEOF(); a2.MoveNext(), ++NRG) {
        EXPECT_EQ(a2.value(0).toLong(), NRG);
        EXPECT_EQ(a2.value(1).toLong(), 0);
        EXPECT_LT(a2.value(4).toDouble(), previous);
        previous = a2.value(4).toDouble();
    }
    // The critical circle is the last accepted one.
    a2.MoveLast();
    EXPECT_LE(a2.value(4).toDouble(), 1.945);
    EXPECT_GT(a2.value(4).toDouble(), 1.8);
    // Inside the area of the grid: x 2 +/- 6, y 30 +/- 8.
    constexpr double halfWidth = 6, halfHeight = 8;
    EXPECT_NEAR(a2.value(2).toDouble(), 2, halfWidth);
    EXPECT_NEAR(a2.value(3).toDouble(), 30, halfHeight);
    EXPECT_EQ(project()
                  .scalar(QStringLiteral("SELECT NRG FROM A1 WHERE ID = ?"), {vb::Variant(id)})
                  .toLong(),
              a2.value(0).toLong());
}

} // namespace

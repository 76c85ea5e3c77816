// Probabilistic pages 9 and 10: loading on the results of the demo's Monte Carlo data set and
// of a point-estimate run, their places on the screen and on paper, and small hand-made results
// for the lines, texts and points that depend on the ranges.
#include "PagesFixture.h"
#include "data/Rows.h"
#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "engine/Random.h"
#include "pages/PrintJob.h"
#include "pages/mdiPSEITE1.h"
#include "pages/mdiPSEITE2.h"
#include "platform/db/Connection.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/vb/Format.h"
#include "samples/SampleDataSets.h"
#include "support/Tolerances.h"

#include <cmath>

namespace {

using pages::PageKind;
using schema::row::P3;
using schema::row::P4;

// What a printed sheet holds inside one picture's rectangle.
struct Printed {
    std::vector<draw::Primitive> primitives;
    geometry::Rect rect;
    geometry::Rect frame;

    static bool inside(const geometry::Rect& r, QPointF p) {
        return p.x() >= r.left - 1e-6 && p.x() <= r.right + 1e-6 && p.y() >= r.top - 1e-6 &&
               p.y() <= r.bottom + 1e-6;
    }
    std::vector<draw::TextRun> texts() const {
        std::vector<draw::TextRun> runs;
        for (const draw::Primitive& p : primitives) {
            if (const auto* run = std::get_if<draw::TextRun>(&p);
                run && inside(rect, run->topLeft)) {
                runs.push_back(*run);
            }
        }
        return runs;
    }
    bool hasText(const QString& text) const {
        for (const draw::TextRun& run : texts()) {
            if (run.text == text) {
                return true;
            }
        }
        return false;
    }
    std::vector<draw::Line> lines(QRgb colour) const {
        std::vector<draw::Line> result;
        for (const draw::Primitive& p : primitives) {
            if (const auto* line = std::get_if<draw::Line>(&p);
                line && (line->pen.colour & 0xFFFFFF) == (colour & 0xFFFFFF) &&
                inside(rect, line->from) && inside(rect, line->to)) {
                result.push_back(*line);
            }
        }
        return result;
    }
    // Black vertical lines across the whole height of the plot frame.
    int fullHeightLines() const {
        int n = 0;
        for (const draw::Line& l : lines(qRgb(0, 0, 0))) {
            if (std::fabs(l.from.x() - l.to.x()) < 1e-6 && l.from.x() > frame.left + 0.1 &&
                l.from.x() < frame.right - 0.1 &&
                std::fabs(std::fabs(l.to.y() - l.from.y()) - (frame.bottom - frame.top)) < 1e-3) {
                ++n;
            }
        }
        return n;
    }
    int dots() const {
        int n = 0;
        for (const draw::Primitive& p : primitives) {
            if (const auto* dot = std::get_if<draw::Dot>(&p); dot && inside(frame, dot->at)) {
                ++n;
            }
        }
        return n;
    }
};

class ProbabilisticPages : public ::testing::Test {
protected:
    // Page 9 of the current data set, with page 10 loaded by it and a stand-in for page 11.
    pages::mdiPSEITE1* load() {
        pagestest::standInsExcept(registry, chain, {PageKind::PSEITE1, PageKind::PSEITE2});
        return static_cast<pages::mdiPSEITE1*>(registry.load(PageKind::PSEITE1));
    }
    pages::mdiPSEITE2* page10() const {
        return static_cast<pages::mdiPSEITE2*>(registry.loaded(PageKind::PSEITE2));
    }
    // The page printed on a sheet of its own; the sheet's primitives.
    std::vector<draw::Primitive> print(pages::PageFrame& page) {
        pages::PrintJob job;
        page.DRUCKEN(job);
        EXPECT_EQ(job.sheets().size(), 1u);
        return job.sheets().empty() ? std::vector<draw::Primitive>{}
                                    : job.sheets().front().primitives;
    }
    // The part of a printed sheet inside a picture, as the print placed it.
    static Printed part(const std::vector<draw::Primitive>& sheet, const pages::PageFrame& page,
                        int picture) {
        const drawing::clsGRAFIK* g = page.picture(picture)->printed.get();
        EXPECT_NE(g, nullptr);
        return {sheet, g->pictureRect(), g->marginFrame()};
    }

    // A data set with hand-made results: four classes of R and S from -100 to 300 (so the
    // marker -1 of a class without a limit-state point lies inside the window), Z from
    // MINZ to MAXZ, M from MINM to MAXM.
    std::int32_t handMade(float MINZ = -200, float MINM = 0.5f, float MAXM = 2.0f, float BEP = 2.0f,
                          float STR = 40, float MAXZ = 400) {
        data::DataSet set = samples::monteCarloEmbankment();
        set.P2.ANKL = 4;
        set.P2.MINR = -100;
        set.P2.MAXR = 300;
        set.P2.MINS = -100;
        set.P2.MAXS = 300;
        set.P2.MINZ = MINZ;
        set.P2.MAXZ = MAXZ;
        set.P2.MINM = MINM;
        set.P2.MAXM = MAXM;
        const std::int32_t id = project.add(set);
        // Class 0 has no limit-state point; class 1 one at R = RQ (r = 0); class 2 one at s = 0.
        const std::vector<P3> classes = {
            {0, 0, 0.0005f, 0, 0.001f, -1, -1, -3, -3, 0, 0, -150, 0.001f, 0.625f, 0.2f, 0.02f,
             0.03f},
            {1, 100, 0.001f, 100, 0.0015f, 250, 260, -1, -1, 0, 3.67f, -50, 0.002f, 0.875f, 0.4f,
             0.04f, 0.045f},
            {2, 200, 0.0015f, 200, 0.0005f, 270, 150, 1, 1, 0.5f, 0, 50, 0.0015f, 1.125f, 0.3f,
             0.06f, 0.015f},
            {3, 300, 0.0005f, 300, 0, -1, -1, 3, 3, 0, 0, 150, 0.0005f, 1.375f, 0.1f, 0.02f, 0}};
        for (const P3& row : classes) {
            data::writeRow(project.connection(), id, row);
        }
        P4 s;
        s.RQ = 250;
        s.STR = STR;
        s.SQ = 150;
        s.STS = 30;
        s.ZQ = 100;
        s.STZ = 50;
        s.MQ = 0.6f;
        s.STM = 0.12f;
        s.BEP = BEP;
        s.BEN = 2;
        s.PF = 0.02f;
        s.PFZ = 0.0228f;
        s.PFN = 0.0228f;
        data::writeRow(project.connection(), id, s);
        return id;
    }

    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    std::vector<PageKind> chain;
};

const QRgb blue = draw::toRgb(drawing::paletteColour(1));

TEST_F(ProbabilisticPages, load_the_monte_carlo_results_and_draw_what_the_calculation_stored) {
    const std::int32_t id = project.addCalculated(samples::monteCarloEmbankment(), 1);
    pages::mdiPSEITE1* page9 = load();
    ASSERT_NE(page9, nullptr);
    ASSERT_NE(page10(), nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page9->loadedCompletely());
    EXPECT_TRUE(page10()->loadedCompletely());
    EXPECT_EQ(chain, std::vector<PageKind>{PageKind::PSEITE3});
    EXPECT_EQ(host.progress, (std::vector<float>{10, 20, 30, 40, 50, 60}));

    const pages::ProbabilisticData& d = page9->data();
    EXPECT_EQ(d.ID, id);
    EXPECT_EQ(d.KEN, "Monte-Carlo");
    EXPECT_EQ(d.BTYP, 1);
    ASSERT_EQ(d.classCount(), 20);
    ASSERT_EQ(d.classes.size(), 20u);

    // Each histogram is a density: its classes times their width add up to 1.
    const auto total = [&](float P3::*heights, float lower, float upper) {
        double sum = 0;
        for (const P3& c : d.classes) {
            sum += double(c.*heights) * (double(upper) - lower) / d.ANKL;
        }
        return sum;
    };
    EXPECT_THAT(total(&P3::HR, d.MINR, d.MAXR), IsCloseTo(1, tolerance::singleChain));
    EXPECT_THAT(total(&P3::HS, d.MINS, d.MAXS), IsCloseTo(1, tolerance::singleChain));
    EXPECT_THAT(total(&P3::HZ, d.MINZ, d.MAXZ), IsCloseTo(1, tolerance::singleChain));

    // The table: R and S normal (PFN), the normal fit of Z (PFZ), as the cells hold them.
    const P4& s = d.P4;
    const float PFN = engine::NORMVERT(
        float(-(double(s.RQ) - s.SQ) / std::sqrt(double(s.STR) * s.STR + double(s.STS) * s.STS)));
    const float PFZ = engine::NORMVERT(float(-double(s.ZQ) / s.STZ));
    for (const pages::ProbabilisticPage* page :
         {static_cast<pages::ProbabilisticPage*>(page9),
          static_cast<pages::ProbabilisticPage*>(page10())}) {
        const drawing::CellArray& cells = page->cells();
        EXPECT_EQ(cells(0, 3).toString(), "PFN");
        EXPECT_NEAR(cells(1, 3).toDouble(), PFN, tolerance::probability);
        EXPECT_EQ(cells(0, 1).toString(), "PFZ");
        EXPECT_NEAR(cells(1, 1).toDouble(), PFZ, tolerance::probability);
        EXPECT_EQ(cells(1, 0).toDouble(), s.PF);
    }

    // The curves are the fits of the stored parameters at the class midpoints, drawn as such.
    const std::vector<float> RX = d.column(&P3::RX);
    const auto fitR =
        pages::fittedDensity(d.KZPR, {s.RQ, s.STR, s.RMIN, s.RMAX, s.LAMBDAR, s.ZETAR}, RX);
    ASSERT_TRUE(fitR.has_value());
    EXPECT_EQ(page9->curve(110), fitR);
    for (std::size_t i = 0; i < RX.size(); ++i) {
        const double u = (double(RX[i]) - s.RQ) / s.STR;
        EXPECT_THAT((*fitR)[i], IsCloseTo(std::exp(-u * u / 2) / std::sqrt(2 * M_PI) / s.STR,
                                          tolerance::single, 1e-12));
    }
    EXPECT_EQ(page9->curve(130),
              pages::fittedDensity(d.KZPS, {s.SQ, s.STS, s.SMIN, s.SMAX, s.LAMBDAS, s.ZETAS},
                                   d.column(&P3::SX)));
    EXPECT_EQ(page10()->curve(240),
              pages::fittedDensity(d.KZPM, {s.MQ, s.STM, s.MMIN, s.MMAX, s.LAMBDAM, s.ZETAM},
                                   d.column(&P3::MX)));
    const std::vector<draw::Primitive> sheet = print(*page9);
    const Printed density = part(sheet, *page9, 130);
    const drawing::clsGRAFIK& g = *page9->picture(130)->printed;
    const std::vector<draw::Line> curve = density.lines(blue);
    ASSERT_FALSE(curve.empty());
    const std::vector<float> SX = d.column(&P3::SX);
    for (std::size_t i = 0; i < SX.size(); ++i) {
        float x = 0;
        float y = 0;
        ASSERT_TRUE(
            const_cast<drawing::clsGRAFIK&>(g).KOORDTRANS(SX[i], (*page9->curve(130))[i], x, y));
        if (!Printed::inside(density.frame, QPointF(x, y))) {
            continue;
        }
        const bool vertex = std::any_of(curve.begin(), curve.end(), [&](const draw::Line& l) {
            return std::hypot(l.from.x() - x, l.from.y() - y) < 1e-3 ||
                   std::hypot(l.to.x() - x, l.to.y() - y) < 1e-3;
        });
        EXPECT_TRUE(vertex) << "class " << i;
    }
    // The header names the method; the table shows what P4 stores.
    bool method = false;
    for (const draw::Primitive& p : sheet) {
        if (const auto* run = std::get_if<draw::TextRun>(&p);
            run && run->text == "Monte-Carlo-Verfahren") {
            method = true;
            EXPECT_DOUBLE_EQ(run->topLeft.x(), 235);
            EXPECT_DOUBLE_EQ(run->topLeft.y(), 24);
            EXPECT_DOUBLE_EQ(run->font.size, 10);
        }
    }
    EXPECT_TRUE(method);
    // One dot for each class of S with a limit-state point inside the window.
    int points = 0;
    for (const P3& c : d.classes) {
        points += c.GFR >= 0 && c.GFS >= 0 && c.GFS > d.MINS && c.GFS < d.MAXS && c.GFR > d.MINR &&
                  c.GFR < d.MAXR;
    }
    EXPECT_EQ(part(sheet, *page9, 120).dots(), points);
    // Printing drew the table anew from P4.
    ASSERT_NE(page9->printedTable(), nullptr);
}

TEST_F(ProbabilisticPages, stand_in_their_places_on_the_screen_and_on_paper) {
    handMade();
    pages::mdiPSEITE1* page9 = load();
    ASSERT_NE(page9, nullptr);
    for (pages::ProbabilisticPage* page : {static_cast<pages::ProbabilisticPage*>(page9),
                                           static_cast<pages::ProbabilisticPage*>(page10())}) {
        const int first = page->pictures().front();
        SCOPED_TRACE(first);
        // Boxes as set: left, top, width, height in mm.
        const std::array<std::array<double, 4>, 5> boxes = {{{32.5, 30, 52.5, 70},
                                                             {87.5, 30, 70, 70},
                                                             {87.5, 102.5, 70, 52.5},
                                                             {167.5, 91.34, 70, 52.5},
                                                             {187, 41.17, 31, 39}}};
        for (int slot = 0; slot < 5; ++slot) {
            const pages::PageFrame::Picture* p = page->picture(first + 10 * slot);
            ASSERT_NE(p, nullptr);
            EXPECT_NEAR(p->Left / 56.7, boxes[slot][0], 1e-4);
            EXPECT_NEAR(p->Top / 56.7, boxes[slot][1], 1e-4);
            EXPECT_NEAR(p->Width / 56.7, boxes[slot][2], 1e-4);
            EXPECT_NEAR(p->Height / 56.7, boxes[slot][3], 1e-4);
        }
        // On paper each picture follows the ones printed before it.
        print(*page);
        const std::array<std::array<double, 4>, 4> paper = {{{33.9, 46.4, 52.5, 70},
                                                             {86.4, 46.4, 70, 70},
                                                             {86.4, 116.4, 70, 52.5},
                                                             {181.4, 100.4, 70, 52.5}}};
        for (int slot = 0; slot < 4; ++slot) {
            const drawing::clsGRAFIK* g = page->picture(first + 10 * slot)->printed.get();
            ASSERT_NE(g, nullptr);
            EXPECT_NEAR(g->EXDL(), paper[slot][0], tolerance::pageMm);
            EXPECT_NEAR(g->EYDO(), paper[slot][1], tolerance::pageMm);
            EXPECT_NEAR(g->ELX(), paper[slot][2], tolerance::pageMm);
            EXPECT_NEAR(g->ELY(), paper[slot][3], tolerance::pageMm);
        }
        ASSERT_NE(page->printedTable(), nullptr);
        EXPECT_NEAR(page->printedTable()->EXDL(), 203.9, tolerance::pageMm);
        EXPECT_NEAR(page->printedTable()->EYDO(), 59.4, tolerance::pageMm);
        // The screen keeps its drawing objects.
        EXPECT_EQ(page->drawingObject(first)->EXDL(), 0);
    }
}

TEST_F(ProbabilisticPages, the_lines_at_Z_0_and_M_1_follow_the_ranges) {
    // The number under a line is left out where the caption of the axis stands, in its middle.
    struct Case {
        const char* name;
        float MINZ, MAXZ, MINM, MAXM;
        bool zero;     // line Z = 0 on picture 140
        bool zeroText; // "0" under it
        bool one;      // line M = 1 on picture 240
        bool oneText;  // "1" under it
    };
    const Case cases[] = {
        {"Z and M reach below 0 and 1", -200, 400, 0.5f, 2.0f, true, true, true, true},
        {"0 and 1 in the middle of their axes", -200, 200, 0.5f, 1.5f, true, false, true, false},
        {"Z from 10, M from 1", 10, 400, 1.0f, 2.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry.unloadAll();
        handMade(c.MINZ, c.MINM, c.MAXM, 2.0f, 40, c.MAXZ);
        pages::mdiPSEITE1* page9 = load();
        ASSERT_NE(page9, nullptr);
        const Printed z = part(print(*page9), *page9, 140);
        EXPECT_EQ(z.fullHeightLines(), c.zero ? 1 : 0);
        EXPECT_EQ(z.hasText("0"), c.zeroText);
        for (const draw::TextRun& run : z.texts()) {
            if (run.text == "0") {
                EXPECT_NEAR(run.topLeft.y(), z.rect.bottom - 8.5, 1e-4);
            }
        }
        const Printed m = part(print(*page10()), *page10(), 240);
        EXPECT_EQ(m.fullHeightLines(), c.one ? 1 : 0);
        EXPECT_EQ(m.hasText("1"), c.oneText);
        for (const draw::TextRun& run : m.texts()) {
            if (run.text == "1") {
                EXPECT_NEAR(run.topLeft.y(), m.rect.bottom - 9, 1e-4);
            }
        }
    }
}

TEST_F(ProbabilisticPages, only_classes_with_a_limit_state_point_are_drawn_and_the_data_stay) {
    handMade();
    pages::mdiPSEITE1* page9 = load();
    ASSERT_NE(page9, nullptr);
    const std::vector<P3> read = page9->data().classes;
    // Classes 0 and 3 have none (-1, which lies inside the window of page 9); classes 1 and 2
    // have one, the one of class 1 at r = 0 and that of class 2 at s = 0.
    EXPECT_EQ(part(print(*page9), *page9, 120).dots(), 2);
    EXPECT_EQ(part(print(*page10()), *page10(), 220).dots(), 2);
    EXPECT_EQ(page9->data().classes, read);
    EXPECT_EQ(page10()->data().classes, read);
    EXPECT_EQ(page10()->data().column(&P3::NGFR), (std::vector<float>{0, 0, 0.5f, 0}));
    // r and s over [-k, k]: 9 deviations of R below the mean reach -100.
    EXPECT_EQ(page10()->range().lower, -9);
    EXPECT_EQ(page10()->range().upper, 9);
}

TEST_F(ProbabilisticPages, without_a_deviation_of_R_the_message_and_no_curve_of_R) {
    handMade(-200, 0.5f, 2.0f, 2.0f, 0);
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    pages::mdiPSEITE1* page9 = load();
    ASSERT_NE(page9, nullptr);
    ASSERT_EQ(prompts->recorded().size(), 2u); // picture 110, then the range of page 10
    for (const auto& prompt : prompts->recorded()) {
        EXPECT_EQ(prompt.text, "Die Standardabweichung von R = 0");
        EXPECT_EQ(prompt.icon, ui::vbInformation);
    }
    EXPECT_FALSE(page9->curve(110).has_value());
    EXPECT_TRUE(page9->curve(130).has_value());
    EXPECT_TRUE(page10()->loadedCompletely());
    // Without STR the range of r and s is the larger class bound of R as read.
    EXPECT_EQ(page10()->range().upper, 300);
    prompts->answer(ui::vbOK);
    const Printed r = part(print(*page9), *page9, 110);
    EXPECT_TRUE(r.lines(blue).empty());
    EXPECT_TRUE(r.hasText("NV (250.00; 0.00)"));
}

TEST_F(ProbabilisticPages, without_classes_the_pictures_stay_empty_and_the_chain_goes_on) {
    data::DataSet set = samples::monteCarloEmbankment();
    set.P2.ANKL = 0;
    project.add(set);
    // Without results R has no deviation either: page 10 says so when it derives its range.
    prompts->answer(ui::vbOK);
    pages::mdiPSEITE1* page9 = load();
    ASSERT_NE(page9, nullptr);
    EXPECT_TRUE(page9->loadedCompletely());
    ASSERT_NE(page10(), nullptr);
    EXPECT_EQ(chain, std::vector<PageKind>{PageKind::PSEITE3});
    const std::vector<draw::Primitive> sheet = print(*page9);
    for (int picture : {110, 130, 140}) {
        EXPECT_TRUE(page9->picture(picture)->printed != nullptr);
        EXPECT_TRUE(part(sheet, *page9, picture).lines(blue).empty());
        EXPECT_TRUE(part(sheet, *page9, picture).texts().empty());
    }
    // The table shows the (absent) probabilities as 0.
    EXPECT_EQ(page9->cells()(1, 0).toDouble(), 0);
}

TEST_F(ProbabilisticPages, the_reliability_indices_and_the_settings_rows_of_page_10) {
    const std::int32_t id = handMade(-200, 0.5f, 2.0f, 1000);
    // A stored setting of a picture is replaced at every drawing.
    project.connection().execute(
        QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, RL) VALUES (%1, 210, 1, 50)").arg(id));
    pages::mdiPSEITE1* page9 = load();
    ASSERT_NE(page9, nullptr);
    const std::vector<draw::Primitive> sheet = print(*page10());
    EXPECT_TRUE(part(sheet, *page10(), 220).hasText("BEP = - "));
    EXPECT_TRUE(part(sheet, *page10(), 220).hasText("BEN = 2.000"));
    struct Row {
        int picture;
        int OX, OY;
        double RL, RR, RO, RU;
    };
    const Row rows[] = {{110, -1, 1, 4, 10, 5, 10}, {120, 1, 1, 10, 4, 5, 10},
                        {130, 1, -1, 10, 4, 10, 6}, {140, 1, 1, 10, 4, 5, 11},
                        {210, -1, 1, 4, 10, 5, 10}, {220, 1, 1, 10, 4, 5, 10},
                        {230, 1, -1, 10, 4, 10, 6}, {240, 1, 1, 10, 4, 5, 11}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        db::Recordset r = project.connection().query(
            QStringLiteral("SELECT OX, OY, RL, RR, RO, RU FROM G0 WHERE ID = %1 AND IDOBJEKT = %2")
                .arg(id)
                .arg(row.picture));
        ASSERT_FALSE(r.isEOF());
        EXPECT_EQ(r.value(0).toDouble(), row.OX);
        EXPECT_EQ(r.value(1).toDouble(), row.OY);
        EXPECT_EQ(r.value(2).toDouble(), row.RL);
        EXPECT_EQ(r.value(3).toDouble(), row.RR);
        EXPECT_EQ(r.value(4).toDouble(), row.RO);
        EXPECT_EQ(r.value(5).toDouble(), row.RU);
    }
}

TEST_F(ProbabilisticPages, redraw_with_the_settings_of_the_data_set_they_were_loaded_for) {
    const std::int32_t id = handMade();
    ASSERT_NE(load(), nullptr);
    // Another data set becomes current while the pages stay loaded.
    const std::int32_t other = project.add(samples::monteCarloEmbankment());
    ASSERT_NE(other, id);
    const auto rows = [&](std::int32_t set) {
        return int(
            project.connection()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM G0 WHERE ID = %1 AND IDOBJEKT >= 210 "
                                       "AND IDOBJEKT <= 240")
                            .arg(set))
                .toDouble());
    };
    project.connection().execute(
        QStringLiteral("UPDATE G0 SET RL = 50 WHERE ID = %1 AND IDOBJEKT = 220").arg(id));
    const std::vector<draw::Primitive> sheet = print(*page10());
    EXPECT_TRUE(part(sheet, *page10(), 220).hasText("BEN = 2.000"));
    EXPECT_EQ(rows(other), 0);
    EXPECT_EQ(
        project.connection()
            .scalar(QStringLiteral("SELECT RL FROM G0 WHERE ID = %1 AND IDOBJEKT = 220").arg(id))
            .toDouble(),
        10);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(ProbabilisticPages, each_axis_of_page_10_carries_its_own_caption_once) {
    handMade();
    ASSERT_NE(load(), nullptr);
    const std::vector<draw::Primitive> sheet = print(*page10());
    // The r axes of 210 and 220 face each other across their common edge, and so do the s axes
    // of 220 and 230: on the sheet two captions stand side by side, one in each picture.
    struct Caption {
        int picture;
        const char* text;
    };
    for (const Caption c : {Caption{210, "r"}, Caption{210, "f(r)"}, Caption{220, "r"},
                            Caption{220, "s"}, Caption{230, "s"}, Caption{230, "f(s)"}}) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.text);
        int count = 0;
        for (const draw::TextRun& run : part(sheet, *page10(), c.picture).texts()) {
            count += run.text == QLatin1String(c.text) ? 1 : 0;
        }
        EXPECT_EQ(count, 1);
    }
}

TEST_F(ProbabilisticPages, the_method_of_a_point_estimate_run_and_no_header_when_switched_off) {
    data::DataSet set = samples::monteCarloEmbankment();
    set.E2.BTYP = schema::E2::BTYP::PointEstimate;
    project.addCalculated(set);
    pages::mdiPSEITE1* page9 = load();
    ASSERT_NE(page9, nullptr);
    EXPECT_TRUE(page10()->loadedCompletely());
    EXPECT_TRUE(prompts->recorded().empty());
    for (pages::PageFrame* page :
         {static_cast<pages::PageFrame*>(page9), static_cast<pages::PageFrame*>(page10())}) {
        const auto texts = [&] {
            std::vector<draw::TextRun> runs;
            for (const draw::Primitive& p : print(*page)) {
                if (const auto* run = std::get_if<draw::TextRun>(&p);
                    run && run->text == "Punktschätzungsverfahren") {
                    runs.push_back(*run);
                }
            }
            return runs;
        };
        const auto method = texts();
        ASSERT_EQ(method.size(), 1u);
        EXPECT_DOUBLE_EQ(method[0].topLeft.x(), 229);
        EXPECT_DOUBLE_EQ(method[0].topLeft.y(), 24);
        page->KONTEXT(false, true, draw::RGB(255, 255, 255), draw::RGB(255, 255, 255));
        EXPECT_TRUE(texts().empty());
    }
    EXPECT_TRUE(page9->curve(110).has_value());
    EXPECT_TRUE(page10()->curve(210).has_value());
}

} // namespace

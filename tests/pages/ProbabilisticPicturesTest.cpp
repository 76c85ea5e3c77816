// The pictures of the probabilistic pages on a recording: the density axis, the curve that is
// left out where there is no density, the black lines and their texts, the reliability indices
// and the table of failure probabilities.
#include "pages/ProbabilisticPictures.h"

#include "drawing/MemoryPictureStore.h"
#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Format.h"
#include "platform/vb/NumberLocale.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <gtest/gtest.h>

namespace {

using drawing::G0Column;
using pages::DensityPicture;
using pages::DensitySide;

constexpr std::int32_t probabilisticDataSet = 3;

// A fit: its code and parameters.
struct FitLike {
    std::int16_t code = 0;
    pages::FitParameters parameters{0, 1.2f, 0, 0, 0, 0};
};

class Pictures : public ::testing::Test {
protected:
    Pictures() { store->setCurrentDataSet(probabilisticDataSet); }

    // A drawing object on a box of 70 x 52.5 mm, as the upright densities have.
    drawing::clsGRAFIK& make() {
        g = std::make_unique<drawing::clsGRAFIK>(store);
        g->setEOBJEKT(&surface);
        return *g;
    }
    // An upright density of five classes from -2 to 2 with its fit.
    static DensityPicture upright(std::int16_t number, FitLike fit = {}) {
        DensityPicture p;
        p.number = number;
        p.side = DensitySide::Upright;
        p.lower = -2.5f;
        p.upper = 2.5f;
        p.caption = QStringLiteral("Z");
        p.densityCaption = QStringLiteral("f(Z)");
        p.code = fit.code;
        p.fit = fit.parameters;
        p.labelFirst = fit.parameters.mean;
        p.labelSecond = fit.parameters.deviation;
        p.quantity = QStringLiteral("Z");
        p.boxWidth = 70;
        p.boxHeight = 52.5f;
        return p;
    }
    double written(std::int16_t picture, G0Column column) const {
        return store->value(probabilisticDataSet, picture, column);
    }
    std::vector<QString> texts() const {
        std::vector<QString> result;
        for (const draw::TextRun& run : surface.all<draw::TextRun>()) {
            result.push_back(run.text);
        }
        return result;
    }
    bool hasText(const QString& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The label of the fit: the only text with a blank before its parenthesis.
    bool hasLabel() const {
        const auto all = texts();
        return std::any_of(all.begin(), all.end(),
                           [](const QString& t) { return t.contains(QStringLiteral(" (")); });
    }
    std::vector<draw::Line> linesIn(QRgb colour) const {
        std::vector<draw::Line> result;
        for (const draw::Line& line : surface.all<draw::Line>()) {
            if ((line.pen.colour & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                result.push_back(line);
            }
        }
        return result;
    }

    ScriptedPrompts prompts; // any box that is not expected fails the test
    ui::StepRunner run{ui::ErrorBoxStyle::german(QStringLiteral("Bild 140"))};
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    draw::RecordingSurface surface{draw::SurfaceKind::PictureBox, 70 * 56.7, 52.5 * 56.7};
    std::unique_ptr<drawing::clsGRAFIK> g;
    const std::vector<float> classes = {-2, -1, 0, 1, 2};
};

const QRgb paletteBlue = draw::toRgb(drawing::paletteColour(1));
const QRgb red = draw::toRgb(drawing::paletteColour(4));

TEST_F(Pictures, a_density_below_0_35_gets_the_axis_0_to_0_4_from_curve_and_outline) {
    // The curve peaks at 1 / (sqrt(2 pi) 1.2) = 0.332, the outline at 0.35; the outer classes
    // are empty.
    const std::vector<float> heights = {0, 0.2f, 0.35f, 0.2f, 0};
    const auto curve =
        pages::drawDensityPicture(make(), *store, run, upright(140), classes, heights);
    ASSERT_TRUE(curve.has_value());
    EXPECT_EQ(written(140, G0Column::YMIN), 0.0);
    EXPECT_NEAR(written(140, G0Column::YMAX), 0.4, 1e-7);
    EXPECT_TRUE(hasText("0.000"));
    EXPECT_TRUE(hasText("0.400"));
    EXPECT_TRUE(hasText("NV (0.00; 1.20)"));
    // The whole row as the picture writes it, the value axis kept as given.
    const std::pair<G0Column, double> row[] = {
        {G0Column::OX, 1},   {G0Column::OY, 1},      {G0Column::RL, 10},
        {G0Column::RR, 4},   {G0Column::RO, 5},      {G0Column::RU, 11},
        {G0Column::MYMX, 0}, {G0Column::XMIN, -2.5}, {G0Column::XMAX, 2.5}};
    for (const auto& [column, value] : row) {
        EXPECT_EQ(written(140, column), value) << drawing::columnName(column).toStdString();
    }
    EXPECT_FALSE(linesIn(paletteBlue).empty());
    EXPECT_FALSE(linesIn(red).empty());
}

TEST_F(Pictures, without_a_density_there_is_no_curve_and_the_outline_alone_sets_the_axis) {
    // Heights up to 0.05: the axis ends at 0.06. A curve of the standard normal would have
    // reached 0.4.
    const std::vector<float> heights = {0, 0.03f, 0.05f, 0.03f, 0};
    struct Case {
        const char* name;
        FitLike fit;
        const char* message; // shown once, or none
        const char* label;   // drawn, or none
    };
    const Case cases[] = {
        {"normal without deviation",
         {0, {0.5f, 0, 0, 0, 0, 0}},
         "Die Standardabweichung von Z = 0",
         "NV (0.50; 0.00)"},
        {"triangle without width", {1, {0, 1, 1, 1, 0, 0}}, nullptr, "DRV (0.00; 1.00)"},
        {"log-normal with zeta 0", {2, {0, 1, -3, 0, 0.2f, 0}}, nullptr, "LogNV (0.00; 1.00)"},
        {"unknown code", {4, {0, 1, -3, 3, 0.2f, 0.3f}}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.clear();
        prompts->clear();
        if (c.message != nullptr) {
            prompts->answer(ui::vbOK);
        }
        const auto curve =
            pages::drawDensityPicture(make(), *store, run, upright(140, c.fit), classes, heights);
        EXPECT_FALSE(curve.has_value());
        ASSERT_EQ(prompts->recorded().size(), c.message != nullptr ? 1u : 0u);
        if (c.message != nullptr) {
            EXPECT_EQ(prompts->last().text, c.message);
            EXPECT_EQ(prompts->last().icon, ui::vbInformation);
        }
        if (c.label != nullptr) {
            EXPECT_TRUE(hasText(c.label));
        } else {
            EXPECT_FALSE(hasLabel());
        }
        EXPECT_TRUE(linesIn(paletteBlue).empty());
        EXPECT_FALSE(linesIn(red).empty());
        EXPECT_NEAR(written(140, G0Column::YMAX), 0.06, 1e-7);
        EXPECT_FALSE(run.left());
    }
}

TEST_F(Pictures, the_line_at_a_value_spans_the_density_axis_with_its_text_below_it) {
    const std::vector<float> heights = {0, 0.2f, 0.35f, 0.2f, 0};
    drawing::clsGRAFIK& picture = make();
    const DensityPicture p = upright(140);
    pages::drawDensityPicture(picture, *store, run, p, classes, heights);
    surface.clear();
    pages::drawDensityMark(picture, *store, run, p, {0.0f, false, QStringLiteral("0"), 8.5f});
    // A vertical black line at Z = 0 from density 0 to 0.4 (margins 5 top, 11 bottom).
    const std::vector<draw::Line> black = linesIn(qRgb(0, 0, 0));
    ASSERT_EQ(black.size(), 1u);
    const double x0 = 10 + 2.5 / 5 * (70 - 14); // RL + (0 - MIN) / MX
    EXPECT_NEAR(black[0].from.x(), x0, 1e-4);
    EXPECT_NEAR(black[0].to.x(), x0, 1e-4);
    EXPECT_NEAR(std::max(black[0].from.y(), black[0].to.y()), 52.5 - 11, 1e-4);
    EXPECT_NEAR(std::min(black[0].from.y(), black[0].to.y()), 5, 1e-4);
    // "0" centred under it, its top 8.5 mm above the bottom edge.
    const auto runs = surface.all<draw::TextRun>();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "0");
    EXPECT_NEAR(runs[0].topLeft.x() + draw::textWidth("0", runs[0].font) / 2, x0, 1e-3);
    EXPECT_NEAR(runs[0].topLeft.y(), 52.5 - 8.5, 1e-4);
}

TEST_F(Pictures, reliability_indices_read_BEP_minus_without_a_limit_state_point) {
    const pages::ScatterPicture p{220, -4, 4, -4, 4, 2, QStringLiteral("s"), QStringLiteral("r")};
    draw::RecordingSurface box{draw::SurfaceKind::PictureBox, 70 * 56.7, 70 * 56.7};
    g = std::make_unique<drawing::clsGRAFIK>(store);
    g->setEOBJEKT(&box);
    pages::drawScatterPicture(*g, *store, run, p, {});
    box.clear();
    pages::drawReliabilityIndices(*g, *store, run, p, 1000.0f, 2.3456f, box);
    auto runs = box.all<draw::TextRun>();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "BEP = - ");
    EXPECT_EQ(runs[1].text, "BEN = 2.346");
    // BEP stands on the anchor, BEN hangs from it, both from the same x.
    EXPECT_NEAR(runs[0].topLeft.x(), runs[1].topLeft.x(), 1e-9);
    EXPECT_NEAR(runs[0].topLeft.y() + draw::cellHeight(runs[0].font), runs[1].topLeft.y(), 1e-6);

    box.clear();
    pages::drawReliabilityIndices(*g, *store, run, p, 3.25f, 2.3456f, box);
    runs = box.all<draw::TextRun>();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "BEP = 3.250");
    // The text ends near 0.9 of the window's upper bound: 3.6 in s.
    const double scale = written(220, G0Column::MX); // s per mm
    const double end = runs[0].topLeft.x() + draw::textWidth(runs[0].text, runs[0].font);
    EXPECT_NEAR((end - 10) * scale - 4, 3.6, 0.05);
}

TEST_F(Pictures, the_table_writes_every_probability_in_exponent_notation) {
    draw::RecordingSurface box{draw::SurfaceKind::PictureBox, 31 * 56.7, 39 * 56.7};
    drawing::clsTABELLE table;
    table.setEOBJEKT(&box);
    drawing::CellArray cells = pages::probabilityCells({0.000123f, 0, 0.5f, 1, 2.5e-7f, 0.0714f});
    {
        vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
        pages::drawProbabilityTable(table, run, cells);
    }
    std::vector<QString> all;
    for (const draw::TextRun& r : box.all<draw::TextRun>()) {
        all.push_back(r.text);
    }
    EXPECT_EQ(all, (std::vector<QString>{"PF", "1,23E-4", "PFZ", "0,00E+0", "PFM", "5,00E-1", "PFN",
                                         "1,00E+0", "PFP", "2,50E-7", "PFX", "7,14E-2"}));
    box.clear();
    pages::drawProbabilityTable(table, run, cells);
    EXPECT_EQ(box.all<draw::TextRun>()[3].text, "0.00E+0");
    // Six rows 5.25 mm apart and two columns 10 and 15 mm wide.
    EXPECT_NEAR(table.tableWidth(), 25, 1e-6);
}

} // namespace

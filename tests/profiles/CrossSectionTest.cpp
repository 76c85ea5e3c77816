// The boreholes of the input cross-section, drawn by the profile drawer through the pages' hook
// and printed with input page 1.
#include "pages/PagesFixture.h"
#include "pages/mdiESEITE1.h"
#include "profiles/ProfileHook.h"
#include "samples/Boreholes.h"
#include "samples/SampleDataSets.h"

#include <QDir>

namespace {

TEST(CrossSectionProfiles, input_page_1_of_the_cutting_shows_its_borehole_beside_the_slope) {
    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pagestest::WindowHost host;
    pages::PageRegistry registry{host};
    std::vector<pages::PageKind> chain;
    project.add(samples::layeredCutting());
    samples::writeProfileDatabase(
        QDir(project.context().projectsFolder).filePath(project.context().project),
        {samples::cuttingBorehole()});

    profiles::installProfiles(registry.hooks());
    pagestest::standInsExcept(registry, chain, {pages::PageKind::ESEITE1});
    auto* page = static_cast<pages::mdiESEITE1*>(registry.load(pages::PageKind::ESEITE1));
    ASSERT_NE(page, nullptr);
    pages::PrintJob job;
    page->DRUCKEN(job);
    ASSERT_EQ(job.sheets().size(), 1u);
    const pages::PrintJob::Sheet& sheet = job.sheets().front();

    // The descriptions of the three layers; the cross-section hides the levels.
    const QStringList texts = pagestest::sheetTexts(sheet);
    for (const char* description : {"U, t, s', st", "S, u', md", "T, u, st"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(description))) << description;
    }
    EXPECT_FALSE(texts.contains(QStringLiteral("4.00")));

    // The column in the colours of its soil groups, one layer under the other, 5 mm wide.
    const QRgb colours[] = {qRgb(90, 100, 10), qRgb(255, 100, 0), qRgb(153, 102, 204)};
    std::vector<QRectF> layers;
    for (const QRgb colour : colours) {
        for (const draw::Primitive& primitive : sheet.primitives) {
            const auto* box = std::get_if<draw::Box>(&primitive);
            if (box != nullptr && box->fill == colour) {
                layers.push_back(box->rect.normalized());
            }
        }
    }
    ASSERT_EQ(layers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(layers[i].width(), 5.0, 0.05) << i;
        EXPECT_NEAR(layers[i].left(), layers[0].left(), 1e-6) << i;
        if (i > 0) {
            EXPECT_NEAR(layers[i].top(), layers[i - 1].bottom(), 0.05) << i;
        }
    }
    // 4 m, 10 m and 6 m thick.
    EXPECT_NEAR(layers[1].height() / layers[0].height(), 2.5, 0.02);
    EXPECT_NEAR(layers[2].height() / layers[0].height(), 1.5, 0.02);
    EXPECT_TRUE(prompts->recorded().empty());
    registry.unloadAll();
}

} // namespace

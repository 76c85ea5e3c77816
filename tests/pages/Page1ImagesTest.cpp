// Result page 1 as it looks: the cross-section of a circle search and of a prism with every
// option on, and the legend, against control images.
#include "PagesFixture.h"
#include "drawing/MemoryPictureStore.h"
#include "pages/mdiSEITE1.h"
#include "platform/db/Connection.h"
#include "platform/draw/PictureBox.h"
#include "samples/SampleDataSets.h"
#include "support/ControlImages.h"

namespace {

// Every option of the cross-section on: all elements, both diagrams of the sections, the
// iso-safety lines with their labels in five steps, the quadrilateral and the search paths.
void everyOption(db::Connection& cnn) {
    QStringList flags;
    for (const char* flag :
         {"BO0",  "BO1",  "BO2",  "BO3",  "BO4",  "BO5",  "BO7",  "BO8",  "BO9",  "BO10", "BO11",
          "BO12", "BO13", "BO14", "BO15", "BO16", "BO21", "BO23", "BO25", "BO28", "BO43", "BO44"}) {
        flags << QStringLiteral("%1 = 1").arg(QString::fromLatin1(flag));
    }
    cnn.execute(QStringLiteral("UPDATE E10 SET ") + flags.join(", ") +
                QStringLiteral(", BOLSE = 1, BOLHE = 1"));
    cnn.execute(QStringLiteral("UPDATE A1 SET BO50 = 1, BO51 = 1, BO52 = 1, IT = 5, BO60 = 1, "
                               "BO61 = 1, BO62 = 1, BO70 = 1, BO71 = 1, BO72 = 1, BO73 = 1, "
                               "BO74 = 1, BO75 = 1, BO76 = 1, BO77 = 1, BO78 = 3"));
}

class Page1Images : public ::testing::Test {
protected:
    // The page of the data set with every option on, its pictures drawn again.
    pages::mdiSEITE1* page(const data::DataSet& set) {
        project.addCalculated(set);
        pagestest::standInsExcept(registry, chain, {pages::PageKind::SEITE1});
        auto* page = static_cast<pages::mdiSEITE1*>(registry.load(pages::PageKind::SEITE1));
        everyOption(project.connection());
        for (int picture : page->pictures()) {
            page->BILD(picture, 0);
        }
        return page;
    }
    static QString control(const char* name) {
        return QStringLiteral(PAGES_IMAGES_DIR "/") + QString::fromLatin1(name) +
               QStringLiteral(".png");
    }

    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    std::vector<pages::PageKind> chain;
};

TEST_F(Page1Images, the_cross_section_of_a_circle_search_with_every_option) {
    pages::mdiSEITE1* p = page(samples::layeredCutting());
    ASSERT_TRUE(p->loadedCompletely());
    EXPECT_TRUE(
        controlimages::matches(p->pictureBox(11)->surface().image(), control("page1_circles")));
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(Page1Images, the_cross_section_of_a_prism_with_every_option) {
    pages::mdiSEITE1* p = page(samples::prismaticSlip());
    ASSERT_TRUE(p->loadedCompletely());
    EXPECT_TRUE(
        controlimages::matches(p->pictureBox(11)->surface().image(), control("page1_prism")));
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(Page1Images, the_legend_and_the_small_pictures) {
    pages::mdiSEITE1* p = page(samples::homogeneousEmbankment());
    ASSERT_TRUE(p->loadedCompletely());
    for (const auto& [picture, name] :
         {std::pair{12, "page1_general"}, std::pair{13, "page1_scales"},
          std::pair{14, "page1_reliability"}, std::pair{15, "page1_legend"}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(
            controlimages::matches(p->pictureBox(picture)->surface().image(), control(name)));
    }
    EXPECT_TRUE(prompts->recorded().empty());
}

} // namespace

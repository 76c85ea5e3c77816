// The commands of input page 1: printing, the CAD export's scales, and the mouse on the
// cross-section with the graphic digitising input.
#include "PagesFixture.h"
#include "data/DataSets.h"
#include "drawing/OverridingPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "pages/PrintJob.h"
#include "pages/mdiESEITE1.h"
#include "platform/db/Connection.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "samples/Boreholes.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/Tolerances.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

using pages::PageKind;
using G0 = drawing::G0Column;

class InputCommands : public ::testing::Test {
protected:
    pages::mdiESEITE1* load() {
        pagestest::standInsExcept(registry, chain, {PageKind::ESEITE1});
        auto* page = static_cast<pages::mdiESEITE1*>(registry.load(PageKind::ESEITE1));
        if (page != nullptr) {
            registry.show(*page);
        }
        return page;
    }
    // The settings row of the cross-section as stored.
    std::vector<double> row11() {
        std::vector<double> values;
        auto rs = project.connection().query(
            "SELECT OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX, MYMX, MX, MY, MSP FROM G0 "
            "WHERE IDOBJEKT=11");
        for (int i = 0; i < 14 && !rs.isEOF(); ++i) {
            const vb::Variant v = rs.value(i);
            values.push_back(v.isNull() ? -999.0 : v.toDouble());
        }
        return values;
    }

    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pagestest::WindowHost host;
    pages::PageRegistry registry{host};
    std::vector<PageKind> chain;
};

TEST_F(InputCommands, prints_the_cross_section_3_mm_left_and_15_mm_down_and_the_others_5_mm_down) {
    project.addCalculated(samples::layeredCutting());
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    pages::PrintJob job;
    page->DRUCKEN(job);
    ASSERT_EQ(job.sheets().size(), 1u);
    EXPECT_TRUE(job.sheets().front().landscape);
    const QStringList texts = pagestest::sheetTexts(job.sheets().front());
    EXPECT_TRUE(texts.contains("Seite 1/8")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Eine hydraulische Höhenlinie"));
    pagestest::expectPrintPlaces(*page, {{11, 15, 30, 170, 130, 12, 45},
                                         {12, 109, 31, 75, 30, 109, 36},
                                         {13, 187.5, 30, 95, 20, 187.5, 35},
                                         {14, 187.5, 51.5, 78, 30, 187.5, 56.5},
                                         {15, 187.5, 100, 70, 65, 187.5, 105}});
    // Paper shows the part of the cross-section that the screen's scroll bars select.
    EXPECT_EQ(page->picture(11)->printed->EXBALKEN(), page->picture(11)->hsc.get());

    // A probabilistic analysis counts eleven sheets.
    registry.unloadAll();
    project.add(samples::monteCarloEmbankment());
    page = load();
    ASSERT_NE(page, nullptr);
    pages::PrintJob probabilistic;
    page->DRUCKEN(probabilistic);
    ASSERT_EQ(probabilistic.sheets().size(), 1u);
    EXPECT_TRUE(pagestest::sheetTexts(probabilistic.sheets().front()).contains("Seite 1/11"));
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(InputCommands, a_comment_of_millions_of_characters_prints_the_start_of_its_line) {
    // As an older or a foreign file may hold them: a comment of 16 Mi characters and a long
    // name. The page loads on the screen and prints; each line shows the start of its text,
    // and the sheet is given a few lines' characters, not millions.
    project.addCalculated(samples::layeredCutting());
    const QString comment = QStringLiteral("Böschung bei Hochwasser ").repeated(700000);
    const QString name = QStringLiteral("Einschnitt ").repeated(25000);
    project.connection().execute(QStringLiteral("UPDATE E1 SET KEN=?, KOM=?"),
                                 {vb::Variant(name), vb::Variant(comment)});
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->KOM(), comment.left(data::titleCharacters)); // only its start is read
    pages::PrintJob job;
    page->DRUCKEN(job);
    ASSERT_EQ(job.sheets().size(), 1u);
    const QStringList texts = pagestest::sheetTexts(job.sheets().front());
    EXPECT_LT(texts.join(QString()).size(), 20000);
    const auto starts = [&](const QString& text, const QString& label) {
        return std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
            return t.size() > label.size() + 100 && t.startsWith(label) &&
                   text.startsWith(t.mid(label.size()));
        });
    };
    EXPECT_TRUE(starts(comment, QString()));
    EXPECT_TRUE(starts(name, QStringLiteral("Datensatz ")));
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(project.connection().scalar(QStringLiteral("SELECT [KOM] FROM [E1]")),
              vb::Variant(comment)); // the data are kept whole
}

TEST_F(InputCommands, an_export_leaves_the_stored_scales_of_the_cross_section_as_they_were) {
    project.addCalculated(samples::layeredCutting());
    // The soil-profile database, so that the export draws the borehole too.
    const QString folder =
        QDir(project.context().projectsFolder).filePath(project.context().project);
    QDir().mkpath(folder);
    const QString profiles = QDir(folder).filePath(QStringLiteral("PROFILE.mdb"));
    samples::copyTemplate(QStringLiteral("PROFILE.mdb"), profiles);
    samples::writeBorehole(*db::Connection::open(profiles), samples::cuttingBorehole());

    struct Document : pages::ExportDocument {};
    Document document;
    draw::RecordingSurface cad(draw::SurfaceKind::Other);
    std::vector<double> drawingScales;
    // Each profile drawn: whether into the CAD drawing, and the scale MX the drawer reads.
    std::vector<std::pair<bool, double>> profileCalls;
    const auto scales = [](drawing::PictureStore& store, std::int32_t id) {
        const G0 columns[] = {G0::MX, G0::MY};
        double values[] = {0, 0};
        EXPECT_TRUE(store.readG0(id, 11, columns, values));
        return std::vector<double>(std::begin(values), std::end(values));
    };
    registry.hooks().cadDrawing = [&](pages::ExportDocument& doc, bool,
                                      std::shared_ptr<drawing::PictureStore> settings) {
        EXPECT_EQ(&doc, &document);
        drawingScales = scales(*settings, settings->currentDataSet());
        auto g = std::make_unique<drawing::clsGRAFIK>(settings);
        g->setEOBJEKT(&cad);
        return g;
    };
    registry.hooks().clsPROFIL = [&](const pages::ProfileCall& call) {
        profileCalls.emplace_back(call.EBOACAD, scales(*call.settings, call.EclsBILD.EID())[0]);
        EXPECT_EQ(call.SG, call.EBOACAD ? 1 : 6);
    };
    std::vector<std::vector<double>> rowAfterExport;
    registry.hooks().EXPORTINFO = [&](const QString& text) {
        if (text.startsWith("Die Bildschirmansicht")) {
            rowAfterExport.push_back(row11());
        }
    };
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(profileCalls.size(), 1u);
    EXPECT_FALSE(profileCalls[0].first);

    // A computed scale, and the automatic scale 0 that the digitising input leaves.
    for (const char* reset : {"", "UPDATE G0 SET MX=0, MY=0 WHERE IDOBJEKT=11"}) {
        SCOPED_TRACE(reset);
        if (*reset != '\0') {
            project.connection().execute(reset);
        }
        const std::vector<double> before = row11();
        rowAfterExport.clear();
        profileCalls.clear();
        page->SEITEA(document, true);
        EXPECT_EQ(drawingScales, (std::vector<double>{1, 1}));
        // The export's profile drawer works at its own scale, given in memory; the screen's
        // drawing afterwards at the stored one.
        ASSERT_EQ(profileCalls.size(), 2u);
        EXPECT_EQ(profileCalls[0], std::make_pair(true, 0.3));
        EXPECT_FALSE(profileCalls[1].first);
        EXPECT_NE(profileCalls[1].second, 0.3);
        ASSERT_EQ(rowAfterExport.size(), 1u);
        EXPECT_EQ(rowAfterExport[0], before);
    }

    // Cancel in the export's box leaves at once; nothing was written.
    const std::vector<double> before = row11();
    registry.hooks().EXPORTINFO = [](const QString&) { vb::raise(vb::FileNotFound); };
    prompts->answer(ui::vbCancel);
    page->SEITEA(document, false);
    EXPECT_EQ(prompts->last().title, "Sub SEITEA, mdiSEITE1");
    EXPECT_EQ(row11(), before);
}

TEST_F(InputCommands, the_mouse_reaches_the_digitising_input_only_while_it_is_open) {
    project.addCalculated(samples::homogeneousEmbankment());
    int opened = 0;
    std::vector<std::pair<float, float>> moves;
    std::vector<std::pair<float, float>> clicks;
    std::vector<const draw::DrawingSurface*> clickedOn;
    std::vector<pages::Page*> optionsFor;
    pages::mdiESEITE1* page = nullptr;
    registry.hooks().frmDIGIT.show = [&](pages::mdiESEITE1& p) {
        ++opened;
        EXPECT_EQ(&p, page);
        EXPECT_EQ(host.digitising, ""); // the window first, the flag afterwards
    };
    registry.hooks().frmDIGIT.MAUSKOORD = [&](float X, float Y) { moves.emplace_back(X, Y); };
    registry.hooks().frmDIGIT.KLICK = [&](float X, float Y, std::int16_t SKTX, std::int16_t SKTY) {
        EXPECT_EQ(SKTX, 0);
        EXPECT_EQ(SKTY, 0);
        clicks.emplace_back(X, Y);
        clickedOn.push_back(page->clsBILD11()->EOBJEKT());
    };
    registry.hooks().frmKONTEXT11 = [&](pages::Page& p) { optionsFor.push_back(&p); };
    page = load();
    ASSERT_NE(page, nullptr);
    draw::PictureBox* box = page->crossSection();
    ASSERT_EQ(box, page->pictureBox(11));
    const QPointF at(50, 40);
    const std::pair<float, float> mm(float(50 / units::screenPixelsPerMm),
                                     float(40 / units::screenPixelsPerMm));
    const auto move = [&](Qt::MouseButtons held) {
        QMouseEvent event(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    };
    const auto release = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), button,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    };

    // Before the digitising input is open, nothing reaches it.
    move(Qt::LeftButton);
    release(Qt::LeftButton);
    EXPECT_TRUE(moves.empty());
    EXPECT_TRUE(clicks.empty());

    QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(host.digitising, "DIGIT");
    clicks.clear();
    clickedOn.clear();

    // Moves with the left button alone held, and releases of the left button.
    move(Qt::LeftButton);
    move(Qt::NoButton);
    move(Qt::RightButton);
    move(Qt::LeftButton | Qt::RightButton);
    release(Qt::RightButton);
    release(Qt::MiddleButton);
    release(Qt::LeftButton);
    EXPECT_EQ(moves, (std::vector<std::pair<float, float>>{mm}));
    EXPECT_EQ(clicks, (std::vector<std::pair<float, float>>{mm}));

    // The right button opens the cross-section's options, also while digitising.
    QTest::mousePress(box, Qt::RightButton, Qt::NoModifier, at.toPoint());
    EXPECT_EQ(optionsFor, std::vector<pages::Page*>{page});

    // After a print, also a cancelled one, a click converts through the screen's drawing.
    QTemporaryDir dir;
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        if (answer == ui::vbOK) {
            pages::PrintJob job;
            page->DRUCKEN(job);
        } else {
            prompts->answer(answer);
            draw::PrinterOptions unstartable;
            unstartable.outputFile = dir.filePath("none/page.pdf");
            pages::PrintJob job(unstartable);
            page->DRUCKEN(job);
            job.finish();
            EXPECT_EQ(prompts->last().title, "Drucken von Seite 1");
        }
        clickedOn.clear();
        release(Qt::LeftButton);
        ASSERT_EQ(clickedOn.size(), 1u);
        EXPECT_EQ(clickedOn[0], &box->surface());
    }

    // Closed (its flag cleared), the digitising input gets nothing more.
    host.digitising.clear();
    moves.clear();
    move(Qt::LeftButton);
    EXPECT_TRUE(moves.empty());
}

TEST_F(InputCommands, without_a_digitising_input_a_double_click_changes_nothing) {
    project.addCalculated(samples::homogeneousEmbankment());
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    QTest::mouseDClick(page->crossSection(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(host.digitising, "");
    EXPECT_TRUE(prompts->recorded().empty());
}

} // namespace

// The page protocol as every page gets it from the frame: layout and print places, header and
// footer, printing and its cancellation, page options, the CAD export's scales, keys,
// activation, the page click and the cross-section's mouse.
#include "PagesFixture.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsKOPFFUSS.h"
#include "pages/KeyTable.h"
#include "pages/PageTexts.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE1.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/vb/NumberLocale.h"
#include "support/Tolerances.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <variant>

namespace {

// The print options of a PDF file.
draw::PrinterOptions toFile(const QString& pdf) {
    draw::PrinterOptions options;
    options.outputFile = pdf;
    return options;
}

using pages::PageKind;
using pagestest::StandInPage;
using pagestest::WindowHost;
using G0 = drawing::G0Column;

constexpr std::int32_t frameDataSet = 7;
constexpr draw::VbColour white = draw::RGB(255, 255, 255);

class Frame : public ::testing::Test {
protected:
    // Runs after every member is initialised, so the store exists here; pages made later by any
    // test read and write settings under data set 7.
    Frame() { store->setCurrentDataSet(frameDataSet); }

    // Result page 1 as a window of its own (not loaded: the frame is under test).
    std::unique_ptr<pages::mdiSEITE1> pageOne() {
        // Built straight from the registry, so it gets the registry's hooks and store without
        // going through registry.load and its chain of other pages.
        return std::make_unique<pages::mdiSEITE1>(registry);
    }
    static QStringList texts(const pages::PrintJob::Sheet& sheet) {
        return pagestest::sheetTexts(sheet);
    }

    ScriptedPrompts prompts;
    WindowHost host;
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    // Declared after host and store, so both are initialised before the registry takes them.
    pages::PageRegistry registry{host, store};
};

// The frame's own print path: one DRUCKEN call adds exactly one sheet to the job, and page one
// prints it in landscape.
TEST_F(Frame, page_one_lays_out_its_pictures_and_prints_them_where_they_stand) {
    auto page = pageOne();
    pages::PrintJob job;
    page->DRUCKEN(job);
    ASSERT_EQ(job.sheets().size(), 1u);
    EXPECT_TRUE(job.sheets().front().landscape);
    // Each row is a picture id followed by six numbers. For the cross-section 11 the last pair, 12
    // and 45, is 3 less and 15 more than the second and third numbers. For pictures 12, 13 and 15
    // the last number is 5 more than the third. Picture 14 also moves 2 to the right.
    pagestest::expectPrintPlaces(*page, {{11, 15, 30, 170, 130, 12, 45},
                                         {12, 110, 31, 75, 30, 110, 36},
                                         {13, 187.5, 30, 85, 42, 187.5, 35},
                                         {14, 187.5, 73.5, 78, 25, 189.5, 78.5},
                                         {15, 187.5, 100, 70, 65, 187.5, 105}});
}

TEST_F(Frame, the_header_numbers_the_sheet_and_is_left_out_on_paper_and_screen_when_off) {
    struct Case {
        PageKind kind;
        std::int16_t BTYP;
        const char* number;
        bool landscape;
    };
    // The sheet count is 8 with BTYP 0 and 11 with BTYP 1 or 2. Sheet numbers follow the page
    // kind, from 4 for SEITE1 up to 11 for PSEITE3. SEITE2 and PSEITE3 are the portrait sheets
    // here.
    const Case cases[] = {
        {PageKind::SEITE1, 0, "Seite 4/8", true},    {PageKind::SEITE1, 2, "Seite 4/11", true},
        {PageKind::SEITE2, 0, "Seite 5/8", false},   {PageKind::SEITE2, 1, "Seite 5/11", false},
        {PageKind::SEITE3, 0, "Seite 6/8", true},    {PageKind::SEITE5, 0, "Seite 8/8", true},
        {PageKind::PSEITE3, 0, "Seite 11/11", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        StandInPage page(c.kind, registry, c.BTYP);
        pages::PrintJob job;
        page.DRUCKEN(job);
        ASSERT_EQ(job.sheets().size(), 1u);
        EXPECT_EQ(job.sheets()[0].landscape, c.landscape);
        EXPECT_TRUE(texts(job.sheets()[0]).contains(c.number))
            << texts(job.sheets()[0]).join('|').toStdString();

        // Header off: nothing on the page, nothing on paper.
        page.KONTEXT(false, true, white, white);
        // KONTEXT redraws the screen at once. With page and picture colour both white, a blank
        // image means no header was drawn.
        EXPECT_TRUE(pagestest::blank(page.surface().image()));
        // The same job keeps collecting sheets, so this print is sheet 1 and the next one is sheet
        // 2.
        page.DRUCKEN(job);
        EXPECT_TRUE(texts(job.sheets()[1]).isEmpty());
        EXPECT_TRUE(pagestest::blank(page.surface().image()));

        // Page numbers off: the header without its number.
        page.KONTEXT(true, false, white, white);
        EXPECT_FALSE(pagestest::blank(page.surface().image()));
        page.DRUCKEN(job);
        const QStringList header = texts(job.sheets()[2]);
        EXPECT_TRUE(header.contains(pages::texts::productName));
        // With only the page numbers off, the product name stays in the header but no "Seite" text
        // is printed.
        EXPECT_FALSE(header.join('|').contains("Seite")) << header.join('|').toStdString();
    }
}

TEST_F(Frame, a_cancelled_print_prints_nothing_and_keeps_the_screen_drawing_in_use) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int answer;
        bool redrawn;
    };
    // Cancel leaves the screen's drawing object untouched. OK lets DRUCKEN go on and replace it.
    for (const Case c : {Case{"Cancel", ui::vbCancel, false}, Case{"OK", ui::vbOK, true}}) {
        SCOPED_TRACE(c.name);
        auto page = pageOne();
        page->BILD11(0);
        const drawing::clsGRAFIK* screen = page->drawingObject(11);
        ASSERT_NE(screen, nullptr);
        // A printer that cannot start: the sheet cannot go to it.
        prompts->answer(c.answer);
        {
            // The folder "none" does not exist in the temporary directory, so the PDF cannot be
            // opened and no sheet is added.
            pages::PrintJob job(toFile(dir.filePath("none/page.pdf")));
            page->DRUCKEN(job);
            EXPECT_TRUE(job.sheets().empty());
            job.finish();
        }
        EXPECT_EQ(prompts->last().title, "Drucken von Seite 1");
        EXPECT_TRUE(prompts->last().text.startsWith("VB-Fehler: 482\n"));
        EXPECT_FALSE(QFile::exists(dir.filePath("none/page.pdf")));
        // The read-out and the scroll bars keep working on the screen's drawing.
        EXPECT_EQ(page->drawingObject(11) != screen, c.redrawn);
        // In both cases the object draws on the picture box's own surface, so the read-out and the
        // scroll bars keep working.
        EXPECT_EQ(page->drawingObject(11)->EOBJEKT(), &page->pictureBox(11)->surface());
    }
}

TEST_F(Frame, the_export_draws_at_the_scales_1_and_never_changes_the_stored_ones) {
    store->set(frameDataSet, 11, G0::MX, 0.25);
    store->set(frameDataSet, 11, G0::MY, 0.5);
    struct Document : pages::ExportDocument {};
    Document document;
    draw::RecordingSurface cad(draw::SurfaceKind::Other);
    std::vector<double> scalesSeen;
    bool border = false;
    QStringList info;
    registry.hooks().cadDrawing = [&](pages::ExportDocument& doc, bool BOGR,
                                      std::shared_ptr<drawing::PictureStore> settings) {
        EXPECT_EQ(&doc, &document);
        border = BOGR;
        const G0 columns[] = {G0::MX, G0::MY};
        double values[] = {0, 0};
        // The settings handed to the CAD drawing report 1 for MX and MY, not the stored 0.25 and
        // 0.5.
        EXPECT_TRUE(settings->readG0(frameDataSet, 11, columns, values));
        scalesSeen.assign(std::begin(values), std::end(values));
        // This write goes to the settings given to the export. The checks below show it never
        // reaches the store's writes or values.
        EXPECT_TRUE(settings->writeG0(frameDataSet, 11, G0::MX, 3)); // a scale computed meanwhile
        auto g = std::make_unique<drawing::clsGRAFIK>(settings);
        g->setEOBJEKT(&cad);
        return g;
    };
    registry.hooks().EXPORTINFO = [&](const QString& text) { info << text; };

    auto page = pageOne();
    // The true passed here arrives in the hook as BOGR.
    page->SEITEA(document, true);
    EXPECT_TRUE(border);
    EXPECT_EQ(scalesSeen, (std::vector<double>{1, 1}));
    // The export message comes first and the screen refresh after it. The refresh redraws picture
    // 11, which is checked below.
    EXPECT_EQ(info, (QStringList{"Das Bild wird exportiert.....",
                                 "Die Bildschirmansicht wird aktualisiert....."}));
    EXPECT_TRUE(store->writes().empty());
    EXPECT_EQ(store->value(frameDataSet, 11, G0::MX), 0.25);
    EXPECT_EQ(store->value(frameDataSet, 11, G0::MY), 0.5);
    ASSERT_NE(page->drawingObject(11), nullptr); // the screen drawn again

    // Cancel in the export's box leaves at once; the stored scales are as they were.
    registry.hooks().EXPORTINFO = [](const QString&) { vb::raise(vb::FileNotFound); };
    prompts->answer(ui::vbCancel);
    scalesSeen.clear();
    page->SEITEA(document, false);
    EXPECT_EQ(prompts->last().title, "Sub SEITEA, mdiSEITE1");
    EXPECT_TRUE(scalesSeen.empty());
    EXPECT_TRUE(store->writes().empty());
    EXPECT_EQ(store->value(frameDataSet, 11, G0::MX), 0.25);
}

// The key table over the frame table: neighbours, links that need the other group loaded or a
// probabilistic analysis, the status-bar commands and quitting.
TEST_F(Frame, keys_navigate_and_run_the_commands_as_the_frame_table_says) {
    struct Shows {
        PageKind page;
    };
    struct Nothing {};
    struct Panel {
        int panel;
    };
    struct Quit {};
    using Expect = std::variant<Shows, Nothing, Panel, Quit>;
    // The modifier bits combine with |, as the Ctrl | Shift and Ctrl | Alt cases do.
    constexpr int Shift = pages::shiftBit, Ctrl = pages::ctrlBit, Alt = pages::altBit;
    struct Case {
        const char* name;
        PageKind from;
        bool otherGroupLoaded; // input pages with result pages, and the other way round
        std::int16_t BTYP;
        int KeyCode;
        int shift;
        Expect expect;
    };
    // Key codes are Windows virtual-key values: 33 is Page Up, 34 Page Down, 27 Esc, and letters
    // use their capital ASCII codes. Extra modifiers still match (Ctrl+Shift+P, Ctrl+Alt+W,
    // Ctrl+Alt+Q). Shift alone on P does nothing. Q quits only with Alt held; Ctrl alone does
    // nothing.
    const Case cases[] = {
        {"PageUp", PageKind::SEITE1, false, 0, 33, 0, Shows{PageKind::SEITE2}},
        {"PageUp with Ctrl", PageKind::SEITE3, false, 0, 33, Ctrl, Shows{PageKind::SEITE4}},
        {"PageDown", PageKind::SEITE2, false, 0, 34, 0, Shows{PageKind::SEITE1}},
        {"PageDown to unloaded input", PageKind::SEITE1, false, 0, 34, 0, Nothing{}},
        {"PageDown to loaded input", PageKind::SEITE1, true, 0, 34, 0, Shows{PageKind::ESEITE3}},
        {"PageUp to unloaded results", PageKind::ESEITE3, false, 0, 33, 0, Nothing{}},
        {"PageUp to loaded results", PageKind::ESEITE3, true, 0, 33, 0, Shows{PageKind::SEITE1}},
        {"PageUp deterministic", PageKind::SEITE5, false, 0, 33, 0, Nothing{}},
        {"PageUp probabilistic", PageKind::SEITE5, false, 1, 33, 0, Shows{PageKind::PSEITE1}},
        {"PageDown from probabilistic", PageKind::PSEITE1, false, 1, 34, 0,
         Shows{PageKind::SEITE5}},
        {"PageUp on the last page", PageKind::PSEITE3, false, 1, 33, 0, Nothing{}},
        {"PageUp 9 to 10", PageKind::PSEITE1, false, 1, 33, 0, Shows{PageKind::PSEITE2}},
        {"PageUp 10 to 11", PageKind::PSEITE2, false, 1, 33, 0, Shows{PageKind::PSEITE3}},
        {"PageDown 11 to 10", PageKind::PSEITE3, false, 1, 34, 0, Shows{PageKind::PSEITE2}},
        {"PageDown 10 to 9", PageKind::PSEITE2, false, 1, 34, 0, Shows{PageKind::PSEITE1}},
        {"PageDown on the first page", PageKind::ESEITE1, false, 0, 34, 0, Nothing{}},
        {"Esc", PageKind::SEITE2, false, 0, 27, 0, Panel{15}},
        {"Ctrl+A", PageKind::SEITE1, false, 0, 65, Ctrl, Panel{14}},
        {"Ctrl+C", PageKind::SEITE1, false, 0, 67, Ctrl, Panel{12}},
        {"Ctrl+P", PageKind::SEITE1, false, 0, 80, Ctrl, Panel{11}},
        {"Ctrl+Shift+P", PageKind::SEITE1, false, 0, 80, Ctrl | Shift, Panel{11}},
        {"Ctrl+S", PageKind::ESEITE2, false, 0, 83, Ctrl, Panel{10}},
        {"Ctrl+W", PageKind::PSEITE2, false, 1, 87, Ctrl | Alt, Panel{13}},
        {"P alone", PageKind::SEITE1, false, 0, 80, Shift, Nothing{}},
        {"Ctrl+Q", PageKind::SEITE1, false, 0, 81, Ctrl, Nothing{}},
        {"Alt+Q", PageKind::SEITE1, false, 0, 81, Alt, Quit{}},
        {"Ctrl+Alt+Q", PageKind::SEITE1, false, 0, 81, Ctrl | Alt, Quit{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh window and registry, so panels, quits and loaded pages never
        // carry over from one case to the next.
        WindowHost window;
        pages::PageRegistry pagesOfWindow(window, store);
        std::vector<PageKind> loaded;
        pagestest::standInsExcept(pagesOfWindow, loaded, {}, c.BTYP);
        // Relies on the order of PageKind: every input kind sorts at or before ESEITE3.
        const bool input = c.from <= PageKind::ESEITE3;
        // The first page of the group is loaded before the page under test. The other group is
        // loaded only when the case asks for it, which is what the unloaded and loaded cases tell
        // apart.
        pagesOfWindow.load(input ? PageKind::ESEITE1 : PageKind::SEITE1);
        if (c.otherGroupLoaded) {
            pagesOfWindow.load(input ? PageKind::SEITE1 : PageKind::ESEITE1);
        }
        pages::PageFrame* from = pagesOfWindow.load(c.from);
        ASSERT_NE(from, nullptr);
        pagesOfWindow.show(*from);
        from->Form_KeyDown(c.KeyCode, c.shift);
        const auto* shows = std::get_if<Shows>(&c.expect);
        // Showing another page hides the page the key came from. For Panel, Nothing and Quit the
        // page stays shown.
        EXPECT_EQ(pagestest::shown(from), shows == nullptr);
        if (shows != nullptr) {
            EXPECT_TRUE(pagestest::shown(pagesOfWindow.loaded(shows->page)));
            EXPECT_EQ(window.activeChild(), pagesOfWindow.loaded(shows->page));
        }
        const auto* panel = std::get_if<Panel>(&c.expect);
        EXPECT_EQ(window.panels,
                  panel != nullptr ? std::vector<int>{panel->panel} : std::vector<int>{});
        EXPECT_EQ(window.quits, std::holds_alternative<Quit>(c.expect) ? 1 : 0);
    }
}

// A page whose load returns false must not take its neighbours with it. PageUp then loads SEITE2
// on demand.
TEST_F(Frame, a_page_not_loaded_is_loaded_when_it_is_shown_and_key_events_reach_the_page) {
    // A result page 1 whose loading ended early left page 2 unloaded.
    std::vector<PageKind> loaded;
    registry.setFactory(PageKind::SEITE1, [](pages::PageRegistry& r) {
        struct Stopped : StandInPage {
            using StandInPage::StandInPage;
            bool load() override { return false; }
        };
        return new Stopped(PageKind::SEITE1, r, 0);
    });
    pagestest::standInsExcept(registry, loaded, {PageKind::SEITE1});
    pages::PageFrame* one = registry.load(PageKind::SEITE1);
    ASSERT_NE(one, nullptr);
    // Loading SEITE1 loaded no other page, because its own load stopped.
    EXPECT_TRUE(loaded.empty());
    registry.show(*one);
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    // A real Qt key press, sent to the page widget, ends up in the frame's key handling.
    QCoreApplication::sendEvent(one, &pageUp);
    EXPECT_EQ(loaded.front(), PageKind::SEITE2);
    EXPECT_TRUE(pagestest::shown(registry.loaded(PageKind::SEITE2)));

    // The Qt modifiers map to the same Ctrl+Shift+P as in the key table, so panel 11 is run.
    QKeyEvent print(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(registry.loaded(PageKind::SEITE2), &print);
    EXPECT_EQ(host.panels, std::vector<int>{11});
}

TEST_F(Frame, panel_14_is_offered_only_on_input_page_1_and_result_page_1) {
    std::vector<PageKind> loaded;
    // BTYP 1 makes the probabilistic pages part of the frame table's walk as well.
    pagestest::standInsExcept(registry, loaded, {}, 1);
    for (const pages::FrameRow& row : pages::frameTable()) {
        SCOPED_TRACE(row.form);
        pages::PageFrame* page = registry.load(row.kind);
        ASSERT_NE(page, nullptr);
        registry.show(*page);
        // Sheets 1 and 4 are input page 1 and result page 1. Showing any other page must hide
        // panel 14 again.
        EXPECT_EQ(host.panel14Visible, row.sheet == 1 || row.sheet == 4);
    }
}

TEST_F(Frame, a_click_on_the_page_opens_the_page_options_preset_from_the_page) {
    std::optional<pages::PageOptions> preset;
    registry.hooks().frmKONTEXT = [&](const pages::PageOptions& options) { preset = options; };
    auto page = pageOne();
    // The four arguments come back in the preset in this order: BOKF, BOKFS, page colour, picture
    // colour.
    page->KONTEXT(false, true, draw::RGB(200, 210, 220), draw::RGB(1, 2, 3));
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), page->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page.get(), &click);
    ASSERT_TRUE(preset);
    EXPECT_FALSE(preset->BOKF);
    EXPECT_TRUE(preset->BOKFS);
    EXPECT_EQ(preset->pageColour, draw::RGB(200, 210, 220));
    EXPECT_EQ(preset->pictureColour, draw::RGB(1, 2, 3));

    // A click on a picture is no click on the page.
    preset.reset();
    // The same press, sent to picture 13 instead of the page, must not open the page options.
    QMouseEvent onPicture(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->pictureBox(13), &onPicture);
    EXPECT_FALSE(preset);
}

TEST_F(Frame, the_cross_section_toggles_the_cross_hair_and_reads_out_world_coordinates) {
    // The settings of the cross-section that the coordinate transform of picture 11 reads.
    const std::pair<G0, double> settings[] = {
        {G0::OX, 1},   {G0::OY, 1},    {G0::RL, 10},  {G0::RR, 10},   {G0::RO, 10}, {G0::RU, 10},
        {G0::XMIN, 0}, {G0::XMAX, 50}, {G0::YMIN, 0}, {G0::YMAX, 40}, {G0::MYMX, 1}};
    for (const auto& [column, value] : settings) {
        store->set(frameDataSet, 11, column, value);
    }
    auto page = pageOne();
    std::vector<pages::Page*> optionsFor;
    registry.hooks().frmKONTEXT11 = [&](pages::Page& p) { optionsFor.push_back(&p); };
    page->BILD11(0);
    drawing::clsGRAFIK& g = *page->drawingObject(11);
    g.setEAXEX(0);
    g.setEAXEY(0);
    g.SKALEN();
    float XP = 0, YP = 0;
    // Maps the world point 12.35, 7.5 to a position in millimetres. The line below turns it into
    // screen pixels.
    ASSERT_TRUE(g.KOORDTRANS(12.35f, 7.5f, XP, YP));
    const QPointF at(XP * units::screenPixelsPerMm, YP * units::screenPixelsPerMm);

    // A comma as decimal sign, so the read-out shows "12,35" and "7,50" with two decimals.
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    draw::PictureBox* box = page->crossSection();
    ASSERT_EQ(box, page->pictureBox(11));
    const auto press = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, at, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    };
    const auto move = [&] {
        QMouseEvent event(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
        return box->toolTip();
    };
    // Before the left button turns the cross-hair on, a move shows no tooltip.
    EXPECT_EQ(move(), "");
    press(Qt::LeftButton);
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(move(), "x = 12,35 [m]; y = 7,50 [m]");
    press(Qt::RightButton); // the option dialog, the cross-hair as it was
    EXPECT_EQ(optionsFor, std::vector<pages::Page*>{page.get()});
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    // The middle button returns the arrow cursor, and moves show no read-out any more.
    press(Qt::MiddleButton);
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(move(), "");

    // Moving a scroll bar draws the cross-section again (a new drawing object for the screen).
    const drawing::clsGRAFIK* before = page->drawingObject(11);
    // Changing the value of the horizontal bar inside the picture's scroll bar triggers a redraw.
    QScrollBar* bar = page->picture(11)->hsc->widget();
    bar->setValue(bar->value() + 1);
    EXPECT_NE(page->drawingObject(11), before);
    // The new drawing object is tied to the same horizontal scroll bar of picture 11.
    EXPECT_EQ(page->drawingObject(11)->EXBALKEN(), page->picture(11)->hsc.get());
}

} // namespace

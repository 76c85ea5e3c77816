// The dialogs on real pages: opened through the pages' hooks, their OK acting on the pages.
#include "DialogsFixture.h"
#include "dialogs/OptionDialogs.h"
#include "dialogs/frmKONTEXT.h"
#include "dialogs/frmKONTEXT11.h"
#include "dialogs/frmKONTEXT21.h"
#include "pages/PagesFixture.h"
#include "pages/mdiSEITE1.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"

#include <QTest>
#include <array>

namespace {

using namespace dialogtest;
using pages::PageKind;

// The right click on picture 11 must open the cross-section dialog through the page's hook. The
// hook is pointed at the test's own frmKONTEXT11. Its OK must write BO0 back and leave a picture
// that the page, redrawing on its own, reproduces exactly.
TEST(EndToEnd, unchecking_the_layer_boundaries_redraws_the_cross_section_without_them) {
    ScriptedPrompts prompts;
    vb::ScopedNumberLocale locale(german);
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    project.addCalculated(samples::layeredCutting());
    standInsBut(registry, {PageKind::SEITE1});
    dialogs::frmKONTEXT11 dialog(registry.store());
    // The hook receives the page whose picture was clicked, and open binds the dialog to that page
    // before it is shown, so OK later writes for and redraws this page.
    registry.hooks().frmKONTEXT11 = [&dialog](pages::Page& page) { dialog.open(&page)->show(); };
    auto* page = static_cast<pages::mdiSEITE1*>(registry.load(PageKind::SEITE1));
    ASSERT_TRUE(page->loadedCompletely());
    // The redraw that follows draws the kept image from exactly these settings (boundaries on, BO5
    // off) rather than from whatever the calculated sample stored.
    project.connection().execute(QStringLiteral("UPDATE E10 SET BO0 = 1, BO5 = 0"));
    page->BILD(11, 0);
    const QImage before = page->pictureBox(11)->surface().image();

    // Only the hook assigned above turns this click into a window, so the next assertion also
    // proves the click reached the hook.
    QTest::mouseClick(page->pictureBox(11), Qt::RightButton, {}, QPoint(40, 40));
    ASSERT_TRUE(dialog.controls().window);
    // The dialog served the page as a result page, which decides the form and tabs shot below.
    EXPECT_EQ(dialog.served(), dialogs::ServedPage::Result);
    for (int tab = 0; tab < 5; ++tab) {
        dialog.controls().window->SSTab->Tab(tab);
        shoot(*dialog.controls().window, QStringLiteral("kontext11_result_%1").arg(tab));
    }
    ASSERT_EQ(dialog.controls().box("BO0").Value(), 1);
    dialog.controls().box("BO0").Value(0);
    // cmdOK_Click runs synchronously, so by the next line E10 holds the new value and the page has
    // already redrawn picture 11.
    dialog.cmdOK_Click();
    EXPECT_EQ(project.connection().scalar(QStringLiteral("SELECT BO0 FROM E10")).toString(), "0");
    const QImage after = page->pictureBox(11)->surface().image();
    EXPECT_NE(after, before);
    // What the page draws by itself with the layer boundaries off: the dialog wrote back every
    // other setting as it found it.
    page->BILD(11, 0);
    EXPECT_EQ(page->pictureBox(11)->surface().image(), after);
    EXPECT_TRUE(prompts->recorded().empty());
}

// The BOKF box is unchecked while SEITE2 is active, but OK must apply it to SEITE3, the page
// active when OK is pressed, and then close the window.
TEST(EndToEnd, the_page_layout_dialog_applies_to_the_page_active_at_ok) {
    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    project.add(samples::homogeneousEmbankment());
    pagestest::WindowHost host;
    pages::PageRegistry registry{host};
    standInsBut(registry, {});
    const auto installed = dialogs::installOptionDialogs(registry);
    pages::PageFrame* first = registry.load(PageKind::SEITE2);
    pages::PageFrame* second = registry.load(PageKind::SEITE3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    registry.show(*first);
    // A click on the first page opens the page-layout dialog from the installed set; that dialog
    // is shared by all pages rather than owned by one.
    first->Form_Click();
    dialogs::KONTEXTWindow* window = installed->kontext().window();
    ASSERT_NE(window, nullptr);
    shoot(*window, QStringLiteral("kontext"));
    window->chkBOKF->Value(0);
    registry.show(*second);
    ASSERT_EQ(dialogs::activePage(registry), second);
    installed->kontext().cmdOK_Click();
    EXPECT_FALSE(second->BOKF());
    // The first page keeps BOKF on, so the dialog never wrote to the page it was opened from.
    EXPECT_TRUE(first->BOKF());
    EXPECT_EQ(installed->kontext().window(), nullptr);
}

TEST(EndToEnd, dialogs_installed_before_a_project_is_open_work_on_its_working_copy) {
    // The program installs the dialogs before it opens the working copy.
    ScriptedPrompts prompts;
    vb::ScopedNumberLocale locale(german);
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    const auto installed = dialogs::installOptionDialogs(registry);
    fixtures::CalculatedProject project;
    const std::int32_t id = project.add(samples::homogeneousEmbankment());
    // This G0 row is inserted after installation, with RL 12 and MX 2.5. The dialog shows them as
    // 12,0 and 25,0 (the scale times ten, with a German comma), which proves it reads the project
    // opened after it was installed.
    project.connection().execute(
        QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, "
                       "YMAX, MX, MY) VALUES (?, 21, 1, -1, 12, 8, 8, 12, -500, 500, -500, 500, "
                       "2.5, 2.5)"),
        {vb::Variant(id)});
    RecordingPage page(PageKind::SEITE2);
    installed->kontext21().open(&page);
    EXPECT_EQ(installed->kontext21().controls().txtRL->Text(), "12,0");
    EXPECT_EQ(installed->kontext21().controls().txtMX->Text(), "25,0");
    // Cancel closes the dialog without writing, leaving the project as inserted.
    installed->kontext21().cmdABBRECHEN_Click();
}

// Chooses the second entries of the window's lists for the lower bounds and the third for the
// lengths; gives XMIN, XMAX, YMIN, YMAX as chosen.
template <typename Controls> std::array<double, 4> chooseWindow(Controls& w) {
    const auto number = [](const controls::ComboBox* box, int index) {
        return box->List(index).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const double XMIN = number(w.cboXMIN, 1), XDIFF = number(w.cboXDIFF, 2);
    const double YMIN = number(w.cboYMIN, 1), YDIFF = number(w.cboYDIFF, 2);
    w.cboXMIN->Text(w.cboXMIN->List(1));
    w.cboXDIFF->Text(w.cboXDIFF->List(2));
    w.cboYMIN->Text(w.cboYMIN->List(1));
    w.cboYDIFF->Text(w.cboYDIFF->List(2));
    // Upper bounds are lower bound plus width; a lower bound of -950 with a width of 150, for
    // example, gives the range -950 to -800.
    return {XMIN, XMIN + XDIFF, YMIN, YMIN + YDIFF};
}

TEST(EndToEnd, a_window_chosen_in_the_options_survives_the_redraw_of_its_page) {
    struct Case {
        const char* name;
        PageKind kind;
        int picture;
        bool calculated;
    };
    const Case cases[] = {
        // Without layer boundaries the page asks for the window while it loads, before the
        // picture has any settings.
        {"input page 1 without layer boundaries", PageKind::ESEITE1, 11, false},
        {"result page 1", PageKind::SEITE1, 11, true},
        {"result page 2", PageKind::SEITE2, 21, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        vb::ScopedNumberLocale locale(german);
        fixtures::CalculatedProject project;
        pages::HeadlessHost host;
        pages::PageRegistry registry{host};
        if (c.calculated) {
            project.addCalculated(samples::homogeneousEmbankment());
        } else {
            project.add(samples::homogeneousEmbankment());
            // With E4 emptied the input page has no layer boundaries, the condition of the first
            // case.
            project.connection().execute(QStringLiteral("DELETE FROM E4"));
        }
        standInsBut(registry, {c.kind});
        dialogs::frmKONTEXT11 crossSection(registry.store());
        dialogs::frmKONTEXT21 forcePolygon(registry.store());
        std::array<double, 4> chosen{};
        // Picture 21 is the force polygon, served by frmKONTEXT21; every other picture goes to the
        // cross-section dialog.
        const auto chooseAndOk = [&](pages::Page& page) {
            if (c.picture == 21) {
                forcePolygon.open(&page);
                chosen = chooseWindow(forcePolygon.controls());
                forcePolygon.cmdOK_Click();
            } else {
                crossSection.open(&page);
                chosen = chooseWindow(crossSection.controls());
                crossSection.cmdOK_Click();
            }
        };
        // On the input page the choice has to happen inside the hook that fires during load.
        // Result pages get it directly after load.
        if (!c.calculated) {
            registry.hooks().frmKONTEXT11 = chooseAndOk;
        }
        pages::PageFrame* page = registry.load(c.kind);
        ASSERT_NE(page, nullptr);
        if (c.calculated) {
            chooseAndOk(*page);
        }
        // This redraw must not overwrite the chosen window; the stored G0 bounds are compared with
        // what chooseWindow picked.
        page->BILD(c.picture, 0);
        const char* columns[] = {"XMIN", "XMAX", "YMIN", "YMAX"};
        for (std::size_t k = 0; k < 4; ++k) {
            // The stored value is read with toSingle and compared as a float, so the double from
            // the list is narrowed the same way.
            EXPECT_FLOAT_EQ(project.connection()
                                .scalar(QStringLiteral("SELECT %1 FROM G0 WHERE IDOBJEKT = %2")
                                            .arg(QString::fromLatin1(columns[k]))
                                            .arg(c.picture))
                                .toSingle(),
                            float(chosen[k]))
                << columns[k];
        }
        // The page's own directions, never 0 (a mirrored picture).
        EXPECT_NE(
            project.connection()
                .scalar(QStringLiteral("SELECT OX * OY FROM G0 WHERE IDOBJEKT = %1").arg(c.picture))
                .toDouble(),
            0.0);
        EXPECT_TRUE(prompts->recorded().empty());
    }
}

} // namespace

// The page commands of the status bar (panels 10 to 15) and the page picker, on the input
// pages and the five result pages as stand-ins.
#include "ShellWindow.h"
#include "pages/PrintJob.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/EventPump.h"
#include "platform/vb/NumberLocale.h"
#include "shell/PageChains.h"
#include "shell/PageDocument.h"
#include "shell/PageList.h"
#include "shell/frmANZEIGEN.h"
#include "shell/mdiAUTOSTART.h"
#include "support/StandInPages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using pages::PageKind;

// Result page 1 as a stand-in with two pictures, one of them hidden.
class PicturePage : public pagestest::StandInPage {
public:
    // A result page 1 with three pictures: 11 with a red box drawn on it, 12 hidden and 13 left
    // empty. The Word export test expects only 11 and 13.
    explicit PicturePage(pages::PageRegistry& registry)
        : StandInPage(PageKind::SEITE1, registry, 0) {
        addPicture(11, 850.5f, 1701, 2835, 1701, 0, 0, {})
            .box->surface()
            .filledBox(0, 0, 10, 10, qRgb(200, 0, 0));
        addPicture(12, 4000, 1701, 1000, 1000, 0, 0, {}).box->hide();
        addPicture(13, 6000, 1701, 1000, 1000, 0, 0, {});
    }
};

// Each test gets real page chains whose SEITE1 factory makes a PicturePage. The other kinds are
// registered through pagestest::standInsExcept.
class PageCommands : public ShellWindow {
protected:
    void SetUp() override {
        ShellWindow::SetUp();
        // The registry belongs to the chains. Its pointer is taken before the unique_ptr moves
        // into the window, and stays valid because moving the unique_ptr does not move the object.
        auto chains = std::make_unique<shell::PageChains>(window);
        registry = &chains->registry();
        registry->setFactory(PageKind::SEITE1,
                             [](pages::PageRegistry& r) { return new PicturePage(r); });
        pagestest::standInsExcept(*registry, loaded, {PageKind::SEITE1});
        window.setPages(std::move(chains));
    }
    // The input pages and the result pages loaded (8 pages), result page 2 active.
    void loadPages() {
        // Loading ESEITE1 and SEITE1 brings in their whole chains, three input and five result
        // pages, as the page-list test shows.
        registry->load(PageKind::ESEITE1);
        registry->load(PageKind::SEITE1);
        registry->show(*registry->loaded(PageKind::SEITE2));
        window.enterPagesMode();
    }
    pages::PageFrame* page(PageKind kind) { return registry->loaded(kind); }
    std::vector<pages::PageFrame*> shownPages() {
        std::vector<pages::PageFrame*> out;
        for (pages::PageFrame* p : registry->loadedPages()) {
            // A page counts as shown when its parent MDI subwindow is visible. Hidden pages stay
            // loaded and are excluded here.
            if (p->parentWidget()->isVisible()) {
                out.push_back(p);
            }
        }
        return out;
    }
    QString pdf() const { return suite.root() + QStringLiteral("/pages.pdf"); }
    // The text of a PDF's pages as pdftotext reads it.
    static QString pdfText(const QString& file) {
        QProcess process;
        // With "-" as output, pdftotext writes the text to standard output. If it fails or exceeds
        // 30 s, the result is empty and the content checks fail.
        process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    pages::PageRegistry* registry = nullptr;
    std::vector<PageKind> loaded;
};

// The result chain is loaded before the input chain, yet the list groups input pages first. The
// hidden SEITE3 is still listed.
TEST_F(PageCommands, the_page_list_holds_the_input_result_and_probabilistic_pages_in_groups) {
    registry->load(PageKind::SEITE1);  // result pages first ...
    registry->load(PageKind::ESEITE1); // ... the input pages later
    registry->hide(*page(PageKind::SEITE3));
    const shell::PageEntries list = shell::pageList(window.mdiArea());
    QStringList names;
    for (const auto& entry : list) {
        names << entry->objectName();
    }
    EXPECT_EQ(names, (QStringList{"mdiESEITE1", "mdiESEITE2", "mdiESEITE3", "mdiSEITE1",
                                  "mdiSEITE2", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5"}));
    // Page numbers count from 1 in list order: SEITE2 is the fifth entry. The start page is not in
    // the list and gives 0.
    EXPECT_EQ(shell::pageNumber(list, page(PageKind::SEITE2)), 5);
    EXPECT_EQ(shell::pageNumber(list, window.startPage()), 0);
}

TEST_F(PageCommands, the_picker_proposes_the_active_page_and_shows_the_chosen_one) {
    loadPages();
    window.stbMAIN_PanelClick(10);
    shell::frmANZEIGEN* picker = window.pagePicker();
    ASSERT_NE(picker, nullptr);
    // lblSEITEN(1) shows the count of 8 pages, and txtSEITE proposes the active page, 5.
    EXPECT_EQ(picker->lblSEITEN(1)->text(), "8");
    EXPECT_EQ(picker->txtSEITE()->text(), "5");
    // Panel 10 again brings the open picker to the front with the list it built.
    window.stbMAIN_PanelClick(10);
    EXPECT_EQ(window.pagePicker(), picker);

    picker->txtSEITE()->setText("2");
    picker->cmdOK()->click();
    // OK with "2" shows input page 2 alone and hides every other page.
    EXPECT_EQ(shownPages(), std::vector<pages::PageFrame*>{page(PageKind::ESEITE2)});
    EXPECT_EQ(window.activeChild(), page(PageKind::ESEITE2));
    // The picker closes itself through a deferred deletion, so flushing it makes pagePicker()
    // return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.pagePicker(), nullptr);

    // Abbrechen changes nothing, also after a number was typed.
    window.stbMAIN_PanelClick(10);
    window.pagePicker()->txtSEITE()->setText("7");
    window.pagePicker()->cmdABBRECHEN()->click();
    EXPECT_EQ(shownPages(), std::vector<pages::PageFrame*>{page(PageKind::ESEITE2)});
}

TEST_F(PageCommands, the_data_set_list_and_the_picker_open_over_the_main_window) {
    // A main window smaller than the screen, away from its corners.
    const QRect screen = window.screen()->availableGeometry();
    // Shrinks the window unevenly from each side, so a dialog centred on the screen would not
    // necessarily fall inside it.
    window.setGeometry(screen.adjusted(screen.width() / 8, screen.height() / 10,
                                       -screen.width() / 6, -screen.height() / 12));
    ui::pumpEvents();
    const auto inside = [&](const QWidget& dialog) {
        return window.frameGeometry().contains(dialog.frameGeometry());
    };
    // Runs when mnuAUSWAHL_Click opens the data set list. It checks the list's position and then
    // cancels it.
    dialogs.then([&](QDialog& list) {
        EXPECT_TRUE(inside(list)) << list.x() << "," << list.y();
        pressAbbrechen()(list);
    });
    window.mnuAUSWAHL_Click();

    loadPages();
    window.stbMAIN_PanelClick(10);
    shell::frmANZEIGEN* picker = window.pagePicker();
    ASSERT_NE(picker, nullptr);
    // Called directly because the test does not wait for the picker to become the active window,
    // which is when the program places it.
    picker->Form_Activate(); // as when it becomes the active window
    EXPECT_TRUE(inside(*picker)) << picker->x() << "," << picker->y();
    picker->cmdABBRECHEN()->click();
}

TEST_F(PageCommands, the_picker_corrects_the_number_by_the_locale) {
    struct Case {
        const char* text;
        const char* language;
        int page;
    };
    // Too high and too low values clamp to 8 and 1, and text that is not a number or empty gives
    // 1. In English, 2.5 gives 2 and 3.5 gives 4. In German, 3,5 gives 3, and 2.5 with the wrong
    // separator gives 1.
    const Case cases[] = {{"9", "en", 8},   {"-3", "en", 1},  {"abc", "en", 1},
                          {"", "en", 1},    {"2.5", "en", 2}, {"3.5", "en", 4},
                          {"3,5", "de", 3}, {"2.5", "de", 1}, {"99999999", "en", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.language);
        vb::ScopedNumberLocale locale(vb::NumberLocale{
            QLatin1Char(QLatin1String(c.language) == "de" ? ',' : '.'), c.language});
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(shell::frmANZEIGEN::chosenPage(text, 8), c.page);
        // chosenPage also rewrites the text in place to the number it chose.
        EXPECT_EQ(text, QString::number(c.page));
    }
}

TEST_F(PageCommands, the_picker_off_a_page_starts_empty_and_ok_on_a_closed_page_changes_nothing) {
    loadPages();
    window.mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(window.startPage()->parentWidget()));
    window.stbMAIN_PanelClick(10);
    // With the start page active no page is proposed. The empty text then counts as 1, so OK shows
    // input page 1 alone.
    EXPECT_EQ(window.pagePicker()->txtSEITE()->text(), "");
    window.pagePicker()->cmdOK()->click();
    EXPECT_EQ(shownPages(), std::vector<pages::PageFrame*>{page(PageKind::ESEITE1)});

    window.stbMAIN_PanelClick(10);
    window.pagePicker()->txtSEITE()->setText("6");
    // Page 6 is closed after its number was typed, and OK then leaves the shown pages as they
    // were.
    page(PageKind::SEITE3)->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.pagePicker()->cmdOK()->click();
    EXPECT_EQ(shownPages(), std::vector<pages::PageFrame*>{page(PageKind::ESEITE1)});
}

TEST_F(PageCommands, print_prints_the_chosen_range_or_every_page_into_one_document) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    loadPages();
    // Chooses sheets 2 to 3 into a PDF file. The recorded request shows what the dialog proposed:
    // range 1 to 8, preset to the active page 5.
    ui::PrintChoice range;
    range.allPages = false;
    range.fromPage = 2;
    range.toPage = 3;
    range.outputFile = pdf();
    prompts->answerPrinter(range);
    window.stbMAIN_PanelClick(11);
    const ui::PrintRequest asked = prompts->last().print;
    EXPECT_EQ(asked.minPage, 1);
    EXPECT_EQ(asked.maxPage, 8);
    EXPECT_EQ(asked.fromPage, 5); // the active page
    EXPECT_EQ(asked.toPage, 5);
    QString text = pdfText(pdf());
    // Each printed sheet carries "Seite n/8", so its presence in the text shows which sheets were
    // printed.
    EXPECT_TRUE(text.contains("Seite 2/8") && text.contains("Seite 3/8")) << text.toStdString();
    EXPECT_FALSE(text.contains("Seite 1/8") || text.contains("Seite 4/8"));

    // Every page, hidden ones included, in the list's order.
    ui::PrintChoice all;
    all.outputFile = pdf();
    prompts->answerPrinter(all);
    window.stbMAIN_PanelClick(11);
    text = pdfText(pdf());
    // A missing sheet gives -1, which fails the first check if it is sheet 1 and otherwise breaks
    // the ascending order.
    std::vector<qsizetype> at;
    for (int sheet = 1; sheet <= 8; ++sheet) {
        at.push_back(text.indexOf(QStringLiteral("Seite %1/8").arg(sheet)));
    }
    EXPECT_GE(at.front(), 0);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text.toStdString();
    // The window is enabled again once printing ends.
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(PageCommands,
       print_cancelled_in_the_dialog_prints_nothing_silently_and_presets_page_1_off_a_page) {
    loadPages();
    window.mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(window.startPage()->parentWidget()));
    prompts->cancelDialog();
    window.stbMAIN_PanelClick(11);
    // Only the print dialog was shown, with no error box. With the start page active the preset is
    // page 1, and no file is written.
    EXPECT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().print.fromPage, 1);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(PageCommands, a_screenshot_goes_to_the_clipboard_and_a_bitmap_in_the_project_folder) {
    loadPages();
    addRow(1, "Damm", true);
    // Makes "Damm" the current data set, so the proposed file name derives from it.
    window.STATUSDATENSATZ();
    const QString folder = suite.projectFolder() + "/JPG";
    // The JPG folder does not exist beforehand. The screenshot command creates it.
    ASSERT_FALSE(QFileInfo::exists(folder));
    QGuiApplication::clipboard()->clear();
    prompts->answerInput("Damm-Schnitt");
    window.stbMAIN_PanelClick(12);
    EXPECT_EQ(prompts->last().title, "KOPIE");
    EXPECT_EQ(prompts->last().defaultText, "Damm-1");
    EXPECT_EQ(prompts->last().text, "Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: " +
                                        folder + "/Damm-1.bmp");
    const QImage saved(folder + "/Damm-Schnitt.bmp");
    EXPECT_FALSE(saved.isNull());
    // The bitmap is a copy of the whole main window at its size.
    EXPECT_EQ(saved.size(), window.size());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    // openedDocuments records each file handed to the desktop to open.
    EXPECT_EQ(openedDocuments, QStringList{folder + "/Damm-Schnitt.bmp"});

    // An empty answer saves nothing; a name with a folder separator is refused.
    prompts->answerInput("");
    window.stbMAIN_PanelClick(12);
    // The refusal of the "../Damm" name is a message box answered OK. The earlier empty answer
    // produced no box.
    prompts->answerInput("../Damm").answer(ui::vbOK);
    window.stbMAIN_PanelClick(12);
    EXPECT_EQ(prompts->last().title, "KOPIE");
    EXPECT_TRUE(prompts->last().text.contains("/"));
    // Only the first bitmap exists, and nothing escaped into the project folder through "../".
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Damm-Schnitt.bmp"});
    EXPECT_FALSE(QFileInfo::exists(suite.projectFolder() + "/Damm.bmp"));
}

TEST_F(PageCommands, word_writes_the_visible_pictures_of_the_active_page_into_a_new_document) {
    loadPages();
    registry->show(*page(PageKind::SEITE1));
    // Hidden picture 12 is left out. Each visible picture gets its name as a paragraph followed by
    // the picture.
    const std::unique_ptr<QTextDocument> document = shell::pageDocument(page(PageKind::SEITE1));
    QStringList blocks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        blocks << block.text();
    }
    // Name, picture (one object character), name, picture, and the closing paragraph mark.
    EXPECT_EQ(blocks, (QStringList{"picBILD11", QString(QChar::ObjectReplacementCharacter),
                                   "picBILD13", QString(QChar::ObjectReplacementCharacter), ""}));

    // Two clicks write two documents with rising numbers, Seite4-1 and Seite4-2, instead of
    // overwriting the first.
    window.stbMAIN_PanelClick(13);
    window.stbMAIN_PanelClick(13);
    EXPECT_EQ(openedDocuments, (QStringList{suite.projectFolder() + "/Seite4-1.odt",
                                            suite.projectFolder() + "/Seite4-2.odt"}));
    QFile odt(openedDocuments.front());
    ASSERT_TRUE(odt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(odt.read(2) == "PK"); // an ODF package
    // Masking off alpha, the top-left pixel of the image left on the clipboard is white.
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PageCommands, a_written_file_that_no_desktop_program_opens_is_told_with_its_path) {
    loadPages();
    registry->show(*page(PageKind::SEITE1));
    // Opening on the desktop fails now, so after writing each file the program tells its path in a
    // box.
    desktopOpens = false;
    prompts->answer(ui::vbOK);
    window.stbMAIN_PanelClick(13);
    const QString document = suite.projectFolder() + "/Seite4-1.odt";
    EXPECT_TRUE(QFileInfo::exists(document));
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "Word");
    EXPECT_EQ(prompts->last().text, "Das Dokument wurde als " + document + " gespeichert.");

    prompts->answerInput("Schnitt").answer(ui::vbOK);
    window.stbMAIN_PanelClick(12);
    const QString screenshot = suite.projectFolder() + "/JPG/Schnitt.bmp";
    EXPECT_TRUE(QFileInfo::exists(screenshot));
    EXPECT_EQ(prompts->last().title, "Kopie");
    EXPECT_EQ(prompts->last().text,
              "Die Bildschirmkopie wurde als " + screenshot + " gespeichert.");
    EXPECT_EQ(openedDocuments, (QStringList{document, screenshot}));
    // No box may carry error 429, so the failed desktop open is reported only as a saved path.
    for (const auto& box : prompts->recorded()) {
        EXPECT_FALSE(box.text.contains("429")) << box.text.toStdString();
    }
}

TEST_F(PageCommands, a_document_that_cannot_be_written_is_an_error_naming_it) {
    loadPages();
    registry->show(*page(PageKind::SEITE1));
    // A folder where the document would go: no file of that name, and none can be written.
    const QString document = suite.projectFolder() + "/Seite4-1.odt";
    // A folder with the document's name blocks the write, which must end in VB error 75 naming the
    // path, with nothing opened.
    ASSERT_TRUE(QDir().mkpath(document));
    prompts->answer(ui::vbOK);
    window.stbMAIN_PanelClick(13);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "Word");
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: 75"))
        << prompts->last().text.toStdString();
    EXPECT_TRUE(prompts->last().text.contains(document));
    EXPECT_TRUE(openedDocuments.isEmpty());
}

TEST_F(PageCommands, the_cad_export_is_offered_by_input_page_1_and_result_page_1_alone) {
    loadPages();
    std::vector<pages::Page*> exported;
    // Replaces the CAD export hook, so each click records the page it would export.
    registry->hooks().frmACAD = [&](pages::Page& p) { exported.push_back(&p); };
    for (PageKind kind :
         {PageKind::ESEITE1, PageKind::ESEITE2, PageKind::SEITE1, PageKind::SEITE2}) {
        registry->show(*page(kind));
        // Panel 14 is visible only on input page 1 and result page 1. The clicks on the other
        // pages export nothing.
        EXPECT_EQ(panelVisible(14), kind == PageKind::ESEITE1 || kind == PageKind::SEITE1);
        window.stbMAIN_PanelClick(14);
    }
    EXPECT_EQ(exported,
              (std::vector<pages::Page*>{page(PageKind::ESEITE1), page(PageKind::SEITE1)}));
}

TEST_F(PageCommands, close_unloads_every_page_and_keeps_the_start_page_and_the_picker) {
    loadPages();
    window.stbMAIN_PanelClick(10);
    QPointer<shell::frmANZEIGEN> picker = window.pagePicker();
    // Esc on one page unloads every loaded page at once.
    page(PageKind::SEITE1)->Form_KeyDown(27, 0); // Esc on a page
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(registry->loadedPages().empty());
    // Only the start page's subwindow remains. The picker survives, so it is not one of the MDI
    // subwindows.
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1);
    EXPECT_NE(window.startPage(), nullptr);
    EXPECT_NE(picker, nullptr);
    for (int panel = 10; panel <= 15; ++panel) {
        EXPECT_FALSE(panelVisible(panel)) << panel;
    }
    EXPECT_TRUE(enabled("mnuDATEI"));
    EXPECT_TRUE(enabled("mnuEXTRAS"));
    // The chains load again.
    registry->load(PageKind::SEITE1);
    EXPECT_NE(page(PageKind::SEITE5), nullptr);
}

} // namespace

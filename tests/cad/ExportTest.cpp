/*
 * Tests the path from the frmACAD dialog and cad::exportDrawing to a DXF file in the project's
 * GRAFIK folder. StandInPage answers the page interface and, in SEITEA, records each clip flag it
 * receives and draws one line and one text through cad::cadDrawing, so a test can tell which
 * button led to which call and what reached the file. ExportTest gives each export a context whose
 * openFile records the path and returns the opens flag, while ScriptedPrompts answers the save
 * dialog and message boxes and records them. The tests check captions, placement, the written
 * header and entities (also read back by ezdxf when installed), error boxes, cleanup of leftovers
 * and suggested names.
 */
#include "cad/CadExport.h"
#include "cad/CadFixture.h"
#include "cad/DxfAudit.h"
#include "cad/frmACAD.h"
#include "pages/Page.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "support/ScriptedPrompts.h"
#include "support/WriteProtection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// A page with a cross-section: its export draws one line across the picture and one text
// through the CAD drawing object of target 2, as a picture routine does.
class StandInPage : public pages::Page {
public:
    // With draws false, SEITEA only records its flag, which leaves the drawing empty.
    explicit StandInPage(std::shared_ptr<drawing::PictureStore> store, bool draws = true)
        : store_(std::move(store)), draws_(draws) {}

    const pages::FrameRow& frame() const override {
        return pages::frameRow(pages::PageKind::SEITE1);
    }
    QWidget* window() override { return &window_; }
    std::vector<int> pictures() const override { return {11}; }
    void BILD(int, std::int16_t, float, float, pages::ExportDocument*) override {}
    void DRUCKEN(pages::PrintJob&) override {}
    void KONTEXT(bool, bool, draw::VbColour, draw::VbColour) override {}
    void Form_KeyDown(int, int) override {}
    // The flag is recorded before anything is drawn, so it is kept even when draws_ is false.
    void SEITEA(pages::ExportDocument& DATEI, bool BOGR) override {
        clipFlags.push_back(BOGR);
        if (!draws_) {
            return;
        }
        // The picture is 120 by 70 with its origin at 0 and no axes; the line runs to x 130, past
        // the width, so clipping shows in the file as x 10 to 110.
        auto g = cad::cadDrawing(DATEI, BOGR, store_);
        g->setEXDL(0.0f);
        g->setEYDO(0.0f);
        g->setELX(120.0f);
        g->setELY(70.0f);
        g->setELXMIN(std::nullopt);
        g->setELYMIN(std::nullopt);
        g->setEAXEX(0);
        g->setEAXEY(0);
        g->SKALEN(-1);
        g->LINIENEINSTELLUNGEN(0, 0, 0);
        g->LINIE(0, 35, 130, 35);
        // The text has a non-ASCII letter; the file test below looks for it in single-byte form.
        g->TEXT(50, 25, QStringLiteral("Böschung"), 1);
    }

    std::vector<bool> clipFlags;

private:
    std::shared_ptr<drawing::PictureStore> store_;
    bool draws_;
    QWidget window_;
};

class ExportTest : public CadFixture {
protected:
    // openFile records every path and returns opens, so a test can make the opening fail.
    cad::ExportContext context(std::int16_t language = 3) {
        cad::ExportContext c;
        c.projectFolder = [this] { return project_.path(); };
        c.language = [language] { return language; };
        c.openFile = [this](const QString& path) {
            opened.push_back(path);
            return opens;
        };
        return c;
    }
    // With an empty name the path ends in a slash, which is why the save dialog's folder is
    // compared with chopped(1).
    QString grafik(const QString& name = {}) const {
        return QDir(project_.path()).filePath(QStringLiteral("GRAFIK/") + name);
    }
    // QDir sorts entries by name by default, so the expected lists are alphabetical.
    QStringList filesInGrafik() const { return QDir(grafik()).entryList(QDir::Files); }

    QTemporaryDir project_;
    std::vector<QString> opened;
    bool opens = true;
};

// YES runs first and NO second, each with fresh prompts, page and dialog; opened is kept across
// both, so it lists yes.dxf before no.dxf.
TEST_F(ExportTest, YesAndNoExportWithTheirClipFlagsIntoTheProjectsGrafikFolder) {
    for (const bool no : {false, true}) {
        ScriptedPrompts prompts;
        prompts->answerPath(grafik(no ? "no.dxf" : "yes.dxf"));
        StandInPage page(store);
        cad::frmACAD dialog(page, QStringLiteral("Damm 1"), context());
        EXPECT_EQ(cad::frmACAD::instance(), &dialog);
        // NO hands SEITEA the flag true and YES the flag false, as the clipFlags check shows.
        no ? dialog.cmdNEIN_Click() : dialog.cmdJA_Click();
        EXPECT_EQ(page.clipFlags, std::vector<bool>{no});
        EXPECT_FALSE(dialog.cmdJA().Visible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(prompts->recorded().size(), 1u);
        const ui::Prompt& save = prompts->recorded()[0];
        EXPECT_EQ(save.kind, ui::PromptKind::Save);
        // The save dialog opens in GRAFIK and suggests the caption plus ".dxf".
        EXPECT_EQ(save.file.folder, grafik().chopped(1));
        EXPECT_EQ(save.file.defaultName, "Damm 1.dxf");
        EXPECT_EQ(dialog.written(), grafik(no ? "no.dxf" : "yes.dxf"));
        EXPECT_EQ(dialog.lblEXPORTINFO().Caption(), "AutoCAD wird geöffnet.....");
    }
    EXPECT_EQ(opened, (std::vector<QString>{grafik("yes.dxf"), grafik("no.dxf")}));
    EXPECT_EQ(filesInGrafik(), (QStringList{"no.dxf", "yes.dxf"}));
}

TEST_F(ExportTest, ExportedDrawingIsUprightOnTheSheetWithItsLimits) {
    ScriptedPrompts prompts;
    prompts->answerPath(grafik("a"));
    StandInPage page(store);
    // The answer "a" has no extension; the export adds ".dxf" and returns that path.
    ASSERT_EQ(cad::exportDrawing(page, true, QStringLiteral("x"), context()), grafik("a.dxf"));
    // Read back through the document the page drew into: the stand-in draws one clipped line
    // at y 35 and one text, both turned over to y -35 and below.
    QFile file(grafik("a.dxf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The limits run from (0, -297) to (297, 0), so the sheet lies below the x axis.
    EXPECT_TRUE(text.contains("$LIMMIN\n 10\n0.0\n 20\n-297.0\n"));
    EXPECT_TRUE(text.contains("$LIMMAX\n 10\n297.0\n 20\n0.0\n"));
    // A LINE entity directly followed by its handle, group 5.
    EXPECT_TRUE(text.contains("LINE\n  5\n"));
    EXPECT_TRUE(text.contains(" 10\n10.0\n 20\n-35.0\n"));  // clipped at the left margin
    EXPECT_TRUE(text.contains(" 11\n110.0\n 21\n-35.0\n")); // and at the right
    EXPECT_TRUE(text.contains("B\xF6schung"));

    // As another program reads it: the line from (10, 35) to (110, 35) of the sheet lies at
    // y -35, the text's anchor (world (50, 25): 60, 35 on the sheet) at (60, -35).
    const std::optional<QString> python = ezdxfPython();
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const QJsonObject dxf = auditDxf(*python, grafik("a.dxf"));
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty());
    // ezdxf lists the line's two end points and then the text's anchor, all at y -35.
    EXPECT_EQ(
        dxf["points"].toArray(),
        (QJsonArray{QJsonArray{10.0, -35.0}, QJsonArray{110.0, -35.0}, QJsonArray{60.0, -35.0}}));
    EXPECT_EQ(dxf["texts"].toArray(), QJsonArray{QStringLiteral("Böschung")});
}

// With no caption the suggested name is Zeichnung.dxf; because opens is false, a second box in
// language 1 names the saved file.
TEST_F(ExportTest, EmptyDrawingStillGetsItsLimitsAndAnUnopenedFileIsNamed) {
    ScriptedPrompts prompts;
    prompts->answerPath(grafik("empty.dxf")).answer(ui::vbOK);
    opens = false;
    StandInPage page(store, false);
    EXPECT_EQ(cad::exportDrawing(page, false, QString(), context(1)), grafik("empty.dxf"));
    QFile file(grafik("empty.dxf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("$LIMMIN\n 10\n0.0\n 20\n-297.0\n"));
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->recorded()[0].file.defaultName, "Zeichnung.dxf");
    EXPECT_EQ(prompts->last().text, "The drawing has been saved as " + grafik("empty.dxf") + ".");
    EXPECT_EQ(prompts->last().title, "AutoCAD-Export");
    EXPECT_EQ(prompts->last().buttons, ui::vbOKOnly);
}

// Cancel rejects the dialog; YES with a cancelled save dialog never reaches SEITEA, so the file is
// asked for before anything is drawn.
TEST_F(ExportTest, BothCancelsWriteNothing) {
    {
        StandInPage page(store);
        cad::frmACAD dialog(page, QStringLiteral("Damm"), context());
        dialog.cmdABBRECHEN_Click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(page.clipFlags.empty());
    }
    ScriptedPrompts prompts;
    prompts->cancelDialog();
    StandInPage page(store);
    cad::frmACAD dialog(page, QStringLiteral("Damm"), context());
    dialog.cmdJA_Click();
    EXPECT_TRUE(page.clipFlags.empty());
    EXPECT_TRUE(filesInGrafik().isEmpty());
    EXPECT_TRUE(opened.empty());
}

// Captions follow the language, but the YES tooltip stays the same in both.
TEST_F(ExportTest, DialogTextsByLanguage) {
    StandInPage page(store);
    cad::frmACAD english(page, QString(), context(1));
    EXPECT_EQ(english.cmdJA().Caption(), "YES");
    EXPECT_EQ(english.cmdNEIN().Caption(), "NO");
    EXPECT_EQ(english.cmdABBRECHEN().Caption(), "Cancel");
    EXPECT_TRUE(english.lblACAD().Caption().startsWith("If parts of the picture"));
    EXPECT_EQ(english.cmdJA().ToolTipText(), "Alles wird gezeichnet!");
    cad::frmACAD german(page, QString(), context(3));
    EXPECT_EQ(german.cmdJA().Caption(), "JA");
    EXPECT_EQ(german.cmdABBRECHEN().Caption(), "Abbrechen");
    EXPECT_TRUE(german.lblEXPORTINFO().Caption().startsWith("Dies gilt"));
    german.EXPORTINFO(QStringLiteral("Das Bild wird exportiert....."));
    EXPECT_EQ(german.lblEXPORTINFO().Caption(), "Das Bild wird exportiert.....");
}

// The bottom edge sits on the screen's vertical middle: on a screen 1080 high a dialog 300 high
// gets top 540 - 300 = 240, and it is centred horizontally.
TEST_F(ExportTest, DialogStandsCentredAboveTheScreensMiddleAndOnTheScreen) {
    StandInPage page(store);
    cad::frmACAD dialog(page, QString(), context());
    dialog.show();
    QCoreApplication::processEvents();
    const QScreen* screen = dialog.screen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->geometry();
    const auto expectAt = [&](int left, int top) {
        EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(left, top));
    };
    const QSize whole = dialog.frameGeometry().size();
    // The first expected position only holds while the dialog is less than half the screen high.
    ASSERT_LT(whole.height(), area.height() / 2);
    expectAt(area.left() + area.width() / 2 - whole.width() / 2,
             area.top() + area.height() / 2 - whole.height());

    // Resized: placed again by its new size.
    dialog.resize(dialog.width() + 100, dialog.height() + 20);
    QCoreApplication::processEvents();
    expectAt(area.left() + area.width() / 2 - dialog.frameGeometry().width() / 2,
             area.top() + area.height() / 2 - dialog.frameGeometry().height());

    // Taller than half the screen: its top at the screen's, not above it.
    dialog.resize(dialog.width(), area.height() * 3 / 4);
    QCoreApplication::processEvents();
    // Once the dialog is taller than half the screen, its top is held at the available area's top
    // rather than going above it.
    EXPECT_EQ(dialog.frameGeometry().top(), screen->availableGeometry().top());
    dialog.hide();
}

// Each failing path must give exactly one error box that starts with its number, and must leave no
// file and open nothing.
TEST_F(ExportTest, FailuresShowOneBoxAndLeaveNoFile) {
    ASSERT_TRUE(QDir().mkpath(grafik()));
    struct Case {
        const char* what;
        QString path;
        int number;
    };
    const std::vector<Case> cases = {
        {"read-only folder", grafik("a.dxf"), 70},
        {"missing folder", grafik("no/such/a.dxf"), 76},
        {"quotes", grafik("a\"b.dxf"), 52},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        prompts->answerPath(c.path).answer(ui::vbOK);
        StandInPage page(store);
        {
            // Only the read-only case protects the folder, and the braces end that protection
            // before the checks below run.
            std::optional<WriteProtection> protect;
            if (c.number == 70) {
                protect.emplace(grafik());
            }
            EXPECT_TRUE(cad::exportDrawing(page, false, QStringLiteral("x"), context()).isEmpty());
        }
        // Two prompts are expected: the save dialog and the error box.
        ASSERT_EQ(prompts->recorded().size(), 2u) << c.what;
        const ui::Prompt& box = prompts->last();
        EXPECT_EQ(box.title, "AutoCAD-Export") << c.what;
        EXPECT_TRUE(
            box.text.startsWith(QStringLiteral("VB-Fehler: \nFehlerNr. %1\n").arg(c.number)))
            << c.what << ": " << box.text.toStdString();
        EXPECT_TRUE(filesInGrafik().isEmpty()) << c.what;
        EXPECT_TRUE(opened.empty()) << c.what;
    }
}

// What a killed export of the same file left beside it goes with the next export; a user's
// file of a similar name and another file's leftover stay.
TEST_F(ExportTest, AnExportClearsTheFilesThatKilledExportsOfItsFileLeft) {
    ASSERT_TRUE(QDir().mkpath(grafik()));
    // Only a.dxf.Ab12Cd.part belongs to a killed export of a.dxf; the .backup file and b.dxf's
    // leftover must survive the export.
    for (const char* name : {"a.dxf.Ab12Cd.part", "a.dxf.backup", "b.dxf.Ab12Cd.part"}) {
        QFile file(grafik(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("  0\nSECTION\n");
    }
    ScriptedPrompts prompts;
    prompts->answerPath(grafik("a.dxf"));
    StandInPage page(store);
    EXPECT_EQ(cad::exportDrawing(page, false, QStringLiteral("x"), context()), grafik("a.dxf"));
    EXPECT_EQ(filesInGrafik(), (QStringList{"a.dxf", "a.dxf.backup", "b.dxf.Ab12Cd.part"}));
}

TEST_F(ExportTest, SuggestedFileNamesStayInTheFolder) {
    // Slashes, backslashes and quotes become underscores; ".." and a blank caption fall back to
    // Zeichnung.dxf.
    EXPECT_EQ(cad::suggestedFileName(QStringLiteral("Damm 1")), "Damm 1.dxf");
    EXPECT_EQ(cad::suggestedFileName(QStringLiteral("a/b\\c\"d'e")), "a_b_c_d_e.dxf");
    EXPECT_EQ(cad::suggestedFileName(QStringLiteral("..")), "Zeichnung.dxf");
    EXPECT_EQ(cad::suggestedFileName(QStringLiteral("  ")), "Zeichnung.dxf");
}

TEST_F(ExportTest, HooksMakeTheDrawingObjectAndReachTheOpenDialog) {
    pages::PageHooks hooks;
    cad::installCadExport(hooks, context());
    ASSERT_TRUE(hooks.cadDrawing && hooks.EXPORTINFO && hooks.frmACAD);
    cad::ExportDocument document;
    // The object made by the hook draws picture 11 and makes BILD11 the document's active layer.
    auto g = hooks.cadDrawing(document, true, store);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->EIDOBJEKT(), 11);
    EXPECT_EQ(document.drawing.activeLayer(), "BILD11");
    StandInPage page(store);
    cad::frmACAD dialog(page, QString(), context());
    // The hook is called with the dialog still alive, and its text reaches that dialog's label.
    hooks.EXPORTINFO(QStringLiteral("Die Bildschirmansicht wird aktualisiert....."));
    EXPECT_EQ(dialog.lblEXPORTINFO().Caption(), "Die Bildschirmansicht wird aktualisiert.....");
}

} // namespace

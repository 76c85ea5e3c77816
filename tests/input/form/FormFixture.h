// The input form on a project of its own, shown and active offscreen, with scripted prompts, a
// recording main window and the German locale (decimal comma, language code 3).
#pragma once

#include "data/MainWindowCommands.h"
#include "data/ProjectContext.h"
#include "input/form/GridSettings.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Connection.h"
#include "platform/vb/NumberLocale.h"
#include "platform/vb/Units.h"
#include "samples/Templates.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace formtest {

inline const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};
inline const vb::NumberLocale english{QLatin1Char('.'), QStringLiteral("en")};

// The main window's commands as the form calls them.
class RecordingMainWindow : public data::MainWindowCommands {
public:
    void stbMAIN_PanelClick(int panel) override { calls << QStringLiteral("panel %1").arg(panel); }
    void mnuBEENDEN_Click() override { calls << QStringLiteral("quit"); }
    QStringList calls;
};

class FormTest : public ::testing::Test {
protected:
    FormTest() {
        project = QDir(dir.path()).filePath(QStringLiteral("TE0001.00"));
        QDir().mkpath(project);
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), projectFile(QStringLiteral("ZAB.mdb")));
        context.workingCopy = db::Connection::open(projectFile(QStringLiteral("ZAB.mdb")));
        context.projectsFolder = dir.path();
        context.project = QStringLiteral("TE0001.00");
    }

    QString projectFile(const QString& name) const { return QDir(project).filePath(name); }

    // Makes the form, loads it and shows it as the active window.
    input::mdiEINGABE& load() {
        form = std::make_unique<input::mdiEINGABE>();
        form->Form_Load();
        EXPECT_TRUE(showActive(*form));
        return *form;
    }

    // Loaded with a data-set name, so that the focus may leave the name box.
    input::mdiEINGABE& loadNamed() {
        input::mdiEINGABE& f = load();
        f.txtKEN->Text(QStringLiteral("Hang"));
        return f;
    }

    // The control of that name on the form (the first of a control array).
    template <class Control = controls::TextBox> Control& control(const char* name) const {
        auto* c = form->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }

    // --- The grids as the user works them --------------------------------------------------

    controls::MSFlexGrid& grid(int k) const { return *form->grid(k).msgFLX; }

    // Where the middle of a cell lies on the grid's cell area, in pixels; a row out of view is
    // scrolled to the top first.
    QPoint cellPoint(int k, int row, int col) const {
        const controls::GridModel& m = grid(k).model();
        const auto rowTop = m.rowTop(row);
        if (!rowTop || *rowTop + m.rowHeight(row) > m.viewportHeight()) {
            grid(k).TopRow(row);
        }
        const auto left = m.colLeft(col);
        const auto top = m.rowTop(row);
        EXPECT_TRUE(left && top) << "cell " << row << "," << col << " is out of view";
        return {units::twipsToPixels(left.value_or(0) + m.colWidth(col) / 2),
                units::twipsToPixels(top.value_or(0) + m.rowHeight(row) / 2)};
    }
    // A click on a cell: it commits an open overlay and brings the current tab up to date.
    void clickCell(int k, int row, int col) {
        QTest::mouseClick(grid(k).viewport(), Qt::LeftButton, {}, cellPoint(k, row, col));
    }
    // Types `text` into a cell as the user does: the first character on the grid opens its
    // overlay editor (and updates the current tab), the rest goes into the overlay, and Enter
    // commits it (and updates the tab and applies its rules). An empty text empties the cell.
    void type(int k, int row, int col, const QString& text) {
        controls::MSFlexGrid& g = grid(k);
        clickCell(k, row, col);
        const QString first = text.isEmpty() ? QStringLiteral("x") : text.left(1);
        QTest::keyClicks(&g, first);
        controls::TextBox& overlay = *form->grid(k).txtFLX;
        ASSERT_TRUE(overlay.isVisible()) << "no overlay on " << row << "," << col;
        if (text.isEmpty()) {
            QTest::keyClick(&overlay, Qt::Key_Backspace);
        }
        QTest::keyClicks(&overlay, text.mid(1));
        QTest::keyClick(&overlay, Qt::Key_Return);
    }
    // Chooses an entry of a pick-list cell: a double click opens the list, the entry's letters
    // pick it, Enter commits it.
    void choose(int k, int row, int col, const QString& entry) {
        QWidget* cells = grid(k).viewport();
        const QPoint at = cellPoint(k, row, col);
        QTest::mouseClick(cells, Qt::LeftButton, {}, at);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, at);
        controls::ComboBox& list = *form->grid(k).cboFLX;
        ASSERT_TRUE(list.isVisible()) << "no list on " << row << "," << col;
        QTest::keyClicks(&list, entry);
        ASSERT_EQ(list.Text(), entry);
        QTest::keyClick(&list, Qt::Key_Return);
    }
    // Pastes `text` into a cell with Ctrl+V, as copied from elsewhere; the key updates the tab.
    void paste(int k, int row, int col, const QString& text) {
        clickCell(k, row, col);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&grid(k), Qt::Key_V, Qt::ControlModifier);
    }
    // A text put into a cell as a stored data set can bring it (typing and pasting refuse what
    // their cell's check refuses); the next click updates the tab.
    void stored(int k, int row, int col, const QString& text) {
        grid(k).TextMatrix(row, col, text);
    }
    // Enter on the last cell of a grid appends a row.
    void appendRow(int k) {
        controls::MSFlexGrid& g = grid(k);
        clickCell(k, g.Rows() - 1, g.Cols() - 1);
        QTest::keyClick(&g, Qt::Key_Return);
    }
    // "Zeile einfügen" on a row: an empty row there, the rows below move down.
    void insertRow(int k, int row) {
        clickCell(k, row, grid(k).FixedCols());
        form->cmdH_Click(k);
    }
    void removeRow(int k, int row) {
        clickCell(k, row, grid(k).FixedCols());
        form->cmdW_Click(k);
    }
    // Shows a tab; a check box that offers it is ticked on the general tab first, as the user
    // does.
    void showTab(int tab, controls::CheckBox* offeredBy = nullptr) {
        if (offeredBy != nullptr) {
            form->SSTab->Tab(0);
            offeredBy->Value(1);
        }
        form->SSTab->Tab(tab);
    }

    // A polygon tab (3 layer boundaries, 5 height lines, 12 prism points) shown with the choices
    // that offer it made.
    void showPolygonTab(int tab) {
        if (tab == 5) {
            showTab(5, form->tab0.chkZ1);
        } else if (tab == 12) {
            form->tab0.cboBVERF[0]->ListIndex(1); // prismatic
            showTab(12);
        } else {
            showTab(tab);
        }
    }

    // A picture of the form as it stands, for looking at: saved as <name>.png into the folder
    // that ZAB_FORM_PICTURES names, and only then (xvfb-run with that variable set).
    void picture(const QString& name) const {
        const QString folder = qEnvironmentVariable("ZAB_FORM_PICTURES");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(form->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    // The texts of a column from row 1 down, and of a row.
    QStringList column(int k, int col) const {
        QStringList texts;
        for (int r = 1; r < grid(k).Rows(); ++r) {
            texts << grid(k).TextMatrix(r, col);
        }
        return texts;
    }
    QStringList row(int k, int r) const {
        QStringList texts;
        for (int c = 0; c < grid(k).Cols(); ++c) {
            texts << grid(k).TextMatrix(r, c);
        }
        return texts;
    }

    QTemporaryDir dir;
    QString project;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scopedContext{context};
    vb::ScopedNumberLocale locale{german};
    RecordingMainWindow mainWindow;
    data::ScopedMainWindowCommands scopedMainWindow{mainWindow};
    ScriptedPrompts prompts;
    std::unique_ptr<input::mdiEINGABE> form;
};

// A polygon grid and its tab; a new polygon whose x is empty takes the x of `xFromFirstPoint`
// the first point of the ground surface, else the point above.
struct PolygonTab {
    const char* name;
    int tab;
    int grid;
    bool xFromFirstPoint;
    bool drawFlags;
    const char* picture;
};
inline constexpr PolygonTab polygonTabs[] = {
    {"layer boundaries", 3, input::flx::layerBoundaries, true, true, "layers"},
    {"height lines", 5, input::flx::heightLines, false, true, "height_lines"},
    {"prism points", 12, input::flx::prismPoints, false, false, "prisms"},
};

// The columns of the polygon grids.
inline constexpr int polygonCol = 0;
inline constexpr int pointCol = 1;
inline constexpr int xCol = 2;
inline constexpr int yCol = 3;

} // namespace formtest

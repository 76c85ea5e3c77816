// The dialogs of the shell at the default font: captions, list rows and pictures show whole, and
// the start page keeps its layout when the main window is resized.
#include "ShellWindow.h"
#include "shell/FolderList.h"
#include "shell/frmAUSWAHL.h"
#include "shell/frmEXPIMP.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMdiArea>
#include <QScrollBar>

namespace {

// Every control of the dialog (the named widgets, not Qt's own parts) lies inside its parent.
void expectControlsInside(const QWidget& dialog) {
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || !w->isVisibleTo(&dialog)) {
            continue;
        }
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << name.toStdString() << " reaches out of "
            << w->parentWidget()->objectName().toStdString();
    }
}

// The list shows whole rows: scrolled to its end, its last row is not cut.
void expectWholeRows(const QListWidget* list) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_GT(list->count(), 0);
    const int row = list->sizeHintForRow(0);
    const int visible = list->height() - 2 * list->frameWidth();
    EXPECT_EQ(visible % row, 0) << visible << " pixels for rows of " << row;
}

// The width the entry that begins with `start` needs to read whole.
int entryWidth(const QListWidget* list, const QString& start) {
    const QListWidgetItem* item = list->findItems(start, Qt::MatchStartsWith).value(0);
    EXPECT_NE(item, nullptr) << start.toStdString();
    return item == nullptr
               ? 0
               : list->sizeHintForIndex(list->model()->index(list->row(item), 0)).width();
}

// An entry reads whole in one row or is shortened; the list never scrolls sideways.
void expectNoSidewaysScrolling(const QListWidget* list) {
    SCOPED_TRACE(list->objectName().toStdString());
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
}

class DialogSize : public ShellWindow {
protected:
    QString tag;
};

TEST_F(DialogSize, the_data_set_list_reads_its_caption_and_its_names_whole) {
    // More data sets than the list has rows, one of them with a long name.
    for (int id = 1; id <= 14; ++id) {
        addRow(id, QString("Damm %1").arg(id, 2, 10, QLatin1Char('0')), id == 3);
    }
    addRow(15, "Einschnitt Nord, Bauzustand mit Baugrubensicherung", false);
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    for (int language : {3, 1}) {
        for (const char* mode : {"A", "O", "L"}) {
            SCOPED_TRACE(std::string(mode) + (language == 1 ? " English" : " German"));
            tag = mode;
            shell::frmAUSWAHL dialog(window.session().cnnX(), language, tag, &window);
            dialog.show();
            // The caption and, around it, the window's icon and three buttons of a title bar.
            EXPECT_GE(dialog.width(),
                      title.horizontalAdvance(dialog.windowTitle()) + 6 * title.height());
            const QListWidget* list = dialog.lstKEN();
            EXPECT_LE(entryWidth(list, "Einschnitt"), list->viewport()->width());
            expectWholeRows(list);
            expectControlsInside(dialog);
        }
    }
}

TEST_F(DialogSize, the_info_box_shows_its_pictures_and_texts_whole) {
    for (int language : {3, 1}) {
        SCOPED_TRACE(language);
        shell::frmINFO info(language, window.startPage(), &window);
        for (const char* name : {"imgQOR", "imgVELM"}) {
            const auto* picture = info.findChild<QLabel*>(name);
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(info.rect().contains(picture->geometry())) << name;
            EXPECT_TRUE(
                picture->hasScaledContents() ||
                QRect(QPoint(), picture->size())
                    .contains(QRect(QPoint(), picture->pixmap().deviceIndependentSize().toSize())))
                << name;
        }
        expectControlsInside(info);
    }
}

TEST_F(DialogSize, the_export_import_lists_show_whole_rows_and_never_scroll_sideways) {
    for (int id = 1; id <= 20; ++id) {
        addRow(id, QString("Damm %1").arg(id), false, "Homogener Damm, Böschung 1:2");
    }
    addRow(21, "Einschnitt", false, "Einschnitt 1:1,5 in Schluff, Sand und Ton, Wasser");
    addRow(22, "Lang", false, QString(200, QLatin1Char('x')));
    for (int i = 0; i < 12; ++i) {
        QDir().mkpath(suite.projectsFolder() + QString("/PROJEKT%1").arg(i));
    }
    shell::frmEXPIMP dialog(window.session(), tag, &window);
    dialog.show();
    const QListWidget* lstIMP = dialog.lstIMP();
    for (const QListWidget* list : {static_cast<const QListWidget*>(dialog.dirEXP()), lstIMP}) {
        expectWholeRows(list);
        expectNoSidewaysScrolling(list);
    }
    expectNoSidewaysScrolling(dialog.lstEXP());
    // The list widened for the comment of a cutting; only the overlong one is shortened.
    EXPECT_LE(entryWidth(lstIMP, "Einschnitt"), lstIMP->viewport()->width());
    EXPECT_GT(entryWidth(lstIMP, "Lang"), lstIMP->viewport()->width());
    expectControlsInside(dialog);
}

TEST_F(DialogSize, the_start_page_keeps_its_layout_when_the_window_is_resized) {
    const shell::mdiAUTOSTART* start = window.startPage();
    ASSERT_NE(start, nullptr);
    const auto layout = [&] {
        QStringList out;
        for (const QWidget* w : start->findChildren<QWidget*>()) {
            const QRect g = w->geometry();
            out << QString("%1 %2,%3 %4x%5")
                       .arg(w->objectName())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height());
        }
        return out;
    };
    const QStringList before = layout();
    for (const QSize size : {QSize(1280, 960), QSize(640, 480)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(layout(), before);
        // The page itself still fills the window's area.
        EXPECT_EQ(start->size(), window.mdiArea()->viewport()->size());
    }
}

} // namespace

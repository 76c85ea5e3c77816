// Loads the result pages of a calculated data set as Show results loads them and saves a
// picture of one page as the screen shows it (its header, its picture boxes, their scroll
// bars):
//
//     page_picture PROJECT.mdb ID SHEET page.png
//
// For looking at the screen's pages (the printed ones: zabprint); not a test. The project's
// data set must have current results (zabcalc); the database is written (the current data set).
#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "data/ProjectDatabase.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedPromptService.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: page_picture PROJECT.mdb ID SHEET page.png\n");
        return 2;
    }
    // Every message goes to stderr.
    ui::ScriptedPromptService prompts(
        [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    ui::ScopedPromptService scope(prompts);
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::int32_t id = QString::fromLocal8Bit(argv[2]).toInt();
    const int sheet = QString::fromLocal8Bit(argv[3]).toInt();
    auto project = data::openProjectDatabase(path);
    {
        db::Transaction transaction(*project);
        data::makeOnlyCurrent(*project, id);
        transaction.commit();
    }
    data::SimpleProjectContext context;
    context.workingCopy = project;
    context.workingCopyPath = path;
    context.project = QStringLiteral("BEISPIEL");
    data::ScopedProjectContext projectScope(context);
    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    registry.load(pages::PageKind::SEITE1);
    for (pages::PageFrame* page : registry.loadedPages()) {
        if (page->frame().sheet == sheet) {
            return page->grab().save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
        }
    }
    std::fprintf(stderr, "page_picture: sheet %d is not loaded\n", sheet);
    return 1;
}

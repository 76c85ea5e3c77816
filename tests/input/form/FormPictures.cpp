// Shows the input form for a new data set of the demo project, or with a demo data set opened,
// and saves a picture of each of its thirteen tabs into a folder, for looking at on a real
// display server; not a test:
//
//     xvfb-run build/tests/input/form/form_pictures pictures/
//     xvfb-run build/tests/input/form/form_pictures pictures/ Einschnitt
//
// The pictures are tab00.png ... tab12.png; the project (with the demo data sets and the
// borehole of the cutting in its PROFILE.mdb) lies in a temporary folder.
#include "data/DataSet.h"
#include "data/MainWindowCommands.h"
#include "data/ProjectContext.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"
#include "platform/db/Connection.h"
#include "platform/draw/PictureBox.h"
#include "platform/vb/NumberLocale.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: form_pictures <folder> [<data set>]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    vb::setNumberLocale(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});

    QTemporaryDir dir;
    const QString project = QDir(dir.path()).filePath(QStringLiteral("DEMO"));
    QDir().mkpath(project);
    const QString zab = QDir(project).filePath(QStringLiteral("ZAB.mdb"));
    const QString profiles = QDir(project).filePath(QStringLiteral("PROFILE.mdb"));
    samples::copyTemplate(QStringLiteral("ZAB.mdb"), zab);
    samples::copyTemplate(QStringLiteral("PROFILE.mdb"), profiles);
    data::SimpleProjectContext context;
    context.workingCopy = db::Connection::open(zab);
    context.projectsFolder = dir.path();
    context.project = QStringLiteral("DEMO");
    const QString opened = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    std::int32_t openedId = 0;
    for (const data::DataSet& set : samples::demoDataSets()) {
        const std::int32_t id = data::writeDataSet(*context.workingCopy, set);
        if (set.E1.KEN == opened) {
            openedId = id;
        }
    }
    if (!opened.isEmpty() && openedId == 0) {
        std::fprintf(stderr, "no demo data set %s\n", argv[2]);
        return 2;
    }
    data::makeCurrent(*context.workingCopy, openedId);
    {
        auto profileDb = db::Connection::open(profiles);
        samples::writeBorehole(*profileDb, samples::cuttingBorehole());
    }
    data::ScopedProjectContext scoped(context);

    input::mdiEINGABE form;
    form.Form_Load();
    form.show();
    if (openedId != 0) {
        form.OEFFNEN(openedId);
    }
    int tab = 0;
    bool saved = true;
    const auto next = [&] {
        // Code may show a tab that the rules disabled.
        form.SSTab->Tab(tab);
    };
    QTimer timer;
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout, &form, [&] {
        const QString file =
            QDir(out).filePath(QStringLiteral("tab%1.png").arg(tab, 2, 10, QLatin1Char('0')));
        saved = form.grab().save(file) && saved;
        if (++tab == form.SSTab->Tabs()) {
            app.exit(saved ? 0 : 1);
            return;
        }
        next();
    });
    next();
    timer.start();
    return app.exec();
}

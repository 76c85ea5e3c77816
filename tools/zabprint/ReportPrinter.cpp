#include "zabprint/ReportPrinter.h"

#include "cad/CadExport.h"
#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "data/ProjectDatabase.h"
#include "data/ResultValidity.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/vb/Error.h"
#include "profiles/ProfileHook.h"
#include "zabcalc/Runner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace zabprint {

std::optional<SheetRange> parseRange(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})(?:-(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    SheetRange range;
    range.first = match.captured(1).toInt();
    range.last = match.captured(2).isEmpty() ? range.first : match.captured(2).toInt();
    if (range.first < 1 || range.last < range.first || range.last > lastSheet) {
        return std::nullopt;
    }
    return range;
}

namespace {

// The probabilistic pages follow the last result page in the chain, which ends before a page
// that is not built. The report printer loads them all the same when every result page loaded
// to its end: the chain would have reached them.
void loadProbabilisticPages(pages::PageRegistry& registry) {
    if (registry.loaded(pages::PageKind::PSEITE1) != nullptr) {
        return;
    }
    const std::vector<pages::PageFrame*> loaded = registry.loadedPages();
    if (std::all_of(loaded.begin(), loaded.end(),
                    [](const pages::PageFrame* page) { return page->loadedCompletely(); })) {
        registry.load(pages::PageKind::PSEITE1);
    }
}

} // namespace

Outcome print(const Request& request) {
    if (!env::fileExists(request.project)) {
        vb::raise(vb::FileNotFound);
    }
    const QString path = env::resolvePath(request.project);
    // A damaged file or another program's database is refused before anything is written.
    auto project = data::openProjectDatabase(path);
    const std::int32_t id = zabcalc::findDataSet(*project, request.dataSet);

    Outcome outcome;
    bool fresh = false;
    if (!request.input) {
        fresh = data::ensureResultRow(*project, id);
        if (fresh) {
            // Like Recalculate: the results are made before the pages show them.
            outcome.calculated = true;
            const zabcalc::Outcome calculation =
                zabcalc::calculate(path, QString::number(id), request.seed);
            outcome.calculationCompleted = calculation.result;
            outcome.reason = calculation.reason;
            if (!outcome.calculationCompleted) {
                return outcome;
            }
        }
    }
    // One commit for everything the run writes: the current data set, and the picture settings
    // that loading and printing store (none when nothing changes).
    db::Transaction writes(*project);
    data::makeOnlyCurrent(*project, id);

    // The project as the main window would know it: its folder, the folder above, the user.
    data::SimpleProjectContext context;
    context.workingCopy = project;
    context.workingCopyPath = path;
    const QFileInfo file(QFileInfo(path).absoluteFilePath());
    context.project = file.dir().dirName();
    context.projectsFolder = env::parentFolder(file.absolutePath());
    context.editor = env::userName();
    context.decimalSeparator = env::userLocale().decimalSeparator;
    data::ScopedProjectContext scope(context);

    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    profiles::installProfiles(registry.hooks());
    const pages::PageKind first =
        request.input ? pages::PageKind::ESEITE1 : pages::PageKind::SEITE1;
    pages::PageFrame* firstPage = registry.load(first);
    if (!request.input && firstPage != nullptr && firstPage->BTYP() > 0) {
        loadProbabilisticPages(registry);
    }
    if (fresh) {
        data::markResultsShown(*project, id);
    }

    if (!request.dxf.isEmpty()) {
        if (firstPage == nullptr || !firstPage->frame().panel14) {
            vb::raise(vb::ItemNotFound, QStringLiteral("The cross-section's page is not loaded"));
        }
        cad::installCadExport(registry.hooks(), {});
        // YES in the export dialog: the whole picture.
        cad::writePageDrawing(*firstPage, false, request.dxf);
        outcome.sheets.push_back(firstPage->frame().sheet);
        writes.commit();
        return outcome;
    }

    SheetRange range;
    if (request.range) {
        range = *request.range;
    } else if (request.input) {
        range = {1, 3};
    } else {
        const bool probabilistic = firstPage != nullptr && firstPage->BTYP() > 0;
        range = {4, probabilistic ? 11 : 8};
    }
    std::vector<pages::PageFrame*> sheets;
    for (pages::PageFrame* page : registry.loadedPages()) {
        const int sheet = page->frame().sheet;
        if (sheet >= range.first && sheet <= range.last) {
            sheets.push_back(page);
        }
    }
    std::sort(sheets.begin(), sheets.end(),
              [](const pages::PageFrame* a, const pages::PageFrame* b) {
                  return a->frame().sheet < b->frame().sheet;
              });
    if (sheets.empty()) {
        vb::raise(vb::ItemNotFound, QStringLiteral("No sheet %1-%2 of the data set is loaded")
                                        .arg(range.first)
                                        .arg(range.last));
    }

    draw::PrinterOptions output;
    output.outputFile = request.output;
    pages::PrintJob job(output);
    for (pages::PageFrame* page : sheets) {
        page->DRUCKEN(job);
        outcome.sheets.push_back(page->frame().sheet);
    }
    job.finish();
    if (job.sheets().size() != outcome.sheets.size() || !env::fileExists(request.output)) {
        vb::raise(vb::PathFileAccessError);
    }
    writes.commit();
    return outcome;
}

} // namespace zabprint

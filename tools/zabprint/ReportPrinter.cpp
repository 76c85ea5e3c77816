#include "zabprint/ReportPrinter.h"

#include "cad/CadExport.h"
#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "data/ResultValidity.h"
#include "engine/CalculationService.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "platform/db/Connection.h"
#include "platform/db/FileBeside.h"
#include "platform/db/Transaction.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"
#include "platform/vb/FileError.h"
#include "profiles/ProfileHook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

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

// The end marker closes a PDF document: a writer that stopped early leaves none.
bool completePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8) {
        return false;
    }
    file.seek(std::max<qint64>(0, file.size() - 32));
    return file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

Outcome print(const Request& request) {
    // A damaged file (an index that disagrees with its table included) or another program's
    // database is refused before anything is read from it or written into it.
    const std::shared_ptr<db::Connection> project = engine::openProject(request.project);
    const QString path = project->path();
    const std::int32_t id = engine::findDataSet(*project, request.dataSet);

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

    Outcome outcome;
    bool fresh = false;
    if (!request.input) {
        fresh = data::ensureResultRow(*project, id);
        if (fresh) {
            // Like Recalculate: the results are made before the pages show them.
            outcome.calculated = true;
            engine::CalculationOptions options;
            options.seed = request.seed;
            const engine::CalculationOutcome calculation =
                engine::calculate(id, ui::prompts(), nullptr, options);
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

    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    profiles::installProfiles(registry.hooks());
    const pages::PageKind first =
        request.input ? pages::PageKind::ESEITE1 : pages::PageKind::SEITE1;
    pages::PageFrame* firstPage = registry.load(first);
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
        outcome.sheets.push_back({firstPage->frame().sheet, 1});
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

    // Written beside OUT.pdf and renamed into place whole (see db::FileBeside).
    db::FileBeside pdf(request.output);
    draw::PrinterOptions output;
    output.outputFile = pdf.path();
    pages::PrintJob job(output);
    for (pages::PageFrame* page : sheets) {
        // Every row of the tables: what the screen would show scrolled on, on continuation
        // sheets.
        const int printed = page->printEveryRow(job);
        for (int continuation = 1; continuation <= printed; ++continuation) {
            outcome.sheets.push_back({page->frame().sheet, continuation});
        }
    }
    job.finish();
    if (job.sheets().size() != outcome.sheets.size()) {
        vb::raise(vb::PathFileAccessError);
    }
    if (!completePdf(pdf.path())) {
        vb::raise(vb::PathFileAccessError);
    }
    writes.commit();
    pdf.place();
    return outcome;
}

} // namespace zabprint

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
#include "platform/db/Transaction.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"
#include "profiles/ProfileHook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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

// The PDF file written beside its target, in the target's folder, and renamed into place when it
// is complete, so that either the old file or the whole new one is there at every moment (a
// killed run leaves the old file and at most the temporary one beside it). Until then the
// temporary file is removed whatever ends the run.
class FileBeside {
public:
    explicit FileBeside(const QString& target)
        : target_(QFileInfo(target).absoluteFilePath()),
          temporary_(QFile::encodeName(target_ + QStringLiteral(".XXXXXX"))) {
        const int fd = ::mkstemp(temporary_.data());
        if (fd < 0) {
            temporary_.clear();
            vb::raise(vb::PathFileAccessError);
        }
        ::close(fd);
    }
    ~FileBeside() {
        if (!temporary_.isEmpty()) {
            ::unlink(temporary_.constData());
        }
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    QString path() const { return QFile::decodeName(temporary_); }

    // The written file on disk, readable as an ordinary document, in the target's place.
    // Raises error 75 when it is not a whole PDF or cannot be placed; the target stays as it
    // was then.
    void place() {
        if (!completePdf()) {
            vb::raise(vb::PathFileAccessError);
        }
        const int fd = ::open(temporary_.constData(), O_RDONLY);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        // mkstemp makes the file readable by its owner only.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (!synced || ::chmod(temporary_.constData(), 0666 & ~mask) != 0 ||
            ::rename(temporary_.constData(), QFile::encodeName(target_).constData()) != 0) {
            vb::raise(vb::PathFileAccessError);
        }
        temporary_.clear();
    }

private:
    // The document's end marker closes the file: a writer that stopped early leaves none.
    bool completePdf() const {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly) || file.size() < 8) {
            return false;
        }
        file.seek(std::max<qint64>(0, file.size() - 32));
        return file.readAll().trimmed().endsWith("%%EOF");
    }

    QString target_;
    QByteArray temporary_;
};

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

    FileBeside pdf(request.output);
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
    writes.commit();
    pdf.place();
    return outcome;
}

} // namespace zabprint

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
#include "platform/db/DatabaseFile.h"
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
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <memory>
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

// The PDF file is written beside its target, in the target's folder, as OUT.pdf.XXXXXX.part
// (XXXXXX six random letters and digits), and renamed into place when it is complete, so that
// either the old file or the whole new one is there at every moment. The print holds its file
// (db::ScratchHold, a lock that goes with the process) from its creation to the rename, so a
// print that is killed leaves an unheld file behind: the next print of the same target removes
// every such file that no running print holds before it writes its own. Until the rename the
// temporary file is removed whatever ends the run.
const QString temporarySuffix = QStringLiteral(".part");

// The temporary files of prints of `target` beside it: its name, a dot, six letters and digits,
// the suffix. Anything else (a user's "OUT.pdf.backup", another target's) is no print's.
bool isTemporaryOf(const QString& name, const QString& target) {
    static const QRegularExpression sixLettersOrDigits(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const qsizetype middle = target.size() + 1;
    return name.size() == middle + 6 + temporarySuffix.size() && name.startsWith(target) &&
           name[target.size()] == QLatin1Char('.') && name.endsWith(temporarySuffix) &&
           sixLettersOrDigits.match(name.mid(middle, 6)).hasMatch();
}

class FileBeside {
public:
    explicit FileBeside(const QString& target) : target_(QFileInfo(target).absoluteFilePath()) {
        const QFileInfo file(target_);
        const QDir folder = file.absoluteDir();
        for (const QString& name :
             folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
            if (isTemporaryOf(name, file.fileName())) {
                db::removeLeftScratch(folder.filePath(name));
            }
        }
        static const QString letters =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
        QString name;
        do {
            QString drawn;
            for (int i = 0; i < 6; ++i) {
                drawn += letters[int(QRandomGenerator::system()->bounded(letters.size()))];
            }
            name = target_ + QLatin1Char('.') + drawn + temporarySuffix;
        } while (QFileInfo::exists(name));
        try {
            hold_ = db::ScratchHold::create(name);
        } catch (vb::FileError& error) {
            error.retell(vb::Phrase{QStringLiteral("The file %1 cannot be written"),
                                    QStringLiteral("Die Datei %1 kann nicht geschrieben werden")}
                             .arg(target_),
                         target_);
            throw;
        }
        temporary_ = QFile::encodeName(name);
    }
    ~FileBeside() {
        // Removed while it is still held, so that no other print takes it for a leftover.
        if (!temporary_.isEmpty()) {
            ::unlink(temporary_.constData());
        }
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    QString path() const { return QFile::decodeName(temporary_); }

    // The written file on disk, readable as an ordinary document (made with the creation mask's
    // permissions), in the target's place. Raises error 75 when it is not a whole PDF or cannot
    // be placed; the target stays as it was then.
    void place() {
        if (!completePdf()) {
            vb::raise(vb::PathFileAccessError);
        }
        const int fd = ::open(temporary_.constData(), O_RDONLY);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!synced ||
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
    db::ScratchHold hold_;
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

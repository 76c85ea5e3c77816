#include "engine/CalculationService.h"

#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "data/ProjectDatabase.h"
#include "data/ResultValidity.h"
#include "engine/clsBERECHNEN.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <QElapsedTimer>
#include <QFile>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <variant>

namespace engine {

// The ID of the data set: DATASET as an ID when a data set has it, else as a name. ID 0 is the
// placeholder of a database without data sets, never a data set of its own.
std::int32_t findDataSet(db::Connection& project, const QString& dataSet) {
    bool isNumber = false;
    const int id = dataSet.trimmed().toInt(&isNumber);
    if (isNumber && data::hasDataSet(project, id)) {
        return id;
    }
    const std::optional<std::int32_t> byName = data::dataSetNamed(project, dataSet);
    if (!byName) {
        vb::raise(vb::InvalidProcedureCall,
                  QStringLiteral("No data set \"%1\" in the project database").arg(dataSet));
    }
    return *byName;
}

namespace {

// The caller's prompt service, with the message boxes of the run counted and the first one's
// text kept.
class WatchedPrompts : public ui::PromptService {
public:
    explicit WatchedPrompts(ui::PromptService& answers) : answers_(answers) {}
    int shown = 0;
    QString first;

protected:
    int showMessage(const QString& prompt, int style, const QString& title) override {
        if (shown++ == 0) {
            first = prompt;
        }
        return answers_.MsgBox(prompt, style, title);
    }
    QString showInput(const QString& prompt, const QString& title,
                      const QString& defaultText) override {
        return answers_.InputBox(prompt, title, defaultText);
    }
    std::optional<ui::PrintChoice> showPrinter(const ui::PrintRequest& request) override {
        return answers_.ShowPrinter(request);
    }
    std::optional<std::uint32_t> showColor(std::uint32_t initial) override {
        return answers_.ShowColor(initial);
    }
    std::optional<QString> showOpen(const ui::FileRequest& request) override {
        return answers_.ShowOpen(request);
    }
    std::optional<QString> showSave(const ui::FileRequest& request) override {
        return answers_.ShowSave(request);
    }
    std::optional<QString> showFolder(const QString& title, const QString& start) override {
        return answers_.BrowseFolder(title, start);
    }

private:
    ui::PromptService& answers_;
};

// The codes that decide what the run reads and what it leaves, as the calculation converts
// them: a missing row or a Null reads as 0, a number text as its number, any other text fails
// with "Type mismatch".
struct Codes {
    std::int16_t BVERF = 0;
    std::int16_t BTYP = 0;
};

std::int16_t storedCode(const vb::Variant& value) {
    return value.isNull() || value.isEmpty() ? std::int16_t(0) : vb::CInt(value);
}

// The codes, or the reason why the input holds none.
std::variant<Codes, QString> readCodes(db::Connection& project, std::int32_t id) {
    db::Recordset e2 = project.query(QStringLiteral("SELECT [BVERF],[BTYP] FROM [E2] WHERE [ID]=?"),
                                     {vb::Variant(id)});
    Codes codes;
    if (e2.isEOF()) {
        return codes;
    }
    const std::pair<const char*, std::int16_t*> columns[] = {{"BVERF", &codes.BVERF},
                                                             {"BTYP", &codes.BTYP}};
    int field = 0;
    for (const auto& [name, target] : columns) {
        const vb::Variant value = e2.value(field++);
        try {
            *target = storedCode(value);
        } catch (const vb::RuntimeError& error) {
            return QStringLiteral("E2.%1 of data set %2 is no storedCode (\"%3\"): %4 %5")
                .arg(QString::fromLatin1(name), QString::number(id), value.toString(),
                     QString::number(error.number()), error.error().english);
        }
    }
    return codes;
}

// A stored real, or nothing when the value is missing.
std::optional<float> real(const vb::Variant& value) {
    if (value.isNull() || value.isEmpty()) {
        return std::nullopt;
    }
    return vb::CSng(value);
}

// The critical surface as A1 and its A2 or A3 row hold it: nothing when the run found none,
// the reason when it cannot be read back.
std::variant<std::optional<CalculatedSurface>, QString>
criticalSurface(db::Connection& project, std::int32_t id, const Codes& codes) {
    const db::Params key{vb::Variant(id)};
    db::Recordset a1 =
        project.query(QStringLiteral("SELECT [NRG],[NRGL] FROM [A1] WHERE [ID]=?"), key);
    if (a1.isEOF()) {
        return QStringLiteral("the data set has no A1 row after the run");
    }
    if (a1.value(0).isNull()) {
        return std::optional<CalculatedSurface>{};
    }
    CalculatedSurface surface;
    surface.NRG = vb::CInt(a1.value(0));
    surface.NRGL = a1.value(1).isNull() ? 0 : vb::CLng(a1.value(1));
    surface.circle = codes.BVERF < 3 || codes.BVERF == 5;
    const db::Params row{vb::Variant(id), vb::Variant(surface.NRG)};
    const QString table = surface.circle ? QStringLiteral("A2") : QStringLiteral("A3");
    const QString missing =
        QStringLiteral("the critical surface NRG=%1 cannot be read back from %2")
            .arg(QString::number(surface.NRG), table);
    if (surface.circle) {
        db::Recordset a2 = project.query(
            QStringLiteral("SELECT [ETA],[XM],[YM],[R] FROM [A2] WHERE [ID]=? AND [NRG]=?"), row);
        if (a2.isEOF()) {
            return missing;
        }
        float* const targets[] = {&surface.ETA, &surface.XM, &surface.YM, &surface.R};
        for (int field = 0; field < 4; ++field) {
            const std::optional<float> value = real(a2.value(field));
            if (!value) {
                return missing;
            }
            *targets[field] = *value;
        }
    } else {
        db::Recordset a3 =
            project.query(QStringLiteral("SELECT [ETA] FROM [A3] WHERE [ID]=? AND [NRG]=?"), row);
        const std::optional<float> eta = a3.isEOF() ? std::nullopt : real(a3.value(0));
        if (!eta) {
            return missing;
        }
        surface.ETA = *eta;
    }
    return std::optional<CalculatedSurface>{surface};
}

std::variant<ProbabilisticSummary, QString> probabilisticSummary(db::Connection& project,
                                                                 std::int32_t id) {
    db::Recordset p4 = project.query(
        QStringLiteral("SELECT [RQ],[STR],[SQ],[STS],[ZQ],[STZ],[MQ],[STM],[PF],[PFZ],[PFM],"
                       "[PFN],[BEN],[PFX],[PFP],[BEP],[NV],[NVU] FROM [P4] WHERE [ID]=?"),
        {vb::Variant(id)});
    const QString missing = QStringLiteral("the statistics cannot be read back from P4");
    if (p4.isEOF()) {
        return missing;
    }
    ProbabilisticSummary s;
    float* const reals[] = {&s.RQ, &s.STR, &s.SQ,  &s.STS, &s.ZQ,  &s.STZ, &s.MQ,  &s.STM,
                            &s.PF, &s.PFZ, &s.PFM, &s.PFN, &s.BEN, &s.PFX, &s.PFP, &s.BEP};
    int field = 0;
    for (float* value : reals) {
        const std::optional<float> v = real(p4.value(field++));
        if (!v) {
            return missing;
        }
        *value = *v;
    }
    for (std::int32_t* count : {&s.NV, &s.NVU}) {
        const vb::Variant v = p4.value(field++);
        if (v.isNull() || v.isEmpty()) {
            return missing;
        }
        *count = vb::CLng(v);
    }
    return s;
}

// The file that the service last found sound whole: the connection, and the file it was open on
// then (a connection that is opened again on another file, or a file replaced under its name,
// is another file). The service runs on one thread, as the engine does.
struct CheckedFile {
    std::weak_ptr<db::Connection> connection;
    dev_t device = 0;
    ino_t inode = 0;
};

CheckedFile& lastChecked() {
    static CheckedFile checked;
    return checked;
}

// The identity of the file open on `connection`: nothing when it cannot be read.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const db::Connection& connection) {
    struct stat st {};
    if (::stat(QFile::encodeName(connection.path()).constData(), &st) != 0) {
        return std::nullopt;
    }
    return std::pair{st.st_dev, st.st_ino};
}

void rememberChecked(const std::shared_ptr<db::Connection>& project) {
    if (const auto identity = fileIdentity(*project)) {
        lastChecked() = {project, identity->first, identity->second};
    }
}

// Every index compared with its table before anything is read: an index that disagrees with its
// table passes the structural check, and the input read through it lacks rows or finds another
// data set's. A file is checked once while the same connection holds it: its writes since went
// through the engine, which keeps the indexes with their tables.
void checkWhole(const std::shared_ptr<db::Connection>& project) {
    const CheckedFile& checked = lastChecked();
    const auto identity = fileIdentity(*project);
    if (identity && checked.connection.lock() == project && checked.device == identity->first &&
        checked.inode == identity->second) {
        return;
    }
    data::checkProjectDatabase(*project, data::LayoutRule::EveryColumn, data::StructureCheck::Full);
    rememberChecked(project);
}

} // namespace

std::shared_ptr<db::Connection> openProject(const QString& path) {
    if (!env::fileExists(path)) {
        vb::raise(vb::FileNotFound);
    }
    auto project = data::openProjectDatabase(env::resolvePath(path), data::LayoutRule::EveryColumn,
                                             data::StructureCheck::Full);
    rememberChecked(project);
    return project;
}

CalculationOutcome calculate(std::int32_t id, ui::PromptService& prompts,
                             ui::ProgressSink* progress, const CalculationOptions& options) {
    const std::shared_ptr<db::Connection> project = data::projectContext().cnnX();
    if (!project || !project->isOpen()) {
        vb::raise(vb::ObjectNotSet);
    }
    checkWhole(project);
    CalculationOutcome outcome;
    const auto codes = readCodes(*project, id);
    if (const QString* reason = std::get_if<QString>(&codes)) {
        outcome.reason = *reason;
        return outcome;
    }

    WatchedPrompts watched(prompts);
    {
        ui::ScopedPromptService scope(watched);
        // The preparation and the run are one transaction (the run's own is a savepoint of
        // it): committed only when the run completed, so a run that ends early, an error that
        // escapes it, a crash or a power cut leave the results stored before. A commit that
        // fails raises, so no result is reported that the file does not hold.
        db::Transaction transaction(*project);
        if (options.makeOnlyCurrent) {
            data::makeOnlyCurrent(*project, id);
        }
        data::resetResults(*project, id);

        QElapsedTimer timer;
        timer.start();
        bool completed = false;
        if (options.engine) {
            completed = options.engine(progress, options.seed);
        } else {
            clsBERECHNEN run(progress, options.seed);
            completed = run.BERECHNUNG();
        }
        outcome.seconds = double(timer.nsecsElapsed()) / 1e9;
        if (options.messageFails && watched.shown > 0) {
            outcome.reason = watched.first;
            return outcome;
        }
        if (!completed) {
            return outcome;
        }
        transaction.commit();
        outcome.committed = true;
    }

    // Results are reported only as the tables hold them: a run whose results cannot be read
    // back whole is no success.
    const auto surface = criticalSurface(*project, id, std::get<Codes>(codes));
    if (const QString* reason = std::get_if<QString>(&surface)) {
        outcome.reason = *reason;
        return outcome;
    }
    if (std::get<Codes>(codes).BTYP > 0) {
        const auto summary = probabilisticSummary(*project, id);
        if (const QString* reason = std::get_if<QString>(&summary)) {
            outcome.reason = *reason;
            return outcome;
        }
        outcome.probabilistic = std::get<ProbabilisticSummary>(summary);
    }
    outcome.critical = std::get<std::optional<CalculatedSurface>>(surface);
    outcome.result = true;
    return outcome;
}

CalculationOutcome calculate(const QString& path, const QString& dataSet,
                             ui::PromptService& prompts, ui::ProgressSink* progress,
                             const CalculationOptions& options) {
    // Nothing is read from or written into a file that is no sound project database.
    const auto project = openProject(path);
    const std::int32_t id = findDataSet(*project, dataSet);

    data::SimpleProjectContext context;
    context.workingCopy = project;
    context.workingCopyPath = project->path();
    context.decimalSeparator = env::userLocale().decimalSeparator;
    data::ScopedProjectContext scope(context);
    return calculate(id, prompts, progress, options);
}

} // namespace engine

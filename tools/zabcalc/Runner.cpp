#include "zabcalc/Runner.h"

#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "data/ResultValidity.h"
#include "engine/clsBERECHNEN.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <QElapsedTimer>
#include <cstdio>

namespace zabcalc {

int StderrPromptService::showMessage(const QString& prompt, int style, const QString& title) {
    std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(prompt));
    if (cancel_ && ui::offersAnswer(style, ui::vbCancel)) {
        return ui::vbCancel;
    }
    return ui::firstAnswer(style);
}

QString StderrPromptService::showInput(const QString& prompt, const QString& title,
                                       const QString& defaultText) {
    std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(prompt));
    return defaultText;
}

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

// What the recalculate command does before a run: the data set becomes the only current one,
// its A1 row is created anew, and no result row of an earlier run survives.
void prepare(db::Connection& project, std::int32_t id) {
    db::Transaction transaction(project);
    data::makeOnlyCurrent(project, id);
    data::resetResults(project, id);
    transaction.commit();
}

std::optional<CriticalSurface> criticalSurface(db::Connection& project, std::int32_t id) {
    const db::Params key{vb::Variant(id)};
    db::Recordset a1 =
        project.query(QStringLiteral("SELECT [NRG],[NRGL] FROM [A1] WHERE [ID]=?"), key);
    if (a1.isEOF() || a1.value(0).isNull()) {
        return std::nullopt;
    }
    CriticalSurface surface;
    surface.NRG = vb::CInt(a1.value(0));
    surface.NRGL = vb::CLng(a1.value(1));
    const std::int16_t method =
        vb::CInt(project.scalar(QStringLiteral("SELECT [BVERF] FROM [E2] WHERE [ID]=?"), key));
    surface.circle = method < 3 || method == 5;
    const db::Params row{vb::Variant(id), vb::Variant(surface.NRG)};
    if (surface.circle) {
        db::Recordset a2 = project.query(
            QStringLiteral("SELECT [ETA],[XM],[YM],[R] FROM [A2] WHERE [ID]=? AND [NRG]=?"), row);
        if (!a2.isEOF()) {
            surface.ETA = vb::CSng(a2.value(0));
            surface.XM = vb::CSng(a2.value(1));
            surface.YM = vb::CSng(a2.value(2));
            surface.R = vb::CSng(a2.value(3));
        }
    } else {
        surface.ETA = vb::CSng(
            project.scalar(QStringLiteral("SELECT [ETA] FROM [A3] WHERE [ID]=? AND [NRG]=?"), row));
    }
    return surface;
}

std::optional<ProbabilisticSummary> probabilisticSummary(db::Connection& project, std::int32_t id) {
    db::Recordset p4 = project.query(
        QStringLiteral("SELECT [RQ],[STR],[SQ],[STS],[ZQ],[STZ],[MQ],[STM],[PF],[PFZ],[PFM],"
                       "[PFN],[BEN],[PFX],[PFP],[BEP],[NV],[NVU] FROM [P4] WHERE [ID]=?"),
        {vb::Variant(id)});
    if (p4.isEOF()) {
        return std::nullopt;
    }
    ProbabilisticSummary s;
    float* const reals[] = {&s.RQ, &s.STR, &s.SQ,  &s.STS, &s.ZQ,  &s.STZ, &s.MQ,  &s.STM,
                            &s.PF, &s.PFZ, &s.PFM, &s.PFN, &s.BEN, &s.PFX, &s.PFP, &s.BEP};
    int field = 0;
    for (float* value : reals) {
        const vb::Variant v = p4.value(field++);
        *value = v.isNull() ? 0.0f : vb::CSng(v);
    }
    s.NV = p4.value(field).isNull() ? 0 : vb::CLng(p4.value(field));
    ++field;
    s.NVU = p4.value(field).isNull() ? 0 : vb::CLng(p4.value(field));
    return s;
}

} // namespace

Outcome calculate(const QString& path, const QString& dataSet, std::optional<std::uint64_t> seed) {
    if (!env::fileExists(path)) {
        vb::raise(vb::FileNotFound);
    }
    const auto project = db::Connection::open(env::resolvePath(path));
    const std::int32_t id = findDataSet(*project, dataSet);
    prepare(*project, id);

    data::SimpleProjectContext context;
    context.workingCopy = project;
    context.workingCopyPath = project->path();
    context.decimalSeparator = env::userLocale().decimalSeparator;
    data::ScopedProjectContext scope(context);

    Outcome outcome;
    QElapsedTimer timer;
    timer.start();
    engine::clsBERECHNEN run(nullptr, seed);
    outcome.result = run.BERECHNUNG();
    outcome.seconds = double(timer.nsecsElapsed()) / 1e9;
    outcome.critical = criticalSurface(*project, id);
    const vb::Variant kind =
        project->scalar(QStringLiteral("SELECT [BTYP] FROM [E2] WHERE [ID]=?"), {vb::Variant(id)});
    if (!kind.isNull() && vb::CInt(kind) > 0) {
        outcome.probabilistic = probabilisticSummary(*project, id);
    }
    return outcome;
}

} // namespace zabcalc

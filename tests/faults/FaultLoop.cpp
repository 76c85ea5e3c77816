#include "FaultLoop.h"

#include "data/DataSet.h"
#include "data/DataSets.h"
#include "data/ResultValidity.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace faults {

namespace {

// A cut-off write that each torn file carries in its journal: never part of any content.
const QByteArray neverCommitted =
    "UPDATE E1 SET KOM='nie gespeichert'; INSERT INTO E1 (ID,KEN) VALUES (77,'Nie')";

// The databases the runs start from, made once per process.
struct Stock {
    QTemporaryDir dir;
    QString A;     // the project database: one data set
    QString B;     // the working copy: a second data set, and free pages to compact
    QString tornA; // A as a killed write left it: the file and a hot journal
    QString tornB;
    QString R0; // B with the first data set prepared for its calculation
    QString P0; // B with the first data set current, never shown: no picture settings yet
    QByteArray a, b, r0, p0;
    bool torn = false; // the torn files could be made

    Stock() {
        A = dir.filePath(QStringLiteral("A.mdb"));
        B = dir.filePath(QStringLiteral("B.mdb"));
        tornA = dir.filePath(QStringLiteral("tornA.mdb"));
        tornB = dir.filePath(QStringLiteral("tornB.mdb"));
        R0 = dir.filePath(QStringLiteral("R0.mdb"));
        P0 = dir.filePath(QStringLiteral("P0.mdb"));
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), A);
        const std::int32_t damm =
            data::writeDataSet(*db::Connection::open(A), samples::homogeneousEmbankment());
        QFile::copy(A, B);
        {
            auto cnn = db::Connection::open(B);
            data::DataSet second = samples::prismaticSlip();
            second.E1.KEN = exportedDataSet;
            data::writeDataSet(*cnn, second);
            cnn->execute(QStringLiteral("CREATE TABLE ballast (x)"));
            cnn->execute(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                "INSERT INTO ballast SELECT randomblob(3000) FROM n"));
            cnn->execute(QStringLiteral("DROP TABLE ballast"));
        }
        QFile::copy(B, R0);
        {
            auto cnn = db::Connection::open(R0);
            db::Transaction transaction(*cnn);
            data::makeOnlyCurrent(*cnn, damm);
            data::resetResults(*cnn, damm);
            transaction.commit();
        }
        QFile::copy(B, P0);
        {
            auto cnn = db::Connection::open(P0);
            db::Transaction transaction(*cnn);
            data::makeOnlyCurrent(*cnn, damm);
            cnn->execute(QStringLiteral("DELETE FROM G0"));
            cnn->execute(QStringLiteral("DELETE FROM A1"));
            transaction.commit();
        }
        torn = dbfiles::makeTornCopy(A, tornA, neverCommitted) &&
               dbfiles::makeTornCopy(B, tornB, neverCommitted);
        a = dbfiles::content(A);
        b = dbfiles::content(B);
        r0 = dbfiles::content(R0);
        p0 = dbfiles::content(P0);
    }
};

void copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::copy(from, to);
    if (QFile::exists(from + QStringLiteral("-journal"))) {
        QFile::copy(from + QStringLiteral("-journal"), to + QStringLiteral("-journal"));
    }
}

// The files a run of the operation starts from.
void lay(Operation operation, const Stock& stock, const Layout& layout) {
    QDir(layout.root).removeRecursively();
    QDir().mkpath(layout.programFolder());
    switch (operation) {
    case Operation::StartFresh:
        copyInto(stock.tornA, layout.project());
        break;
    case Operation::StartNo:
    case Operation::StartYes:
        copyInto(stock.A, layout.project());
        copyInto(stock.tornB, layout.workingCopy());
        break;
    case Operation::Save:
    case Operation::Compact:
        copyInto(stock.A, layout.project());
        copyInto(stock.B, layout.workingCopy());
        break;
    case Operation::Export:
        copyInto(stock.A, layout.project());
        copyInto(stock.B, layout.exportSource());
        break;
    case Operation::Calculate:
        copyInto(stock.A, layout.project());
        copyInto(stock.R0, layout.workingCopy());
        break;
    case Operation::Print:
        copyInto(stock.A, layout.project());
        copyInto(stock.P0, layout.workingCopy());
        break;
    }
    // A working copy names the project it was made from, as the program's own do.
    if (QFile::exists(layout.workingCopy())) {
        QFile marker(layout.workingCopy() + QStringLiteral(".project"));
        if (marker.open(QIODevice::WriteOnly)) {
            marker.write(QFile::encodeName(layout.project()) + '\n');
        }
    }
}

struct ChildRun {
    bool killed = false;
    int writes = 0;
    qint64 micros = 0;
    QString output;
    QString boxes; // every message box the run showed, one per line
};

ChildRun finish(QProcess& child) {
    child.waitForFinished(120000);
    ChildRun run;
    run.killed = child.exitStatus() == QProcess::CrashExit;
    run.output = QString::fromLocal8Bit(child.readAllStandardOutput());
    run.boxes = QString::fromLocal8Bit(child.readAllStandardError());
    for (const QString& line : run.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("writes="))) {
            const QStringList parts = line.split(QLatin1Char(' '));
            run.writes = parts.value(0).mid(7).toInt();
            run.micros = parts.value(1).mid(7).toLongLong();
        }
    }
    return run;
}

// The operation in a child that kills itself before its n-th write (`killAt`), that many
// microseconds after the operation began (`killAfter`), 0 for never, or the moment the file
// `killWhen` exists.
ChildRun runChild(Operation operation, const Layout& layout, long killAt, long killAfter = 0,
                  const QString& killWhen = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(killAtVariable), QString::number(killAt));
    environment.insert(QString::fromLatin1(killAfterVariable), QString::number(killAfter));
    if (!killWhen.isEmpty()) {
        environment.insert(QString::fromLatin1(killWhenVariable), killWhen);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(ZAB_FAULT_CHILD), {nameOf(operation), layout.root});
    return finish(child);
}

// A database of the operation: its content before and after it (empty: no file). A run that
// was cut off must leave the one or the other, a run that ended the content after.
struct Expectation {
    QString name;
    QString path;
    QByteArray before;
    QByteArray after;
};

bool isStart(Operation operation) {
    return operation == Operation::StartFresh || operation == Operation::StartNo ||
           operation == Operation::StartYes;
}

class Checker {
public:
    Checker(Operation operation, const Stock& stock, const Layout& layout)
        : operation_(operation), stock_(stock), layout_(layout) {}

    // Learns the new content from an uninterrupted run.
    void learn() {
        switch (operation_) {
        case Operation::Export:
            exported_ = dbfiles::content(layout_.project());
            break;
        case Operation::Calculate:
        case Operation::Print:
            calculated_ = dbfiles::content(layout_.workingCopy());
            break;
        default:
            break;
        }
    }

    std::vector<Expectation> expectations() const {
        const Layout& l = layout_;
        const QString project = QStringLiteral("project");
        const QString workingCopy = QStringLiteral("working copy");
        const QByteArray& a = stock_.a;
        const QByteArray& b = stock_.b;
        switch (operation_) {
        case Operation::StartFresh:
            return {{project, l.project(), a, a}, {workingCopy, l.workingCopy(), {}, a}};
        case Operation::StartNo:
            return {{project, l.project(), a, a}, {workingCopy, l.workingCopy(), b, a}};
        case Operation::StartYes:
        case Operation::Compact:
            return {{project, l.project(), a, a}, {workingCopy, l.workingCopy(), b, b}};
        case Operation::Save:
            return {{project, l.project(), a, b}, {workingCopy, l.workingCopy(), b, b}};
        case Operation::Export:
            return {{project, l.project(), a, exported_},
                    {QStringLiteral("export source"), l.exportSource(), b, b}};
        case Operation::Calculate:
            return {{project, l.project(), a, a},
                    {workingCopy, l.workingCopy(), stock_.r0, calculated_}};
        case Operation::Print:
            return {{project, l.project(), a, a},
                    {workingCopy, l.workingCopy(), stock_.p0, calculated_}};
        }
        return {};
    }

    // Checks the files after a run that was cut off or `ended`; every finding is one line of
    // `failures`.
    void check(const QString& run, bool ended, QStringList& failures) const {
        // What the next start-up copies must be what the engine reads from the project
        // database: the copy of a project that a cut-off export left with a hot journal.
        QByteArray startedFrom;
        if (operation_ == Operation::Export) {
            QFile::remove(layout_.workingCopy());
            const ChildRun next = runChild(Operation::StartFresh, layout_, 0);
            if (next.killed || !QFile::exists(layout_.workingCopy())) {
                failures << run + QStringLiteral(": the next start made no working copy");
            }
            startedFrom = dbfiles::content(layout_.workingCopy());
        }
        for (const Expectation& e : expectations()) {
            QByteArray content;
            if (QFile::exists(e.path)) {
                const QString integrity = dbfiles::integrity(e.path);
                if (integrity != QLatin1String("ok")) {
                    failures
                        << run + QStringLiteral(": the %1 is damaged: %2").arg(e.name, integrity);
                    continue;
                }
                content = dbfiles::content(e.path);
            }
            if (content != e.after && (ended || content != e.before)) {
                failures << run + (ended ? QStringLiteral(": the %1 is not the new one")
                                         : QStringLiteral(": the %1 is neither old nor new"))
                                      .arg(e.name);
            }
            if (!startedFrom.isEmpty() && e.path == layout_.project() && content != startedFrom) {
                failures << run + QStringLiteral(": the next start copied another project");
            }
        }
        if (operation_ == Operation::Print && !ended) {
            checkPrintedAgain(run, failures);
        }
        if (isStart(operation_)) {
            checkWorkingCopyNamed(run, failures);
        }
    }

    // A working copy never stands without the name of the project it was made from: the next
    // start would take it for the changes of an unknown project.
    void checkWorkingCopyNamed(const QString& run, QStringList& failures) const {
        if (!QFile::exists(layout_.workingCopy())) {
            return;
        }
        QFile marker(layout_.projectMarker());
        if (!marker.open(QIODevice::ReadOnly) ||
            marker.readAll() != QFile::encodeName(layout_.project()) + '\n') {
            failures << run + QStringLiteral(": the working copy does not name its project");
        }
    }

    // The start after a cut-off start: a clean one, or the question about this project's
    // changes; never a working copy of an unknown project set aside.
    void checkNextStart(const QString& run, QStringList& failures) const {
        const ChildRun next = runChild(Operation::StartYes, layout_, 0);
        if (next.killed) {
            failures << run + QStringLiteral(": the next start failed");
        }
        const QStringList setAside =
            QDir(layout_.userFolder()).entryList({QStringLiteral("UNTERBROCHEN*")}, QDir::Dirs);
        if (!setAside.isEmpty()) {
            failures << run + QStringLiteral(": the next start set a working copy aside: ") +
                            next.boxes.trimmed();
        }
        QString said = next.boxes;
        said.remove(QStringLiteral("[ZAB] Programm wurde während der Ausführung unterbrochen!\n"
                                   "Soll die bis zum Abbruch vorhandenen Daten in Projekt "
                                   "%1 gepeichert werden?\n")
                        .arg(QFileInfo(QFileInfo(layout_.project()).path()).fileName()));
        if (!said.trimmed().isEmpty()) {
            failures << run + QStringLiteral(": the next start said: ") + said.trimmed();
        }
    }

    // After a print that was cut off, the next print must find whole settings rows, or none:
    // it leaves the working copy as an uninterrupted print does, the cross-section's row with
    // its window.
    void checkPrintedAgain(const QString& run, QStringList& failures) const {
        if (runChild(Operation::Print, layout_, 0).killed) {
            failures << run + QStringLiteral(": the next print failed");
            return;
        }
        if (dbfiles::content(layout_.workingCopy()) != calculated_) {
            failures << run + QStringLiteral(": the next print left other settings");
        }
        const auto cnn = db::Connection::open(layout_.workingCopy());
        const vb::Variant whole = cnn->scalar(
            QStringLiteral("SELECT COUNT(*) FROM G0 WHERE IDOBJEKT=11 AND XMIN IS NOT NULL AND "
                           "XMAX IS NOT NULL AND YMIN IS NOT NULL AND YMAX IS NOT NULL"));
        if (whole.toLong() != 1) {
            failures << run + QStringLiteral(": the cross-section has no whole settings row");
        }
    }

private:
    Operation operation_;
    const Stock& stock_;
    const Layout& layout_;
    QByteArray exported_;
    QByteArray calculated_;
};

// The stock is made once per process; every run works on copies of it.
const Stock& theStock() {
    static const Stock stock;
    return stock;
}

} // namespace

Report runLoop(Operation operation, int atWrite, int atRandom, quint32 seed) {
    Report report;
    report.operation = operation;
    const Stock& stock = theStock();
    if (!stock.torn) {
        report.failures << QStringLiteral("the files cut off in a commit could not be made");
        return report;
    }
    QTemporaryDir work;
    const Layout layout{work.filePath(QStringLiteral("run"))};
    Checker checker(operation, stock, layout);

    // Three runs without a kill: the new content, the writes, and the shortest time the
    // operation takes (the random moments fall within it).
    ChildRun clean;
    qint64 span = 0;
    for (int k = 0; k < 3; ++k) {
        lay(operation, stock, layout);
        clean = runChild(operation, layout, 0);
        if (clean.killed) {
            report.failures << QStringLiteral("the uninterrupted run failed: ") + clean.output;
            return report;
        }
        span = k == 0 ? clean.micros : std::min(span, clean.micros);
        checker.learn();
        checker.check(QStringLiteral("uninterrupted"), true, report.failures);
    }
    report.writes = clean.writes;

    const int counted = std::min(atWrite, clean.writes);
    for (int k = 0; k < counted; ++k) {
        // Every write, or `counted` of them spread from the first to the last.
        const long n = counted >= clean.writes
                           ? k + 1
                           : 1 + long(k) * (clean.writes - 1) / std::max(1, counted - 1);
        lay(operation, stock, layout);
        const ChildRun run = runChild(operation, layout, n);
        if (run.killed) {
            ++report.killedAtWrite;
        }
        checker.check(QStringLiteral("killed at write %1").arg(n), !run.killed, report.failures);
    }
    QRandomGenerator random(seed);
    for (int k = 0; k < atRandom; ++k) {
        const long delay = 1 + long(random.bounded(quint32(std::max<qint64>(span, 1))));
        lay(operation, stock, layout);
        const ChildRun run = runChild(operation, layout, 0, delay);
        if (run.killed) {
            ++report.killedAtRandom;
        } else {
            ++report.ranThrough;
        }
        checker.check(QStringLiteral("killed after %1 µs").arg(delay), !run.killed,
                      report.failures);
    }
    return report;
}

Report runKilledWhen(Operation operation, const std::function<QString(const Layout&)>& file) {
    Report report;
    report.operation = operation;
    const Stock& stock = theStock();
    QTemporaryDir work;
    const Layout layout{work.filePath(QStringLiteral("run"))};
    Checker checker(operation, stock, layout);
    lay(operation, stock, layout);
    const QString path = file(layout);
    const QString run = QStringLiteral("killed when %1 came").arg(QFileInfo(path).fileName());
    const ChildRun killed = runChild(operation, layout, 0, 0, path);
    if (killed.killed) {
        ++report.killedAtWrite;
    } else {
        report.failures << run + QStringLiteral(": the run was not cut off");
    }
    checker.check(run, !killed.killed, report.failures);
    checker.checkNextStart(run, report.failures);
    return report;
}

} // namespace faults

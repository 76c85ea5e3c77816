// The long fault loops: every operation that writes a database (start-up with and without a
// working copy, both answers after an interrupted run, Save, compaction, an export, the result
// writes of a calculation) killed at every write up to WRITES times and at RANDOM random
// moments. Prints the counts per operation and every finding; exits 1 when anything was found
// torn, mixed or damaged.
//
//     bench_faults [WRITES [RANDOM [SEED]]]     (defaults 300, 200, 1)
#include "faults/FaultLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int atWrite = arguments.size() > 1 ? arguments[1].toInt() : 300;
    const int atRandom = arguments.size() > 2 ? arguments[2].toInt() : 200;
    const quint32 seed = arguments.size() > 3 ? arguments[3].toUInt() : 1;
    if (qEnvironmentVariableIsEmpty("ZAB_PROGRAM_DIR")) {
        qputenv("ZAB_PROGRAM_DIR", QByteArray(ZAB_BENCH_PROGRAM_DIR));
    }
    int found = 0;
    std::printf("%-12s %7s %9s %10s %11s %9s %8s\n", "operation", "writes", "at write", "at random",
                "ran through", "findings", "seconds");
    for (const faults::Operation operation : faults::allOperations) {
        QElapsedTimer timer;
        timer.start();
        const faults::Report report = faults::runLoop(operation, atWrite, atRandom, seed);
        std::printf("%-12s %7d %9d %10d %11d %9d %8.1f\n", qPrintable(faults::nameOf(operation)),
                    report.writes, report.killedAtWrite, report.killedAtRandom, report.ranThrough,
                    int(report.failures.size()), double(timer.elapsed()) / 1000.0);
        std::fflush(stdout);
        for (const QString& failure : report.failures) {
            std::printf("    %s\n", qPrintable(failure));
        }
        found += int(report.failures.size());
    }
    return found == 0 ? 0 : 1;
}

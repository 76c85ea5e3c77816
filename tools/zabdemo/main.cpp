// zabdemo SUITE — lays out a demo installation of the program around SUITE/ZAB.
#include "platform/vb/Error.h"
#include "zabdemo/DemoSuite.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zabdemo SUITE\n");
        return 2;
    }
    const auto suite = demo::DemoSuite::at(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    // The demo keeps its settings inside the suite and never touches the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(suite.configFolder));
    try {
        demo::install(suite);
    } catch (const vb::RuntimeError& error) {
        std::fprintf(stderr, "zabdemo: %d %s\n", error.number(), qPrintable(error.error().english));
        return 1;
    }
    std::printf("Demo installation in %s, project %s\n", qPrintable(suite.suite),
                qPrintable(suite.project));
    return 0;
}

// zabdemo SUITE — lays out a demo installation of the program around SUITE/ZAB.
#include "cli/CommandLine.h"
#include "platform/vb/Error.h"
#include "zabdemo/DemoSuite.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <variant>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const cli::CommandLineSyntax syntax{
        QStringLiteral("zabdemo"),
        QStringLiteral(
            "usage: zabdemo SUITE\n"
            "Lays out a demo installation around the program folder SUITE/ZAB that\n"
            "`cmake --install` made: settings, archive, defaults and a sample project.\n"),
        {},
        {},
        1};
    const auto parsed = cli::parseCommandLine(syntax, QCoreApplication::arguments().mid(1));
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const QString folder = std::get<cli::Arguments>(parsed).operands.front();
    const auto suite = demo::DemoSuite::at(QDir(folder).absolutePath());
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

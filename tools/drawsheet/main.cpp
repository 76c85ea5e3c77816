// drawsheet OUT.pdf (--help prints the usage)
// Writes the four drawing sheets (the toolkit's two, the boreholes and the borehole log) to OUT.pdf
// (the printer at 600 dpi, one page each), to OUT.screen-1.png to OUT.screen-4.png (a picture box
// at 3.78 pixels per millimetre) and, when pdftoppm is installed, the PDF's pages as OUT-1.png to
// OUT-4.png at screen resolution, so that paper and screen can be looked at side by side.
#include "cli/CommandLine.h"
#include "drawsheet/LogSheet.h"
#include "drawsheet/ProfileSheet.h"
#include "drawsheet/Sheet.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/PrinterSurface.h"
#include "platform/vb/Units.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <functional>
#include <variant>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const cli::CommandLineSyntax syntax{
        QStringLiteral("drawsheet"),
        QStringLiteral("usage: drawsheet OUT.pdf\n"
                       "Draws the four drawing sheets into OUT.pdf and OUT.screen-1.png to\n"
                       "OUT.screen-4.png (and OUT-1.png to OUT-4.png when pdftoppm is there).\n"),
        {},
        {},
        1};
    const auto parsed = cli::parseCommandLine(syntax, QCoreApplication::arguments().mid(1));
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const QString pdf = std::get<cli::Arguments>(parsed).operands.front();
    const QFileInfo info(pdf);
    const QString stem = info.dir().filePath(info.completeBaseName());

    const std::function<void(draw::DrawingSurface&)> sheets[] = {
        drawsheet::drawSheet, drawsheet::drawSecondSheet, drawsheet::drawProfileSheet,
        drawsheet::drawLogSheet};
    constexpr int count = int(std::size(sheets));
    {
        draw::PrinterSurface printer({pdf, {}, false, 600});
        for (int page = 1; page <= count; ++page) {
            if (page > 1) {
                printer.NewPage();
            }
            sheets[page - 1](printer);
        }
        printer.EndDoc();
    }
    std::printf("%s\n", qPrintable(pdf));
    for (int page = 1; page <= count; ++page) {
        draw::ImageSurface screen(units::mmToTwips(210), units::mmToTwips(297));
        sheets[page - 1](screen);
        const QString png = stem + QStringLiteral(".screen-%1.png").arg(page);
        if (!screen.image().save(png)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
        std::printf("%s\n", qPrintable(png));
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"),
                           QString::number(units::screenPixelsPerInch), pdf, stem});
    }
    return 0;
}

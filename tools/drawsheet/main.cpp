// drawsheet OUT.pdf
// Writes the two drawing sheets to OUT.pdf (the printer at 600 dpi, one page each), to
// OUT.screen-1.png and OUT.screen-2.png (a picture box at 3.78 pixels per millimetre) and, when
// pdftoppm is installed, the PDF's pages as OUT-1.png and OUT-2.png at screen resolution, so
// that paper and screen can be looked at side by side.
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawsheet OUT.pdf\n");
        return 2;
    }
    const QString pdf = QString::fromLocal8Bit(argv[1]);
    const QFileInfo info(pdf);
    const QString stem = info.dir().filePath(info.completeBaseName());

    const std::function<void(draw::DrawingSurface&)> sheets[] = {drawsheet::drawSheet,
                                                                 drawsheet::drawSecondSheet};
    {
        draw::PrinterSurface printer({pdf, {}, false, 600});
        for (int page = 1; page <= 2; ++page) {
            if (page > 1) {
                printer.NewPage();
            }
            sheets[page - 1](printer);
        }
        printer.EndDoc();
    }
    std::printf("%s\n", qPrintable(pdf));
    for (int page = 1; page <= 2; ++page) {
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

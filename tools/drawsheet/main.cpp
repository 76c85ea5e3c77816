// drawsheet OUT.pdf
// Writes the drawing sheet to OUT.pdf (the printer at 600 dpi), to OUT.screen.png (a picture box
// at 3.78 pixels per millimetre) and, when pdftoppm is installed, OUT.pdf as OUT.png at screen
// resolution, so that paper and screen can be looked at side by side.
#include "drawsheet/Sheet.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/PrinterSurface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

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

    {
        draw::PrinterSurface printer({pdf, {}, false, 600});
        drawsheet::drawSheet(printer);
        printer.EndDoc();
    }
    draw::ImageSurface screen(210 * draw::ImageSurface::kTwipsPerMm,
                              297 * draw::ImageSurface::kTwipsPerMm);
    drawsheet::drawSheet(screen);
    if (!screen.image().save(stem + QStringLiteral(".screen.png"))) {
        std::fprintf(stderr, "cannot write %s.screen.png\n", qPrintable(stem));
        return 1;
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                           QStringLiteral("-singlefile"), pdf, stem});
    }
    std::printf("%s\n%s.screen.png\n", qPrintable(pdf), qPrintable(stem));
    return 0;
}
